#pragma once

#include "nodegraph/EnumSuppliesType.h"
#include "nodegraph/effects/SkillEffectNode.h"

namespace Velmora {

// Drops supplies within the player's sight.
class SuppliesEffectNode final : public SkillEffectNode, public IEffectWithPos {
public:
    // No drop is made while the room holds this many. Supplies whose pick-up makes more of them, such as a freeze under
    // a trigger that charges on every frozen enemy, would otherwise multiply without end, and each pick-up of a freeze
    // looks at every actor in the room.
    static constexpr int32_t MaxSuppliesInRoom = 100;

    float RecoverPower = 0;
    int32_t dropActorID = 0;
    EnumSuppliesType SuppliesType{};

    // The number of supplies in one drop.
    int32_t GetRecoverPowerWithAddScale() const;

    void Effect(Actor* sender) override;
    void Effect(Actor* sender, Vector2 pos) override;
    void Effect(Actor* sender, const ActorList& targets) override;
    void NodeEffect(Actor* sender, Vector2 pos);
    // Those lying in the player's room and those still being born there.
    static int32_t SuppliesInRoom();

    void StartEffect() override;
    void EndEffect() override;

private:
    void SetCsvData_Internal(const Velmora::CsvSkillNode& row, DRandom& generator) override;
    void OnFreezeAllEnemy(Actor* sender, SkillNode* node);
};

} // namespace Velmora
