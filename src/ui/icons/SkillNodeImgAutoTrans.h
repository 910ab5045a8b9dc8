#pragma once

#include "nodegraph/SkillBigNodeType.h"
#include "ui/UIFwd.h"

namespace Velmora {

// A frame that is round for a trigger and square for an effector, and absent for anything else.
class SkillNodeImgAutoTrans final : public Behaviour {
public:
    Ref<Sprite> Trigger;
    Ref<Sprite> Effector;
    // By default the image on the same object.
    Ref<Image> Img;

    void SetType(SkillBigNodeType type);

    void Bind(Fields& fields) override;
};

} // namespace Velmora
