/*
 * Parses each map, copies its text unchanged and enters it.
 */
#include "bake/MapStep.h"

#include "engine/render/tiles/TileMapFile.h"

namespace Bake {

void BakeMaps(Baker& baker)
{
    for (const std::string& source : baker.Sources("maps", ".tmx")) {
        const std::string text = baker.Read(source);
        baker.Make(source, text, [&] {
            // The result is dropped, and the callback answers with an empty sprite, so no art is
            // needed.
            TileMapFile::Parse(text, baker.SourcePath(source), [](const std::string&) { return Ref<Sprite>(); });
            baker.Write(source, text);
        });
        baker.Add({Baker::NameOf(source), "map", source, "", {}, {}});
    }
}

} // namespace Bake
