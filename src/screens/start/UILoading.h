#pragma once

#include "ui/UIMain.h"

namespace Velmora {

// Covers the rest of the preload after the logo. Start-up hides it.
class UILoading final : public UIMain {
public:
    // The template is all there is to show.
    void ShowUI() {}
};

} // namespace Velmora
