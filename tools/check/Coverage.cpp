/*
 * Checks that play can reach rows for what the code can do, either a row for each name or a least
 * number of different values. A Reach is a set of rows of one table: it starts from chosen rows,
 * grows with Follow along columns of ids, and is then questioned with its Expect functions.
 * CheckCoverage works out the offered nodes once, because organs and battles both start from them;
 * characters are followed separately.
 */
#include "check/Checks.h"

#include "actors/AIType.h"
#include "actors/MonsterType.h"
#include "battlefield/bullets/BulletEnums.h"
#include "battlefield/bullets/EmitterEnums.h"
#include "check/Levels.h"
#include "nodegraph/EnumBeamLinkType.h"
#include "nodegraph/EnumSuppliesType.h"
#include "nodegraph/NodeEvent.h"
#include "nodegraph/SkillNodeEntry.h"
#include "skills/EnumCharacterType.h"
#include "skills/SkillKinds.h"

namespace Velmora::Check {

namespace {

using Rows = std::vector<const Row*>;

// The rows of one table that play can reach. What is locked counts: CheckUnlocks sees that it can be earned.
class Reach {
public:
    // Keeps a reference to the sheet, which must outlive the Reach. The sheets cached by Content
    // do.
    Reach(const Sheet& sheet, Rows rows = {}) : m_sheet(sheet), m_rows(std::move(rows)) {}

    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }

    // An id without a row is passed over, and a row that is already here is not added again, so
    // ids that many rows share do no harm.
    void Add(int32_t id)
    {
        const Row* row = m_sheet.Find(id);
        if (row && !ListContains(m_rows, row))
            m_rows.push_back(row);
    }
    // Adds what that column of the other rows names.
    Reach& Follow(const Reach& from, std::string_view column)
    {
        // Goes one step only: a path from node to emitter to projectile takes a Reach and a call
        // for each table. `from` must be another Reach, since Add may reallocate the vector that
        // this loop walks.
        for (const Row* row : from)
            for (const int32_t id : row->Ints(column))
                Add(id);
        return *this;
    }

    void Expect(std::string_view column, std::string_view name) const
    {
        ExpectAny(column, name, [&](const Row* row) { return row->Text(column) == name; });
    }
    // Each member of the enumeration but the one that stands for nothing.
    template <class Enum>
    void ExpectEach(std::string_view column, std::string_view nothing = {}) const
    {
        // With `nothing` left empty, no named member is skipped. Has is asked first, so an empty
        // cell never counts as a member.
        for (const CsvEnumName& member : CsvEnumNames<Enum>())
            if (member.name != nothing)
                ExpectAny(column, member.name, [&](const Row* row) {
                    return row->Has(column) && row->Is(column, static_cast<Enum>(member.value));
                });
    }
    // At least that many different values in the column, among the rows that pass the test.
    void ExpectMany(size_t least, std::string_view what, std::string_view column, const Sheet::Test& test = {}) const
    {
        // Counts different values, not rows: the values a, a and b make 2, so a least of 3 would
        // be a fault.
        OrderedSet<std::string> values;
        for (const Row* row : m_rows)
            if (!test || test(*row))
                values.Add(row->Text(column));
        m_sheet.Expect(values.Size() >= least, fmt::format("play reaches {} {}, not {}", values.Size(), what, least));
    }

private:
    void ExpectAny(std::string_view column, std::string_view name, const std::function<bool(const Row*)>& test) const
    {
        // An empty Reach fails every such question, since any_of over no rows is false.
        m_sheet.Expect(std::any_of(begin(), end(), test),
                       fmt::format("no row that play reaches has {} in column {}", name, column));
    }

