#include "actors/ActorManager.h"
#include "base/Entropy.h"
#include "data/assets/AssetManager.h"
#include "drive/Finger.h"
#include "drive/NodePath.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/SkillNodeManager.h"
#include "progress/Player.h"
#include "screens/common/OpenScreen.h"
#include "support/game/GameTest.h"
#include "workshop/editor/UISkillWorkshop.h"

namespace Velmora {
namespace {

class RepeatedRuns : public GameTest {
protected:
    // Bullets, poison, a minion, a kill, a look at the workshop, and a death while a poisoned enemy still stands. Every
    // run does the same, so the pools and the screens soon have all that they need.
    void PlayToTheTitle()
    {
        Entropy::Seed(7);
        UIManager::I().HideAllUIContent();
        StartQuietBattle();
        SpawnTarget({-3, 0}, 1);
        const Ref<Actor> survivor = SpawnTarget({4, 0});
        Equip({"quick_spine", "spitter", "touch_nerve", "venom_sac"});
        Chain(*Player::I().Brains.at(0), {"quick_spine", "pup"});
        SkillNodeManager::I().PlayerBrainsEffect();
        Run(3);
        EXPECT_LT(survivor->HP, survivor->MaxHP);

        auto& workshop = OpenScreen<UISkillWorkshop>("UISkillWorkshop");
        workshop.ShowUI();
        Run(0.1f);
        workshop.CloseUI();

        Drive::Finger finger(Session(), 0);
        ActorManager::I().ForceDie(Player::I());
        Session().Await("UIGameResult/HintObj", 15);
        finger.Tap("UIGameResult/BgBtn");
        finger.Tap("UISummary/MobileReturnToMainMenu");
        while (!Drive::FindNode("UIStartGame"))
            finger.Tap("UIAchievementReward/MobileConfirm");
        Run(0.5f);
    }
};

// A leak grows with every run. A sound or a picture that some later run is the first to need is loaded only once.
TEST_F(RepeatedRuns, LeaveNoObjectsOrAssetRecordsBehind)
{
    const auto census = [] { return std::pair(Object::LiveCount(), AssetManager::I().LoadedCount()); };
    std::vector<std::pair<size_t, size_t>> counts;
    while (counts.size() < 3 || counts.back() != counts[counts.size() - 2]) {
        ASSERT_LT(counts.size(), 8U) << "objects and asset records after each run: " << testing::PrintToString(counts);
        PlayToTheTitle();
        counts.push_back(census());
    }
}

} // namespace
} // namespace Velmora
