/*
 * Stores a material's look and its named float parameters, and works out from the parameter
 * "_time" which frame a line shows and how far it has scrolled.
 */
#include "engine/render/Material.h"

#include "engine/scene/Fields.h"

#include <cmath>

namespace Engine {
namespace {

const std::string TimeParameter = "_time";

} // namespace

void Material::Bind(Fields& fields)
{
    fields.Optional("tint", tint);
    fields.Optional("wash", wash);
    fields.Optional("glow", glow);
    fields.Optional("frames", frames);
    fields.Optional("framesPerSecond", framesPerSecond);
    fields.Optional("scroll", scroll);
}

void Material::SetFloat(const std::string& parameter, float value)
{
    m_floats.Set(parameter, value);
}

float Material::GetFloat(const std::string& parameter) const
{
    const float* value = m_floats.Find(parameter);
    return value ? *value : 0;
}

const Sprite* Material::CurrentFrame() const
{
    if (frames.empty())
        return nullptr;
    // Wraps round the frames: at 10 frames a second, time 0.75 of 3 frames gives 7.5, then 1.5, so
    // frame 1.
    const float frame = std::fmod(GetFloat(TimeParameter) * framesPerSecond, static_cast<float>(frames.size()));
    // A negative time stays on the first frame.
    return frames[frame > 0 ? static_cast<size_t>(frame) : 0].Get();
}

float Material::CurrentScroll() const
{
    return GetFloat(TimeParameter) * scroll;
}

} // namespace Engine
