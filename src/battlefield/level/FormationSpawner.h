#pragma once

#include "shell/Prelude.h"

namespace Velmora {

class MapScene;

// Puts the enemies that a level's triggers call into a room, round a centre just outside the player's view.
class FormationSpawner {
public:
    // World units from the player to the centre.
    static constexpr float SpawnRadius = 20;

    // Whole numbers; the upper one is excluded.
    struct AngleRange {
        int32_t lower = 0;
        int32_t upper = 0;

        bool operator==(const AngleRange&) const = default;
    };

    explicit FormationSpawner(const MapScene& scene) : m_scene(scene) {}

    // The members of a formation, turned to face the player.
    void SpawnFormation(const std::string& name) const;
    // Actor rows, scattered a little.
    void SpawnEndless(const std::vector<int>& enemies) const;

    // Throws without a player view.
    Vector2 GetEnemyPos() const;

    // The range that the centre's angle is drawn from. `inside` tells for right, up, left and down whether the room
    // reaches as far as the spawn radius.
    static AngleRange ChooseAngles(const std::array<bool, 4>& inside, Vector2 moveDir);

private:
    // Never throws. `formation` only goes into the report of a failure, and may be empty.
    Vector2 FindCenter(std::string_view formation) const;
    void Spawn(int32_t id, Vector2 position) const;
    Vector2 KeepInside(Vector2 position, float margin) const;

    const MapScene& m_scene;
};

} // namespace Velmora
