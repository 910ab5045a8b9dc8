#pragma once

#include "nodegraph/SkillBigNodeType.h"
#include "shell/Prelude.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Velmora {

// A frame picture that takes the shape of the organ's layer: round for a trigger, square for an effector.
class SkillNodeImgAutoTrans final : public Behaviour {
public:
    Ref<Sprite> Trigger;
    Ref<Sprite> Effector;
    Ref<Image> Img; // by default the image on the same object

    // Any other layer has no picture.
    void SetType(SkillBigNodeType type);

    void Bind(Fields& fields) override;
};

} // namespace Velmora
