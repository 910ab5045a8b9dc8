/*
 * Fits the picture to the screen's aspect and moves the camera to its target, with SetPos as the
 * one place that moves it and raises OnMove.
 */
#include "battlefield/Camera2D.h"

#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "shell/EventHub.h"

namespace Velmora {

// At 4:3 the height shrinks to 0.75, at 32:9 the width to about 0.66, and between the two limits
// both stay 1.
Rect Camera2D::ViewportFor(float aspect)
{
    const Vector2 size{std::min(maxRatio / aspect, 1.0f), std::min(aspect / standardRatio, 1.0f)};
    return Rect::FromCenter({0.5f, 0.5f}, size);
}

void Camera2D::OnCreate()
{
    Instance = this;
    SetCamera();
    EventHub::I().OnScreenResolutionChanged += Handler(this, &Camera2D::SetCamera);
}

Engine::Camera& Camera2D::Camera() const
{
    return Require(Owner().Get<Engine::Camera>());
}

void Camera2D::SetCamera()
{
    const Vector2 screen = Screen::Size().ToFloat();
    Camera().viewport = ViewportFor(screen.x / screen.y);
    // The orthographic size is half the visible height.
    Camera().orthographicSize = screenHeight / 2;
}

void Camera2D::SetTarget(SceneObject* newTarget)
{
    if (!newTarget)
        return;
    target = newTarget;
    SetPos();
}

// Needs a target, which SetPos checks first.
Vector2 Camera2D::CalcCameraPos() const
{
    const MapScene* scene = MapSceneManager::CurMapScene;
    return scene ? scene->CameraArea.ClosestPoint(target->Position()) : target->Position();
}

void Camera2D::SetPos()
{
    if (!target)
        return;
    const Vector2 position = CalcCameraPos();
    // Moves shorter than 0.00001 units are dropped, so a still target does not raise OnMove every
    // frame.
    if ((position - Owner().Position()).SqrLength() < 1e-10f)
        return;
    Owner().SetPosition(position);
    OnMove();
}

void Camera2D::UpdatePos()
{
    if (!NotFollowPlayer)
        SetPos();
}

} // namespace Velmora
