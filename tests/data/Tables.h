/*
 * A fixture that lets a test load the full set of tables while writing only those it is about. The
 * constructor puts down a header-only file for each table and a small tuning record; the test
 * replaces some with PutTable or Put, then calls Load. The managers, the language and the known
 * terms are shared by the whole process, so the destructor puts them back for the next test.
 */
#pragma once

#include "battlefield/GameConfig.h"
#include "data/AssetFolder.h"
#include "data/CsvManager.h"
#include "data/csv/CsvCells.h"
#include "data/text/TermExtract.h"
#include "progress/saves/GameData.h"

namespace Velmora {

// Every table file with a header alone, for a test to fill the few that it is about.
class Tables : public AssetFolder {
protected:
    Tables()
    {
        // These names get a second file of the same name under Localize. Each piece of the literal
        // but the last must end in a blank, or two names would run together.
        constexpr std::string_view withTexts =
            "Actor Entry Experiment LootInfo Potion Tag Talent Term Character Difficulty BattlePurchase Tutorial "
            "TutorialContent Achievement AchievementReward CharacterSkill SkillNodeProperty";
        constexpr std::string_view others =
            "Level EndlessLevel ActorSkill Projectile Beam Emitter AreaEffect AnimationState MapRoom ActorEffect "
            "MeleeEffect PlayerExp PlayerSkill PotionModifier WeightGameType WeightRyuu WeightSkill WeightPotion "
            "WeightChest TimeRelatedReward WeightLevelRelated BackInterface Audio BulletEffect InitSkillNodePlan "
            "SkillOrganInfo SkillNode ActorBuff WeightSkillNode WeightOrgan SkillNodeEffect SkillNodeBasic "
            "SkillOrganEffectInventory Localize/SKillNodeTypeInfo Localize/SkillNodeInfo Localize/Misc";
        for (std::string_view name : CsvCells::Split(withTexts, ' ')) {
            // A header is needed even without rows, since an empty file fails the load.
            PutTable(fmt::format("{}.csv", name), "id\n");
            PutTable(fmt::format("Localize/{}.csv", name), "id\n");
        }
        for (std::string_view name : CsvCells::Split(others, ' '))
            PutTable(fmt::format("{}.csv", name), "id\n");
        Put("Assets/Configs/gameconfig.asset", "record", "EndlessHpScale: 40");
    }

    ~Tables() override
    {
        // This runs before the members are destroyed, so the global pointer has left this manager
        // by the time its reference is dropped.
        CsvManager::Instance = m_lastTables;
        GameConfig::Instance = m_lastConfig;
        TermExtract::ForgetTerms();
        GameData::I().GameLanguage = m_language;
    }

    // May throw halfway; the tables read up to then keep their rows.
    void Load()
    {
        Open();
        tables->OnAdded();
        tables->Init();
    }

    // Takes effect on texts that are already loaded, as the language is looked up when a text is
    // asked for.
    static void Speak(GameLanguage language) { GameData::I().GameLanguage = language; }

    Ref<CsvManager> tables = Make<CsvManager>();

private:
    CsvManager* const m_lastTables = CsvManager::Instance;
    GameConfig* const m_lastConfig = GameConfig::Instance;
    const GameLanguage m_language = GameData::I().GameLanguage;
};

} // namespace Velmora
