/*
 * Holds the account's settings at run time: it reads and writes their record, puts them into
 * effect on the application and announces changes through the event hub. Load decodes the file or
 * builds a fresh record, makes it the current one and calls ApplySettings, which sends the stored
 * values through the same setters that later change them. The setters work on the record behind
 * GD() and write nothing to disk; Save does that with the record it is given. Init has to run
 * before I() is used.
 */
#include "progress/saves/GameDataManager.h"

#include "base/Files.h"
#include "data/ClientCfg.h"
#include "data/text/LanguageCodes.h"
#include "engine/app/Application.h"
#include "engine/ui/Localization.h"
#include "framework/util/Texts.h"
#include "progress/Player.h"
#include "progress/saves/SaveFiles.h"
#include "shell/EventHub.h"

namespace Velmora {

namespace {

Weak<GameDataManager> instance;

// Full screen has no row, because its size comes from the display and SetResolution handles it
// apart.
constexpr std::pair<GameResolution, Vector2Int> WindowSizes[] = {
    {GameResolution::W960_H540, {960, 540}},
    {GameResolution::W1280_H720, {1280, 720}},
    {GameResolution::W1600_H900, {1600, 900}},
    {GameResolution::W1920_H1080, {1920, 1080}},
};

// -1 leaves the pace to vertical sync.
constexpr std::pair<GameFps, int> FrameRates[] = {
    {GameFps::VSync, -1},
    {GameFps::FPS30, 30},
    {GameFps::FPS60, 60},
    {GameFps::FPS120, 120},
};

// Option and number must sit in one argument: "-fps 90" gives 90, while "-fps +90" gives none. The
// first argument with the prefix decides, even when its number cannot be read.
std::optional<int> CommandLineFrameRate()
{
    constexpr std::string_view Option = "-fps ";
    for (const std::string& argument : ClientCfg::CommandLineArgs()) {
        if (!argument.starts_with(Option))
            continue;
        // A plus sign is not taken.
        const std::string_view rate = std::string_view(argument).substr(Option.size());
        return rate.starts_with('+') ? std::nullopt : FC::TryParseInt(rate);
    }
    return std::nullopt;
}

// Step 7 becomes 0.7. The cast has to come before the division, since whole-number division would
// turn steps 1 to 9 into 0.
float FractionOf(int32_t step)
{
    return static_cast<float>(step) / 10;
}

} // namespace

GameDataManager& GameDataManager::I()
{
    return Require(instance);
}

std::string GameDataManager::path()
{
    return SaveFiles::PathOf("_gamedata");
}

std::string GameDataManager::CurrentLangCode()
{
    // The cast turns a negative value into a huge index, so the single comparison below catches
    // values off either end of the table.
    const auto index = static_cast<size_t>(GD().GameLanguage);
    return index < EngineLocales.size() ? std::string(EngineLocales[index]) : std::string();
}

void GameDataManager::Init()
{
    Component::Init();
    instance = this;
    EventHub::I().OnGameEnd += Handler(this, &GameDataManager::OnGameEnd);
}

void GameDataManager::Load()
{
    Ref<GameData> data;
    try {
        if (FileExists(path()))
            data = SaveFiles::Decode<GameData>(ReadFile(path()));
    } catch (const std::exception& error) {
        Log::Error("Load game data error due to: {}", error.what());
    }
    // A missing file and a failed decode both leave data null, so this one check covers the two
    // cases.
    if (!data) {
        data = Make<GameData>();
        data->Init();
    }
    // The record must be current before ApplySettings runs, because the setters read and write it
    // through GD().
    GameData::SetData(*data);
    ApplySettings();
}

void GameDataManager::Save(GameData& data)
{
    WriteFileAtomic(path(), SaveFiles::Encode(data));
}

void GameDataManager::ApplySettings()
{
    // These three calls store back the value they were just given; they are made for their effects
    // on locale, window and frame rate.
    SetLanguage(GD().GameLanguage);
    SetResolution(GD().Resolution);
    SetFps(GD().GameFps);
    // The music has been playing since the login screen, at the volume of the record that was current then.
    EventHub::I().NotifyMusicVolumeUpdated();
    EventHub::I().NotifySEVolumeUpdated();
}

void GameDataManager::OnGameEnd(Player& p)
{
    const Difficulty difficulty = p.PlayerGameData.Difficulty;
    // Fun-mode and daily runs are not credited; any other run that counts as cleared is noted
    // under its character and difficulty.
    if (!p.FunMode && difficulty != Difficulty::Daily && p.CountsAsCleared())
        GD().Clear(p.CharacterID, static_cast<int32_t>(difficulty));
}

void GameDataManager::SetLanguage(GameLanguage language)
{
    GD().GameLanguage = language;
    // CurrentLangCode reads the language from the record, so it has to be stored first. A language
    // without a locale leaves the present locale in place.
    if (std::string locale = CurrentLangCode(); !locale.empty())
        Localization::I().SetLocale(std::move(locale));
    EventHub::I().NotifySetLanguage(language);
}

void GameDataManager::SetResolution(GameResolution resolution)
{
    Application& application = Application::I();
    GD().Resolution = resolution;
    if (resolution == GameResolution::FullScreen) {
        const Vector2Int native = application.NativeResolution();
        application.SetResolution(native.x, native.y, true);
    }
    // Full screen matches no row, so the loop does nothing after the branch above.
    for (const auto& [choice, size] : WindowSizes)
        if (choice == resolution)
            application.SetResolution(size.x, size.y, false);
    EventHub::I().NotifyScreenResolutionChanged();
}

void GameDataManager::SetFps(GameFps fps)
{
    Application& application = Application::I();
    GD().GameFps = fps;
    // A rate from the command line wins over the chosen one, which is stored all the same: with
    // "-fps 90" and FPS60, the record says FPS60 and the game aims at 90.
    if (const std::optional<int> rate = CommandLineFrameRate()) {
        application.SetVSync(false);
        application.targetFrameRate = *rate;
        return;
    }
    for (const auto& [choice, rate] : FrameRates) {
        if (choice == fps) {
            application.SetVSync(fps == GameFps::VSync);
            application.targetFrameRate = rate;
        }
    }
    EventHub::I().NotifyGameFpsChanged();
}

void GameDataManager::SetMusicVolume(int32_t step)
{
    GD().MusicVolume = FractionOf(step);
    EventHub::I().NotifyMusicVolumeUpdated();
}

void GameDataManager::SetSEVolume(int32_t step)
{
    GD().SEVolume = FractionOf(step);
    EventHub::I().NotifySEVolumeUpdated();
}

void GameDataManager::SetEffectAlpha(int32_t step)
{
    if (GD().AutoEffectAlpha)
        return;
    GD().SetEffectAlpha(FractionOf(step));
    EventHub::I().NotifyEffectAlphaUpdated();
}

void GameDataManager::SetAutoEffectAlpha(bool on)
{
    // GameData::GetAlpha switches on this flag between one colour for all effects and a value for
    // each node, so listeners must be told.
    GD().AutoEffectAlpha = on;
    EventHub::I().NotifyEffectAlphaUpdated();
}

void GameDataManager::SetMouseMove(bool on)
{
    GD().MouseMove = on;
}

void GameDataManager::SetShowDamage(bool on)
{
    GD().ShowDamage = on;
}

void GameDataManager::SetLabelFirst(bool on)
{
    GD().LabelFirst = on;
    EventHub::I().NotifyLabelFirstChanged();
}

void GameDataManager::SetInfoDetail(bool on)
{
    GD().InfoDetail = on;
    EventHub::I().NotifySetInfoDetail(on);
}

bool GameDataManager::LevelUpTalent(int32_t, int32_t, std::string& reason)
{
    // Emptying the string keeps a reason from an earlier call from showing up beside this refusal.
    reason.clear();
    return false;
}

} // namespace Velmora
