#pragma once

#include "ui/UIFwd.h"

namespace Velmora {

// The mark that tells that a scrolling panel holds more than it shows.
class MoreHint final : public Behaviour {
public:
    Ref<SceneObject> HotKeyTip;
    // Whether the right stick scrolls the panel.
    bool WithR = false;

    void SetWithR(bool b) { WithR = b; }

    void Bind(Fields& fields) override;
    void OnCreate() override;
};

} // namespace Velmora
