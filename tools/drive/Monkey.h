#pragma once

#include "base/Entropy.h"
#include "base/Rect.h"
#include "drive/Finger.h"

#include <array>

namespace Drive {

// Random taps, holds and drags with two fingers, among resizes and losses of focus. Most of them are aimed at something
// that takes touches, so that the monkey gets around. It draws from a generator of its own, which the session seeds.
class Monkey {
public:
    // It keeps off the node called `spared`, such as a button that quits.
    Monkey(Session& session, std::string spared);

    // Ends with the fingers up, the focus on and the screen at the size that it had.
    void Play(int gestures);

private:
    struct Paw {
        Finger finger;
        Base::Vector2 from = {};
        Base::Vector2 to = {};
        int frame = 0;
        int frames = 0;
    };

    void Begin(Paw& paw);
    static void Advance(Paw& paw);
    void Interrupt();
    Base::Vector2 Aim();
    Base::Vector2 PointIn(const Base::Rect& rect);
    bool IsSpared(Base::Vector2 point) const;
    bool Chance(float share) { return m_random.Unit() < share; }
    // From `min` to `max`, both included.
    int Between(int min, int max) { return min + static_cast<int>(m_random.Bits() % (max - min + 1)); }

    Session& m_session;
    std::string m_spared;
    Base::SplitMix m_random;
    std::array<Paw, 2> m_paws;
};

} // namespace Drive
