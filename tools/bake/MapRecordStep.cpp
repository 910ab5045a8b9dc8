/*
 * Enters each map record as a bytes asset, going by the source's name and not its contents.
 */
#include "bake/MapRecordStep.h"

namespace Bake {

void ListMapRecords(Baker& baker)
{
    constexpr const char* Folder = "maps/records";
    baker.WatchNamesOnly(Folder);
    for (const std::string& source : baker.Sources(Folder, ".yaml"))
        baker.Add({Baker::NameOf(source), "bytes", Baker::NameOf(source) + ".bytes", "", {}, {}});
}

} // namespace Bake
