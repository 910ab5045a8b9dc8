#pragma once

#include "data/CsvManager.h"
#include "framework/pools/PoolBase.h"
#include "nodegraph/SkillNode.h"
#include "progress/Player.h"
#include "support/game/TableRows.h"

#include <gmock/gmock.h>

namespace Velmora {

class ActorBuff;
class CharacterSkill;

// The skill system and its pools, with a current player and one enemy. The tables are empty and no battle is running.
class SkillsTest : public testing::Test {
protected:
    SkillsTest();
    ~SkillsTest() override;

    static void Pass(int frames, float seconds);
    // An organ with a row of its own, wired below `parent` if there is one.
    Ref<SkillNode> Organ(EnumNodeType type, SkillNode* parent = nullptr);
    BrainNode& AddBrain();
    // The player applies a buff of that kind: a helpful one to itself, a harmful one to the enemy.
    Ref<ActorBuff> Apply(const std::string& kind, SkillNode& node, float seconds, int32_t maxLayer, int32_t layers = 1);
    // Attaches a talent whose row has that value.
    CharacterSkill& Learn(const std::string& kind, int32_t value);

private:
    // Before the managers, which take from them, and after them when the test ends.
    std::vector<std::unique_ptr<PoolBase>> m_pools;

protected:
    CsvManager& tables;
    Ref<Player> player;
    Ref<Actor> enemy;

private:
    OrderedMap<std::string, int32_t> m_buffRows;
    int32_t m_lastID = 0;
};

} // namespace Velmora
