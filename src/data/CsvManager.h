/*
 * Holds the game's configuration rows in keyed tables and hands them out for reading. Adding the
 * manager makes it the global instance; Init then fills the loaded tables and builds the derived
 * ones from them. Callers reach it through I() and either look up one row by key or walk a whole
 * table, with const access both ways. A new table needs a declared row class, a field, its getters
 * and a line in LoadTables, where the field's key type and row class decide which reader parses
 * the file.
 */
#pragma once

#include "data/csv/CsvDic.h"
#include "framework/core/Component.h"
#include "shell/Prelude.h"

namespace Velmora {

// Declarations are enough here, because the header names the row classes only as template
// arguments and behind pointers. Code that reads a row's fields has to include the header of that
// row class itself.
class CsvAchievement;
class CsvAchievementReward;
class CsvActor;
class CsvActorAnimationState;
class CsvActorBuff;
class CsvActorEffect;
class CsvAreaEffect;
class CsvAudio;
class CsvBackInterface;
class CsvBattlePurchase;
class CsvBeam;
class CsvBulletEffect;
class CsvCharacter;
class CsvCharacterSkill;
class CsvDifficulty;
class CsvEmitter;
class CsvEndlessLevel;
class CsvEntry;
class CsvExp;
class CsvExperiment;
class CsvInitSkillNodePlan;
class CsvLevel;
class CsvLocalizeContent;
class CsvLocalizeContentStringKey;
class CsvLocalizeMisc;
class CsvLootInfo;
class CsvMapRoomConfigData;
class CsvMeleeEffect;
class CsvPlayerSkill;
class CsvPotion;
class CsvPotionModifier;
class CsvProjectile;
class CsvRyuuContent;
class CsvSkill;
class CsvSkillNode;
class CsvSkillNodeBasic;
class CsvSkillNodeEffect;
class CsvSkillNodeProperty;
class CsvSkillOrganEffectInventory;
class CsvSkillOrganInfo;
class CsvSkillsEntry;
class CsvTag;
class CsvTalent;
class CsvTerm;
class CsvTimeRelatedReward;
class CsvTutorial;
class CsvTutorialContent;
class CsvWeightChest;
class CsvWeightGameType;
class CsvWeightItem;
class CsvWeightLevelRelated;
class CsvWeightRyuu;
class CsvWeightSkillNode;
class CsvWeightSkillOrgan;

// Owns every table of the game. Init reads them all, and from then on no row is added, moved or removed.
//
// Each table is a field, with a getter for the whole table and one for a row. A row getter gives null for a key that
// the table lacks, and never logs. The row classes are in data/rows/ and data/text/LocalizeRows.h.
class CsvManager final : public Component {
public:
    // The manager that was added last; null before start-up.
    static inline CsvManager* Instance = nullptr;
    // The same, but throws before start-up.
    static CsvManager& I();

    // Defined in the source file, where the row classes are complete. Defaulting it here would ask
    // each file that includes this header to know how to build and destroy the tables.
    CsvManager();
    // Clears Instance and the tuning record, but only while Instance is still this manager. Row
    // pointers and table references taken from it end with it.
    ~CsvManager() override;

    // Makes this manager the global instance, replacing an earlier one without destroying it. It
    // has to run before Init, and the tables are still empty at this point.
    void OnAdded() override;
    // Loads the tables and the tuning record, then derives the rest. Throws, naming the file, at the first that
    // fails. Instance must be this manager already.
    void Init() override;

