#pragma once

#include "framework/core/Component.h"
#include "progress/saves/GameData.h"

namespace Velmora {

// Loads the account's GameData, applies and changes its settings, and notes the characters that clear a run. Each
// setter stores the option, puts it into effect and tells the event hub.
class GameDataManager final : public Component {
public:
    static GameDataManager& I();
    static GameData& GD() { return GameData::I(); }
    // The account's own game-data file. The game saves through PublisherCloudManager instead.
    static std::string path();
    // The engine locale of the chosen language, such as "zh-Hans"; empty for a language that has none.
    static std::string CurrentLangCode();

    void Init() override;

    // Reads the game-data file, or starts a new record when it is missing or unreadable, and applies its settings.
    void Load();
    void LoadData() { Load(); }
    void Save(GameData& data);
    // Puts the stored language, resolution, frame rate and volumes into effect.
    void ApplySettings();

    void OnGameEnd(Player& p);

    void SetLanguage(GameLanguage language);
    void SetResolution(GameResolution resolution);
    void SetFps(GameFps fps);
    // Steps run from 0 to 10.
    void SetMusicVolume(int32_t step);
    void SetSEVolume(int32_t step);
    // Ignored while the opacity is automatic.
    void SetEffectAlpha(int32_t step);
    void SetAutoEffectAlpha(bool on);
    void SetMouseMove(bool on);
    void SetShowDamage(bool on);
    void SetLabelFirst(bool on);
    void SetInfoDetail(bool on);
    bool GetInfoDetail() const { return GD().InfoDetail; }

    // What the talent and experiment screens ask. An account keeps no talent levels, experiments or cells between
    // runs, so there is nothing to change and every purchase is refused.
    void ResetTalent(int32_t /*character*/) {}
    bool LevelUpTalent(int32_t character, int32_t id, std::string& reason);
    void SwitchExperiment(int32_t /*id*/) {}
    float GetCellGainScaleByExperiment() const { return 0; }
    void CostCellEnsured(int32_t /*num*/) {}
    void GainTotalCell(int32_t /*num*/) {}
    void GainCell(int32_t /*num*/) {}
    int32_t GameSummaryCell() const { return 0; }
};

} // namespace Velmora
