#pragma once

#include "data/text/GameLanguage.h"
#include "progress/GameFps.h"
#include "progress/TrainFrequencyOption.h"
#include "progress/TrainHPOption.h"
#include "progress/saves/CharacterData.h"
#include "shell/GameResolution.h"

namespace Velmora {

class Player;
class SkillNode;

// An account's unlocks and settings. Settings that take effect at once are changed through GameDataManager.
class GameData final : public Object, public SerializableData {
public:
    static constexpr const char* VERSION = "Archetto";

    // The current record. Until the first login it is a default one, in the device's language, that is never saved.
    static GameData& I();
    static GameData& GetData() { return I(); }
    static void SetData(GameData& data);
    // Drops the player's record when the game shuts down; the next I() starts a fresh one.
    static void Forget();

    // The language for a culture name such as "zh-CN", or a locale name such as "zh_CN.UTF-8".
    static Velmora::GameLanguage LanguageOfCulture(std::string culture);

    OrderedMap<int32_t, CharacterData> CharacterDic;
    std::vector<int32_t> OrganUnlocked;
    std::vector<int32_t> DifficultyUnlocked;
    std::vector<int32_t> EndlessDifficultyUnlocked;
    std::vector<int32_t> EndlessReservePoints; // the achievements that each granted one point
    std::vector<int32_t> SkillNodeDiscovered;  // basic ids
    bool FunModeUnlocked = false;
    std::vector<int32_t> FunModeBannedTriggers;
    std::vector<int32_t> FunModeBannedEffectors;
    std::vector<int32_t> FunModeAllBannedOrgans; // the triggers, then the effectors
    bool DailyChallengeUnlocked = false;
    bool Punished = false; // the last new run had the game type Punish

    Velmora::GameLanguage GameLanguage = Velmora::GameLanguage::Chinese_Simplified;
    float MusicVolume = 0.5f; // 0 to 1
    float SEVolume = 0.5f;
    GameResolution Resolution = GameResolution::FullScreen;
    Velmora::GameFps GameFps = Velmora::GameFps::VSync;
    bool InfoDetail = true;
    bool MouseMove = false;
    bool AutoEffectAlpha = true; // effects are as opaque as their node is efficient
    bool ShowDamage = true;
    bool LabelFirst = false;
    Velmora::TrainHPOption TrainHPOption = Velmora::TrainHPOption::VHight;
    Velmora::TrainFrequencyOption TrainFrequencyOption = Velmora::TrainFrequencyOption::Never;

    // Readies the record of a new account: every character of the table, and the device's language.
    void Init();

    CharacterData* GetCharacterData(int32_t character);
    // Notes a cleared run on difficulty `d`.
    void Clear(int32_t characterID, int32_t d);

    // Each unlock tells whether it changed anything.
    bool UnlockCharacter(int32_t character);
    bool UnlockOrgan(int32_t organ);
    bool UnlockDifficulty(int32_t id);
    bool UnlockEndlessDifficulty(int32_t id);
    bool UnlockFunMode();
    bool UnlockDailyChallenge();
    bool AddEndlessReservePointByAchivement(int32_t achievementID);
    bool IsCharacterUnlocked(int32_t character) const;
    bool IsOrganUnlocked(int32_t organ) const;
    bool IsDifficultyUnlocked(int32_t id) const;
    bool IsEndlessDifficultyUnlocked(int32_t id) const;
    bool IsFunModeUnlocked() const { return FunModeUnlocked; }
    bool IsDailyChallengeUnlocked() const { return DailyChallengeUnlocked; }

    void DiscoverNode(int32_t basicid);
    // True once the node's organ is unlocked, whether or not the node was ever seen.
    bool IsNodeDiscovered(int32_t basicid) const;

    int32_t GetEndlessReservePoints() const { return static_cast<int32_t>(EndlessReservePoints.size()); }
    // Keeps the nodes for the next endless run of that character and difficulty, one for each reserve point at most.
    void ReserveSkillNode(const Player& p, const std::vector<Ref<SkillNode>>& nodes);
    CharacterData::Reserve TakeReserve(int32_t characterID, int32_t difficulty);

    const std::vector<int32_t>& GetFunModeTriggers() const { return FunModeBannedTriggers; }
    const std::vector<int32_t>& GetFunModeEffectors() const { return FunModeBannedEffectors; }
    const std::vector<int32_t>& GetFunModeAllBannedOrgans() const { return FunModeAllBannedOrgans; }
    void SetFunModeBannedOrgans(std::vector<int32_t> triggers, std::vector<int32_t> effectors);

    // As steps of a slider from 0 to 10.
    int32_t MusicVolume10() const;
    int32_t SEVolume10() const;
    int32_t EAVolume10() const;

    float EffectAlpha() const { return effectAlpha; }
    void SetEffectAlpha(float alpha);
    Color EffectColor() const { return {1, 1, 1, effectAlpha}; }
    // Works out the opacity of each effect node, relative to the player's most efficient one.
    void SetAlphaData(const Player& p);
    // The tint of a node's effects. With automatic opacity, a node that SetAlphaData did not see is transparent.
    Color GetAlpha(const SkillNode* node) const;

protected:
    void Sync() override;

private:
    struct AlphaData {
        OrderedMap<uint64_t, Color> nodeAlpha; // by the node's serial number
    };

    void AddMissingCharacters();

    float effectAlpha = 1;
    AlphaData m_Alpha;
};

} // namespace Velmora
