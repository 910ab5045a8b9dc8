/*
 * Turns a map of written values into a clip. The length and the loop flag are read first, because
 * the times of keys and the wrapping of curves depend on them; then the entries become events or
 * tracks. ReadTracks takes nodes and properties from an entry's name, ReadCurve gathers and sorts
 * the keys, and ReadKey turns one written value into a number. Bad input is reported through Fail
 * on the value concerned.
 */
#include "engine/animation/ClipReader.h"

#include "base/Lists.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace Engine {

namespace {

using Property = AnimatedProperty;

constexpr std::pair<std::string_view, Ease> EaseNames[] = {
    {"linear", Ease::Linear}, {"in", Ease::InQuad},    {"out", Ease::OutQuad},      {"inout", Ease::InOutQuad},
    {"circ", Ease::OutCirc},  {"back", Ease::OutBack}, {"bounce", Ease::OutBounce}, {"step", Ease::Step},
};

// A name that is listed several times gives several tracks.
constexpr std::pair<std::string_view, Property> PropertyNames[] = {
    {"x", Property::X},           {"y", Property::Y},           {"angle", Property::Angle},
    {"sx", Property::ScaleX},     {"sy", Property::ScaleY},     {"scale", Property::ScaleX},
    {"scale", Property::ScaleY},  {"color", Property::Red},     {"color", Property::Green},
    {"color", Property::Blue},    {"alpha", Property::Alpha},   {"intensity", Property::Intensity},
    {"flash", Property::Flash},   {"glow", Property::Glow},     {"fill", Property::Fill},
    {"active", Property::Active}, {"sprite", Property::Sprite},
};

// "0.25" is a share of the clip, "0.25s" is seconds.
float ReadTime(const Value& place, const std::string& text, float length)
{
    // In a clip of length 2, "0.5s" loses its s and becomes 0.5 / 2 = 0.25, the same place as
    // "0.25".
    const bool inSeconds = text.ends_with('s');
    const float number = place.WithText(text.substr(0, text.size() - (inSeconds ? 1 : 0))).AsFloat();
    const float time = inSeconds ? number / length : number;
    if (length <= 0) {
        place.Fail("a clip with times needs a length");
    }
    // Both ends belong to the clip: with a length of 2, "2s" passes and "2.5s" fails.
    if (time < 0 || time > 1) {
        place.Fail(fmt::format("the time {} lies outside the clip", text));
    }
    return time;
}

// "value" or "value ease".
Curve::Key ReadKey(const Value& written, float time, AnimationClip::Track& track)
{
    // Sprites cannot be blended, so the key holds an index into the track's sprites, 2 for the
    // third one. The index travels with its key, so sorting the keys by time later does not mix up
    // the pictures.
    if (track.property == Property::Sprite) {
        track.sprites.push_back(AssetStore::I().Resolve<Sprite>(written));
        return {time, static_cast<float>(track.sprites.size() - 1), Ease::Step};
    }
    if (track.property == Property::Active) {
        return {time, written.AsBool() ? 1.0f : 0.0f, Ease::Step};
    }

    const std::string& text = written.AsText();
    // The first space divides value from ease: "3 out" is 3 with OutQuad. A bare "3" leaves the
    // ease unset, which makes the curve flow smoothly into this key.
    const size_t space = text.find(' ');
    Curve::Key key{time};
    if (space != std::string::npos) {
        const auto* ease =
            std::ranges::find(EaseNames, text.substr(space + 1), &std::pair<std::string_view, Ease>::first);
        if (ease == std::end(EaseNames)) {
            written.Fail(fmt::format("\"{}\" is no ease", text.substr(space + 1)));
        }
        key.ease = ease->second;
    }
    // Without a space the count is npos, which takes the whole text.
    const Value value = written.WithText(text.substr(0, space));
    // A "color" entry is read once for each of its three tracks, and each track keeps its own
    // channel.
    key.value = track.property == Property::Red     ? value.AsColor().r
                : track.property == Property::Green ? value.AsColor().g
                : track.property == Property::Blue  ? value.AsColor().b
                                                    : value.AsFloat();
    return key;
}

void ReadCurve(const Value& written, float length, bool loop, AnimationClip::Track& track)
{
    std::vector<Curve::Key> keys;
    // A lone value becomes a single key at 0, which the curve holds throughout, so it needs no
    // length.
    if (written.IsScalar()) {
        keys.push_back(ReadKey(written, 0, track));
    } else if (written.IsList()) {
        if (length <= 0) {
            written.Fail("a clip with curves needs a length");
        }
        // Frames and switches each get a span of their own; the keys of a curve lie at the ends of its spans.
        const bool stepped = track.property == Property::Sprite || track.property == Property::Active;
        // Three numbers have 2 spans and lie at 0, 0.5 and 1. Three sprites have 3 spans and lie
        // at 0, 1/3 and 2/3, so the last one shows as long as the others. The minimum of 1 keeps a
        // list of one number from computing 0 / 0.
        const size_t spans = std::max<size_t>(written.Items().size() - (stepped ? 0 : 1), 1);
        for (const Value& item : written.Items()) {
            keys.push_back(ReadKey(item, static_cast<float>(keys.size()) / static_cast<float>(spans), track));
        }
    } else {
        for (const auto& [time, item] : written.Entries()) {
            keys.push_back(ReadKey(item, ReadTime(item, time, length), track));
        }
    }

    // Sorted here, because keys that are added to an extended clip come last.
    std::ranges::sort(keys, {}, &Curve::Key::time);
    // After the sort, equal times are neighbours. They are refused because the curve divides by
    // the time between two keys, and an empty list because front() below and the curve itself need
    // a first key.
    if (keys.empty() || std::ranges::adjacent_find(keys, {}, &Curve::Key::time) != keys.end()) {
        written.Fail("a curve needs keys, each at a time of its own");
    }
    // The seam between 1 and 0 can share a slope only when a key lies at each end. A looping list
    // of sprites stops short of 1 and so does not wrap.
    const bool wraps = loop && keys.front().time == 0 && keys.back().time == 1;
    track.curve = Curve(std::move(keys), wraps);
}

// `target` is "property" or "node.property"; "a+b.property" drives several nodes alike.
void ReadTracks(const std::string& target, const Value& written, float length, bool loop,
                std::vector<AnimationClip::Track>& tracks)
{
    // The last dot counts, so "a.b.x" drives x of the node "a.b". Without a dot, npos + 1 wraps
    // round to 0 below, and the whole target is taken as the property.
    const size_t dot = target.rfind('.');
    const std::string nodes = dot == std::string::npos ? "" : target.substr(0, dot);
    const size_t before = tracks.size();
    // The loop goes on after a match: "scale" matches twice, giving a track for ScaleX and one for
    // ScaleY.
    for (const auto& [name, property] : PropertyNames) {
        if (name != target.substr(dot + 1)) {
            continue;
        }
        AnimationClip::Track track{.property = property};
        ReadCurve(written, length, loop, track);
        // For "a+b", start 0 gives "a", start 2 gives "b", and 4 is past the size of 3. With no
        // nodes the first pass still runs and adds one track with an empty node name. The curve
        // was read before, so the nodes get copies of it.
        for (size_t start = 0; start <= nodes.size(); start += track.node.size() + 1) {
            track.node = nodes.substr(start, nodes.find('+', start) - start);
            tracks.push_back(track);
        }
    }
    if (tracks.size() == before) {
        written.Fail(fmt::format("\"{}\" is neither a field of a clip nor a property that can be animated", target));
    }
}

} // namespace

