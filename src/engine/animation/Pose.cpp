/*
 * Carries animation curves into the scene through channels, each tied to one property of one
 * object. Binding a clip resolves its tracks to channels and lists them as a run of links; mixing
 * samples the curves along that run and gathers the results in the channels; applying combines
 * them with the rest values and writes them out. Clips that drive the same property share a
 * channel, which is where they blend. A bit mask, set by mixing and trimmed by applying, spares
 * the write from reading channels at rest.
 */
#include "engine/animation/Pose.h"

#include "engine/Prefetch.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/WorldText.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <bit>

namespace Engine {

// Where a property is kept: in a field of a behaviour or, without a field, in the node itself.
struct PoseTarget {
    // The object whose lifeline the channel follows. Null means that the property has no home
    // here, and the track gets no channel.
    Object* holder = nullptr;
    float* number = nullptr;
    Ref<Sprite>* sprite = nullptr;
};

namespace {

using enum AnimatedProperty;
using SpriteRef = Ref<class Sprite>;

enum class Blend : uint8_t { Add, Multiply, Replace };

// Decided by the order of the enumerators: those up to Angle add to the rest value, those after it
// up to Intensity multiply it, and later ones replace it. A property's place in the enum therefore
// chooses its blend.
Blend BlendOf(AnimatedProperty property)
{
    return property <= Angle ? Blend::Add : property <= Intensity ? Blend::Multiply : Blend::Replace;
}

// With 2 under and 3 over, adding gives 5, multiplying gives 6 and replacing gives 3.
float Blended(Blend blend, float under, float over)
{
    return blend == Blend::Add ? under + over : blend == Blend::Multiply ? under * over : over;
}

template <class T>
PoseTarget NumberOf(SceneObject& node, float T::*field)
{
    T* behaviour = node.Get<T>();
    return behaviour ? PoseTarget{behaviour, &(behaviour->*field)} : PoseTarget{};
}

// Tries the behaviour types from left to right and takes the first that the node has. The
// recursion is unrolled at compile time and ends with an empty target.
template <class First, class... Others>
PoseTarget ColorOf(SceneObject& node, float Color::*channel)
{
    if (First* behaviour = node.Get<First>()) {
        return {behaviour, &(behaviour->color.*channel)};
    }
    if constexpr (sizeof...(Others) > 0) {
        return ColorOf<Others...>(node, channel);
    }
    return {};
}

PoseTarget TintOf(SceneObject& node, float Color::*channel)
{
    return ColorOf<SpriteRenderer, Graphic, WorldText, LineRenderer, Light2D>(node, channel);
}

PoseTarget TargetOf(SceneObject& node, AnimatedProperty property)
{
    switch (property) {
    case Red: return TintOf(node, &Color::r);
    case Green: return TintOf(node, &Color::g);
    case Blue: return TintOf(node, &Color::b);
    // A canvas group takes precedence, so on a node that has one the tint's own alpha is left
    // alone.
    case Alpha: return node.Get<CanvasGroup>() ? NumberOf(node, &CanvasGroup::alpha) : TintOf(node, &Color::a);
    case Intensity: return NumberOf(node, &Light2D::intensity);
    case Flash: return NumberOf(node, &SpriteRenderer::flash);
    case Glow: return NumberOf(node, &SpriteRenderer::glow);
    case Fill: return NumberOf(node, &Image::fillAmount);
    case AnimatedProperty::Sprite:
        if (auto* renderer = node.Get<SpriteRenderer>()) {
            return {renderer, nullptr, &renderer->sprite};
        }
        if (auto* image = node.Get<Image>()) {
            return {image, nullptr, &image->sprite};
        }
        return {};
    // Only the holder is set for a property of the node itself; `ChannelFor` then stores the
    // node's address in place of a number's.
    default: return {&node};
    }
}

// Offsets, the angle, scales and being active belong to the node itself; the others are numbers of a behaviour. Each
// is named, so that a property added later must be sorted here before it builds.
bool IsOfNode(AnimatedProperty property)
{
    switch (property) {
    case X:
    case Y:
    case Angle:
    case ScaleX:
    case ScaleY:
    case Active: return true;
    case Red:
    case Green:
    case Blue:
    case Alpha:
    case Intensity:
    case Flash:
    case Glow:
    case Fill:
    case Sprite: return false;
    }
    return false;
}

float ReadNode(const SceneObject& node, AnimatedProperty property)
{
    switch (property) {
    case X: return node.LocalPosition().x;
    case Y: return node.LocalPosition().y;
    case Angle: return node.LocalRotation();
    case ScaleX: return node.LocalScale().x;
    case ScaleY: return node.LocalScale().y;
    default: return node.IsActive() ? 1 : 0;
    }
}

// Position and scale are set as pairs, so the other half is read afresh each time. Otherwise the
// channel for Y would undo what the one for X has just written.
void WriteNode(SceneObject& node, AnimatedProperty property, float value)
{
    switch (property) {
    case X: return node.SetLocalPosition({value, node.LocalPosition().y});
    case Y: return node.SetLocalPosition({node.LocalPosition().x, value});
    case Angle: return node.SetLocalRotation(value);
    case ScaleX: return node.SetLocalScale({value, node.LocalScale().y});
    case ScaleY: return node.SetLocalScale({node.LocalScale().x, value});
    default: return node.SetActive(value != 0);
    }
}

// The first part of a path may lie at any depth.
SceneObject* FindNode(SceneObject& root, std::string_view path)
{
    const size_t slash = path.find('/');
    // For "arm/hand" this looks for "arm" at any depth, and the next line looks up "hand" from
    // there. Without a slash the whole path is the first part.
    SceneObject* first = root.FindDeep(path.substr(0, slash));
    return first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
}

} // namespace

// A number, or a property of the node itself.
struct Pose::Channel {
    // `target` is a bare pointer, so this must be asked before it is followed.
    Lifeline life;
    void* target = nullptr; // the number, or the node for a property of its own
    AnimatedProperty property;
    bool driven = false;    // by a clip, since the last write
    bool displaced = false; // from its rest value, by the last write
    // Counts only while `driven` is set; the first mix after a write overwrites what is left here.
    float mixed = 0;
    float written = 0;
    float rest = 0;

