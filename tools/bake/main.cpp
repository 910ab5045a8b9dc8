// velmora-bake CONTENT ASSETS: turns the sources into the folder that the game loads from.

#include "bake/Baker.h"
#include "bake/DocumentStep.h"
#include "bake/MapRecordStep.h"
#include "bake/MapStep.h"
#include "bake/TableStep.h"
#include "bake/art/SpriteBake.h"
#include "bake/sound/SoundStep.h"

#include <cstdio>

int main(int argc, char** argv)
{
    // argc counts the program's own name, so 3 means two folders. Wrong usage exits with 2, a
    // failed bake with 1.
    if (argc != 3) {
        std::fputs("usage: velmora-bake CONTENT_FOLDER ASSET_FOLDER\n", stderr);
        return 2;
    }
    try {
        Bake::Baker baker(argv[1], argv[2]);

        Bake::BakeDocuments(baker);
        Bake::BakeSounds(baker);
        Bake::BakeMaps(baker);
        Bake::ListMapRecords(baker);
        // BakeSprites is not given the baker and returns its entries, so they are added here.
        for (Engine::AssetEntry& entry :
             Bake::BakeSprites(baker.SourcePath("art"), argv[2], baker.OutputPath("cache/art")))
            baker.Add(std::move(entry));
        Bake::BakeTables(baker);

        // A step that throws skips this, so Finish runs only after the steps above have succeeded.
        baker.Finish();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
