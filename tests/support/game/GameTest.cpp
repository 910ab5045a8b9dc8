/*
 * Boots the game for a test and brings it to the state that the test needs. StartQuietBattle is
 * StartRun with a handler that stops the level's clock, and SpawnTarget is Spawn plus a wait.
 * Equip clears the first brain and has Chain grow and link the organs below it. Equip, Grow and
 * Spawn work on the current player, so a run must have been started before them.
 */
#include "support/game/GameTest.h"

#include "actors/ActorFactory.h"
#include "battlefield/LevelManager.h"
#include "data/CsvManager.h"
#include "data/rows/MetaRows.h"
#include "data/rows/NodeRows.h"
#include "engine/app/Preferences.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/SkillNodeFactory.h"
#include "nodegraph/SkillNodeManager.h"
#include "progress/Player.h"
#include "progress/saves/GameData.h"
#include "screens/newrun/UISelectDifficulty.h"
#include "shell/EventHub.h"
#include "shell/GameDriver.h"
#include "ui/UIManager.h"

namespace Velmora {
namespace {

constexpr int32_t Burr = 2001;

// -1 when there is none.
int32_t FreeSlotOf(SkillNode& node)
{
    const auto slot = std::ranges::find_if(node.ChildNodes, SkillNodeEx::IsEmpty);
    return slot == node.ChildNodes.end() ? -1 : static_cast<int32_t>(slot - node.ChildNodes.begin());
}

} // namespace

GameTest::GameTest(const Drive::SessionOptions& options) : m_game(options)
{
    for (const auto& [id, row] : CsvManager::I().CsvTutorialDic)
        Preferences::I().SetInt(fmt::format("tutorial{}", id), 1);
    Session().Await("UIStartGame", 15);
}

void GameTest::StartRun(int32_t character, Difficulty difficulty)
{
    UIManager::I().HideAllUIContent();
    UISelectDifficulty::CreateNewGame(character, difficulty, false, false, false, std::nullopt);
    // Elapsed alone is not enough: the level may have begun while time is still frozen.
    if (!RunUntil([] { return LevelManager::I().Elapsed > 0 && !GameDriver::I().TimeFreeze(); }, 15))
        Fail("the battle did not start");
}

void GameTest::StartQuietBattle(int32_t character)
{
    // The first wave comes in the battle's first frame.
    const EventToken quiet = EventHub::I().OnBattleStart_Last.Add([](MapRoomData&) {
        LevelManager::I().OnTrainMode = true;
        // StartRun waits for Elapsed to pass 0, which a clock at a standstill would not reach by
        // itself.
        LevelManager::I().Elapsed = 1;
    });
    StartRun(character);
    // The handler serves this one battle; a later StartRun in the same test gets its waves again.
    EventHub::I().OnBattleStart_Last.Remove(quiet);
    Player::I().GodMode = true;
}

Actor& GameTest::Spawn(int32_t id, Vector2 offset, std::optional<int32_t> hp)
{
    const Vector2 place = Player::I().Position() + offset;
    return *ActorFactory::I().CreateActorAndAdd(id, place.x, place.y, [&](Actor& actor) {
        if (hp)
            actor.HP = actor.MaxHP = *hp;
    });
}

Actor& GameTest::SpawnTarget(Vector2 offset, int32_t hp)
{
    Actor& target = Spawn(Burr, offset, hp);
    // Set before the wait, so that the target is still at its offset when it has been born.
    target.SpeedBase = 0;
    if (!RunUntil([&] { return target.State != ActorState::Borning; }, 5))
        Fail("the target was not born");
    return target;
}

SkillNode& GameTest::Grow(std::string_view family)
{
    for (const auto& [id, row] : CsvManager::I().CsvSkillNodesDic) {
        // The first row that matches wins, so the table's order decides which rarity is grown.
        // Rows marked init_node are passed over.
        if (row->desc != family || row->init_node)
            continue;
        // The seed decides how many slots an organ gets. Seeds are tried from 0 until one gives
        // the row's maximum, and the loop has no other way out, so the maximum must be within
        // reach of some seed.
        for (int32_t seed = 0;; ++seed) {
            const Ref<SkillNode> node = SkillNodeFactory::I().CreateNode(id, seed, 1);
            if (node->MaxChildNodeCount == row->range_connect_node.max) {
                SkillNodeManager::I().GetNewSkillNode(Player::I(), *node, false);
                return *node;
            }
        }
    }
    Fail("there is no organ \"{}\"", family);
}

SkillNode& GameTest::Chain(SkillNode& parent, std::initializer_list<std::string_view> families)
{
    SkillNode* last = &parent;
    for (const std::string_view family : families) {
        SkillNode& node = Grow(family);
        // Each organ goes below the one linked before it: {"spitter", "claw"} gives parent,
        // spitter, claw. A full parent yields slot -1.
        if (SkillNodeManager::I().ConnectFromInventory(Player::I(), *last, node, FreeSlotOf(*last)) !=
            ConnectCheck::Success)
            Fail("{} does not fit below {}", family, last->Row().desc);
        last = &node;
    }
    return *last;
}

SkillNode& GameTest::Equip(std::initializer_list<std::string_view> families)
{
    BrainNode& brain = *Player::I().Brains.at(0);
    for (const Ref<SkillNode>& child : brain.Children())
        SkillNodeManager::I().DisconnectSkillNode(Player::I(), *child, false);
    SkillNode& last = Chain(brain, families);
    // Comes after the whole chain is linked, so that the brain takes effect with all its new
    // organs.
    SkillNodeManager::I().PlayerBrainsEffect();
    GameData::I().SetAlphaData(Player::I()); // or their attacks would be invisible
    return last;
}

} // namespace Velmora
