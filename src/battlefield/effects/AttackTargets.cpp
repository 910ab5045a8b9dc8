/*
 * Finds the actors in a shape on the current map. The circle is measured here against every actor
 * of the scene, while rectangles and sectors are passed to MapEx with the room's data. InCircle
 * selects by distance alone, so sides are a separate question for IsEnemy.
 */
#include "battlefield/effects/AttackTargets.h"

#include "actors/Actor.h"
#include "actors/ActorExt.h"
#include "actors/view/ActorObj.h"
#include "battlefield/MapEx.h"
#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"

namespace Velmora::AttackTargets {

bool IsEnemy(const Actor* owner, const Actor& target)
{
    return owner ? ActorExt::IsEnemy(*owner, target) : ActorExt::IsEnemy(Team::Player, target);
}

std::vector<Ref<Actor>> InCircle(Vector2 center, float radius)
{
    std::vector<Ref<Actor>> found;
    if (const MapScene* scene = MapSceneManager::CurMapScene) {
        for (const auto& [actor, view] : scene->ActorDic) {
            // Half the diagonal stands for the actor's own radius. With a radius of 3 and a
            // diagonal of 2 the reach is 4, and an actor at exactly 4 is not found.
            const float reach = radius + view->RectangleBound.Diagonal / 2;
            if ((actor->Position() - center).SqrLength() < reach * reach)
                found.push_back(actor);
        }
    }
    return found;
}

std::vector<Ref<Actor>> InRectangle(Vector2 start, Vector2 dir, float width, float length)
{
    const MapScene* scene = MapSceneManager::CurMapScene;
    return scene ? MapEx::GetActorsInRectangle(*scene->MapRoomData, start, dir, width, length)
                 : std::vector<Ref<Actor>>();
}

std::vector<Ref<Actor>> InSector(Vector2 center, Vector2 dir, float radius, float degrees)
{
    const MapScene* scene = MapSceneManager::CurMapScene;
    // The sector is given here by its whole angle but passed on as half of it, so 90 degrees
    // becomes 45.
    return scene ? MapEx::GetActorsInSector(*scene->MapRoomData, center, radius, degrees / 2, dir)
                 : std::vector<Ref<Actor>>();
}

} // namespace Velmora::AttackTargets
