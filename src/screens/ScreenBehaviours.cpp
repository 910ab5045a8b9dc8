/*
 * Registers the behaviours of the main screens and their widgets by class and string name. Nearly
 * all go into the registry that the caller passes in, but the last goes through StateBehaviours,
 * which is not given that registry. Calling the function thus has an effect beyond its argument.
 * There are no conditions, so each call makes the same entries.
 */
#include "screens/ScreenBehaviours.h"

#include "screens/ending/UIGameResult.h"
#include "screens/ending/UIReserveOrgan.h"
#include "screens/ending/UISummary.h"
#include "screens/lobby/CharacterFeatureUnit.h"
#include "screens/lobby/LobbyBtn.h"
#include "screens/lobby/PurchaseContentUnit.h"
#include "screens/lobby/UILobby.h"
#include "screens/lobby/UIShop.h"
#include "screens/newrun/CharacterHpShell.h"
#include "screens/newrun/SelCharacterUnit.h"
#include "screens/newrun/SelDifficultyUnit.h"
#include "screens/newrun/SelVerticalUnit.h"
#include "screens/newrun/UISelectCharacter.h"
#include "screens/newrun/UISelectDifficulty.h"
#include "screens/newrun/UnselectStateMono.h"
#include "screens/options/UIPause.h"
#include "screens/options/UISetting.h"
#include "screens/rewards/UILevelReward.h"
#include "screens/rewards/UISelectSkillNodeReward.h"
#include "screens/start/UILoading.h"
#include "screens/start/UILogInGame.h"
#include "screens/start/UIStartAni.h"
#include "screens/start/UIStartGame.h"

namespace Velmora {

void RegisterScreenBehaviours(BehaviourRegistry& registry)
{
    // These entries are sorted by name, not by folder as the includes are, so a new one is found
    // or missed quickly by its place in the alphabet. As the string is not derived from the class,
    // both must be edited when a name is meant to change.
    registry.Add<CharacterFeatureUnit>("CharacterFeatureUnit");
    registry.Add<CharacterHpShell>("CharacterHpShell");
    registry.Add<LobbyBtn>("LobbyBtn");
    registry.Add<PurchaseContentUnit>("PurchaseContentUnit");
    registry.Add<SelCharacterUnit>("SelCharacterUnit");
    registry.Add<SelDifficultyUnit>("SelDifficultyUnit");
    registry.Add<SelVerticalUnit>("SelVerticalUnit");
    registry.Add<UIGameResult>("UIGameResult");
    registry.Add<UILevelReward>("UILevelReward");
    registry.Add<UILoading>("UILoading");
    registry.Add<UILobby>("UILobby");
    registry.Add<UILogInGame>("UILogInGame");
    registry.Add<UIPause>("UIPause");
    registry.Add<UIReserveOrgan>("UIReserveOrgan");
    registry.Add<UISelectCharacter>("UISelectCharacter");
    registry.Add<UISelectDifficulty>("UISelectDifficulty");
    registry.Add<UISelectSkillNodeReward>("UISelectSkillNodeReward");
    registry.Add<UISetting>("UISetting");
    registry.Add<UIShop>("UIShop");
    registry.Add<UIStartAni>("UIStartAni");
    registry.Add<UIStartGame>("UIStartGame");
    registry.Add<UISummary>("UISummary");
    // Kept apart from the sorted entries because it is added by a static call, without `registry`.
    StateBehaviours::Add<UnselectStateMono>("UnselectStateMono");
}

} // namespace Velmora
