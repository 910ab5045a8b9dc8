#pragma once

#include "shell/Prelude.h"

namespace Engine {
class Text;
struct TouchSlot;
} // namespace Engine

namespace Velmora {

// Shows the state of every finger on the touch screen. Put it on any object, with a text to write into.
class TouchDebug final : public Behaviour {
public:
    Ref<Engine::Text> Text;

    void Bind(Fields& fields) override;

protected:
    void OnFrame() override;

private:
    std::string LineOf(const TouchSlot& touch);

    int32_t m_presses = 0;
    OrderedMap<int, std::string> stateDic; // what each slot did last
};

} // namespace Velmora