    // Loaded from Assets/Configs/.
    CsvDic<int32_t, CsvActor> CsvActorDic;
    // Each table has a key space of its own: key 5 here and key 5 in CsvEndlessLevelDic are
    // separate rows of different classes, so an id must stay with its table.
    CsvDic<int32_t, CsvLevel> CsvLevelDic;
    CsvDic<int32_t, CsvEndlessLevel> CsvEndlessLevelDic;
    // Its rows are CsvSkill, while CsvPlayerSkillDic holds CsvPlayerSkill; a row from one can't
    // stand in for a row from the other.
    CsvDic<int32_t, CsvSkill> CsvActorSkillDic;
    CsvDic<int32_t, CsvProjectile> CsvProjectileDic;
    CsvDic<int32_t, CsvBeam> CsvBeamDic;
    CsvDic<int32_t, CsvEmitter> CsvEmitterDic;
    CsvDic<int32_t, CsvAreaEffect> CsvAreaEffectDic;
    // Keyed by text and read from AnimationState.csv. For tables with string keys and this kind of
    // row, an empty file makes start-up fail.
    CsvDic<std::string, CsvActorAnimationState> CsvActorAnimationStateDic;
    // Read from MapRoom.csv, a shorter name than the field's.
    CsvDic<int32_t, CsvMapRoomConfigData> CsvMapRoomConfigDataDic;
    // Text keys again, as in CsvMeleeEffectDic, whereas the area effects are keyed by number.
    CsvDic<std::string, CsvActorEffect> CsvActorEffectDic;
    CsvDic<std::string, CsvMeleeEffect> CsvMeleeEffectDic;
    // The names differ at each step here: the file is PlayerExp.csv, the row class CsvExp and the
    // getter GetLvExp.
    CsvDic<int32_t, CsvExp> CsvLvExpDic;
    CsvDic<int32_t, CsvPlayerSkill> CsvPlayerSkillDic;
    CsvDic<int32_t, CsvLootInfo> CsvLootInfoDic;
    CsvDic<int32_t, CsvEntry> CsvEntryDic;
    CsvDic<int32_t, CsvTag> CsvTagDic;
    CsvDic<int32_t, CsvPotion> CsvPotionDic;
    CsvDic<int32_t, CsvPotionModifier> CsvPotionModifierDic;
    CsvDic<int32_t, CsvWeightGameType> CsvWeightGameTypeDic;
    CsvDic<int32_t, CsvWeightRyuu> CsvWeightRyuuDic;
    // CsvWeightItem is the row class of five tables: this one, CsvWeightPotionDic and the three
    // derived potion tables. A change to that class reaches all of them.
    CsvDic<int32_t, CsvWeightItem> CsvWeightSkillDic;
    CsvDic<int32_t, CsvWeightItem> CsvWeightPotionDic;
    CsvDic<int32_t, CsvWeightChest> CsvWeightChestDic;
    CsvDic<int32_t, CsvTimeRelatedReward> CsvTimeRelatedRewardDic;
    CsvDic<int32_t, CsvTalent> CsvTalentDic;
    CsvDic<int32_t, CsvExperiment> CsvExperimentDic;
    CsvDic<int32_t, CsvTerm> CsvTermDic;
    CsvDic<int32_t, CsvCharacter> CsvCharacterDic;
    // The tables about skill nodes don't share a key type: nodes, effects, basics and weights use
    // numbers, but properties use text.
    CsvDic<int32_t, CsvSkillNode> CsvSkillNodesDic;
    CsvDic<int32_t, CsvActorBuff> CsvActorBuffDic;
    CsvDic<int32_t, CsvWeightSkillNode> CsvWeightSkillNodeDic;
    // Read from WeightOrgan.csv, although the field and the row class say SkillOrgan.
    CsvDic<int32_t, CsvWeightSkillOrgan> CsvWeightSkillOrganDic;
    // Its localised counterpart, CsvLocalizeSkillNodePropertyDic, has string keys as well, so a
    // change of key type here would have to be made there too.
    CsvDic<std::string, CsvSkillNodeProperty> CsvSkillNodePropertyDic;
    CsvDic<int32_t, CsvBattlePurchase> CsvBattlePurchaseDic;
    // Look rows up through GetCsvWeightLevelRelated rather than with Find on the field: Find(20)
    // looks for a row 20, while the getter turns 20 into 16 first.
    CsvDic<int32_t, CsvWeightLevelRelated> CsvWeightLevelRelatedDic;
    CsvDic<int32_t, CsvInitSkillNodePlan> CsvInitSkillNodePlanDic;
    CsvDic<int32_t, CsvSkillNodeEffect> CsvSkillNodeEffectDic;
    CsvDic<int32_t, CsvSkillOrganInfo> CsvSkillOrganInfoDic;
    CsvDic<int32_t, CsvBackInterface> CsvBackInterfaceDic;
    CsvDic<int32_t, CsvTutorial> CsvTutorialDic;
    CsvDic<int32_t, CsvTutorialContent> CsvTutorialContentDic;
    CsvDic<int32_t, CsvAchievement> CsvAchievementDic;
    CsvDic<int32_t, CsvAchievementReward> CsvAchievementRewardDic;
    // Read from CharacterSkill.csv. The text file of the same name goes into
    // CsvLocalizeCharacterTalentDic, so the two tables belong together despite their different
    // names.
    CsvDic<int32_t, CsvCharacterSkill> CsvCharacterSkillDic;
    // The capital K in SKill is part of the field's name and of its getter's, but not of the row
    // class or the file, so a case-sensitive search for one spelling misses the other.
    CsvDic<int32_t, CsvSkillNodeBasic> CsvSKillNodeBasicDic;
    CsvDic<int32_t, CsvDifficulty> CsvDifficultyDic;
    // Keyed by text, unlike CsvSkillOrganInfoDic, which is keyed by number. The file is
    // SkillOrganEffectInventory.csv.
    CsvDic<std::string, CsvSkillOrganEffectInventory> CsvOrganEffectInventoryDic;
    CsvDic<int32_t, CsvAudio> CsvAudioDic;
    // Keyed by text, while the projectile, beam and emitter tables use numbers.
    CsvDic<std::string, CsvBulletEffect> CsvBulletEffectDic;

