/*
 * Connects the actor tables to their row classes: each Bind pairs column names with the members
 * that hold the cells, and the same list serves for exporting rows. Cells that hold lists stay as
 * text in the row and are parsed through a cache when a getter asks for them. Display texts are
 * not in these rows; the getters look them up through CsvManager, so its localisation table must
 * be loaded before they are called.
 */
#include "data/rows/ActorRows.h"

#include "data/CsvManager.h"
#include "data/csv/CsvCells.h"
#include "data/csv/CsvColumns.h"
#include "data/text/LocalizeRows.h"

namespace Velmora {

void CsvActor::Bind(CsvColumns& columns)
{
    // The strings are the names by which columns are looked up, so a changed spelling has to
    // change in the table's header as well.
    columns.Add("tid", tid);
    columns.Add("debugName", debugName);
    columns.Add("manual", manual);
    columns.Add("type", type);
    columns.Add("is_player", is_player);
    columns.Add("funcs", funcs);
    columns.Add("hud", hud);
    columns.Add("prefab", prefab);
    columns.Add("animationControl", animationControl);
    columns.Add("team", team);
    columns.Add("navigation", navigation);
    columns.Add("boxcollider", boxcollider);
    columns.Add("move_speed", move_speed);
    columns.Add("ai_type", ai_type);
    columns.Add("attack_range", attack_range);
    columns.Add("sight_range", sight_range);
    columns.Add("escape_range", escape_range);
    columns.Add("attackspeed_offset", attackspeed_offset);
    columns.Add("exp", exp);
    columns.Add("hp", hp);
    columns.Add("shell", shell);
    columns.Add("monstertype", monstertype);
    columns.Add("size", size);
    columns.Add("rect", rect);
    columns.Add("drop_cell", drop_cell);
    columns.Add("drop_random_rotate", drop_random_rotate);
    // These are methods that work out their result, so there is no stored member to bind.
    columns.ReadOnly({"name", "desc", "GetListFuns", "Team", "GetBoxColliderType", "RectList"});
}

const std::string& CsvActor::name() const
{
    return RowTexts(CsvManager::I().CsvLocalizeActorDic, tid, "CsvActor").GetContent("name");
}

const std::string& CsvActor::desc() const
{
    return RowTexts(CsvManager::I().CsvLocalizeActorDic, tid, "CsvActor").GetContent("desc");
}

const std::vector<std::string>* CsvActor::GetListFuns() const
{
    // The pointer leads to the cached list rather than a copy, so it must not be kept longer than
    // the row.
    return funcs.empty() ? nullptr : &m_funcs.Get([this] { return CsvCells::ParseNames(funcs); });
}

Team CsvActor::Team() const
{
    // Mapped case by case instead of cast, so a number such as 0 or 9 cannot give a value outside
    // the enum; 3 has no case of its own and takes the default. Team:: finds the enum despite the
    // method's name, as lookup before :: ignores functions.
    switch (team) {
    case 1: return Team::Player;
    case 2: return Team::Enemy;
    case 4: return Team::Chaos;
    case 5: return Team::TrainDummy;
    default: return Team::Neutrality;
    }
}

const std::vector<int32_t>& CsvActor::RectList() const
{
    // Unlike GetListFuns, this has no null for an empty cell; the empty text goes to the parser.
    return m_rect.Get([this] { return CsvCells::ParseInts(rect); });
}

void CsvActorAnimationState::Bind(CsvColumns& columns)
{
    columns.Add("id", id);
    columns.Add("weight", weight);
    columns.Add("className", className);
}

void CsvActorBuff::Bind(CsvColumns& columns)
{
    columns.Add("id", id);
    // A plain column of this table, not a localised text like the desc of CsvActor.
    columns.Add("desc", desc);
    columns.Add("base_id", base_id);
    columns.Add("buffe_icon", buffe_icon);
    columns.Add("buff_effect", buff_effect);
    columns.Add("effect_target", effect_target);
    columns.Add("close_buff_ani", close_buff_ani);
}

void CsvActorEffect::Bind(CsvColumns& columns)
{
    columns.Add("name", name);
    columns.Add("extra_count_perunit", extra_count_perunit);
    columns.Add("idle_new_animation", idle_new_animation);
    columns.Add("position", position);
    // This spelling, and that of the two lengths below, is part of the column name.
    columns.Add("bornLenth", bornLenth);
    columns.Add("idleLenth", idleLenth);
    columns.Add("deathLenth", deathLenth);
    columns.Add("sortingLayerName", sortingLayerName);
}

} // namespace Velmora
