/*
 * Enters a group of screen behaviours, and the smaller widgets that belong to them, in the
 * registry that the caller passes in. Each entry pairs a class, given as the template argument,
 * with a string name. The function keeps no state and makes no choices, so what it registers is
 * the same on every call. A class that is included here but has no entry below is not registered
 * by this function.
 */
#include "screens/MetaScreenBehaviours.h"

#include "engine/scene/BehaviourRegistry.h"
#include "screens/contact/SupportLinkBtn.h"
#include "screens/contact/UIContactUs.h"
#include "screens/daily/LeaderboardUnit.h"
#include "screens/daily/UIDailyChallenge.h"
#include "screens/daily/UIDailyChallengeDetail.h"
#include "screens/funmode/FunModeOrganMark.h"
#include "screens/funmode/FunModeOrganPool.h"
#include "screens/funmode/UIFunMode.h"
#include "screens/gallery/AchievementIcon.h"
#include "screens/gallery/AchievementInfoUnit.h"
#include "screens/gallery/UIGallery.h"
#include "screens/glossary/TermUnit.h"
#include "screens/glossary/UITerms.h"
#include "screens/items/UIInventory.h"
#include "screens/items/UIReplaceSkill.h"
#include "screens/items/UISelectReward.h"
#include "screens/lab/CultivationUnit.h"
#include "screens/lab/ExperimentUnit.h"
#include "screens/lab/LabSelectionBtn.h"
#include "screens/lab/UICultivation.h"
#include "screens/lab/UIExperiment.h"
#include "screens/lab/UILab.h"
#include "screens/training/UITrainingSetting.h"
#include "screens/tutorial/TutorialOptionUnit.h"
#include "screens/tutorial/UITutorial.h"
#include "screens/unlocks/UIAchievementReward.h"

namespace Velmora {

void RegisterMetaScreenBehaviours(BehaviourRegistry& registry)
{
    // The name is a separate literal that the compiler does not check against the class. Renaming
    // a class therefore leaves its registered name as it was, and a typing error in the string
    // still compiles. The entries follow the order of the includes above, folder by folder, which
    // makes it easy to compare the two lists when adding one.
    registry.Add<SupportLinkBtn>("SupportLinkBtn");
    registry.Add<UIContactUs>("UIContactUs");
    registry.Add<LeaderboardUnit>("LeaderboardUnit");
    registry.Add<UIDailyChallenge>("UIDailyChallenge");
    registry.Add<UIDailyChallengeDetail>("UIDailyChallengeDetail");
    registry.Add<FunModeOrganMark>("FunModeOrganMark");
    registry.Add<FunModeOrganPool>("FunModeOrganPool");
    registry.Add<UIFunMode>("UIFunMode");
    registry.Add<AchievementIcon>("AchievementIcon");
    registry.Add<AchievementInfoUnit>("AchievementInfoUnit");
    registry.Add<UIGallery>("UIGallery");
    registry.Add<TermUnit>("TermUnit");
    registry.Add<UITerms>("UITerms");
    registry.Add<UIInventory>("UIInventory");
    registry.Add<UIReplaceSkill>("UIReplaceSkill");
    registry.Add<UISelectReward>("UISelectReward");
    registry.Add<CultivationUnit>("CultivationUnit");
    registry.Add<ExperimentUnit>("ExperimentUnit");
    registry.Add<LabSelectionBtn>("LabSelectionBtn");
    registry.Add<UICultivation>("UICultivation");
    registry.Add<UIExperiment>("UIExperiment");
    registry.Add<UILab>("UILab");
    registry.Add<UITrainingSetting>("UITrainingSetting");
    registry.Add<TutorialOptionUnit>("TutorialOptionUnit");
    registry.Add<UITutorial>("UITutorial");
    registry.Add<UIAchievementReward>("UIAchievementReward");
}

} // namespace Velmora
