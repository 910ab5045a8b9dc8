/*
 * Fills the tables from their CSV files at start-up and publishes the manager and the tuning
 * record as globals. OnAdded sets the instance; Init then reads the files through the Load
 * overloads, installs the text lookup, loads the tuning record and last builds the derived tables.
 * An exception in one step leaves the later ones undone. The destructor takes both globals back.
 */
#include "data/CsvManager.h"

#include "battlefield/GameConfig.h"
#include "data/assets/AssetManager.h"
#include "data/csv/CsvHelper.h"
#include "data/rows/ActorRows.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/LevelRows.h"
#include "data/rows/LootRows.h"
#include "data/rows/MetaRows.h"
#include "data/rows/NodeRows.h"
#include "data/rows/ProjectileRows.h"
#include "data/rows/SkillRows.h"
#include "data/rows/WeightRows.h"
#include "data/text/Localize.h"
#include "data/text/LocalizeRows.h"
#include "engine/ui/Localization.h"

namespace Velmora {

namespace {

// Typed int32_t like the key, so that std::min in GetCsvWeightLevelRelated can compare the two
// without a cast.
constexpr int32_t LastWeightedWave = 16;

// The type of the table chooses the reader.

template <class Row>
void Load(CsvDic<int32_t, Row>& table, std::string_view file)
{
    CsvManagerExt::Load(table, CsvHelper::ReadIntCsv<Row>(file));
}

template <class Row>
void Load(CsvDic<std::string, Row>& table, std::string_view file)
{
    const auto rows = CsvHelper::ReadStringCsv<Row>(file);
    // The string-key reader can come back without rows, and the step after this one dereferences
    // the result, so an empty file has to stop here.
    if (!rows)
        CsvHelper::Detail::FailFile(file, "the file is empty");
    CsvManagerExt::Load(table, *rows);
}

// A plain function wins over a template that matches equally well, so these rows go to the
// localisation reader although their key is int32_t too.
void Load(CsvDic<int32_t, CsvLocalizeContent>& table, std::string_view file)
{
    CsvManagerExt::Load(table, CsvHelper::ReadCsvLocalizeContent(file));
}

void Load(CsvDic<std::string, CsvLocalizeContentStringKey>& table, std::string_view file)
{
    CsvManagerExt::Load(table, CsvHelper::ReadStringCsvLocalizeContent(file));
}

} // namespace

CsvManager::CsvManager() = default;

CsvManager::~CsvManager()
{
    // If a newer manager has taken over Instance, the end of the older one must leave the globals
    // alone.
    if (Instance != this)
        return;
    Instance = nullptr;
    // The tuning record is the one that this manager loaded.
    GameConfig::Instance = nullptr;
}

CsvManager& CsvManager::I()
{
    if (!Instance)
        Fail("there is no table manager yet");
    return *Instance;
}

void CsvManager::OnAdded()
{
    Component::OnAdded();
    Instance = this;
}

void CsvManager::Init()
{
    Component::Init();
    LoadTables();
    // Set once the tables are full. The lambda captures nothing, so the localisation side holds no
    // pointer to this manager.
    Localization::I().SetTextSource([](const std::string& key) { return Localize(key); });
    GameConfig::Instance = AssetManager::LoadGameConfig();
    if (!GameConfig::Instance)
        Fail("the tuning record Assets/Configs/gameconfig.asset is missing");
    // Comes last because the derived tables are built from the loaded ones.
    AutoGenCsv();
}

const CsvWeightLevelRelated* CsvManager::GetCsvWeightLevelRelated(int32_t k) const
{
    // Wave 20 becomes min(20, 16) = 16 and gets row 16, while wave 3 keeps its own. There is no
    // lower clamp, so a key of 0 gives null unless the table has such a row.
    return CsvWeightLevelRelatedDic.Find(std::min(k, LastWeightedWave));
}

void CsvManager::LoadTables()
{
    Load(CsvActorDic, "Actor.csv");
    Load(CsvLevelDic, "Level.csv");
    Load(CsvEndlessLevelDic, "EndlessLevel.csv");
    Load(CsvActorSkillDic, "ActorSkill.csv");
    Load(CsvProjectileDic, "Projectile.csv");
    Load(CsvBeamDic, "Beam.csv");
    Load(CsvEmitterDic, "Emitter.csv");
    Load(CsvAreaEffectDic, "AreaEffect.csv");
    // The field's key type, a string here, picks the reader; the file name plays no part in that.
    Load(CsvActorAnimationStateDic, "AnimationState.csv");
    Load(CsvMapRoomConfigDataDic, "MapRoom.csv");
    Load(CsvActorEffectDic, "ActorEffect.csv");
    Load(CsvMeleeEffectDic, "MeleeEffect.csv");
    Load(CsvLvExpDic, "PlayerExp.csv");
    Load(CsvPlayerSkillDic, "PlayerSkill.csv");
    Load(CsvLootInfoDic, "LootInfo.csv");
    Load(CsvEntryDic, "Entry.csv");
    Load(CsvTagDic, "Tag.csv");
    Load(CsvPotionDic, "Potion.csv");
    Load(CsvPotionModifierDic, "PotionModifier.csv");
    Load(CsvWeightGameTypeDic, "WeightGameType.csv");
    Load(CsvWeightRyuuDic, "WeightRyuu.csv");
    Load(CsvWeightSkillDic, "WeightSkill.csv");
    Load(CsvWeightPotionDic, "WeightPotion.csv");
    Load(CsvWeightChestDic, "WeightChest.csv");
    Load(CsvTimeRelatedRewardDic, "TimeRelatedReward.csv");
    Load(CsvTalentDic, "Talent.csv");
    Load(CsvExperimentDic, "Experiment.csv");
    Load(CsvTermDic, "Term.csv");
    Load(CsvCharacterDic, "Character.csv");
    Load(CsvBattlePurchaseDic, "BattlePurchase.csv");
    Load(CsvWeightLevelRelatedDic, "WeightLevelRelated.csv");
    Load(CsvBackInterfaceDic, "BackInterface.csv");
    Load(CsvTutorialDic, "Tutorial.csv");
    Load(CsvTutorialContentDic, "TutorialContent.csv");
    Load(CsvAchievementDic, "Achievement.csv");
    Load(CsvAchievementRewardDic, "AchievementReward.csv");
    Load(CsvDifficultyDic, "Difficulty.csv");
    Load(CsvAudioDic, "Audio.csv");
    Load(CsvBulletEffectDic, "BulletEffect.csv");

    // The file names repeat those above, but the row class now selects the localisation reader,
    // whose files are in Assets/Configs/Localize/.
    Load(CsvLocalizeActorDic, "Actor.csv");
    Load(CsvLocalizeEntryDic, "Entry.csv");
    Load(CsvLocalizeExperimentDic, "Experiment.csv");
    Load(CsvLocalizeLootInfoDic, "LootInfo.csv");
    Load(CsvLocalizePotionDic, "Potion.csv");
    Load(CsvLocalizeTagDic, "Tag.csv");
    Load(CsvLocalizeTalentDic, "Talent.csv");
    Load(CsvLocalizeTermDic, "Term.csv");
    Load(CsvLocalizeCharacterDic, "Character.csv");
    Load(CsvLocalizeDifficultyDic, "Difficulty.csv");
    Load(CsvLocalizeBattlePurchaseDic, "BattlePurchase.csv");
    Load(CsvLocalizeSkillNodeTypeDic, "SKillNodeTypeInfo.csv");
    Load(CsvLocalizeSkillNodeInfoDic, "SkillNodeInfo.csv");
    Load(CsvLocalizeTutorialDic, "Tutorial.csv");
    Load(CsvLocalizeTutorialContentDic, "TutorialContent.csv");
    Load(CsvLocalizeAchievementDic, "Achievement.csv");
    Load(CsvLocalizeAchievementRewardDic, "AchievementReward.csv");
    // CsvLocalizeMisc has no overload of its own, so the general string-key reader takes it and
    // the path has to name the folder.
    Load(CsvLocalizeMiscDic, "Localize/Misc.csv");
    Load(CsvLocalizeSkillNodePropertyDic, "SkillNodeProperty.csv");
    Load(CsvLocalizeCharacterTalentDic, "CharacterSkill.csv");

    Load(CsvInitSkillNodePlanDic, "InitSkillNodePlan.csv");
    Load(CsvSkillOrganInfoDic, "SkillOrganInfo.csv");
    Load(CsvSkillNodesDic, "SkillNode.csv");
    Load(CsvActorBuffDic, "ActorBuff.csv");
    Load(CsvWeightSkillNodeDic, "WeightSkillNode.csv");
    Load(CsvWeightSkillOrganDic, "WeightOrgan.csv");
    Load(CsvSkillNodePropertyDic, "SkillNodeProperty.csv");
    Load(CsvSkillNodeEffectDic, "SkillNodeEffect.csv");
    Load(CsvCharacterSkillDic, "CharacterSkill.csv");
    Load(CsvSKillNodeBasicDic, "SkillNodeBasic.csv");
    Load(CsvOrganEffectInventoryDic, "SkillOrganEffectInventory.csv");
}

} // namespace Velmora
