#pragma once

#include "actors/AIType.h"
#include "actors/ActorSize.h"
#include "actors/ActorType.h"
#include "actors/BoxColliderType.h"
#include "actors/MonsterType.h"
#include "actors/Team.h"
#include "data/csv/CsvBase.h"

namespace Velmora {

// Actor.csv: everything that stands on the map. Distances are hundredths of a unit, speeds the same per second.
class CsvActor final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    const std::string& name() const;
    const std::string& desc() const;
    // The class names in funcs, or null when the cell is empty.
    const std::vector<std::string>* GetListFuns() const;
    // The team column counts 1 player, 2 enemy, 3 neutral, 4 chaos, 5 training dummy; anything else is neutral.
    Velmora::Team Team() const;
    BoxColliderType GetBoxColliderType() const { return static_cast<BoxColliderType>(boxcollider); }
    const std::vector<int32_t>& RectList() const;

    int32_t tid = 0;
    std::string debugName;
    bool manual = false;
    ActorType type{};
    bool is_player = false;
    std::string funcs;
    bool hud = false;
    std::string prefab;
    bool animationControl = false;
    int32_t team = 0;
    bool navigation = false;
    int32_t boxcollider = 0;
    int32_t move_speed = 0;
    AIType ai_type{};
    int32_t attack_range = 0;
    int32_t sight_range = 0;
    int32_t escape_range = 0;
    int32_t attackspeed_offset = 0;
    int32_t exp = 0;
    int32_t hp = 0;
    int32_t shell = 0;
    MonsterType monstertype{};
    ActorSize size{};
    std::string rect;
    int32_t drop_cell = 0;
    bool drop_random_rotate = false;

private:
    CsvCache<std::vector<std::string>> m_funcs;
    CsvCache<std::vector<int32_t>> m_rect;
};

// AnimationState.csv: the states that an actor's animation can be in, with their priorities.
class CsvActorAnimationState final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    std::string id;
    int32_t weight = 0;
    std::string className;
};

// ActorBuff.csv: the buffs that nodes put on actors.
class CsvActorBuff final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    int32_t id = 0;
    std::string desc;
    std::string base_id; // class name
    std::string buffe_icon;
    std::string buff_effect;   // an ActorEffect row, or empty
    int32_t effect_target = 0; // 1 allies, 0 enemies
    bool close_buff_ani = false;
};

// ActorEffect.csv: the visuals that show a status on an actor.
class CsvActorEffect final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    std::string name;
    int32_t extra_count_perunit = 0;
    int32_t idle_new_animation = 0;
    int32_t position = 0; // 1 up, 3 down, any other centre
    // Seconds. The table manager takes all three from the clips of the effect's animation controller.
    float bornLenth = 0;
    float idleLenth = 0;
    float deathLenth = 0;
    std::string sortingLayerName;
};

} // namespace Velmora