    // Derived from other tables.
    CsvDic<int32_t, CsvWeightItem> CsvWeightBronzePotionDic;
    // LoadTables has no line for the tables of this group. They stay empty while the files are
    // read, so a lookup during that time gives null.
    CsvDic<int32_t, CsvWeightItem> CsvWeightSilverPotionDic;
    CsvDic<int32_t, CsvWeightItem> CsvWeightGoldPotionDic;
    CsvDic<int32_t, CsvRyuuContent> CsvRyuuContentDic;
    // Reached through GetSkillEntrys and GetCsvSkillEntrysDic, whose names follow different
    // patterns.
    CsvDic<int32_t, CsvSkillsEntry> CsvSkillEntrysDic;

    // Loaded from Assets/Configs/Localize/, but for the battle debuffs, which have no file and no rows.
    CsvDic<int32_t, CsvLocalizeContent> CsvLocalizeActorDic;
    // A kind of row with text has two tables, one for its data and one for its words. Both files
    // are called Entry.csv here, but they lie in different folders and each needs its own line in
    // LoadTables.
    CsvDic<int32_t, CsvLocalizeContent> CsvLocalizeEntryDic;
    CsvDic<int32_t, CsvLocalizeContent> CsvLocalizeExperimentDic;
    CsvDic<int32_t, CsvLocalizeContent> CsvLocalizeLootInfoDic;
    CsvDic<int32_t, CsvLocalizeContent> CsvLocalizePotionDic;
    CsvDic<int32_t, CsvLocalizeContent> CsvLocalizeTagDic;
    CsvDic<int32_t, CsvLocalizeContent> CsvLocalizeTalentDic;
    CsvDic<int32_t, CsvLocalizeContent> CsvLocalizeTermDic;
    CsvDic<int32_t, CsvLocalizeContent> CsvLocalizeCharacterDic;
    CsvDic<int32_t, CsvLocalizeContent> CsvLocalizeDifficultyDic;
    CsvDic<int32_t, CsvLocalizeContent> CsvLocalizeBattlePurchaseDic;
    // Has a row class of its own instead of CsvLocalizeContent, so it is read like an ordinary
    // table with string keys and fails on an empty file.
    CsvDic<std::string, CsvLocalizeMisc> CsvLocalizeMiscDic;
    // The file name, SKillNodeTypeInfo.csv, has the capital K as well. It must match the file
    // exactly where the file system tells upper case from lower.
    CsvDic<int32_t, CsvLocalizeContent> CsvLocalizeSkillNodeTypeDic;
    CsvDic<int32_t, CsvLocalizeContent> CsvLocalizeSkillNodeInfoDic;
    // The one table of CsvLocalizeContentStringKey, which has its own Load overload because the
    // other localised rows of this kind are keyed by number.
    CsvDic<std::string, CsvLocalizeContentStringKey> CsvLocalizeSkillNodePropertyDic;
    CsvDic<int32_t, CsvLocalizeContent> CsvLocalizeTutorialDic;
    CsvDic<int32_t, CsvLocalizeContent> CsvLocalizeTutorialContentDic;
    CsvDic<int32_t, CsvLocalizeContent> CsvLocalizeAchievementDic;
    CsvDic<int32_t, CsvLocalizeContent> CsvLocalizeAchievementRewardDic;
    // Filled from the localised CharacterSkill.csv, not from Talent.csv, which goes into
    // CsvLocalizeTalentDic. Ids from CsvTalentDic are therefore meant for the other table.
    CsvDic<int32_t, CsvLocalizeContent> CsvLocalizeCharacterTalentDic;
    CsvDic<int32_t, CsvLocalizeContent> CsvLocalizeBattleDebuffDic;

