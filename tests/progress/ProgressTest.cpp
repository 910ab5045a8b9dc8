/*
 * Starts the managers on a scratch folder, fills their tables with a few rows and puts a seeded
 * player into level 1; the destructor undoes this for the next test. The managers are singletons
 * shared through GameCore, so the order of starting and stopping matters. Time moves in Pass
 * alone, which advances the virtual clock and the frame loop together, and answers from the
 * platform arrive during those frames.
 */
#include "ProgressTest.h"

#include "app/Boot.h"
#include "base/Clock.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/LevelRows.h"
#include "data/rows/LootRows.h"
#include "data/rows/MetaRows.h"
#include "data/rows/NodeRows.h"
#include "data/rows/WeightRows.h"
#include "data/text/LanguageCodes.h"
#include "data/text/LocalizeRows.h"
#include "engine/Loop.h"
#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "progress/PlayerManager.h"
#include "progress/RandomManager.h"
#include "progress/achievements/AchievementManager.h"
#include "progress/daily/DailyChallengeManager.h"
#include "progress/publisher/PublisherCloudManager.h"
#include "progress/publisher/PublisherLogInCheck.h"
#include "progress/publisher/PublisherModleMgr.h"
#include "progress/saves/GameDataManager.h"
#include "progress/saves/GameSaveManager.h"
#include "shell/GameCore.h"
#include "support/TempFolder.h"

namespace Velmora {
namespace {

// The fold over the comma runs from left to right, and each manager is added and initialised
// before the next is made. A manager can therefore use those named before it.
template <class... Managers>
void StartManagers()
{
    const auto start = [](const char* name, const Ref<Component>& manager) {
        GameCore::I().Add(name, manager);
        manager->Init();
    };
    (start(typeid(Managers).name(), Make<Managers>()), ...);
}

CsvManager& Start(const Testing::TempFolder& folder)
{
    // The folder is set before any manager exists, so none can read or write elsewhere. CsvManager
    // gets no Init, unlike the others, because the fixture fills the tables itself.
    Application::I().SetDataFolder(folder.Path());
    GameCore::I().Add("CsvManager", Make<CsvManager>());
    StartManagers<PlayerManager, RandomManager, GameDataManager, AchievementManager, GameSaveManager,
                  DailyChallengeManager, PublisherModleMgr>();
    return CsvManager::I();
}

} // namespace

// Members are initialised in the order of their declaration: the clock and the folder first, then
// Start, and the player once the managers are there.
ProgressTest::ProgressTest() : tables(Start(m_folder)), player(Make<Player>())
{
    AddRow(tables.CsvCharacterDic, 1).unlock = true;
    AddRow(tables.CsvCharacterDic, 2);
    AddRow(tables.CsvLevelDic, 1).next_level = 2;
    AddRow(tables.CsvLevelDic, 2);
    AddRow(tables.CsvDifficultyDic, 0);
    AddRow(tables.CsvSkillNodesDic, 1).node_big_type = SkillBigNodeType::Brain;
    AddRow(tables.CsvWeightLevelRelatedDic, 1);
    for (int32_t type = 1; type <= 17; ++type) {
        CsvBattlePurchase& purchase = AddRow(tables.CsvBattlePurchaseDic, type);
        purchase.type = type;
        purchase.value = 500;
        purchase.base_cost = 100;
        purchase.additional_cost = 50;
    }
    tables.CsvAchievementDic = {};
    AddAchievement(1, "Conquerer");
    AddAchievement(2, "Rookie");

    GameData::SetData(*Make<GameData>());
    GameData::I().Init();
    AchievementManager::I().SetData(&Make<AchievementData>()->Init());

    Player::SetPlayer(player);
    player->CharacterID = 1;
    // A fixed seed makes the draws the same in each run of the tests.
    player->DRandom = DRandom(7);
    player->EnterLevel(tables.CsvLevelDic.At(1), true);
}

ProgressTest::~ProgressTest()
{
    PublisherCloudManager::I().UninstallRecords();
    // GetRankings has to remain the last value of Call, or the faults of later ones would outlive
    // the test.
    for (int call = 0; call <= static_cast<int>(Online::Call::GetRankings); ++call)
        Backend().SetFault(Online::Call{call}, {});
    Pass(11); // longer than any call can stay open
    Backend().Accounts().LogOut(nullptr);
    Pass(0.1);
    // Only a part of the game runs, too little to end a run.
    Player::Forget();
    Shutdown();
}

void ProgressTest::AddAchievement(int32_t id, const std::string& script, std::vector<int32_t> rewards)
{
    CsvAchievement& row = AddRow(CsvManager::I().CsvAchievementDic, id);
    row.script = script;
    row.rewards = std::move(rewards);
    CsvLocalizeContent& texts = AddRow(CsvManager::I().CsvLocalizeAchievementDic, id);
    for (int32_t language = 0; language < SizeOf(LanguageCodes); ++language)
        texts.AddContent(CsvLocalizeContent::TransName("name", GameLanguage{language}), script);
}

Online::LocalPlatform& ProgressTest::Backend()
{
    // Throws std::bad_cast if another platform is in use.
    return dynamic_cast<Online::LocalPlatform&>(PublisherModleMgr::Platform());
}

void ProgressTest::Pass(double seconds)
{
    // Rounded to whole tenths: 0.1 is one frame and 11 is 110. The clock moves first, so a frame
    // already sees its new time.
    for (int frames = RoundToInt(seconds * 10); frames > 0; --frames) {
        Clock::Advance(0.1);
        Loop::RunFrame(0.1f);
    }
}

std::string ProgressTest::AccountName(const std::string& name)
{
    // GoogleTest has a current test only while one runs, fixture constructors and destructors
    // included; elsewhere this would be a null pointer.
    return testing::UnitTest::GetInstance()->current_test_info()->name() + name;
}

void ProgressTest::LogIn(const std::string& name)
{
    Backend().SetAccountName(AccountName(name));
    Backend().Accounts().LogIn(
        [](const Online::Result<Online::User>& user) { PublisherLogInCheck::CurPublisherID = user.value.objectId; });
    // The answer comes in a later frame, so CurPublisherID is not set before this has run.
    Pass(0.1);
}

} // namespace Velmora
