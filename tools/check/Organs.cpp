/*
 * Checks the node table against what its classes need, then the families, the starting plans and
 * the property rows. CheckOrgans gives each SkillNode row to three functions: one for its numbers,
 * one for the buff or supply that it makes, and one for the child types that its slots take.
 * FindNodeClass tells the first which numbers must be above 0, and the third where a trigger can
 * fire.
 */
#include "check/Checks.h"

#include "nodegraph/EnumSuppliesType.h"
#include "nodegraph/SkillBigNodeType.h"
#include "nodegraph/SkillNodeRarity.h"

namespace Velmora::Check {

namespace {

// What the rows of one class of node need.
struct NodeClass {
    std::string_view name;
    // Numbers and ranges that must be above 0.
    std::vector<std::string_view> positive;
    // For a trigger, the classes under which it ever fires.
    std::vector<std::string_view> parents;
};

// Null for a class that is not listed, BrainNode among them. CheckNodeNumbers then has no numbers
// to demand, and CheckChildTypes takes such a child as one that fits under no effector. The table
// is static, so the pointer stays valid.
const NodeClass* FindNodeClass(std::string_view name)
{
    constexpr std::string_view Brain = "BrainNode", Bullet = "ProjectileNode", Melee = "MeleeEffectNode",
                               Beam = "BeamEffectNode", Ray = "RayEffectNode", Buff = "BuffEffectNode",
                               Summon = "SummonEffectNode", Supplies = "SuppliesEffectNode";
    static const std::vector<std::string_view> Lasting = {Brain, Bullet, Beam, Buff, Summon, Supplies};
    // The effectors have an empty list of parents, so an effector never fits below another
    // effector.
    static const NodeClass Classes[] = {
        {"AttackTriggerNode", {"damage_efficiency", "atk_speed"}, Lasting},
        {"AdjusterTriggerNode", {"damage_efficiency", "atk_speed"}, Lasting},
        {"DiffuseTriggerNode", {"damage_efficiency", "atk_speed", "range"}, Lasting},
        {"ChargeTriggerNode", {"damage_efficiency", "max_charge_times"}, {Brain, Summon}},
        {"DirectTriggerNode", {"damage_efficiency"}, {Brain, Summon}},
        {"IndirectTriggerNode", {"damage_efficiency"}, {Bullet, Melee, Ray, Buff, Beam}},
        {"MarkTriggerMode", {"damage_efficiency"}, {Bullet, Melee, Ray, Beam, Buff}},
        {"MonitorTriggerNode", {"damage_efficiency"}, {Buff, Summon, Supplies, Bullet, Beam}},
        {Bullet, {"emitter_id", "max_projectile_count"}, {}},
        {Melee, {"range"}, {}},
        {Beam, {"beam_id", "duration"}, {}},
        {Ray, {"ray_effect_count"}, {}},
        {Buff, {"buff_id", "max_layer"}, {}},
        {Summon, {"summon_id", "summon_count", "max_summon_count"}, {}},
        {Supplies, {"supplies_actor_id"}, {}},
    };
    for (const NodeClass& nodeClass : Classes)
        if (nodeClass.name == name)
            return &nodeClass;
    return nullptr;
}

void CheckNodeNumbers(Content& content, const Row& node)
{
    const std::string& script = node.Text("script_name");
    if (const NodeClass* nodeClass = FindNodeClass(script))
        for (const std::string_view column : nodeClass->positive)
            node.Expect(node.Range(column).min > 0, column, fmt::format("must be above 0 for a {}", script));
    // The range must lie wholly above or wholly below 0, or a roll could give 0: -1 to -1 passes,
    // -1 to 2 fails.
    if (script == "SummonEffectNode" || script == "SuppliesEffectNode")
        node.Expect(node.Range("duration").min > 0 || node.Range("duration").max < 0, "duration", "must not be 0");
    if (script == "DiffuseTriggerNode")
        node.Expect(node.Int("node_type") == 7 || node.Int("node_type") == 9, "node_type", "must be 7 or 9");
    const RangeInt crit = node.Range("crit_probability");
    // A range of 0 to 0 passes as no chance at all, and so does 5 to 10. A range of 0 to 10 fails,
    // because its lowest roll is 0.
    node.Expect(crit.max == 0 || crit.min > 0, "crit_probability", "a roll of 0 would take no bonuses");

    const auto quality = static_cast<int32_t>(node.As<SkillNodeRarity>("quality"));
    node.Expect(quality >= 1 && quality <= 3, "quality", "must be Low, Medium or High");
    node.Expect(node.Int("node_type") >= 0 && node.Int("node_type") <= 31, "node_type", "must be 0 to 31");
    node.Expect(node.Id() < 10'000, "id", "the inventory sorts only ids below 10000");
    node.Expect(node.Int("basic_id") < 100, "basic_id", "the inventory sorts only families below 100");
    node.Expect(node.Int("connect_type_min") <= node.Int("connect_type_max"), "connect_type_min",
                "is above the maximum");
    for (const std::string& key : node.ExtraKeys("rangeany"))
        node.Expect(content.Table("SkillNodeProperty").Find(key), "rangeany",
                    fmt::format("{} needs a SkillNodeProperty row", key));
}

void CheckWhatNodeMakes(Content& content, const Row& node)
{
    static constexpr std::pair<std::string_view, std::string_view> StrengthKeys[] = {
        {"AtkSpeedUp", "atkspeedupscale"}, {"DamageAdd", "perlayerdamageaddscale"},
        {"MoveSpeedUp", "moveupscale"},    {"MoveSpeedDown", "moveupscale"},
        {"ImmuneDamage", "dodge"},         {"SufferDamageAdd", "sufferdamageaddscale"},
        {"ExecuteBuff", "excutehpscale"},
    };
    // Null when buff_id leads to no row. That is no fault for the strength keys; whether ids lead
    // somewhere is for CheckReferences.
    const Row* buff = content.Table("ActorBuff").Find(node.Int("buff_id"));
    // At most one pair applies, as the kinds differ. MoveSpeedUp and MoveSpeedDown share one key.
    for (const auto& [kind, key] : StrengthKeys)
        if (buff && buff->Text("base_id") == kind)
            node.Expect(ListContains(node.ExtraKeys("rangeany"), key), "rangeany",
                        fmt::format("its buff takes its strength from {}", key));

    if (const Row* supply = content.Table("Actor").Find(node.Int("supplies_actor_id"))) {
        supply->Expect(ListContains(supply->Parts("funcs", '*'), "SuppliesReward"), "funcs", "needs SuppliesReward");
        // Here a missing buff is a fault, unlike for the strength keys above.
        if (node.Is("supplies_type", EnumSuppliesType::Freeze))
            node.Expect(buff && buff->Text("base_id") == "FreezeBuff", "buff_id", "must be a FreezeBuff row");
    }
}

// Triggers and effectors take turns down a graph, and no slot takes a trigger that could never fire there.
void CheckChildTypes(Content& content, const Row& node, const Row& list, std::string_view column)
{
    const std::vector<int32_t> types = list.Ints(column);
    const bool isTrigger = node.Is("node_big_type", SkillBigNodeType::Trigger);
    for (const int32_t type : types) {
        list.Expect(std::count(types.begin(), types.end(), type) == 1, column, fmt::format("names {} twice", type));
        const auto ofType = [&](const Row& other) { return other.Int("node_type") == type; };
        const Sheet& nodes = content.Table("SkillNode");
        // The first row of a type stands for the whole type, which holds only while all rows of
        // one node_type share a class.
        const auto child = std::find_if(nodes.begin(), nodes.end(), ofType);
        // A type that no row has can put no child in the slot, so there is nothing to judge.
        if (child == nodes.end())
            continue;
        const NodeClass* childClass = FindNodeClass(child->Text("script_name"));
        // Under a trigger any effector fits. Under anything else the child's class must list this
        // node's class as a parent: a ChargeTriggerNode fits under a SummonEffectNode, but not
        // under a ProjectileNode.
        const bool fits = isTrigger ? child->Is("node_big_type", SkillBigNodeType::Effector)
                                    : childClass && ListContains(childClass->parents, node.Text("script_name"));
        list.Expect(fits, column, fmt::format("type {} does nothing under a {}", type, node.Text("script_name")));
    }
}

void CheckFamily(Content& content, const Row& family)
{
    // Starting nodes are left out, or one that shares the family would upset the count of one row
    // for each rarity.
    const std::vector<const Row*> nodes = content.Table("SkillNode").Where([&](const Row& node) {
        return node.Int("basic_id") == family.Id() && !node.Flag("init_node");
    });
    // Exactly one of each: rows of Low, Low and High give 2 for Low and 0 for Medium, which makes
    // two faults.
    for (const SkillNodeRarity rarity : {SkillNodeRarity::Low, SkillNodeRarity::Medium, SkillNodeRarity::High})
        family.Expect(std::count_if(nodes.begin(), nodes.end(), [&](auto* n) { return n->Is("quality", rarity); }) == 1,
                      "id", "needs one SkillNode row of each rarity that is no starting node");
    // Both tables hold these columns, so a change to a family must be made in its node rows as
    // well.
    for (const Row* node : nodes)
        for (const std::string_view column : {"node_type", "back_interface"})
            node->Expect(node->Int(column) == family.Int(column), column, "differs from its SkillNodeBasic row");
    // A family without a weight row passes here; OfferedNodes in the coverage checks counts its
    // nodes as not offered.
    if (const Row* weight = content.Table("WeightSkillNode").Find(family.Id()))
        weight->Expect(weight->Int("node_type") == family.Int("node_type"), "node_type",
                       "differs from its SkillNodeBasic row");
}

void CheckStartingChain(Content& content, const Row& plan)
{
    const Sheet& nodes = content.Table("SkillNode");
    // The chain hangs from node 1, which CheckOrgans wants to be the brain, and each linked node
    // becomes the parent of the next. The links 5, 8 test 5 under 1, then 8 under 5.
    const Row* parent = nodes.Find(1);
    for (const int32_t id : plan.Ints("link_nodes")) {
        const Row* node = nodes.Find(id);
        // A missing node ends the walk, since the next link would have no parent to be tested
        // against.
        if (!parent || !node)
            return;
        // The lowest roll of connect_node must be above 0, so that there is a slot on every roll,
        // and the parent's fixed types must include the child's.
        plan.Expect(parent->Range("connect_node").min > 0 &&
                        ListContains(parent->Ints("fixed_connect_type"), node->Int("node_type")),
                    "link_nodes", fmt::format("the first slot of node {} may refuse node {}", parent->Key(), id));
        parent = node;
    }
}

// A number that is shown needs a row that says how.
void CheckProperties(Content& content)
{
    const Sheet& properties = content.Table("SkillNodeProperty");
    for (const std::string_view key :
         {"damage",       "damage_sum",           "atk_speed",        "damage_efficiency",
          "range",        "crit_probability",     "max_charge_times", "adjuster_brain_capacity",
          "duration",     "bullet_speed",         "penetrate_count",  "chain_count",
          "bullet_count", "max_projectile_count", "summon_count",     "max_summon_count",
          "max_layer",    "recover_power",        "ray_effect_count", "decay_rate"})
        properties.Expect(properties.Find(key), fmt::format("the game asks for row {}", key));
}

} // namespace

void CheckOrgans(Content& content)
{
    for (const Row& node : content.Table("SkillNode")) {
        CheckNodeNumbers(content, node);
        CheckWhatNodeMakes(content, node);
        CheckChildTypes(content, node, node, "fixed_connect_type");
        // A node takes child types from its own cell and from the BackInterface row that it names.
        // Other nodes may name the same row, so it is judged again for each of them, and a type
        // that suits one can be a fault under another.
        if (const Row* back = content.Table("BackInterface").Find(node.Int("back_interface")))
            CheckChildTypes(content, node, *back, "back");
    }
    if (const Row* brain = content.Table("SkillNode").Find(1))
        brain->Expect(brain->Text("script_name") == "BrainNode", "script_name", "node 1 must be the brain");
    for (const Row& family : content.Table("SkillNodeBasic"))
        CheckFamily(content, family);
    for (const Row& plan : content.Table("InitSkillNodePlan"))
        CheckStartingChain(content, plan);
    CheckProperties(content);
}

} // namespace Velmora::Check
