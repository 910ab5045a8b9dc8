#pragma once

#include "framework/core/Component.h"
#include "shell/GameFwd.h"
#include "shell/Prelude.h"
#include "shell/Updates.h"

namespace Velmora {

// A tally of one battle: kills, and damage by skill and by buff. Whoever wants one feeds it the events.
class BattleSummaryManager final : public Component, public IUpdate {
public:
    struct SkillSummaryInfo {
        SkillSummaryInfo(int32_t skillID, int32_t level) : id(skillID), lv(level) {}

        int32_t id;
        int32_t damage = 0;
        int32_t lv;
        bool enable = false;
        float time = 0; // seconds spent enabled
    };

    BattleSummaryManager();

    int32_t Killed = 0;
    OrderedMap<int32_t, SkillSummaryInfo> SkillInfoDic;
    OrderedMap<int32_t, int32_t> PotionInfoDic;
    OrderedMap<int32_t, int32_t> BuffDamageDic;

    void Init() override;
    void OnUpdate(float deltaTime) override;
    void OnBattleStart(MapRoomData& room);
    void OnExcuteDamageResult(DamageCalcResult& r);
    void OnActorDied(Actor& a);
    void LogDamage(int32_t id, int32_t v);
};

} // namespace Velmora
