#include "engine/animation/Curve.h"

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
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

Curve::Curve(std::vector<Key> keys, bool wraps) : m_keys(std::move(keys)), m_slopes(m_keys.size())
{
    const size_t last = m_keys.size() - 1;
    for (size_t i = 1; i < last; ++i) {
        m_slopes[i] = SlopeBetween(Gradient(m_keys[i - 1], m_keys[i]), Gradient(m_keys[i], m_keys[i + 1]));
    }
    if (wraps && last > 0) {
        m_slopes[0] = SlopeBetween(Gradient(m_keys[last - 1], m_keys[last]), Gradient(m_keys[0], m_keys[1]));
        m_slopes[last] = m_slopes[0];
    }
}

float Curve::At(float time) const
{
    size_t next = 0;
    while (next < m_keys.size() && m_keys[next].time <= time) {
        ++next;
    }
    if (next == 0 || next == m_keys.size()) {
        return next == 0 ? m_keys.front().value : m_keys.back().value;
    }

    const Key& from = m_keys[next - 1];
    const Key& to = m_keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rise = to.value - from.value;
    if (to.ease) {
        return from.value + rise * Eased(*to.ease, t);
    }
    const float bend = (1 - t) * m_slopes[next - 1] - t * m_slopes[next];
    return from.value + rise * t * t * (3 - 2 * t) + span * t * (1 - t) * bend;
}

} // namespace Engine
