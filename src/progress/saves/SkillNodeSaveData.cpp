/*
 * Walks, prints and serialises a saved tree of skill nodes, each holding its subtree in Children.
 */
#include "progress/saves/SkillNodeSaveData.h"

namespace Velmora {

void SkillNodeSaveData::Foreach(const std::function<void(SkillNodeSaveData&)>& action, bool includeSelf)
{
    if (includeSelf)
        action(*this);
    if (!Children)
        return;
    for (const Ref<SkillNodeSaveData>& child : *Children)
        if (child)
            action(*child);
    // The loop above has visited these children, so false keeps them from a second visit. With A
    // over B and C, and D under B, the order is A, B, C, D.
    for (const Ref<SkillNodeSaveData>& child : *Children)
        if (child)
            child->Foreach(action, false);
}

std::string SkillNodeSaveData::ToString() const
{
    return fmt::format("ID:{0} Seed:{1} LC:{2} Hash:{3}", ID, Seed, LevelCount, Hash);
}

void SkillNodeSaveData::Sync()
{
    BeginSync();
    SyncInt(ID);
    SyncInt(Seed);
    SyncArrayObj(Children);
    SyncInt(Hash);
    SyncInt(LevelCount);
    SyncInt(damage_sum);
    EndSync();
}

} // namespace Velmora
