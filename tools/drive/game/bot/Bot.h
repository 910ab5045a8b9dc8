#pragma once

#include "drive/game/bot/Hand.h"
#include "drive/game/bot/Scorer.h"

namespace Drive {

// Which run the bot starts.
struct RunChoice {
    int32_t character = 1;
    int32_t difficulty = 0;
    bool endless = false;
    bool fun = false;
    bool daily = false;
    // A daily run on the first day from the clock's date whose debuff is this CharacterSkill row; 0 for today's.
    int32_t debuff = 0;
    bool allOrgans = false; // even when nothing else has to be unlocked
};

// What the bot leaves undone, to show that it matters.
struct Handicaps {
    bool neverConnects = false;
    bool neverMoves = false;
};

// A plain player. It reads the game's state to decide, and acts by touches alone: it looks at the top screen, does what
// that screen is for, and looks again.
class Bot {
public:
    Bot(Session& session, std::ostream& output);

    Handicaps handicaps;
    // The one cheat: a soak must get to levels that the bot would not live to see.
    bool immortal = false;

    // Goes from the title into a new run. What the choice needs is first unlocked in the save, with all organ types.
    void StartRun(const RunChoice& choice);
    // Plays from anywhere in a run to the lobby after a level. False when it has come to the summary instead.
    bool PlayLevel();
    // Plays to the summary, or until that level is over, and prints the outcome.
    void PlayRun(int lastLevel);

private:
    // Prints the day's challenge, once the daily run has it, and fails unless it has the chosen debuff.
    void ReportDay(const RunChoice& choice);
    void PrepareForLevel();
    void VisitWorkshop();
    void Fight();
    // Deals with a screen that stands between the battle and the lobby, or lets a frame pass.
    void PassScreen();

    Session& m_session;
    std::ostream& m_output;
    Hand m_hand;
    Finger m_thumb;
    Base::Vector2 m_heading;
    Base::Ref<Scorer> m_scorer;
};

} // namespace Drive