    // As with the getters below, the result points into the table instead of being a copy. The
    // caller must test it for null, must not delete it, and may keep it no longer than the manager
    // lives.
    const CsvActor* GetCsvActor(int32_t k) const { return CsvActorDic.Find(k); }
    const CsvLevel* GetCsvLevel(int32_t k) const { return CsvLevelDic.Find(k); }
    const CsvEndlessLevel* GetCsvEndlessLevel(int32_t k) const { return CsvEndlessLevelDic.Find(k); }
    const CsvSkill* GetActorSkill(int32_t k) const { return CsvActorSkillDic.Find(k); }
    const CsvProjectile* GetCsvProjectile(int32_t k) const { return CsvProjectileDic.Find(k); }
    const CsvBeam* GetCsvBeam(int32_t k) const { return CsvBeamDic.Find(k); }
    const CsvEmitter* GetCsvEmitter(int32_t k) const { return CsvEmitterDic.Find(k); }
    const CsvAreaEffect* GetCsvAreaEffect(int32_t k) const { return CsvAreaEffectDic.Find(k); }
    // Takes a std::string, so a call with a literal builds a temporary one each time. Code that
    // asks often can keep the key, or the row pointer once Init is done.
    const CsvActorAnimationState* GetCsvActorAnimationState(const std::string& k) const
    {
        return CsvActorAnimationStateDic.Find(k);
    }
    const CsvMapRoomConfigData* GetMapRoomConfigData(int32_t k) const { return CsvMapRoomConfigDataDic.Find(k); }
    const CsvActorEffect* GetActorEffect(const std::string& k) const { return CsvActorEffectDic.Find(k); }
    const CsvMeleeEffect* GetMeleeEffect(const std::string& k) const { return CsvMeleeEffectDic.Find(k); }
    // Gives a CsvExp row, not a number, and null past the last level in the table; unlike the wave
    // lookup it does not fall back to the last row.
    const CsvExp* GetLvExp(int32_t k) const { return CsvLvExpDic.Find(k); }
    const CsvPlayerSkill* GetCsvPlayerSkill(int32_t k) const { return CsvPlayerSkillDic.Find(k); }
    const CsvLootInfo* GetCsvLootInfo(int32_t k) const { return CsvLootInfoDic.Find(k); }
    const CsvEntry* GetCsvEntry(int32_t k) const { return CsvEntryDic.Find(k); }
    const CsvTag* GetCsvTag(int32_t k) const { return CsvTagDic.Find(k); }
    const CsvPotion* GetCsvPotion(int32_t k) const { return CsvPotionDic.Find(k); }
    const CsvPotionModifier* GetCsvPotionModifier(int32_t k) const { return CsvPotionModifierDic.Find(k); }
    const CsvWeightGameType* GetCsvWeightGameType(int32_t k) const { return CsvWeightGameTypeDic.Find(k); }
    const CsvWeightRyuu* GetCsvWeightRyuu(int32_t k) const { return CsvWeightRyuuDic.Find(k); }
    // Gives the weight row, not the skill. The skill rows come from GetCsvPlayerSkill and
    // GetActorSkill.
    const CsvWeightItem* GetCsvWeightSkill(int32_t k) const { return CsvWeightSkillDic.Find(k); }
    const CsvWeightItem* GetCsvWeightPotion(int32_t k) const { return CsvWeightPotionDic.Find(k); }
    const CsvWeightChest* GetCsvWeightChest(int32_t k) const { return CsvWeightChestDic.Find(k); }
    // This lookup and the two after it read derived tables, so they have nothing to give until
    // Init has finished.
    const CsvWeightItem* GetCsvWeightBronzePotion(int32_t k) const { return CsvWeightBronzePotionDic.Find(k); }
    const CsvWeightItem* GetCsvWeightSilverPotion(int32_t k) const { return CsvWeightSilverPotionDic.Find(k); }
    const CsvWeightItem* GetCsvWeightGoldPotion(int32_t k) const { return CsvWeightGoldPotionDic.Find(k); }
    const CsvRyuuContent* GetCsvRyuuContent(int32_t k) const { return CsvRyuuContentDic.Find(k); }
    const CsvTimeRelatedReward* GetCsvTimeRelatedReward(int32_t k) const { return CsvTimeRelatedRewardDic.Find(k); }
    const CsvTalent* GetCsvTalent(int32_t k) const { return CsvTalentDic.Find(k); }
    const CsvExperiment* GetCsvExperiment(int32_t k) const { return CsvExperimentDic.Find(k); }
    const CsvSkillsEntry* GetSkillEntrys(int32_t k) const { return CsvSkillEntrysDic.Find(k); }
    const CsvTerm* GetCsvTerm(int32_t k) const { return CsvTermDic.Find(k); }
    const CsvCharacter* GetCsvCharacter(int32_t k) const { return CsvCharacterDic.Find(k); }
    const CsvSkillNode* GetCsvSkillNode(int32_t k) const { return CsvSkillNodesDic.Find(k); }
    const CsvActorBuff* GetCsvActorBuff(int32_t k) const { return CsvActorBuffDic.Find(k); }
    const CsvWeightSkillNode* GetCsvWeightSkillNode(int32_t k) const { return CsvWeightSkillNodeDic.Find(k); }
    const CsvWeightSkillOrgan* GetCsvWeightSkillOrgan(int32_t k) const { return CsvWeightSkillOrganDic.Find(k); }
    const CsvSkillNodeProperty* GetCsvSkillNodeProperty(const std::string& k) const
    {
        return CsvSkillNodePropertyDic.Find(k);
    }
    const CsvBattlePurchase* GetCsvBattlePurchase(int32_t k) const { return CsvBattlePurchaseDic.Find(k); }
    // Waves beyond the sixteenth share its row.
    const CsvWeightLevelRelated* GetCsvWeightLevelRelated(int32_t k) const;
    // The matching getter for the whole table is called GetInitSkillNodePlays, not Plans.
    const CsvInitSkillNodePlan* GetInitSkillNodePlan(int32_t k) const { return CsvInitSkillNodePlanDic.Find(k); }
    const CsvSkillNodeEffect* GetCsvSkillNodeEffect(int32_t k) const { return CsvSkillNodeEffectDic.Find(k); }
    const CsvSkillOrganInfo* GetCsvSkillOrganInfo(int32_t k) const { return CsvSkillOrganInfoDic.Find(k); }
    const CsvBackInterface* GetCsvBackInterface(int32_t k) const { return CsvBackInterfaceDic.Find(k); }
    const CsvTutorial* GetCsvTutorial(int32_t k) const { return CsvTutorialDic.Find(k); }
    const CsvTutorialContent* GetCsvTutorialContent(int32_t k) const { return CsvTutorialContentDic.Find(k); }
    const CsvAchievement* GetCsvAchievement(int32_t k) const { return CsvAchievementDic.Find(k); }
    const CsvAchievementReward* GetCsvAchievementReward(int32_t k) const { return CsvAchievementRewardDic.Find(k); }
    const CsvCharacterSkill* GetCsvCharacterSkill(int32_t k) const { return CsvCharacterSkillDic.Find(k); }
    const CsvSkillNodeBasic* GetSKillNodeBasic(int32_t k) const { return CsvSKillNodeBasicDic.Find(k); }
    const CsvDifficulty* GetCsvDifficulty(int32_t k) const { return CsvDifficultyDic.Find(k); }
    const CsvSkillOrganEffectInventory* GetCsvOrganEffectInventory(const std::string& k) const
    {
        return CsvOrganEffectInventoryDic.Find(k);
    }
    const CsvAudio* GetCsvAudio(int32_t k) const { return CsvAudioDic.Find(k); }
    const CsvBulletEffect* GetCsvBulletEffect(const std::string& k) const { return CsvBulletEffectDic.Find(k); }
    const CsvLocalizeContent* GetCsvLocalizeActor(int32_t k) const { return CsvLocalizeActorDic.Find(k); }
    const CsvLocalizeContent* GetCsvLocalizeEntry(int32_t k) const { return CsvLocalizeEntryDic.Find(k); }
    const CsvLocalizeContent* GetCsvLocalizeExperiment(int32_t k) const { return CsvLocalizeExperimentDic.Find(k); }
    const CsvLocalizeContent* GetCsvLocalizeLootInfo(int32_t k) const { return CsvLocalizeLootInfoDic.Find(k); }
    const CsvLocalizeContent* GetCsvLocalizePotion(int32_t k) const { return CsvLocalizePotionDic.Find(k); }
    const CsvLocalizeContent* GetCsvLocalizeTag(int32_t k) const { return CsvLocalizeTagDic.Find(k); }
    const CsvLocalizeContent* GetCsvLocalizeTalent(int32_t k) const { return CsvLocalizeTalentDic.Find(k); }
    const CsvLocalizeContent* GetCsvLocalizeTerm(int32_t k) const { return CsvLocalizeTermDic.Find(k); }
    const CsvLocalizeContent* GetCsvLocalizeCharacter(int32_t k) const { return CsvLocalizeCharacterDic.Find(k); }
    const CsvLocalizeContent* GetCsvLocalizeDifficulty(int32_t k) const { return CsvLocalizeDifficultyDic.Find(k); }
    const CsvLocalizeContent* GetCsvLocalizeBattlePurchase(int32_t k) const
    {
        return CsvLocalizeBattlePurchaseDic.Find(k);
    }
    // Returns CsvLocalizeMisc, so code written for CsvLocalizeContent can't take its result.
    const CsvLocalizeMisc* GetLocalizeMisc(const std::string& k) const { return CsvLocalizeMiscDic.Find(k); }
    const CsvLocalizeContent* GetLocalizeCsvSkillNodeType(int32_t k) const
    {
        return CsvLocalizeSkillNodeTypeDic.Find(k);
    }
    // Gives the localised text although the name doesn't say so. The node's own data comes from
    // GetCsvSkillNode.
    const CsvLocalizeContent* GetCsvSkillNodeInfo(int32_t k) const { return CsvLocalizeSkillNodeInfoDic.Find(k); }
    // The double l in Locallize is part of the name, here and in the getter for the whole table.
    const CsvLocalizeContentStringKey* GetCsvLocallizeSkillNodeProperty(const std::string& k) const
    {
        return CsvLocalizeSkillNodePropertyDic.Find(k);
    }
    const CsvLocalizeContent* GetCsvLocalizeTutorial(int32_t k) const { return CsvLocalizeTutorialDic.Find(k); }
    const CsvLocalizeContent* GetCsvLocalizeTutorialContent(int32_t k) const
    {
        return CsvLocalizeTutorialContentDic.Find(k);
    }
    const CsvLocalizeContent* GetCsvLocalizeAchievement(int32_t k) const { return CsvLocalizeAchievementDic.Find(k); }
    const CsvLocalizeContent* GetCsvLocalizeAchievementReward(int32_t k) const
    {
        return CsvLocalizeAchievementRewardDic.Find(k);
    }
    // Looks in the text table read from CharacterSkill.csv, so it goes with GetCsvCharacterSkill
    // rather than with GetCsvTalent.
    const CsvLocalizeContent* GetCsvLocalizeCharacterTalent(int32_t k) const
    {
        return CsvLocalizeCharacterTalentDic.Find(k);
    }
    // Gives null for every key, since the table has no rows; callers need a text to fall back on.
    const CsvLocalizeContent* GetCsvLocalizeBattleDebuff(int32_t k) const { return CsvLocalizeBattleDebuffDic.Find(k); }

