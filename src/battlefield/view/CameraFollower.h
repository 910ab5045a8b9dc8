#pragma once

#include "battlefield/Camera2D.h"

namespace Velmora {

// Keeps its object in the middle of the picture. A room's lights use it to be brightest where the player looks.
class CameraFollower final : public Behaviour {
public:
    // The camera is older than any room, so it has moved by now.
    void OnAfterFrame() override { Owner().SetPosition(Camera2D::I().Owner().Position()); }
};

} // namespace Velmora
