#include "progress/saves/GameData.h"

#include "data/CsvManager.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/LevelRows.h"
#include "data/rows/NodeRows.h"
#include "data/rows/WeightRows.h"
#include "data/text/LanguageCodes.h"
#include "engine/app/Application.h"
#include "framework/records/IReadableBuffer.h"
#include "framework/records/IWriteableBuffer.h"

namespace Velmora {

namespace {

Ref<GameData>& Current()
{
    static auto* current = new Ref<GameData>;
    return *current;
}

bool AddOnce(std::vector<int32_t>& ids, int32_t id)
{
    if (ListContains(ids, id))
        return false;
    ids.push_back(id);
    return true;
}

// Single precision matters: in double, 0.7f and 0.9f would give steps 6 and 8.
int32_t StepOf(float fraction)
{
    return ToInt(fraction * 10.0f);
}

} // namespace

GameData& GameData::I()
{
    if (!Current()) {
        Current() = Make<GameData>();
        Current()->GameLanguage = LanguageOfCulture(Application::SystemCulture());
    }
    return *Current();
}

void GameData::SetData(GameData& data)
{
    Current() = data;
}

void GameData::Forget()
{
    Current().Reset();
}

GameLanguage GameData::LanguageOfCulture(std::string culture)
{
    using enum Velmora::GameLanguage;
    static constexpr std::pair<std::string_view, Velmora::GameLanguage> Cultures[] = {
        {"zh-CN", Chinese_Simplified},
        {"zh-HK", Chinese_Traditional},
        {"zh-MO", Chinese_Traditional},
        {"zh-SG", Chinese_Traditional},
        {"zh-TW", Chinese_Traditional},
        {"de-DE", Germany},
        {"ja-JP", Japanese},
        {"ru-RU", Russian},
        {"es-ES", Spanish},
        {"pt-PT", Portuguese},
        {"uk-UA", Ukrainian},
    };

    culture = culture.substr(0, culture.find_first_of(".@"));
    std::replace(culture.begin(), culture.end(), '_', '-');
    for (const auto& [name, language] : Cultures)
        if (name == culture)
            return language;
    return English;
}

void GameData::Init()
{
    AddMissingCharacters();
    GameLanguage = LanguageOfCulture(Application::SystemCulture());
}

void GameData::AddMissingCharacters()
{
    for (const auto& [id, row] : CsvManager::I().CsvCharacterDic)
        CharacterDic.TryAdd(id, CharacterData(*row));
}

CharacterData* GameData::GetCharacterData(int32_t character)
{
    return CharacterDic.Find(character);
}

void GameData::Clear(int32_t characterID, int32_t d)
{
    CharacterData* character = GetCharacterData(characterID);
    if (!character)
        return;
    character->ClearMax = character->Cleared ? std::max(character->ClearMax, Difficulty{d}) : Difficulty{d};
    character->Cleared = true;
}

bool GameData::UnlockCharacter(int32_t character)
{
    CharacterData* data = GetCharacterData(character);
    if (!data)
        Fail("there is no character {} to unlock", character);
    return !std::exchange(data->Unlocked, true);
}

bool GameData::UnlockOrgan(int32_t organ)
{
    return AddOnce(OrganUnlocked, organ);
}

bool GameData::UnlockDifficulty(int32_t id)
{
    return AddOnce(DifficultyUnlocked, id);
}

bool GameData::UnlockEndlessDifficulty(int32_t id)
{
    return AddOnce(EndlessDifficultyUnlocked, id);
}

bool GameData::UnlockFunMode()
{
    return !std::exchange(FunModeUnlocked, true);
}

bool GameData::UnlockDailyChallenge()
{
    return !std::exchange(DailyChallengeUnlocked, true);
}

bool GameData::AddEndlessReservePointByAchivement(int32_t achievementID)
{
    return AddOnce(EndlessReservePoints, achievementID);
}

bool GameData::IsCharacterUnlocked(int32_t character) const
{
    const CharacterData* data = CharacterDic.Find(character);
    return Require(CsvManager::I().GetCsvCharacter(character)).unlock || (data && data->Unlocked);
}

bool GameData::IsOrganUnlocked(int32_t organ) const
{
    const CsvWeightSkillOrgan* row = CsvManager::I().GetCsvWeightSkillOrgan(organ);
    if (!row)
        Fail("organ {} has no weight row", organ);
    return !row->need_unlock || ListContains(OrganUnlocked, organ);
}

bool GameData::IsDifficultyUnlocked(int32_t id) const
{
    return !Require(CsvManager::I().GetCsvDifficulty(id)).need_unlock || ListContains(DifficultyUnlocked, id);
}

bool GameData::IsEndlessDifficultyUnlocked(int32_t id) const
{
    return ListContains(EndlessDifficultyUnlocked, id);
}

void GameData::DiscoverNode(int32_t basicid)
{
    AddOnce(SkillNodeDiscovered, basicid);
}

bool GameData::IsNodeDiscovered(int32_t basicid) const
{
    return IsOrganUnlocked(Require(CsvManager::I().GetSKillNodeBasic(basicid)).node_type);
}

CharacterData::Reserve GameData::TakeReserve(int32_t characterID, int32_t difficulty)
{
    CharacterData* character = GetCharacterData(characterID);
    CharacterData::Reserve* reserve = character ? character->ReserveDic.Find(difficulty) : nullptr;
    return reserve ? std::exchange(*reserve, std::nullopt) : std::nullopt;
}

void GameData::SetFunModeBannedOrgans(std::vector<int32_t> triggers, std::vector<int32_t> effectors)
{
    FunModeAllBannedOrgans = triggers;
    FunModeAllBannedOrgans.insert(FunModeAllBannedOrgans.end(), effectors.begin(), effectors.end());
    FunModeBannedTriggers = std::move(triggers);
    FunModeBannedEffectors = std::move(effectors);
}

int32_t GameData::MusicVolume10() const
{
    return StepOf(MusicVolume);
}

int32_t GameData::SEVolume10() const
{
    return StepOf(SEVolume);
}

int32_t GameData::EAVolume10() const
{
    return StepOf(effectAlpha);
}

void GameData::SetEffectAlpha(float alpha)
{
    effectAlpha = Clamp01(alpha);
}

void GameData::Sync()
{
    BeginSync();
    if (IsWrite())
        W().Write(std::string(VERSION));
    else if (R().ReadString() != VERSION)
        Fail("Game data not compatible");

    SyncDictIObj(CharacterDic);
    AddMissingCharacters();
    SyncBool(Punished);
    SyncBool(InfoDetail);
    SyncEnum(GameLanguage);
    // No text could be shown in an unknown language, not even that of the settings screen.
    if (static_cast<size_t>(GameLanguage) >= LanguageCodes.size())
        GameLanguage = Velmora::GameLanguage::English;
    SyncFloat(MusicVolume);
    SyncFloat(SEVolume);
    SyncEnum(Resolution);
    SyncListInt(OrganUnlocked);
    SyncListInt(DifficultyUnlocked);
    SyncListInt(SkillNodeDiscovered);
    SyncFloat(effectAlpha);
    SyncEnum(TrainHPOption);
    SyncEnum(TrainFrequencyOption);
    SyncListInt(EndlessDifficultyUnlocked);
    SyncListInt(EndlessReservePoints);
    SyncBool(FunModeUnlocked);
    SyncListInt(FunModeBannedTriggers);
    SyncListInt(FunModeBannedEffectors);
    SyncListInt(FunModeAllBannedOrgans);
    SyncBool(DailyChallengeUnlocked);
    SyncBool(MouseMove);
    SyncBool(AutoEffectAlpha);
    SyncEnum(GameFps);
    SyncBool(ShowDamage);
    SyncBool(LabelFirst);
    EndSync();

    // A damaged fraction has no step on the settings screen.
    for (float* fraction : {&MusicVolume, &SEVolume, &effectAlpha})
        *fraction = std::isnan(*fraction) ? 1 : Clamp01(*fraction);
}

} // namespace Velmora