    // The getters for whole tables return a const reference, so no rows are copied and none can be
    // changed through it. Bind the result with const auto&, because plain auto would ask for a
    // copy of the table.
    const auto& GetCsvActors() const { return CsvActorDic; }
    const auto& GetCsvLevels() const { return CsvLevelDic; }
    const auto& GetCsvEndlessLevels() const { return CsvEndlessLevelDic; }
    const auto& GetCsvActorSkills() const { return CsvActorSkillDic; }
    const auto& GetCsvProjectiles() const { return CsvProjectileDic; }
    const auto& GetCsvBeams() const { return CsvBeamDic; }
    const auto& GetCsvEmitters() const { return CsvEmitterDic; }
    const auto& GetCsvAreaEffects() const { return CsvAreaEffectDic; }
    const auto& GetActorAnimationStates() const { return CsvActorAnimationStateDic; }
    const auto& GetMapRoomConfigDatas() const { return CsvMapRoomConfigDataDic; }
    const auto& GetCsvActorEffects() const { return CsvActorEffectDic; }
    const auto& GetCsvMeleeEffectDics() const { return CsvMeleeEffectDic; }
    const auto& GetCsvLvExps() const { return CsvLvExpDic; }
    const auto& GetCsvPlayerSkills() const { return CsvPlayerSkillDic; }
    const auto& GetCsvLootInfos() const { return CsvLootInfoDic; }
    const auto& GetCsvEntries() const { return CsvEntryDic; }
    const auto& GetCsvTags() const { return CsvTagDic; }
    const auto& GetCsvPotions() const { return CsvPotionDic; }
    const auto& GetCsvPotionModifiers() const { return CsvPotionModifierDic; }
    const auto& GetCsvWeightGameTypes() const { return CsvWeightGameTypeDic; }
    const auto& GetCsvWeightRyuus() const { return CsvWeightRyuuDic; }
    const auto& GetCsvWeightSkills() const { return CsvWeightSkillDic; }
    const auto& GetCsvWeightPotions() const { return CsvWeightPotionDic; }
    const auto& GetCsvWeightChests() const { return CsvWeightChestDic; }
    // Empty until Init has built the derived tables, so a loop that runs too early does nothing
    // and raises no error.
    const auto& GetCsvWeightBronzePotions() const { return CsvWeightBronzePotionDic; }
    const auto& GetCsvWeightSilverPotions() const { return CsvWeightSilverPotionDic; }
    const auto& GetCsvWeightGoldPotions() const { return CsvWeightGoldPotionDic; }
    const auto& GetCsvRyuuContents() const { return CsvRyuuContentDic; }
    const auto& GetCsvTimeRelatedRewards() const { return CsvTimeRelatedRewardDic; }
    const auto& GetCsvTalents() const { return CsvTalentDic; }
    const auto& GetCsvExperiments() const { return CsvExperimentDic; }
    const auto& GetCsvSkillEntrysDic() const { return CsvSkillEntrysDic; }
    const auto& GetCsvTerms() const { return CsvTermDic; }
    const auto& GetCsvCharacters() const { return CsvCharacterDic; }
    const auto& GetCsvSkillnodes() const { return CsvSkillNodesDic; }
    const auto& GetCsvActorBuffs() const { return CsvActorBuffDic; }
    const auto& GetCsvWeightSkillNodes() const { return CsvWeightSkillNodeDic; }
    const auto& GetCsvWeightSkillOrganDics() const { return CsvWeightSkillOrganDic; }
    const auto& GetCsvSkillNodePropertyDics() const { return CsvSkillNodePropertyDic; }
    const auto& GetCsvBattlePurchases() const { return CsvBattlePurchaseDic; }
    // Gives the table as loaded, without the clamp: a loop sees the stored rows only, and a Find
    // for a wave past 16 does not fall back to row 16.
    const auto& GetCsvWeightLevelRelateds() const { return CsvWeightLevelRelatedDic; }
    const auto& GetInitSkillNodePlays() const { return CsvInitSkillNodePlanDic; }
    const auto& GetCsvSkillNodeEffectDic() const { return CsvSkillNodeEffectDic; }
    const auto& GetCsvSkillOrganInfoDic() const { return CsvSkillOrganInfoDic; }
    const auto& GetCsvBackInterfaces() const { return CsvBackInterfaceDic; }
    const auto& GetCsvTutorials() const { return CsvTutorialDic; }
    const auto& GetCsvTutorialContents() const { return CsvTutorialContentDic; }
    const auto& GetCsvAchievements() const { return CsvAchievementDic; }
    const auto& GetCsvAchievementRewards() const { return CsvAchievementRewardDic; }
    const auto& GetCsvCharacterSkillDic() const { return CsvCharacterSkillDic; }
    const auto& GetSKillNodeBasics() const { return CsvSKillNodeBasicDic; }
    const auto& GetCsvDifficultys() const { return CsvDifficultyDic; }
    const auto& GetCsvOrganEffectInventoryDic() const { return CsvOrganEffectInventoryDic; }
    const auto& GetCsvAudios() const { return CsvAudioDic; }
    const auto& GetCsvBulletEffects() const { return CsvBulletEffectDic; }
    const auto& GetCsvLocalizeActors() const { return CsvLocalizeActorDic; }
    const auto& GetCsvLocalizeEntrys() const { return CsvLocalizeEntryDic; }
    const auto& GetCsvLocalizeExperiments() const { return CsvLocalizeExperimentDic; }
    const auto& GetCsvLocalizeLootInfos() const { return CsvLocalizeLootInfoDic; }
    const auto& GetCsvLocalizePotions() const { return CsvLocalizePotionDic; }
    const auto& GetCsvLocalizeTags() const { return CsvLocalizeTagDic; }
    const auto& GetCsvLocalizeTalents() const { return CsvLocalizeTalentDic; }
    const auto& GetCsvLocalizeTerms() const { return CsvLocalizeTermDic; }
    const auto& GetCsvLocalizeCharacters() const { return CsvLocalizeCharacterDic; }
    const auto& GetCsvLocalizeDifficultys() const { return CsvLocalizeDifficultyDic; }
    const auto& GetCsvLocalizeBattlePurchases() const { return CsvLocalizeBattlePurchaseDic; }
    const auto& GetCsvLocalizeMiscs() const { return CsvLocalizeMiscDic; }
    const auto& GetLocalizeCsvSkillNodeTypeDics() const { return CsvLocalizeSkillNodeTypeDic; }
    // Localised text again, as with GetCsvSkillNodeInfo; GetCsvSkillnodes, with a small n, gives
    // the nodes themselves.
    const auto& GetCsvSkillNodeInfoDics() const { return CsvLocalizeSkillNodeInfoDic; }
    const auto& GetCsvLocallizeSkillNodePropertyDic() const { return CsvLocalizeSkillNodePropertyDic; }
    const auto& GetCsvLocalizeTutorials() const { return CsvLocalizeTutorialDic; }
    const auto& GetCsvLocalizeTutorialContents() const { return CsvLocalizeTutorialContentDic; }
    const auto& GetCsvLocalizeAchievements() const { return CsvLocalizeAchievementDic; }
    const auto& GetCsvLocalizeAchievementRewards() const { return CsvLocalizeAchievementRewardDic; }
    const auto& GetCsvLocalizeCharacterTalents() const { return CsvLocalizeCharacterTalentDic; }
    // Has no rows, so a loop over it ends at once.
    const auto& GetCsvLocalizeBattleDebuffDic() const { return CsvLocalizeBattleDebuffDic; }

private:
    // Reads one file after another into separate tables. An error leaves the earlier tables filled
    // and the later ones empty, and Init goes no further.
    void LoadTables();
    // Runs as the last step of Init, when the loaded tables, the text source and the tuning record
    // are all in place.
    void AutoGenCsv();
};

} // namespace Velmora
