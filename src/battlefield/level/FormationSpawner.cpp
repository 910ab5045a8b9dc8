/*
 * Places groups of enemies on a circle round the player. FindCenter picks a spot through
 * GetEnemyPos, which asks ChooseAngles for a sector based on where the map lies and where the
 * player is heading. SpawnFormation lays out a stored pattern there and SpawnEndless scatters a
 * list of actors. Both create their actors through Spawn, which keeps them within the walls.
 */
#include "battlefield/level/FormationSpawner.h"

#include "actors/ActorFactory.h"
#include "actors/view/ActorObj.h"
#include "base/Entropy.h"
#include "battlefield/EnemyFormationData.h"
#include "battlefield/MapEx.h"
#include "battlefield/MapScene.h"
#include "data/CsvManager.h"
#include "data/assets/AssetManager.h"
#include "data/rows/ActorRows.h"
#include "engine/navigation/NavAgentType.h"
#include "framework/geometry/Utils.h"
#include "progress/Player.h"
#include "progress/diagnostics/BugReporter.h"
#include "shell/EventHub.h"
#include "ui/audio/SoundManager.h"

namespace Velmora {

namespace {

constexpr int MaxDraws = 256;
constexpr float EndlessScatter = 0.5f; // world units to either side
// Slightly over half a quarter, so that rounding cannot leave a diagonal heading between two
// quarters.
constexpr float AxisTolerance = 45.001f;

// A quarter of the circle round the player.
struct Quarter {
    Vector2 axis;
    FormationSpawner::AngleRange angles;
    Vector2 firstCorner;
    Vector2 secondCorner;
};

// The order matters to ChooseAngles: the quarters go anticlockwise, and the upper angle and second
// corner of one are the lower angle and first corner of the next, with 360 degrees added after the
// last.
constexpr std::array<Quarter, 4> Quarters{{
    {{1, 0}, {-45, 45}, {1, -1}, {1, 1}},
    {{0, 1}, {45, 135}, {1, 1}, {-1, 1}},
    {{-1, 0}, {135, 225}, {-1, 1}, {-1, -1}},
    {{0, -1}, {225, 315}, {-1, -1}, {1, -1}},
}};

const CsvActor& RowOf(int32_t id)
{
    const CsvActor* row = CsvManager::I().GetCsvActor(id);
    if (!row)
        Fail("a formation names the unknown actor {}", id);
    return *row;
}

bool IsBoss(int32_t id)
{
    const MonsterType type = RowOf(id).monstertype;
    return type == MonsterType::Boss || type == MonsterType::EpicBoss;
}

void AnnounceBoss()
{
    SoundManager::I().PlaySE("bossentrance", true);
    EventHub::I().NotifyBossFormation();
}

} // namespace

FormationSpawner::AngleRange FormationSpawner::ChooseAngles(const std::array<bool, 4>& inside, Vector2 moveDir)
{
    // The sector is the run of inside quarters, anticlockwise from the first that follows an outside one.
    size_t start = 0;
    // Finds no start when the quarters are all inside or all outside. The 4 then becomes 0: all
    // inside gives the full circle from -45 to 315, and all outside gives the first quarter.
    while (start < 4 && !(inside[start] && !inside[(start + 3) % 4]))
        ++start;
    start %= 4;
    size_t end = start;
    // Takes in the quarters that follow without a gap. With just the right and the lower one
    // inside, start is 3 and end is 0; a separate run further on is ignored.
    for (size_t k = 1; k < 4 && inside[(start + k) % 4]; ++k)
        end = (start + k) % 4;
    const Quarter& first = Quarters[start];
    const Quarter& last = Quarters[end];

    const bool moving = moveDir.SqrLength() >= 1e-10f;
    // The corners are equal when the sector is the full circle. A moving player then meets enemies
    // from the quarter ahead, and a heading between two quarters takes the one listed first.
    if (moving && (SignedAngle(moveDir, last.secondCorner) >= 0 || first.firstCorner == last.secondCorner))
        for (const Quarter& quarter : Quarters)
            if (!(AngleBetween(quarter.axis, moveDir) > AxisTolerance))
                return quarter.angles;
    // A run that passes the last quarter needs a full turn added to stay ascending: from 225 to 45
    // becomes 225 to 405.
    return {first.angles.lower, last.angles.upper + (end < start ? 360 : 0)};
}

Vector2 FormationSpawner::GetEnemyPos() const
{
    const MapRoomData& room = *m_scene.MapRoomData;
    const Vector2 player = Player::I().Position();
    std::array<bool, 4> inside{};
    // One point on the axis stands for its whole quarter, so other points of a chosen quarter can
    // still be outside. The draws below are therefore checked again.
    for (size_t i = 0; i < inside.size(); ++i)
        inside[i] = MapEx::CheckPointInMap(room, player + Quarters[i].axis * SpawnRadius);
    const AngleRange angles = ChooseAngles(inside, m_scene.PlayerObj->MoveDir);

    for (int draw = 0; draw < MaxDraws; ++draw) {
        // The whole number is read as radians on purpose: it makes enemies come from all round.
        const auto angle = static_cast<float>(Entropy::Range(angles.lower, angles.upper));
        const Vector2 point = player + Vector2{std::cos(angle), std::sin(angle)} * SpawnRadius;
        if (MapEx::CheckPointInMap(room, point))
            return point;
    }
    // Reached when no draw landed on the map; the limit on draws keeps this from looping forever.
    return KeepInside(player + Vector2::Right * SpawnRadius, 0);
}

Vector2 FormationSpawner::FindCenter(std::string_view formation) const
{
    const Player& player = Player::I();
    try {
        // A failure here is reported but does not stop the wave, which then appears to the
        // player's right. That point is not checked here; Spawn corrects the single positions.
        return GetEnemyPos();
    } catch (const std::exception& error) {
        const std::string formationLine = formation.empty() ? "" : fmt::format("current formation:{}\n", formation);
        BugReporter::FrameEndToReport(fmt::format("current level:{}\n{}current player pos:{}\n\n{}", player.CurLevelID,
                                                  formationLine, player.Pos().ToString(), error.what()));
        return player.Position() + Vector2::Right * SpawnRadius;
    }
}

void FormationSpawner::SpawnFormation(const std::string& name) const
{
    const EnemyFormationData* formation = AssetManager::LoadEnemyFormationSync(name);
    if (!formation)
        Fail("there is no formation \"{}\"", name);
    const Vector2 center = FindCenter(name);
    // The stored layout is used unturned when the centre is straight left of the player, or when
    // there is no player object.
    const float rotation = m_scene.PlayerObj ? AngleBetween(Vector2::Left, center - m_scene.PlayerObj->Position()) : 0;

    for (const EnemyFormationData::EnemyFormation_Single& member : formation->EnemyFormations) {
        const Vector2 position = center + Utils::Rotate(member.Position, rotation);
        Spawn(member.ID, position);
        // The copy of a boss starts on the same spot as the first.
        if (Player::I().BossCopy && IsBoss(member.ID))
            Spawn(member.ID, position);
        if (formation->BossFormation)
            AnnounceBoss();
    }
}

void FormationSpawner::SpawnEndless(const std::vector<int>& enemies) const
{
    const Vector2 center = FindCenter({});
    for (const int id : enemies) {
        const float x = Entropy::Range(-EndlessScatter, EndlessScatter);
        const float y = Entropy::Range(-EndlessScatter, EndlessScatter);
        Spawn(id, center + Vector2{x, y});
        if (!IsBoss(id))
            continue;
        // The copy goes to the centre itself, without the scatter.
        if (Player::I().BossCopy)
            Spawn(id, center);
        AnnounceBoss();
    }
}

void FormationSpawner::Spawn(int32_t id, Vector2 position) const
{
    // Off the navigation mesh it would never move.
    const Vector2 place = KeepInside(position, NavAgentTypes.at(static_cast<size_t>(RowOf(id).size)).radius);
    ActorFactory::I().CreateActorAndAdd(id, place.x, place.y);
}

Vector2 FormationSpawner::KeepInside(Vector2 position, float margin) const
{
    const MapRoomData& room = *m_scene.MapRoomData;
    // A negative expansion shrinks the walls. With a margin of 0.5 and a wall at x = 20, a
    // position at 20.3 moves to 19.5. Maps with the flag set skip this and keep the position as it
    // is.
    return room.IsNorMormalMap ? position : room.RectOutWall.Expanded(-margin).ClosestPoint(position);
}

} // namespace Velmora
