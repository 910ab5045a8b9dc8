#pragma once

#include "ui/UIFwd.h"

namespace Velmora {

// Widens a 960 x 540 panel on screens wider than 16:9.
class StandardRectCtrl final : public Behaviour {
public:
    static constexpr float maxRatio = 7.0f / 3;

    float standardRatio = 16.0f / 9;
    // The percentage of the extra width that the panel leaves unused.
    float v = 0;

    void Bind(Fields& fields) override;
    void OnFrame() override;
};

} // namespace Velmora
