/*
 * Plays runs through the game's own screens. StartRun prepares the save and, for a chosen debuff,
 * the clock, then taps from the title into a run; PlayRun repeats PlayLevel, which looks at the
 * top screen on each turn and either fights or passes the screen. Planner, Errands and Footwork
 * make the choices, while the hand and the thumb carry them out. The thumb stays down from one
 * look at the battle to the next, so it has to be released before another screen is tapped.
 */
#include "drive/game/bot/Bot.h"

#include "base/Clock.h"
#include "data/CsvManager.h"
#include "drive/NodePath.h"
#include "drive/Session.h"
#include "drive/game/bot/Errands.h"
#include "drive/game/bot/Footwork.h"
#include "drive/game/bot/Planner.h"
#include "progress/Player.h"
#include "progress/daily/DailyChallengeManager.h"
#include "progress/saves/GameData.h"
#include "screens/newrun/SelCharacterUnit.h"
#include "screens/start/UIStartGame.h"
#include "ui/UIManager.h"

#include <ostream>

namespace Drive {

using namespace Velmora;

namespace {

// Between two looks at the battle, as for a person.
constexpr float ReactionSeconds = 0.2f;
// A level that takes longer than this, screens included, hangs.
constexpr float LongestLevelSeconds = 600;
constexpr float StartUpSeconds = 30;
// How far ahead to look for a day with a chosen debuff. Each day draws one of some thirty.
constexpr int DaysToSearch = 3650;

// False as well when there is no screen or the top one is inactive. During such a change every
// comparison fails, and PlayLevel falls through to PassScreen, which lets frames pass.
bool IsOnTop(std::string_view screen)
{
    const UIMain* top = UIManager::I().TopUI();
    return top && top->Owner().IsActive() && top->Owner().name == screen;
}

void Unlock(const RunChoice& choice)
{
    // Each step uses |= and not ||, so an earlier change does not keep the later unlocks from
    // being tried.
    GameData& save = GameData::I();
    bool changed = save.UnlockCharacter(choice.character);
    // UnlockDifficulty is reached only for a locked difficulty, so one that is already open does
    // not count as a change.
    changed |= !save.IsDifficultyUnlocked(choice.difficulty) && save.UnlockDifficulty(choice.difficulty);
    changed |= choice.endless && save.UnlockEndlessDifficulty(choice.difficulty);
    changed |= choice.fun && save.UnlockFunMode();
    changed |= choice.daily && save.UnlockDailyChallenge();
    // When no unlock reports a change, the organs stay as they are unless allOrgans asks for them,
    // and the title is not shown a second time.
    if (!changed && !choice.allOrgans)
        return;
    for (const auto& [type, row] : CsvManager::I().GetCsvWeightSkillOrganDics())
        save.UnlockOrgan(type);
    // StartRun has already waited for the title, so it is shown again after the save has changed
    // beneath it.
    Require(UIManager::I().GetUIContent<UIStartGame>()).ShowUI();
}

// Lets the clock run on to the first day whose challenge draws that debuff, as a player who waits for it. The time
// server answers from the same clock, and network time once received runs on with it, so the challenge screen sees
// that day.
void WaitForDebuff(int32_t debuff)
{
    const DateTime now = Clock::UtcNow();
    // Day 0 is today, for which the clock advances by nothing. If the first match is three days
    // ahead, it advances by 259200 seconds. The search reads from one fixed "now", so the days are
    // whole steps from the same moment.
    for (int days = 0; days < DaysToSearch; ++days) {
        if (DailyChallengeManager::I().RandomChallengeContent(now.AddDays(days)).Debuff == debuff) {
            Clock::Advance(TimeSpan::FromDays(days).TotalSeconds());
            return;
        }
    }
    Fail("no day in {} from {} draws the daily debuff {}", DaysToSearch, now.ToString(), debuff);
}

} // namespace

Bot::Bot(Session& session, std::ostream& output)
    : m_session(session), m_output(output), m_hand(session), m_thumb(session, 3), m_scorer(Make<Scorer>(output))
{
    m_scorer->Listen();
}

void Bot::StartRun(const RunChoice& choice)
{
    // The title must be up before Unlock, which requires its content in order to show it again.
    m_session.Await("UIStartGame", StartUpSeconds);
    // Checked before Unlock, so that an unknown character stops the run with the save still
    // untouched.
    if (!GameData::I().GetCharacterData(choice.character))
        Fail("there is no character {}", choice.character);
    Unlock(choice);

    if (choice.debuff)
        WaitForDebuff(choice.debuff);
    if (choice.daily) {
        m_hand.Tap("UIStartGame/DailyChallengeBtn");
        m_hand.Tap("UIDailyChallenge/StartGameBtn");
    } else {
        // StartOrContinueBtn serves two purposes, so it is tapped only where no separate
        // StartNewBtn can be found.
        m_hand.Tap(FindNode("UIStartGame/StartNewBtn") ? "UIStartGame/StartNewBtn" : "UIStartGame/StartOrContinueBtn");
    }
    // The confirmation does not come up in every case, so its absence is not an error.
    if (FindNode("UIGeneralConfirmWindow/MobileConfirm"))
        m_hand.Tap("UIGeneralConfirmWindow/MobileConfirm");
    // A daily run passes over the character and difficulty screens below; ReportDay waits for it
    // to begin and checks its debuff.
    if (choice.daily)
        return ReportDay(choice);

    SceneObject& grid = m_session.Await("UISelectCharacter", Session::Patience);
    for (const Ref<SelCharacterUnit>& tile : grid.GetAllInChildren<SelCharacterUnit>(false))
        if (tile->CID == choice.character)
            m_hand.Tap(tile->Owner());
    m_hand.Tap("UISelectCharacter/MobileConfirm");
    m_hand.Tap(fmt::format("UISelectDifficulty/map_{}", choice.difficulty));
    // The screen remembers its switches, and shows them as signs on the tile.
    const auto set = [&](const char* sign, const char* button, bool on) {
        // Taps only where the shown state differs from the wanted one. If endless is not wanted
        // but its sign is found, false != true and the tap turns it off; if both agree, a tap
        // would spoil the setting.
        if (on != (FindNode(fmt::format("UISelectDifficulty/map_{}/{}", choice.difficulty, sign)) != nullptr))
            m_hand.Tap(button);
    };
    set("EndlessSignObj", "UISelectDifficulty/EndlessSwitchObj", choice.endless);
    set("FunSignObj", "UISelectDifficulty/FunSwitchBtn", choice.fun);
    m_hand.Tap("UISelectDifficulty/EnterGameBtn");
}

bool Bot::PlayLevel()
{
    // The lobby is also where the loop below ends, so it has to be left first. PrepareForLevel
    // fails if the lobby is still on top when it is done.
    if (IsOnTop("UILobby"))
        PrepareForLevel();
    // Taken after the preparation, so time spent in the shop and the workshop does not count
    // against the level.
    const double deadline = Clock::Seconds() + LongestLevelSeconds;
    while (!IsOnTop("UILobby") && !IsOnTop("UISummary")) {
        if (m_session.HasQuit() || Clock::Seconds() > deadline) {
            const UIMain* top = UIManager::I().TopUI();
            Fail("the bot is stuck on {}", top ? top->Owner().name : "no screen");
        }
        if (IsOnTop("UICombatStage"))
            Fight();
        else
            PassScreen();
    }
    // The loop can end straight after Fight, with no PassScreen between to release the thumb. A
    // finger still down would carry over into the lobby or the summary.
    if (m_thumb.IsDown())
        m_thumb.Release();
    return IsOnTop("UILobby");
}

void Bot::PlayRun(int lastLevel)
{
    // The level is compared after playing, so at least one level is played even if lastLevel has
    // been reached already. With lastLevel 5, coming back to the lobby at level 5 ends the loop
    // with goesOn still true, which is reported as "stopped".
    bool goesOn = true;
    do
        goesOn = PlayLevel();
    while (goesOn && Player::I().CurLevelCount < lastLevel);

    const Player& player = Player::I();
    const char* outcome = goesOn ? "stopped" : player.Cleared ? "won" : "lost";
    m_output << fmt::format("run {} level {} character {} difficulty {}", outcome, player.CurLevelCount,
                            player.CharacterID, static_cast<int32_t>(player.PlayerGameData.Difficulty))
             << std::endl;
}

void Bot::ReportDay(const RunChoice& choice)
{
    // This wait can also end by running out of patience, so the same condition is checked again
    // below before the challenge is read.
    m_session.RunUntil([] { return Player::GetPlayer() && Player::I().DailyChallengeContent; }, Session::Patience);
    const Player* player = Player::GetPlayer();
    if (!player || !player->DailyChallengeContent)
        Fail("the daily run has not started");
    const DailyChallengeContent& day = *player->DailyChallengeContent;
    // A debuff of 0 accepts whatever the day has drawn.
    if (choice.debuff && day.Debuff != choice.debuff)
        Fail("the daily run has the debuff {}, not {}", day.Debuff, choice.debuff);
    m_output << fmt::format("daily {} character {} buff {} debuff {}", day.DateTime.ToString(), day.CharacterID,
                            day.Buff, day.Debuff)
             << std::endl;
}

void Bot::PrepareForLevel()
{
    // Steps once before looking, so that the last tap can take effect and the old screen is not
    // mistaken for the wanted one. It gives up quietly after a set number of passes; the taps or
    // checks that follow have to notice.
    const auto backTo = [this](std::string_view screen) {
        m_session.Step();
        for (int frames = Session::FramesIn(Session::Patience); frames > 0 && !IsOnTop(screen); --frames)
            PassScreen();
    };
    backTo("UILobby");
    VisitWorkshop();
    m_hand.Tap("UILobby/ShopBtn");
    // Each purchase may bring up an offer, which backTo settles through PassScreen before the next
    // one. BuySomething itself leaves for the lobby when it returns false.
    for (backTo("UIShop"); BuySomething(m_hand);)
        backTo("UIShop");
    // A second visit, to place what the shop has brought.
    VisitWorkshop();
    m_hand.Tap("UILobby/NextLevelBtn");
    if (FindNode("UIGeneralConfirmWindow"))
        m_hand.Tap("UIGeneralConfirmWindow/MobileConfirm");
    if (IsOnTop("UILobby"))
        Fail("the lobby does not let the player into the next level");
}

void Bot::VisitWorkshop()
{
    // neverConnects skips the whole visit, recycling included. Without a graft or surplus there is
    // nothing to do there, and the trip is saved.
    if (handicaps.neverConnects || (!Planner::BestGraft() && !Planner::Surplus()))
        return;
    m_hand.Tap("UILobby/WorkshopBtn");
    WorkInWorkshop(m_session, m_hand);
}

void Bot::Fight()
{
    // Set at every look, so it also reaches a Player that was created after the bot was told to be
    // immortal.
    if (immortal)
        Player::I().GodMode = true;
    // The last heading is passed back in because ChooseHeading favours keeping to it. A zero
    // vector means standing still.
    m_heading = handicaps.neverMoves ? Vector2() : ChooseHeading(m_heading);
    if (m_heading != Vector2())
        m_thumb.Steer(m_heading);
    else if (m_thumb.IsDown())
        m_thumb.Up();
    // One frame here and the rest in RunUntil add up to ReactionSeconds. The wait is cut short
    // when the battle leaves the top, so that no steering is done on another screen.
    m_session.Step();
    m_session.RunUntil([] { return !IsOnTop("UICombatStage"); }, ReactionSeconds - Session::FrameSeconds);
}

void Bot::PassScreen()
{
    // Each screen that needs no decision, with the button that leads on from it.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> WaysOn{{
        {"UITutorial", "MobileReturn"},
        {"UILevelReward", "MobileContinue"},
        {"UIPause", "MobileContinue"},
        {"UIGameResult", "BgBtn"},
    }};
    // Comes before any tap, since Fight may have left the thumb down.
    if (m_thumb.IsDown())
        m_thumb.Release();
    // An offer calls for a choice, so it goes to TakeOffer and not to the table.
    if (IsOnTop("UISelectSkillNodeReward"))
        return TakeOffer(m_session, m_hand);
    for (const auto& [screen, button] : WaysOn)
        if (const std::string path = fmt::format("{}/{}", screen, button); IsOnTop(screen) && FindNode(path))
            return m_hand.Tap(path);
    // Reached for an unlisted screen, and for a listed one whose button is not there yet. The
    // callers' limits on time or passes keep this from going on for ever.
    m_session.Step();
}

} // namespace Drive