    // Gives the property what was mixed, or back its rest value.
    void Settle()
    {
        // Moves the flags on by one write: `driven` becomes `displaced` and is cleared for the
        // next round, while the old `displaced` tells whether a rest value is being held. This
        // happens even when the holder is gone.
        const bool wasDisplaced = std::exchange(displaced, std::exchange(driven, false));
        if (!(displaced || wasDisplaced) || !life.IsAlive()) {
            return;
        }
        auto* node = IsOfNode(property) ? static_cast<SceneObject*>(target) : nullptr;
        auto* number = node ? nullptr : static_cast<float*>(target);
        const float present = node ? ReadNode(*node, property) : *number;
        // A value other than the one last written was set by other code and becomes the new rest.
        // Say an added property rests at 2 and a mix of 3 wrote 5: if code then sets 7, the rest
        // becomes 7 and the next write gives 10. While the value is still 5, the rest stays 2, so
        // offsets don't pile up.
        if (!wasDisplaced || present != written) {
            rest = present;
        }
        written = displaced ? Blended(BlendOf(property), rest, mixed) : rest;
        if (!node) {
            *number = written;
        } else if (written != present) {
            // The node's setters are called only for a real change, whereas a plain number is
            // simply stored.
            WriteNode(*node, property, written);
        }
    }
};

struct Pose::SpriteChannel {
    Lifeline life;
    SpriteRef* sprite = nullptr;
    bool driven = false;
    bool displaced = false;
    SpriteRef mixed;
    SpriteRef rest;

