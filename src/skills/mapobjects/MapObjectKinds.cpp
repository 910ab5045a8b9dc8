#include "battlefield/GameConfig.h"
#include "progress/Player.h"
#include "skills/SkillKinds.h"
#include "skills/mapobjects/CellRewward.h"
#include "skills/mapobjects/Chests.h"
#include "skills/mapobjects/CollisionDamageFuncs.h"
#include "skills/mapobjects/EnterDoorPosSkill.h"
#include "skills/mapobjects/OrganBoxReward.h"
#include "skills/mapobjects/SimpleActorCoolDownSkill.h"
#include "skills/mapobjects/SuppliesReward.h"
#include "skills/timing/SkillTimeEX.h"

namespace Velmora {

namespace {

// On the hard difficulties, elites and bosses get faster for as long as they live.
class MonsterSpeedUpByTime final : public MapActorFuncs {
public:
    using MapActorFuncs::MapActorFuncs;

    void OnAttach() override
    {
        MapActorFuncs::OnAttach();
        const auto speedUp = [this] {
            const Player* player = Player::GetPlayer();
            if (player && player->PlayerGameData.Difficulty > Difficulty::Two)
                Owner->ExtraSpeedAddScale += GameConfig::I().MonsterSpeedUpValue / 100;
        };
        constexpr float Forever = std::numeric_limits<float>::max();
        SkillTimeEX::AddTimeTask(*this, Forever, {}, GameConfig::I().MonsterSpeedUpInterval, speedUp, false);
    }
};

// An emitter on the floor. It notes who touches it, and is never used up.
class EmitterActorSkill final : public InteractSkill {
public:
    using InteractSkill::InteractSkill;

private:
    bool CheckInteract(const Actor* actor) const override { return IsPlayer(actor); }
    void InteractEffect(Actor* /*actor*/) override {}
};

} // namespace

void AddMapObjectKinds(SkillKinds& kinds)
{
    kinds.Add("CellRewward", MakeSkill<CellRewward>);
    kinds.Add("OrganBoxReward", MakeSkill<OrganBoxReward>);
    kinds.Add("SuppliesReward", MakeSkill<SuppliesReward>);
    kinds.Add("ChestBox", MakeSkill<ChestBox>);
    kinds.Add("ChestBoxNeedKey", MakeSkill<ChestBoxNeedKey>);
    kinds.Add("ChestBoxSelectReward", MakeSkill<ChestBoxSelectReward>);
    kinds.Add("DoorKey", MakeSkill<DoorKey>);
    kinds.Add("EmitterActorSkill", MakeSkill<EmitterActorSkill>);
    kinds.Add("EnterDoorPosSkill", MakeSkill<EnterDoorPosSkill>);

    kinds.Add("CollisionDamageFuncs", MakeSkill<CollisionDamageFuncs>);
    kinds.Add("MonsterSpeedUpByTime", MakeSkill<MonsterSpeedUpByTime>);
    kinds.Add("SimpleActorCoolDownSkill", MakeSkill<SimpleActorCoolDownSkill>);
    kinds.Add("GhostView", MakeSkill<GhostView>);
    kinds.Add("ParasiteStrikeCastNova", MakeSkill<ParasiteStrikeCastNova>);

    // Skills that an actor can hold, and that have no rule of their own.
    kinds.Add("SwampNarcissusHurtBuff", MakeSkill<MapActorSkill>);
    kinds.Add("ExplosiveBotDeathBuff", MakeSkill<MapActorSkill>);
}

} // namespace Velmora
