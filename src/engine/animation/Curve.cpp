/*
 * Evaluates a curve as cubic spans between its keys. The constructor derives a slope for each key
 * from its neighbours and notes whether all values are alike; At then finds the span around a time
 * and blends its ends, or leaves the shape to Eased when the key at the end names an ease.
 */
#include "engine/animation/Curve.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

namespace Engine {

namespace {

float Gradient(const Curve::Key& from, const Curve::Key& to)
{
    return (to.value - from.value) / (to.time - from.time);
}

// The harmonic mean of the gradients on both sides, level at a peak: the curve then stays between its keys.
float SlopeBetween(float before, float after)
{
    // Gradients of 1 and 3 give 6 / 4 = 1.5, nearer the flatter side. The test also keeps 1 and -1
    // from dividing by 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

Curve::Curve(std::vector<Key> keys, bool wraps)
{
    const size_t last = keys.size() - 1;
    std::vector<float> slopes(keys.size());
    // The end keys keep a slope of 0 unless the curve wraps.
    for (size_t i = 1; i < last; ++i) {
        slopes[i] = SlopeBetween(Gradient(keys[i - 1], keys[i]), Gradient(keys[i], keys[i + 1]));
    }
    if (wraps && last > 0) {
        slopes[0] = SlopeBetween(Gradient(keys[last - 1], keys[last]), Gradient(keys[0], keys[1]));
        slopes[last] = slopes[0];
    }
    m_points.reserve(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        m_points.push_back({keys[i], slopes[i]});
    }
    // Bit for bit, and not at -0: the span between two keys of -0 gives +0.
    constexpr uint32_t NegativeZero = 0x8000'0000;
    const uint32_t first = std::bit_cast<uint32_t>(keys.front().value);
    m_level = (keys.size() == 1 || first != NegativeZero) &&
              std::ranges::all_of(keys, [&](const Key& key) { return std::bit_cast<uint32_t>(key.value) == first; });
}

float Curve::At(float time) const
{
    if (m_level) {
        return m_points.front().key.value;
    }
    // A time exactly on a key belongs to the span after it. The negated test makes a NaN time stop
    // at the first key, where > would run past the last.
    const auto next = std::ranges::find_if(m_points, [time](const Point& point) { return !(point.key.time <= time); });
    if (next == m_points.begin() || next == m_points.end()) {
        return next == m_points.begin() ? m_points.front().key.value : m_points.back().key.value;
    }

    const Key& from = next[-1].key;
    const Key& to = next->key;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rise = to.value - from.value;
    if (to.ease) {
        return from.value + rise * Eased(*to.ease, t);
    }
    // A cubic Hermite span, split into a smooth step and a correction for the slopes. With t =
    // 0.5, a rise and span of 1 and slopes 1 and 0, it adds 0.5 + 0.125 to the start value.
    const float bend = (1 - t) * next[-1].slope - t * next->slope;
    return from.value + rise * t * t * (3 - 2 * t) + span * t * (1 - t) * bend;
}

bool Curve::IsSameAs(const Curve& other) const
{
    // Comparing bits tells 0 from -0 and lets a NaN equal itself, unlike ==.
    const auto bits = [](float number) { return std::bit_cast<uint32_t>(number); };
    return m_level == other.m_level &&
           std::ranges::equal(m_points, other.m_points, [&](const Point& one, const Point& another) {
               return bits(one.key.time) == bits(another.key.time) && bits(one.key.value) == bits(another.key.value) &&
                      one.key.ease == another.key.ease && bits(one.slope) == bits(another.slope);
           });
}

} // namespace Engine
