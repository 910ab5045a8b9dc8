/*
 * Turns a map document into the bytes of a record: the fields are copied one by one into a
 * MapData, which is then written to a buffer. Missing, malformed and unknown fields are errors,
 * and only the list of actors may be left out. BakeMapRecord wraps this between reading the source
 * and writing the output.
 */
#include "maps/MapRecord.h"

#include "base/Files.h"
#include "battlefield/MapData.h"
#include "framework/records/BufferExtension.h"
#include "framework/records/WriteBuffer.h"

#include <algorithm>

namespace Maps {
namespace {

using namespace Engine;

// Like the fields of a template: a name that nothing asks for is a mistake, most likely a misspelt one.
void RefuseUnknown(const Value& map, std::initializer_list<std::string_view> names)
{
    for (const auto& [name, value] : map.Entries())
        if (std::ranges::find(names, name) == names.end())
            value.Fail(fmt::format("there is no field \"{}\"", name));
}

Velmora::ActorObjInfo PlacedActor(const Value& source)
{
    const int32_t id = source.At("id").AsInt();
    const Vector2 at = source.At("at").AsVector2();
    RefuseUnknown(source, {"id", "at"});
    return {id, at.x, at.y};
}

} // namespace

std::string EncodeMapRecord(const Value& source)
{
    const Ref<Velmora::MapData> record = Make<Velmora::MapData>();
    record->Name = source.At("map").AsText();

    const Value& size = source.At("size");
    // Checked before the items are indexed below.
    if (size.Items().size() != 2)
        size.Fail("expected 2 items");
    record->Width = size.Items()[0].AsInt();
    record->Height = size.Items()[1].AsInt();

    // Only red, green and blue go into the record; an alpha in the document has no effect.
    const Color light = source.At("light").AsColor();
    record->GL_R = light.r;
    record->GL_G = light.g;
    record->GL_B = light.b;
    record->GL_Intensity = source.At("intensity").AsFloat();

    if (const Value* actors = source.Find("actors"))
        for (const Value& actor : actors->Items())
            record->ActorObjs.push_back(PlacedActor(actor));
    // A field that is newly read above has to be named here as well, or every document that uses
    // it is refused.
    RefuseUnknown(source, {"map", "size", "light", "intensity", "actors"});

    Dravik::WriteBuffer buffer;
    Dravik::BufferExtension::Write(buffer, *record);
    const Bytes bytes = buffer.Data();
    return {bytes.begin(), bytes.end()};
}

void BakeMapRecord(const std::string& source, const std::string& output)
{
    // The encoding is finished before the writing starts, so a broken document leaves an earlier
    // output as it was.
    WriteFileAtomic(output, EncodeMapRecord(Value::Parse(ReadTextFile(source), source)));
}

} // namespace Maps
