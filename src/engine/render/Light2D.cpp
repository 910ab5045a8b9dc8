/*
 * Keeps one process-wide list of the enabled lights: OnEnable appends to it, OnDisable and the
 * destructor erase from it, and LightGrid reads it through Enabled at each draw.
 */
#include "engine/render/Light2D.h"

#include "engine/scene/Fields.h"

#include <vector>

namespace Engine {
namespace {

std::vector<Light2D*>& EnabledLights()
{
    // Never deleted, so a light destroyed during static teardown still finds the list.
    static auto& lights = *new std::vector<Light2D*>;
    return lights;
}

} // namespace

Light2D::~Light2D()
{
    std::erase(EnabledLights(), this);
}

std::span<Light2D* const> Light2D::Enabled()
{
    return EnabledLights();
}

void Light2D::Bind(Fields& fields)
{
    fields.Optional("global", global);
    fields.Optional("color", color);
    fields.Optional("intensity", intensity);
    fields.Optional("radius", radius);
}

void Light2D::OnEnable()
{
    EnabledLights().push_back(this);
}

void Light2D::OnDisable()
{
    std::erase(EnabledLights(), this);
}

} // namespace Engine
