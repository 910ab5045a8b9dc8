#pragma once

#include "actors/ActorFactory.h"
#include "actors/ActorManager.h"
#include "actors/Stage.h"
#include "actors/ai/AIExt.h"
#include "battlefield/AIStateMachineManager.h"
#include "battlefield/MapRoomData.h"
#include "data/rows/ActorRows.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "shell/EventHub.h"
#include "support/game/TableRows.h"

namespace Velmora {

// A room with a player at the origin, whose actors are made from rows that the test writes. Nothing has a view.
class Room : public Stage {
protected:
    void SetUp() override
    {
        AIExt::SMMgr = m_machines.Get();

        CsvActor& row = NewRow();
        row.team = 1;
        row.is_player = true;
        row.prefab = "pip";
        player->Csv = &row;
        player->UID = ActorFactory::CreateToken();
        player->actorType = ActorType::Unit;
        player->Team = Team::Player;
        player->SightRange = 20;
        player->SetPos({0, 0});
        Player::SetPlayer(player);
        room->AddActor(*player);
    }

    void TearDown() override
    {
        AIExt::SMMgr->Clear();
        listener->DestroyNow();
        Stage::TearDown();
    }

    // The row of a plain enemy with 10 hit points that sees 10 units far.
    static CsvActor& NewRow(AIType behaviour = AIType::Dummy)
    {
        static int32_t tid = 900000;
        ++tid;
        CsvActor& row = AddRow(CsvManager::I().CsvActorDic, tid);
        row.type = ActorType::Unit;
        row.team = 2;
        row.hp = 10;
        row.sight_range = 1000;
        row.ai_type = behaviour;
        row.prefab = "burr";
        row.animationControl = true;
        return row;
    }

    Actor& Place(const CsvActor& row, float x, float y)
    {
        const Ref<Actor> actor = ActorFactory::I().CreateActor(row.tid, x, y);
        made.push_back(actor);
        room->AddActor(*actor);
        return *actor;
    }

    EventHub& hub = EventHub::I();
    ActorManager& actors = ActorManager::I();
    Ref<MapRoomData> room = Make<MapRoomData>();
    Ref<Player> player = Make<Player>();
    // Owns the test's subscriptions, so that they end with it.
    Ref<SceneObject> listener = SceneObject::Create("listener");

private:
    Ref<AIStateMachineManager> m_machines = Started<AIStateMachineManager>();
    Ref<PlayerManager> m_economy = Started<PlayerManager>();

    template <class Manager>
    static Ref<Manager> Started()
    {
        Ref<Manager> manager = Make<Manager>();
        manager->OnAdded();
        manager->Init();
        return manager;
    }

    std::vector<Ref<Actor>> made;
};

} // namespace Velmora
