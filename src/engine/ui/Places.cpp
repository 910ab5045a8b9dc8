/*
 * Parses the short forms in which templates write insets and points of a rectangle.
 */
#include "engine/ui/Places.h"

#include "engine/scene/Fields.h"

namespace Engine {

void ReadField(const Value& value, Insets& insets)
{
    // Anything but a list of four is read as a pair and mirrored: [8, 4] gives 8 at the left and
    // right and 4 at the top and bottom.
    if (value.IsList() && value.Items().size() == 4) {
        const auto sides = value.Items();
        insets = {sides[0].AsFloat(), sides[1].AsFloat(), sides[2].AsFloat(), sides[3].AsFloat()};
    } else {
        const Vector2 both = value.AsVector2();
        insets = {both.x, both.y, both.x, both.y};
    }
}

Vector2 ReadPlace(const Value& value)
{
    static constexpr std::pair<std::string_view, Vector2> Places[] = {
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
    };
    if (value.IsList())
        return value.AsVector2();
    for (const auto& [name, place] : Places) {
        if (name == value.AsText())
            return place;
    }
    // Fail must not return, as no value follows it.
    value.Fail(fmt::format("\"{}\" is no place, like center or top-left", value.AsText()));
}

void BindPlace(Fields& fields, std::string_view name, Vector2& place)
{
    if (const Value* value = fields.Raw(name))
        place = ReadPlace(*value);
    // Runs with or without the field; when it is absent, `place` still holds the caller's value.
    fields.Keep(place);
}

} // namespace Engine
