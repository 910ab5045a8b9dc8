/*
 * Creates the game's managers, registers each under a name and then initialises them together. The
 * sequence in Init matters twice: for the turn each manager gets in a frame, and for what is
 * already registered when a line runs.
 */
#include "shell/GameCore.h"

#include "actors/ai/AIExt.h"
#include "battlefield/AIStateMachineManager.h"
#include "battlefield/LevelManager.h"
#include "data/CsvManager.h"
#include "nodegraph/SkillNodesTimeManager.h"
#include "nodegraph/counting/GameObjLifeWithPos.h"
#include "progress/PlayerManager.h"
#include "progress/RandomManager.h"
#include "progress/achievements/AchievementManager.h"
#include "progress/daily/DailyChallengeManager.h"
#include "progress/publisher/PublisherModleMgr.h"
#include "progress/saves/GameDataManager.h"
#include "progress/saves/GameSaveManager.h"
#include "shell/ObjPoolManager.h"
#include "skills/battle/BattleManager.h"
#include "skills/potions/PotionManager.h"

namespace Velmora {

void GameCore::Init()
{
    // Moving a line changes the update order: LevelManager, added fourth, has its turn before
    // BattleManager, added fifth.
    Add("ObjPoolManager", Make<ObjPoolManager>());
    Add("PlayerManager", Make<PlayerManager>());
    Add("CsvManager", Make<CsvManager>());
    Add("LevelManager", Make<LevelManager>());
    Add("BattleManager", Make<BattleManager>());
    Add("PotionManager", Make<PotionManager>());
    Add("RandomManager", Make<RandomManager>());
    Add("GameDataManager", Make<GameDataManager>());
    Add("AchievementManager", Make<AchievementManager>());
    Add("GameSaveManager", Make<GameSaveManager>());
    Add("DailyChallengeManager", Make<DailyChallengeManager>());
    Add("StateMachineMgr", Make<AIStateMachineManager>());
    // Get can find the manager only after the Add above, and AIExt has it before Initialize runs.
    AIExt::SMMgr = Get<AIStateMachineManager>();
    Add("SkillNodesTimeManager", Make<SkillNodesTimeManager>());
    Add("GameObjLifeWithPos", Make<GameObjLifeWithPos>());
    Add("PublisherModleMgr", Make<PublisherModleMgr>());
    // Comes after the last Add, so a manager can look up any of the others while it initialises.
    Initialize();
}

} // namespace Velmora