Ref<AnimationClip> ReadClip(const Value& map, std::string name, bool loop,
                            std::initializer_list<std::string_view> foreignKeys)
{
    // A missing length counts as 0, which will do as long as nothing in the map needs a time.
    const float length = map.Find("length") ? map.At("length").AsFloat() : 0;
    if (length < 0) {
        map.Fail("a clip's length cannot be negative");
    }
    loop = map.Find("loop") ? map.At("loop").AsBool() : loop;

    std::vector<AnimationClip::Track> tracks;
    std::vector<AnimationClip::Event> events;
    for (const auto& [key, value] : map.Entries()) {
        if (key == "name") {
            name = value.AsText();
        } else if (key == "events") {
            for (const auto& [time, names] : value.Entries()) {
                // A single name is handled as a list of one, and several names may share a time.
                for (const Value& event : names.IsList() ? names.Items() : std::span(&names, 1)) {
                    events.push_back({ReadTime(event, time, length), event.AsText()});
                }
            }
        } else if (key != "length" && key != "loop" && !ListContains(foreignKeys, key)) {
            // Any key not claimed so far has to name a property, so a misspelt one fails in
            // ReadTracks instead of being passed over.
            ReadTracks(key, value, length, loop, tracks);
        }
    }
    return Make<AnimationClip>(std::move(name), length, loop, std::move(tracks), std::move(events));
}

} // namespace Engine
