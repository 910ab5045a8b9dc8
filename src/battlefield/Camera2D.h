#pragma once

#include "shell/Prelude.h"

namespace Engine {
class Camera;
}

namespace Velmora {

// The battle's camera. It shows a fixed height of the world, boxes the picture on screens narrower than 16:9 or wider
// than 7:3, and after every frame puts itself on its target, as far as the room's camera area allows.
class Camera2D final : public Behaviour {
public:
    // The view at 16:9, in world units.
    static constexpr float screenWidth = 30;
    static constexpr float screenHeight = 16.875f;
    static constexpr float standardRatio = 16.0f / 9;
    static constexpr float maxRatio = 7.0f / 3;

    static inline Weak<Camera2D> Instance;
    static Camera2D& I() { return *Instance; }
    // Set while the lift has the player.
    static inline bool NotFollowPlayer = false;
    static inline Event<> OnMove;

    // The share of a screen of this aspect that the picture takes.
    static Rect ViewportFor(float aspect);

    Engine::Camera& Camera() const;
    SceneObject* Target() const { return target.Get(); }
    // Snaps to it at once. None is ignored.
    void SetTarget(SceneObject* newTarget);

    // Snaps to the target, also while `NotFollowPlayer` is set.
    void SetPos();
    void UpdatePos();
    void SetCamera();
    Vector2 CalcCameraPos() const;

    void OnCreate() override;
    void OnAfterFrame() override { UpdatePos(); }

private:
    Weak<SceneObject> target;
};

} // namespace Velmora