    void Settle()
    {
        const bool wasDisplaced = std::exchange(displaced, std::exchange(driven, false));
        if (!(displaced || wasDisplaced) || !life.IsAlive()) {
            return;
        }
        rest = wasDisplaced ? rest : *sprite;
        *sprite = displaced ? mixed : rest;
    }
};

namespace {

constexpr size_t Watched = 64; // channels with a bit in m_awake
// A write reads a node's placement and flags, which lie in these first bytes of it, but not its name and children
// behind them. A count rather than a member's address: the node may be gone, and only its lifeline may then be read.
constexpr size_t NodeFront = 192;

// Zero for channels beyond the mask, as shifting a 64-bit value by 64 or more is undefined.
// Combining such a zero into the mask changes nothing.
uint64_t BitOf(size_t channel)
{
    return channel < Watched ? uint64_t{1} << channel : 0;
}

} // namespace

// Defined here, where the channel types are complete, because the vectors need their size and
// destructors.
Pose::Pose() = default;
Pose::~Pose() = default;

template <class Visit>
void Pose::EachAwake(Visit visit) const
{
    // `awake & (awake - 1)` clears the lowest set bit: binary 1100 visits channel 2, leaves 1000,
    // then visits 3. The loop works on a copy, so the mask itself is unchanged.
    for (uint64_t awake = m_awake; awake != 0; awake &= awake - 1) {
        visit(static_cast<size_t>(std::countr_zero(awake)));
    }
    for (size_t channel = Watched; channel < m_channels.size(); ++channel) {
        visit(channel);
    }
}

void Pose::Mix(const AnimationClip& clip, Binding binding, float time)
{
    // The links of a clip lie in one run in track order, so link i belongs to track i. This holds
    // only for a binding that `Bind` returned for this very clip.
    const std::span<Link> links = std::span(m_links).subspan(binding, clip.Tracks().size());
    uint64_t woken = 0;
    // Outlives each turn of the loop, because a repeating link reuses the sample of the track
    // before.
    float value = 0;
    for (size_t i = 0; i < links.size(); ++i) {
        if (links[i].channel < 0) {
            continue;
        }
        const AnimationClip::Track& track = clip.Tracks()[i];
        // The value of the track before is this one's too.
        if (!links[i].repeats) {
            value = track.curve.At(time);
        }
        if (track.property == AnimatedProperty::Sprite) {
            SpriteChannel& channel = m_spriteChannels[links[i].channel];
            channel.driven = true;
            if (!track.sprites.empty()) {
                // The sample is cut down to an index, so 2.9 picks sprite 2. Sprites can't be
                // blended: the clip mixed last wins.
                channel.mixed = track.sprites[static_cast<size_t>(value)];
            }
            continue;
        }
        Channel& channel = m_channels[links[i].channel];
        // The first clip since the last write replaces the stale mix, and later ones blend with
        // it. The order of the calls therefore matters for properties that are replaced.
        channel.mixed = channel.driven ? Blended(BlendOf(track.property), channel.mixed, value) : value;
        channel.driven = true;
        woken |= BitOf(static_cast<size_t>(links[i].channel));
    }
    m_awake |= woken;
}

void Pose::Apply()
{
    // A channel that is neither driven nor displaced has nothing to write.
    uint64_t rested = 0;
    EachAwake([&](size_t i) {
        Channel& channel = m_channels[i];
        channel.Settle();
        // A displaced channel keeps its bit even if nothing drives it next time, since the
        // following write must still bring it back to rest.
        rested |= channel.displaced ? 0 : BitOf(i);
    });
    m_awake &= ~rested;
    for (SpriteChannel& channel : m_spriteChannels) {
        channel.Settle();
    }
}

// Goes through all channels, not just those awake, and builds the mask anew from what is still
// displaced.
void Pose::Relax()
{
    m_awake = 0;
    for (size_t i = 0; i < m_channels.size(); ++i) {
        Channel& channel = m_channels[i];
        // Drops any mix not yet written, so that settling leads to the rest value.
        channel.driven = false;
        // An Active channel stays displaced and keeps its bit, so a later `Apply` can still
        // restore it.
        if (channel.property != Active) {
            channel.Settle();
        }
        m_awake |= channel.displaced ? BitOf(i) : 0;
    }
    for (SpriteChannel& channel : m_spriteChannels) {
        channel.driven = false;
        channel.Settle();
    }
}

void Pose::PrefetchFields() const
{
    // The range ends where `m_clips` begins, so a field that mixing or writing reads must be
    // declared before it.
    const auto* head = reinterpret_cast<const std::byte*>(this);
    PrefetchLines(this, static_cast<size_t>(reinterpret_cast<const std::byte*>(&m_clips) - head));
}

void Pose::PrefetchChannels() const
{
    // The channels awake lie between the lowest bit and the highest, and most of those between them are awake too.
    if (m_awake != 0) {
        const auto first = static_cast<size_t>(std::countr_zero(m_awake));
        // With bits 3 and 10 as the outermost, 53 zeros lead, 63 - 53 gives 10, and eight channels
        // are fetched.
        const auto last = Watched - 1 - static_cast<size_t>(std::countl_zero(m_awake));
        PrefetchLines(&m_channels[first], (last - first + 1) * sizeof(Channel));
    }
    if (m_channels.size() > Watched) {
        PrefetchLines(&m_channels[Watched], (m_channels.size() - Watched) * sizeof(Channel));
    }
    PrefetchLines(m_spriteChannels);
    PrefetchLines(m_links);
}

void Pose::PrefetchTargets() const
{
    const void* last = nullptr;
    EachAwake([&](size_t i) {
        const Channel& channel = m_channels[i];
        if (!channel.displaced) {
            return;
        }
        channel.life.Prefetch();
        if (!IsOfNode(channel.property)) {
            Prefetch(static_cast<const float*>(channel.target));
        } else if (std::exchange(last, channel.target) != channel.target) {
            // Neighbouring channels often share a node, so X and Y of one part in a row cost a
            // single fetch.
            PrefetchBytes(channel.target, NodeFront);
        }
    });
    for (const SpriteChannel& channel : m_spriteChannels) {
        if (channel.displaced) {
            channel.life.Prefetch();
        }
    }
}

Pose::Binding Pose::Bind(SceneObject& root, AnimationClip& clip)
{
    // Clips are told apart by address. For one already bound, `root` is not looked at again and
    // the first binding is returned.
    auto bound = std::ranges::find_if(m_clips, [&](const BoundClip& each) { return each.clip.Get() == &clip; });
    if (bound == m_clips.end()) {
        bound = m_clips.insert(bound, {&clip, static_cast<Binding>(m_links.size())});
        const std::vector<AnimationClip::Track>& tracks = clip.Tracks();
        for (size_t i = 0; i < tracks.size(); ++i) {
            const int16_t channel = ChannelFor(root, tracks[i]);
            // The track before must have a channel, because `Mix` skips a link without one and
            // would have no sample to reuse. `i > 0` keeps the last link of another clip out of
            // the comparison.
            const bool repeats =
                channel >= 0 && i > 0 && m_links.back().channel >= 0 && tracks[i].curve.IsSameAs(tracks[i - 1].curve);
            m_links.push_back({channel, repeats});
        }
    }
    return bound->firstLink;
}

int16_t Pose::ChannelFor(SceneObject& root, const AnimationClip::Track& track)
{
    SceneObject* node = track.node.empty() ? &root : FindNode(root, track.node);
    const PoseTarget target = node ? TargetOf(*node, track.property) : PoseTarget{};
    if (!target.holder) {
        return -1;
    }
    if (target.sprite) {
        const auto found = std::ranges::find_if(
            m_spriteChannels, [&](const SpriteChannel& channel) { return channel.life.Get() == target.holder; });
        // Taken before the insertion, which may invalidate `found`. When nothing was found, the
        // distance to the end is the index that the new channel gets.
        const auto index = static_cast<int16_t>(found - m_spriteChannels.begin());
        if (found == m_spriteChannels.end()) {
            m_spriteChannels.push_back({Lifeline(target.holder), target.sprite});
        }
        return index;
    }
    const auto found = std::ranges::find_if(m_channels, [&](const Channel& channel) {
        return channel.life.Get() == target.holder && channel.property == track.property;
    });
    const auto index = static_cast<int16_t>(found - m_channels.begin());
    if (found == m_channels.end()) {
        // `Settle` casts this pointer back by the same `IsOfNode` test, so the two must agree.
        void* at = IsOfNode(track.property) ? static_cast<void*>(node) : target.number;
        m_channels.push_back({Lifeline(target.holder), at, track.property});
    }
    return index;
}

} // namespace Engine
