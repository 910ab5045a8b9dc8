#pragma once

#include "drive/game/GameSession.h"
#include "engine/render/ScenePainter.h"
#include "progress/Difficulty.h"
#include "shell/Prelude.h"

namespace Velmora {

class SkillNode;

// The real game with the real content, shared by the benchmarks, since a boot takes seconds. Each finds it at the title
// and leaves it there.
class BenchGame {
public:
    // In milliseconds of processor time.
    struct Launch {
        double logo = 0;    // from the start of the process to the first finished picture
        double preload = 0; // all the frames from there to the title
    };

    static BenchGame& I();

    const Launch& LaunchCost() const { return m_launch; }

    // The two halves of a frame.
    void Step() { m_game.Get().Step(); }
    const DrawList& Paint() { return m_painter.Paint(); }
    // Runs whole frames, and returns the milliseconds of the longest. Throws when `done` is still false after a while.
    double RunUntil(const std::function<bool()>& done);
    double Run(float seconds);

    // A first level whose clock stands still, so that no waves come, and in which the player cannot be hurt. Returns
    // the longest frame on the way there.
    double StartQuietBattle(Difficulty difficulty = Difficulty::Zero);
    void ReturnToTitle();

    // A new organ of that row in the slot. It is the same in every run.
    static SkillNode& Plug(SkillNode& parent, int32_t id, int32_t slot);

private:
    BenchGame();

    Drive::GameSession m_game{{}};
    ScenePainter m_painter;
    Launch m_launch;
};

// Rows of the starting organs, whose ports do not depend on the seed.
namespace Organ {

constexpr int32_t Brain = 1;    // three slots
constexpr int32_t Spine = 20;   // three slots
constexpr int32_t Nerve = 150;  // fires on a hit; two slots
constexpr int32_t Urchin = 440; // a ring of bullets; one slot
constexpr int32_t Tar = 760;    // slows
constexpr int32_t Venom = 802;  // poisons

} // namespace Organ
} // namespace Velmora
