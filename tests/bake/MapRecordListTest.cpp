#include "bake/MapRecordStep.h"

#include "base/Files.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace Bake {
namespace {

using testing::HasSubstr;
using testing::Not;

// velmora-maps writes the records later, so the bake must list them in the manifest without them, and must not
// re-run for an edited record, only for one that comes or goes.
TEST(MapRecordList, TheManifestListsEveryRecordAndTheBakeWatchesOnlyTheirNames)
{
    const Testing::TempFolder folder;
    WriteFileAtomic(folder / "content/assets.yaml",
                    "keys:\n  maps/records/{a}: Assets/Configs/MapDatas/{a}.bytes\nlabels: {}\n");
    WriteFileAtomic(folder / "content/maps/records/lab.yaml", "map: lab");
    WriteFileAtomic(folder / "content/maps/lab.tmx", "<map/>");

    Baker baker(folder / "content", folder / "assets");
    ListMapRecords(baker);
    baker.Finish();

    const std::vector<AssetEntry> entries = Manifest::Parse(ReadTextFile(folder / "assets/manifest.tsv"));
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].name, "maps/records/lab");
    EXPECT_EQ(entries[0].kind, "bytes");
    EXPECT_EQ(entries[0].file, "maps/records/lab.bytes");
    EXPECT_EQ(entries[0].Key(), "Assets/Configs/MapDatas/lab.bytes");
    EXPECT_FALSE(FileExists(folder / "assets/maps/records/lab.bytes"));

    const std::string sources = ReadTextFile(folder / "assets/cache/sources.d");
    EXPECT_THAT(sources, HasSubstr("content/maps/records"));
    EXPECT_THAT(sources, HasSubstr("content/maps/lab.tmx"));
    EXPECT_THAT(sources, Not(HasSubstr("records/lab.yaml")));
}

} // namespace
} // namespace Bake
