/*
 * Gathers figures for one level from the game's events and writes them as one line when the battle
 * ends. Listen attaches the handlers, and until then nothing is counted. The start of a battle
 * clears the counters, the handlers in between add to them, and OnLevelEnd reads them together
 * with the state of the player.
 */
#include "drive/game/bot/Scorer.h"

#include "battlefield/LevelManager.h"
#include "battlefield/MapRoomData.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/SkillNodeEx.h"
#include "progress/Player.h"
#include "shell/EventHub.h"
#include "skills/damage/DamageCalcResult.h"

#include <ostream>

namespace Drive {

using namespace Velmora;

void Scorer::Listen()
{
    EventHub& hub = EventHub::I();
    hub.OnBattleStarWithLevel.Add(this, [this] {
        m_hitPointsLost = m_kills = 0;
        m_firstKill = 0;
        m_damage = 0;
        m_largestCrowd = 0;
    });
    // The event comes for other actors too, and only the player's losses count as hurt.
    hub.OnActorLoseHP.Add(this, [this](Actor& actor, int lost) { m_hitPointsLost += actor.Is<Player>() ? lost : 0; });
    // Shells also go when a level ends.
    hub.OnPlayerLoseShell.Add(
        this, [this](int lost) { m_hitPointsLost += LevelManager::I().CurrentLevelFinished ? 0 : lost; });
    hub.OnBeforeExecuteDamageResult.Add(this, [this](DamageCalcResult& hit) {
        if (hit.Damaged->Team == Team::Enemy)
            m_damage += std::min(hit.Damage, hit.Damaged->HP);
    });
    hub.OnActorDied.Add(this, [this](Actor& actor, Actor*, SkillNode*) {
        if (actor.Team != Team::Enemy)
            return;
        // The old value is tested, so the time is taken at the first kill only. It stays 0 in a
        // level without kills.
        if (m_kills++ == 0)
            m_firstKill = LevelManager::I().Elapsed;
        if (const MapRoomData* room = Player::I().Map()) {
            // The crowd is sampled when an enemy dies, so a crowd from which nobody is killed does
            // not show.
            const auto crowd = std::ranges::count(room->Actors, Team::Enemy, [](const Actor* a) { return a->Team; });
            m_largestCrowd = std::max(m_largestCrowd, static_cast<size_t>(crowd));
        }
    });
    hub.OnBattleEndWithLevel += Handler(this, &Scorer::OnLevelEnd);
}

void Scorer::OnLevelEnd(bool win)
{
    const Player& player = Player::I();
    int connected = 0;
    for (const Ref<BrainNode>& brain : player.Brains)
        connected += SkillNodeEx::ChildNodeCount(*brain, false);
    const float seconds = LevelManager::I().Elapsed;
    // Levels shorter than a second are divided by 1, which keeps the damage per second finite. The
    // flush at the end gets each line out at once, even if the run breaks off later.
    m_output << fmt::format("level {:2} {:4} seconds {:3.0f} hurt {:2} kills {:4} first {:4.1f} crowd {:3} dps {:5.0f} "
                            "cells {:4} organs {:2} of {:2} brains {}",
                            player.CurLevelCount, win ? "won" : "lost", seconds, m_hitPointsLost, m_kills, m_firstKill,
                            m_largestCrowd, static_cast<float>(m_damage) / std::max(seconds, 1.0f), player.Cell,
                            connected, player.AllSkillNodes.size(), player.Brains.size())
             << std::endl;
}

} // namespace Drive
