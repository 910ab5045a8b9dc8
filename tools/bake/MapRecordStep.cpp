#include "bake/MapRecordStep.h"

#include "battlefield/MapData.h"
#include "engine/scene/Fields.h"
#include "framework/records/BufferExtension.h"
#include "framework/records/WriteBuffer.h"

namespace Bake {
namespace {

struct PlacedActor {
    void Bind(Fields& fields)
    {
        fields.Required("id", id);
        fields.Required("at", at);
    }

    int32_t id = 0;
    Vector2 at;
};

struct MapRecordSource {
    void Bind(Fields& fields)
    {
        fields.Required("map", map);
        fields.Required("size", size);
        fields.Required("light", light);
        fields.Required("intensity", intensity);
        fields.Optional("actors", actors);
    }

    std::string map;
    Vector2Int size;
    Color light;
    float intensity = 0;
    std::vector<PlacedActor> actors;
};

std::string Encode(const MapRecordSource& source)
{
    const Ref<Velmora::MapData> record = Make<Velmora::MapData>();
    record->Name = source.map;
    for (const PlacedActor& actor : source.actors)
        record->ActorObjs.emplace_back(actor.id, actor.at.x, actor.at.y);
    record->Width = source.size.x;
    record->Height = source.size.y;
    record->GL_R = source.light.r;
    record->GL_G = source.light.g;
    record->GL_B = source.light.b;
    record->GL_Intensity = source.intensity;

    Dravik::WriteBuffer buffer;
    Dravik::BufferExtension::Write(buffer, *record);
    const Bytes bytes = buffer.Data();
    return {bytes.begin(), bytes.end()};
}

} // namespace

void BakeMapRecords(Baker& baker)
{
    for (const std::string& source : baker.Sources("maps/records", ".yaml")) {
        MapRecordSource record;
        Fields::Read(Value::Parse(baker.Read(source), baker.SourcePath(source)), record);
        const std::string bytes = Encode(record);
        const std::string output = Baker::NameOf(source) + ".bytes";
        baker.Make(output, bytes, [&] { baker.Write(output, bytes); });
        baker.Add({Baker::NameOf(source), "bytes", output, "", {}, {}});
    }
}

} // namespace Bake
