/*
 * Checks the writer of map records against the reader that the game uses. YAML text is parsed,
 * encoded to bytes and read back as MapData, so a change of the format has to be made on both
 * sides. Broken documents must fail with an error that names the file and the line, and the last
 * test repeats the round trip through files on disk.
 */
#include "maps/MapRecord.h"

#include "base/Files.h"
#include "battlefield/MapData.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace Maps {
namespace {

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

Ref<Velmora::MapData> Encoded(const std::string& yaml)
{
    // The name given to the parser is the one that the error messages quote, hence lab.yaml in the
    // cases below.
    const std::string bytes = EncodeMapRecord(Value::Parse(yaml, "records/lab.yaml"));
    return Velmora::MapData::FromBytes({bytes.begin(), bytes.end()});
}

TEST(MapRecord, TheGameReadsBackWhatTheDocumentSays)
{
    const Ref<Velmora::MapData> map = Encoded(R"(
map: lab
size: [200, 160]
light: "#ff8000"
intensity: 0.8
actors: [{id: 20025, at: [21, 18.5]}, {id: 7, at: 3}]
)");
    EXPECT_EQ(map->Name, "lab");
    EXPECT_EQ(map->Width, 200);
    EXPECT_EQ(map->Height, 160);
    EXPECT_FLOAT_EQ(map->GL_R, 1);
    // Hexadecimal 80 is 128, so the green part is 128 / 255, about 0.502.
    EXPECT_NEAR(map->GL_G, 128 / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(map->GL_B, 0);
    EXPECT_FLOAT_EQ(map->GL_Intensity, 0.8f);
    ASSERT_EQ(map->ActorObjs.size(), 2U);
    EXPECT_EQ(map->ActorObjs[0].ID, 20025);
    EXPECT_FLOAT_EQ(map->ActorObjs[0].X, 21);
    EXPECT_FLOAT_EQ(map->ActorObjs[0].Y, 18.5f);
    EXPECT_EQ(map->ActorObjs[1].ID, 7);
    // A single number as the place serves for Y as well.
    EXPECT_FLOAT_EQ(map->ActorObjs[1].Y, 3);

    // The list of actors may be left out, which gives a map with none.
    EXPECT_TRUE(Encoded("{map: cryo, size: [36, 24], light: '#ffffff', intensity: 1}")->ActorObjs.empty());
}

TEST(MapRecord, ABrokenDocumentFailsWithItsLine)
{
    const std::string whole = "map: lab\nsize: [200, 160]\nlight: '#ffffff'\nintensity: 0.8\n";
    const struct {
        std::string yaml;
        std::string message;
    } cases[] = {
        {"size: [200, 160]\nlight: '#ffffff'\nintensity: 0.8\n", "lab.yaml:1: \"map\" is missing"},
        {whole + "lights: '#000000'\n", "lab.yaml:5: there is no field \"lights\""},
        {"map: lab\nsize: [200, 160, 3]\nlight: '#ffffff'\nintensity: 0.8\n", "lab.yaml:2: expected 2 items"},
        {"map: lab\nsize: [200, 160]\nlight: dusk\nintensity: 0.8\n", "lab.yaml:3: \"dusk\" is not a colour"},
        {whole + "actors:\n  - {id: 3, at: [1, 2]}\n  - {at: [1, 2]}\n", "lab.yaml:7: \"id\" is missing"},
        {whole + "actors:\n  - {id: 3, at: [1, 2], hp: 9}\n", "lab.yaml:6: there is no field \"hp\""},
        {whole + "actors: [{id: 3, at: [1, 2]}\n", "lab.yaml:6"},
    };
    for (const auto& [yaml, message] : cases)
        EXPECT_THAT([&] { Encoded(yaml); }, ThrowsMessage<Error>(HasSubstr(message))) << yaml;
}

TEST(MapRecord, TheToolWritesTheRecordIntoItsFolder)
{
    const Testing::TempFolder folder;
    WriteFileAtomic(folder / "lab.yaml", "{map: lab, size: [40, 30], light: '#ffffff', intensity: 0.5}");
    // The nested target folder does not exist yet, so the tool has to create it.
    BakeMapRecord(folder / "lab.yaml", folder / "assets/maps/records/lab.bytes");
    EXPECT_EQ(Velmora::MapData::FromBytes(ReadFile(folder / "assets/maps/records/lab.bytes"))->Width, 40);

    EXPECT_THAT([&] { BakeMapRecord(folder / "none.yaml", folder / "none.bytes"); },
                ThrowsMessage<Error>(HasSubstr("none.yaml")));
}

} // namespace
} // namespace Maps
