#pragma once

#include "ui/UIFwd.h"

namespace Velmora {

// An image with an on and an off sprite.
class ImageSwitch final : public Behaviour {
public:
    Ref<Engine::Image> Image;
    Ref<Sprite> On;
    Ref<Sprite> Off;
    bool CurSwitch = false;

    void SetSwitch(bool b);

    void Bind(Fields& fields) override;
};

} // namespace Velmora
