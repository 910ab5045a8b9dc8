#pragma once

#include "battlefield/AutoAttackDirLogic.h"
#include "data/csv/CsvBase.h"
#include "nodegraph/EnumBeamLinkType.h"
#include "nodegraph/EnumBuffType.h"
#include "nodegraph/EnumSuppliesType.h"
#include "nodegraph/NodeEvent.h"
#include "nodegraph/SkillBigNodeType.h"
#include "nodegraph/SkillNodeRarity.h"
#include "ui/EnumPropertyUnit.h"

namespace Velmora {

class CsvLocalizeContent;

// SkillNode.csv: one rarity of one organ. Its numbers are ranges (120~180) from which each node rolls its own
// values; a range column keeps its text, and Init parses it into the range_ member of the same name.
class CsvSkillNode final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;
    void Init() override;

    // The texts that all rarities of the organ share, or null.
    const CsvLocalizeContent* GetLocalizeContent() const;
    const std::string& name() const;
    const std::string& Desc() const;
    // Throws for a type without a name.
    static const std::string& GetNodeTypeName(int32_t type);

    // Parses a range, and lists it in props when its max is above 0.
    RangeInt AddRangeInt(const std::string& key, std::string_view value, char split);

    int32_t id = 0;
    bool init_node = false;
    SkillNodeRarity quality{};
    int32_t basic_id = 0;
    std::string desc;
    std::string script_name;
    SkillBigNodeType node_big_type{};
    int32_t node_type = 0;
    int32_t back_interface = 0;
    int32_t entry = 0;
    std::string icon;
    std::string node_animation;
    std::string ani_folder;
    std::string atk_speed;
    std::string damage_efficiency;
    NodeEvent event_id{};
    std::string range;
    std::string crit_probability;
    std::string max_charge_times;
    std::string adjuster_brain_capacity;
    int32_t emitter_id = 0;
    int32_t buff_id = 0;
    int32_t areaeffect_id = 0;
    int32_t aura_id = 0;
    int32_t summon_id = 0;
    AutoAttackDirLogic attacklogic{};
    std::string melee_effect_id;
    EnumBuffType buff_type{};
    std::string duration;
    std::string damage;
    std::string bullet_speed;
    std::string penetrate_count;
    std::string chain_count;
    std::string bullet_count;
    std::string max_projectile_count;
    std::string summon_count;
    std::string max_summon_count;
    std::string fan_angle;
    std::string max_layer;
    std::string recover_power;
    int32_t supplies_actor_id = 0;
    EnumSuppliesType supplies_type{};
    std::string max_link_range;
    int32_t beam_id = 0;
    EnumBeamLinkType link_type{};
    std::string ray_effect_range;
    std::string ray_effect_count;
    std::string decay_rate;
    std::string connect_node;
    int32_t connect_type_min = 0;
    int32_t connect_type_max = 0;
    std::vector<int32_t> fixed_connect_type;

    // Filled by Init.
    int32_t NodeType = 0; // node_type as a bit flag
    RangeInt range_atk_speed;
    RangeInt range_damage_efficiency;
    RangeInt range_range;
    RangeInt range_crit_probability;
    RangeInt range_max_charge_times;
    RangeInt range_adjuster_brain_capacity;
    RangeInt range_duration;
    RangeInt range_damage;
    RangeInt range_bullet_speed;
    RangeInt range_penetrate_count;
    RangeInt range_chain_count;
    RangeInt range_bullet_count;
    RangeInt range_max_projectile_count;
    RangeInt range_summon_count;
    RangeInt range_max_summon_count;
    RangeInt range_fan_angle;
    RangeInt range_max_layer;
    RangeInt range_recover_power;
    RangeInt range_max_link_range;
    RangeInt range_ray_effect_range;
    RangeInt range_ray_effect_count;
    RangeInt range_decay_rate;
    RangeInt range_connect_node;
    std::vector<RangeInt> props; // the ranges that the organ shows as its properties, in display order
};

// SkillNodeBasic.csv: what the rarities of one organ have in common, by basic_id.
class CsvSkillNodeBasic final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    int32_t id = 0;
    std::string icon;
    SkillBigNodeType node_big_type{};
    int32_t node_type = 0;
    int32_t back_interface = 0;
};

// SkillNodeEffect.csv: how an organ looks on the creature and how it sounds, by basic_id.
class CsvSkillNodeEffect final : public CsvBase {
public:
    static constexpr float offset_scale = 10000.0f;

    void Bind(CsvColumns& columns) override;
    void Init() override;

    int32_t id = 0;
    std::string prefabs_name;
    std::string player_part_name;
    int32_t layer_front = 0;
    int32_t layer_back = 0;
    int32_t layer_left = 0;
    std::string offset;
    std::string icon;
    std::string trigger_sound;
    std::string spicial_sound;

    Vector2 OffSet{}; // offset in world units, filled by Init
};

// SkillNodeProperty.csv: how a rolled number of a node is shown. The id is the column that the number came from.
class CsvSkillNodeProperty final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    const std::string& name() const;
    const std::string& Suffix() const;

    std::string id;
    int32_t layer = 0; // display order
    std::string icon;
    bool percent = false;
    int32_t precision = 0; // decimals
    EnumPropertyUnit frproperty_unit{};
    int32_t show_scale = 0; // above 0 multiplies, below 0 divides by its magnitude
    bool show_zero = false;
};

// SkillOrganEffectInventory.csv: a set of names, and nothing but the names.
class CsvSkillOrganEffectInventory final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    std::string id;
};

// SkillOrganInfo.csv: the badge and the colour of an organ type.
class CsvSkillOrganInfo final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    const std::string& Name() const;
    // White when info_item_text_color is not a colour.
    Base::Color Color() const;

    int32_t id = 0;
    std::string info_item_icon;
    std::string info_item_text_color;
    std::string info_item_bg;
    std::string icon;

private:
    CsvCache<Base::Color> m_color;
};

// InitSkillNodePlan.csv: the nodes that a character starts with.
class CsvInitSkillNodePlan final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;
    void Init() override;

    int32_t id = 0;
    std::string link_nodes;

    std::vector<int32_t> GetLinkNodes; // the ids in link_nodes, filled by Init
};

// BackInterface.csv: the organ types that a node accepts as its children.
class CsvBackInterface final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    int32_t id = 0;
    std::string name;
    std::vector<int32_t> back;
};

} // namespace Velmora