    const Sheet& m_sheet;
    Rows m_rows;
};

Reach AllOf(const Sheet& sheet)
{
    return {sheet, sheet.Where([](const Row&) { return true; })};
}

Reach OfferedNodes(Content& content)
{
    // A missing weight row counts like a weight of 0. A node is offered only when its family and
    // its type both have a weight above 0 and it is no starting node.
    const auto weighted = [&](std::string_view table, int32_t id) {
        const Row* row = content.Table(table).Find(id);
        return row && row->Int("weight") > 0;
    };
    const Sheet& nodes = content.Table("SkillNode");
    return {nodes, nodes.Where([&](const Row& node) {
                return !node.Flag("init_node") && weighted("WeightSkillNode", node.Int("basic_id")) &&
                       weighted("WeightOrgan", node.Int("node_type"));
            })};
}

void CoverOrgans(Content& content, const Reach& nodes)
{
    // The numbers here are floors: content can grow without a change to them, but a loss that goes
    // below one is a fault.
    nodes.ExpectMany(70, "families", "basic_id");
    nodes.ExpectMany(70, "icons", "icon");
    nodes.ExpectMany(15, "classes of trigger and effector", "script_name");
    nodes.ExpectEach<NodeEvent>("event_id", "UnDefine");
    // No member is named as nothing for these two, so each value of the enumeration needs a
    // reachable row.
    nodes.ExpectEach<EnumBeamLinkType>("link_type");
    nodes.ExpectEach<EnumSuppliesType>("supplies_type");
    using enum SkillNodeEntry;
    // Written by hand, so a new enumerator goes unchecked until it is added here. Expect compares
    // cells as text, which is why the number is turned into a string.
    for (const SkillNodeEntry variant :
         {KeepSafe,     Trauma,         Blaze,           NoOverlayDot,  OverLayDot,      CircleRound,
          MultShot,     MultShot2,      FanHit,          RectangleHit,  CircleHit,       Masochistic,
          Trap,         PerOrganReduce, SameOrganType,   SameNodeType,  ExistSummonNode, DiffOrganType,
          OnlyOneChild, CertainlyCrit,  CertainlyNoCrit, AreaChangeBig, AuraChangeSmall})
        nodes.Expect("entry", std::to_string(static_cast<int32_t>(variant)));

    // Projectiles are followed from these emitters and not from the whole Emitter table, so a move
    // type that only an unreachable emitter uses does not count.
    const Reach emitters = Reach(content.Table("Emitter")).Follow(nodes, "emitter_id");
    emitters.ExpectEach<EmitterShape>("shape");
    Reach(content.Table("Projectile"))
        .Follow(emitters, "projectile_default")
        .ExpectEach<BulletMoveType>("move", "Unknown");

    const Reach buffs = Reach(content.Table("ActorBuff")).Follow(nodes, "buff_id");
    // The names come from what AddBuffKinds fills in, so a buff added there needs a reachable row
    // without a change here.
    SkillKinds kinds;
    AddBuffKinds(kinds);
    for (const auto& [kind, make] : kinds)
        if (!kind.starts_with("ActorBuff") && kind != "GainBuff" && kind != "AbnormalBuff") // the bases of the others
            buffs.Expect("base_id", kind);
}

void CoverBattles(Content& content, const Reach& nodes)
{
    constexpr size_t LevelsInRun = 15;
    Reach actors(content.Table("Actor"));
    OrderedSet<std::string> formations;
    for (const Row& difficulty : content.Table("Difficulty")) {
        for (const int32_t first : difficulty.Ints("levels")) {
            // LevelChain stops at a missing row or a repeat, so a run whose ninth level leads
            // nowhere has 9 levels and fails the next line.
            const Rows chain = LevelChain(content, first);
            difficulty.Expect(chain.size() == LevelsInRun, "levels", fmt::format("a run has {} levels", LevelsInRun));
            for (const Row* level : chain)
                for (const std::string& formation : FormationsOf(*level))
                    formations.Add(formation);
        }
    }
    content.Table("Level").Expect(formations.Size() >= 30, "play reaches fewer than 30 formations");
    // The set holds each name once, so a formation that several levels share is opened a single
    // time. One that does not exist adds no actors.
    for (const std::string& formation : formations)
        for (const int32_t id : MembersOf(formation))
            actors.Add(id);

    const auto ranked = [](MonsterType rank) { return [rank](const Row& row) { return row.Is("monstertype", rank); }; };
    actors.ExpectMany(16, "normal enemies", "prefab", ranked(MonsterType::Normal));
    actors.ExpectMany(6, "elites", "prefab", ranked(MonsterType::Elite));
    actors.ExpectMany(3, "bosses", "prefab", ranked(MonsterType::Boss));
    actors.ExpectMany(1, "final bosses", "prefab", ranked(MonsterType::EpicBoss));
    // Summons join only after the enemies are counted, or a summoned actor could stand in for a
    // missing enemy. The AI types are asked of both together.
    actors.Follow(nodes, "summon_id").ExpectEach<AIType>("ai_type");
    // A difficulty without levels is left out, so its arena does not help to make up the 3.
    AllOf(content.Table("Difficulty")).ExpectMany(3, "arenas", "res", [](const Row& row) { return row.Has("levels"); });
}

void CoverCharacters(Content& content)
{
    const Reach characters = AllOf(content.Table("Character"));
    characters.ExpectMany(23, "characters", "res");
    Reach(content.Table("BattlePurchase"))
        .Follow(characters, "purchase")
        .Follow(characters, "endless_extra")
        .ExpectMany(21, "types of purchase", "type");
    AllOf(content.Table("Achievement")).ExpectMany(39, "achievements", "script");

    const Sheet& table = content.Table("CharacterSkill");
    Reach talents(table, table.Where([](const Row& row) { return row.Flag("is_daily"); }));
    // Must come before the talents of characters are added below, or those could fill up the
    // number of daily handicaps.
    talents.ExpectMany(32, "daily handicaps", "func_name",
                       [](const Row& row) { return row.Is("skill_type", EnumCharacterType::Debuff); });
    talents.Follow(characters, "talent_skills");
    SkillKinds kinds;
    // All three add to one collection, so a kind from any of them needs a reachable row that names
    // it in func_name.
    AddDialKinds(kinds);
    AddReactiveTalentKinds(kinds);
    AddBrainRuleKinds(kinds);
    for (const auto& [kind, make] : kinds)
        if (kind != "NodeCapacityLimit") // every character has it, without a row
            talents.Expect("func_name", kind);
}

} // namespace

void CheckCoverage(Content& content)
{
    const Reach nodes = OfferedNodes(content);
    CoverOrgans(content, nodes);
    CoverBattles(content, nodes);
    CoverCharacters(content);
}

} // namespace Velmora::Check
