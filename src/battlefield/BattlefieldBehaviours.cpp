/*
 * Registers the component types for the camera, canvas, light, ring, lift and rooms, each under a
 * fixed string.
 */
#include "battlefield/BattlefieldBehaviours.h"

#include "battlefield/Camera2D.h"
#include "battlefield/DeathRingObj.h"
#include "battlefield/LevelTransAni.h"
#include "battlefield/MapSceneManager.h"
#include "battlefield/view/CameraFollower.h"
#include "battlefield/view/CanvasLayout.h"
#include "battlefield/view/DeathRingEdge.h"
#include "battlefield/view/LightBase.h"
#include "engine/scene/BehaviourRegistry.h"

namespace Velmora {

void RegisterBattlefieldBehaviours(BehaviourRegistry& registry)
{
    // The string is the key and is independent of the class name, so a class can be renamed as
    // long as its string stays.
    registry.Add<Camera2D>("Camera2D");
    registry.Add<CameraFollower>("CameraFollower");
    registry.Add<CanvasLayout>("CanvasLayout");
    registry.Add<DeathRingEdge>("DeathRingEdge");
    registry.Add<DeathRingObj>("DeathRingObj");
    registry.Add<GlobalLight>("GlobalLight");
    registry.Add<LevelTransAni>("LevelTransAni");
    registry.Add<MapSceneManager>("MapSceneManager");
}

} // namespace Velmora
