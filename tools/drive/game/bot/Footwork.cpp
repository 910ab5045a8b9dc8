/*
 * Chooses where to walk by trying out directions on a snapshot of the room. Look gathers enemies,
 * drops, the quarry and the free floor; Merit follows a heading through several moments ahead and
 * sets the Appeal of the places against their Danger. ChooseHeading compares standing still with a
 * ring of headings and returns the best. Nothing is remembered here between calls: the caller
 * passes in its last heading.
 */
#include "drive/game/bot/Footwork.h"

#include "actors/ActorExt.h"
#include "actors/view/ActorObj.h"
#include "battlefield/DeathRingObj.h"
#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "data/rows/ActorRows.h"
#include "drive/game/bot/Draft.h"
#include "engine/physics/Collider.h"
#include "progress/Player.h"

#include <numbers>

namespace Drive {

using namespace Velmora;

namespace {

// Spread evenly round the circle, 22.5 degrees apart.
constexpr int HeadingCount = 16;
// How far ahead a heading is followed, in seconds. The nearer future counts for more.
constexpr std::array Horizons{0.12f, 0.25f, 0.4f, 0.6f};
// What lies outside this box round the player is ignored, as if off the screen.
constexpr Vector2 SightSize{32, 19};
// The room in world units that the bot likes to have round it.
constexpr float ElbowRoom = 1.3f;
// The price of touching an enemy; a wall costs twice as much.
constexpr float ContactCost = 80;

struct Body {
    Vector2 position;
    float radius = 0;
    float speed = 0;
};

struct Drop {
    Vector2 position;
    float worth = 0;
};

// Taken once for each choice, so that every heading is judged against the same moment. Movement
// after it is estimated in Danger.
struct Surroundings {
    Body self;
    std::vector<Body> enemies;
    std::vector<Drop> drops;
    std::optional<Body> quarry; // the boss, or else the nearest enemy
    Rect floor;
    float reach = 0;
};

Body BodyOf(const ActorObj& view)
{
    // Half the width of the bounds serves as the radius; without a collider the body is a point.
    return {view.ActorCenter(), view.Collider ? view.Collider->Bounds().width / 2 : 0, view.MoveSpeed()};
}

const DeathRingObj* FindRing(const MapScene& room)
{
    for (const Ref<SceneObject>& effect : room.EffectTrans->Children())
        if (const auto* ring = effect->IsActive() ? effect->Get<DeathRingObj>() : nullptr)
            return ring;
    return nullptr;
}

Surroundings Look(const MapScene& room)
{
    const Player& player = Player::I();
    Surroundings seen;
    seen.self = BodyOf(*room.PlayerObj);
    seen.reach = Draft::ReachOf(player);
    seen.floor = room.MapRoomData->RectOutWall;
    // The ring, a little inset, is cut with the room's floor, so Danger treats whichever edge is
    // nearer as the wall.
    if (const auto* ring = FindRing(room)) {
        const Vector2 inside{ring->horizontalGap() - 1, ring->verticalGap() - 1};
        seen.floor = seen.floor.Intersection(Rect::FromCenter(ring->Owner().Position(), inside));
    }

    const Rect sight = Rect::FromCenter(seen.self.position, SightSize);
    float quarryDistance = std::numeric_limits<float>::max();
    const auto notice = [&](const ActorObj& view) {
        const Actor& actor = *view.Actor;
        if (!sight.Contains(view.Position()))
            return;
        if (actor.Type() == ActorType::Item) {
            // Drops that are not cells pull three times as hard.
            const bool isCell = actor.Csv->prefab.starts_with("cell");
            seen.drops.push_back({view.Position(), isCell ? 1.0f : 3.0f});
        } else if (actor.Team == Team::Enemy) {
            const Body& enemy = seen.enemies.emplace_back(BodyOf(view));
            // A boss counts as being at distance 0, so no nearer enemy can take its place as
            // quarry. The comparison is strict, so the first of several bosses stays.
            const float distance = ActorExt::IsBoss(actor) ? 0 : Distance(enemy.position, seen.self.position);
            if (distance < quarryDistance) {
                quarryDistance = distance;
                seen.quarry = enemy;
            }
        }
    };
    for (const auto& [actor, view] : room.ActorDic)
        notice(*view);
    // Actors still in this second list are noticed too, so that the bot can keep clear of them
    // early.
    for (const Ref<ActorObj>& view : room.BorningActors)
        notice(*view);
    return seen;
}

// Rises from nothing at the edge of the elbow room to 1 at contact, and on beyond it.
float Crowding(float gap)
{
    // Half the elbow room, a gap of 0.65, gives 0.25. A gap of -1.3, deep inside the other body,
    // gives 4, so getting out is still rewarded.
    const float intrusion = std::max(0.0f, 1 - gap / ElbowRoom);
    return intrusion * intrusion;
}

// Of standing at a place after some seconds, with every enemy having made straight for it.
float Danger(const Surroundings& seen, Vector2 place, float seconds)
{
    float danger = 0;
    for (const Body& enemy : seen.enemies) {
        // The gap between the edges once the enemy has closed in: 5 apart, a speed of 4 for 0.25
        // seconds and two radii of 0.5 leave 3. The small second term of the sum still favours
        // distance beyond the elbow room.
        const float gap = Distance(place, enemy.position) - enemy.speed * seconds - enemy.radius - seen.self.radius;
        danger += ContactCost * Crowding(gap) + 0.5f / (1 + gap * gap);
    }
    // Distances to the four sides of the floor. They turn negative outside it, where Crowding
    // keeps growing and drives the player back in.
    const Vector2 low = place - seen.floor.Min();
    const Vector2 high = seen.floor.Max() - place;
    for (const float gap : {low.x, low.y, high.x, high.y})
        danger += 2 * ContactCost * Crowding(gap - seen.self.radius) + 6 / (1 + gap * gap);
    return danger;
}

float Appeal(const Surroundings& seen, Vector2 place)
{
    constexpr float DropPull = 14;
    constexpr float QuarryPull = 0.5f;
    // Only the strongest drop counts, not the sum, so the bot goes for one. At distance 4 a cell
    // pulls with 14 / 7 = 2, another drop with 6.
    float best = 0;
    for (const Drop& drop : seen.drops)
        best = std::max(best, drop.worth * DropPull / (3 + Distance(place, drop.position)));
    // Costs nothing within reach. At distance 10, with a quarry radius of 1 and a reach of 6, it
    // takes off 0.5 * 3 = 1.5.
    if (seen.quarry)
        best -= QuarryPull * std::max(0.0f, Distance(place, seen.quarry->position) - seen.quarry->radius - seen.reach);
    return best;
}

float Merit(const Surroundings& seen, Vector2 heading)
{
    const auto placeAfter = [&](float seconds) { return seen.self.position + heading * (seen.self.speed * seconds); };
    float merit = Appeal(seen, placeAfter(Horizons[0])) + Appeal(seen, placeAfter(Horizons[2]));
    // Danger at the four horizons is weighted by about 1, 0.48, 0.3 and 0.2, as later positions
    // are less certain.
    for (const float seconds : Horizons)
        merit -= Danger(seen, placeAfter(seconds), seconds) * Horizons[0] / seconds;
    return merit;
}

} // namespace

Vector2 ChooseHeading(Vector2 heading)
{
    constexpr float Habit = 0.1f;
    const MapScene* room = MapSceneManager::CurMapScene.Get();
    // With no battle to walk in, the zero vector makes Fight lift the thumb.
    if (!room || !room->PlayerObj || room->BattleEnd)
        return {};

    const Surroundings seen = Look(*room);
    Vector2 best;
    // Standing still gets the full habit bonus, so a heading must be clearly better to be worth
    // setting off.
    float bestMerit = Merit(seen, best) + Habit;
    for (int i = 0; i < HeadingCount; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / HeadingCount;
        const Vector2 each{std::cos(angle), std::sin(angle)};
        // Keeping the last heading earns 0.1 and turning right round costs 0.1, which stops the
        // bot from wavering between headings of nearly equal merit. After a rest the last heading
        // is zero and adds nothing.
        if (const float merit = Merit(seen, each) + Habit * Dot(each, heading); merit > bestMerit) {
            bestMerit = merit;
            best = each;
        }
    }
    return best;
}

} // namespace Drive
