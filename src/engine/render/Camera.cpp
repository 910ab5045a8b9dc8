/*
 * Keeps the enabled cameras in the order in which they were enabled, and converts between world,
 * screen and viewport points. The conversions rest on the viewport's pixel rectangle: its height
 * and `orthographicSize` give the scale, and its shape gives the width of the view. They are
 * worked out anew at each call, so a change of window, owner or field shows at once.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {
namespace {

std::vector<Weak<Camera>>& EnabledCameras()
{
    // Never freed, so it is still there if a camera is disabled while the program's statics are
    // being destroyed.
    static auto& cameras = *new std::vector<Weak<Camera>>;
    return cameras;
}

} // namespace

Camera* Camera::Main()
{
    return EnabledCameras().empty() ? nullptr : EnabledCameras().back().Get();
}

Rect Camera::ScreenRect() const
{
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    const float left = std::round(viewport.x * width);
    const float bottom = std::round(viewport.y * height);
    // The edges are rounded, not the sizes, so that neighbours meet: on a screen 101 wide, two
    // halves share the edge 51 and are 51 and 50 wide. At least one pixel is left, which keeps
    // Aspect from dividing by 0.
    return {left, bottom, std::max(std::round((viewport.x + viewport.width) * width) - left, 1.0f),
            std::max(std::round((viewport.y + viewport.height) * height) - bottom, 1.0f)};
}

float Camera::Aspect() const
{
    const Rect area = ScreenRect();
    return area.width / area.height;
}

float Camera::PixelsPerUnit() const
{
    // With a size of 5, a viewport 1080 pixels high has 108 pixels to a unit.
    return ScreenRect().height / (2 * orthographicSize);
}

Rect Camera::View() const
{
    const Vector2 centre = Owner().Position();
    const float halfWidth = orthographicSize * Aspect();
    return {centre.x - halfWidth, centre.y - orthographicSize, 2 * halfWidth, 2 * orthographicSize};
}

Vector2 Camera::WorldToScreenPoint(Vector2 world) const
{
    return ScreenRect().Center() + (world - Owner().Position()) * PixelsPerUnit();
}

Vector2 Camera::ScreenToWorldPoint(Vector2 screen) const
{
    return Owner().Position() + (screen - ScreenRect().Center()) / PixelsPerUnit();
}

Vector2 Camera::WorldToViewportPoint(Vector2 world) const
{
    return (world - Owner().Position()) / View().Size() + Vector2{0.5f, 0.5f};
}

void Camera::Bind(Fields& fields)
{
    fields.Optional("orthographicSize", orthographicSize);
    fields.Optional("background", background);
}

void Camera::OnEnable()
{
    EnabledCameras().emplace_back(this);
}

void Camera::OnDisable()
{
    // Entries whose camera is gone are dropped as well.
    std::erase_if(EnabledCameras(),
                  [this](const Weak<Camera>& camera) { return !camera.Get() || camera.Get() == this; });
}

} // namespace Engine
