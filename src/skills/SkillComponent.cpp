/*
 * Keeps lists of live skills for services that need them, and places the player when a map is
 * ready.
 */
#include "skills/SkillComponent.h"

#include "actors/ActorManager.h"
#include "battlefield/MapData.h"
#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "progress/Player.h"
#include "shell/EventHub.h"
#include "shell/GameDriver.h"
#include "skills/Skill.h"
#include "skills/SkillInterfaces.h"

namespace Velmora {

void SkillComponent::AddSkill(Skill& s)
{
    // The list holds a Ref, so a listed skill stays alive until it is removed.
    Skills.emplace_back(s);
}

void SkillComponent::RemoveSkill(Skill& s)
{
    RemoveFirst(Skills, &s);
}

void SkillCompoentAI::Init()
{
    EventHub::I().OnMapCreateCompleted += Handler(this, &SkillCompoentAI::EnterDoorPos);
}

void SkillCompoentAI::EnterDoorPos()
{
    const MapData& map = Require(MapSceneManager::CurMapScene->MapData);
    Player& player = Player::I();
    // The position is set before the player joins the actors. A map of 25 by 40 gives (12.5, 20).
    player.SetPos({static_cast<float>(map.Width) * 0.5f, static_cast<float>(map.Height) * 0.5f});
    ActorManager::I().AddActor(player);
}

void ProjecttileSkillAutoFireCompoent::Init()
{
    GameDriver::I().RegUpdate(*this, true);
}

void ProjecttileSkillAutoFireCompoent::AddSkill(Skill& s)
{
    // Skills without IAutoFire are left out silently.
    if (s.Is<IAutoFire>())
        SkillComponent::AddSkill(s);
}

} // namespace Velmora
