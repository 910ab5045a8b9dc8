#pragma once

#include "shell/Prelude.h"

namespace Engine {
class Text;
}

namespace Velmora {

// Shows the frame rate, as the mean of the last ten samples. It climbs from zero until it has ten.
class FPSMonitor final : public Behaviour {
public:
    Ref<Engine::Text> Text;
    float interval = 0.25f; // seconds between samples

    void Bind(Fields& fields) override;

protected:
    void OnFrame() override;

private:
    static constexpr size_t count = 10;

    float elapsed = 0;
    std::array<float, count> datas{};
    size_t index = 0;
};

} // namespace Velmora
