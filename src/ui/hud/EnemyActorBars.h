#pragma once

#include "ui/UIContent.h"

namespace Velmora {

// The hit points of an elite or a boss. It floats above the enemy, and frees itself when the view is gone or reused.
class EnemyHPBar final : public UIContent {
public:
    // Free for reuse.
    bool Hide = false;

    void Init(Velmora::ActorObj& actorObj);
    void RefreshHP();
    void End(bool end);

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnAfterFrame() override;

private:
    void Follow();

    Ref<Image> Bar;
    Ref<RectTransform> FrameBar;
    Weak<Velmora::ActorObj> ActorObj;
    Weak<Velmora::Actor> Actor;
};

// Gives every elite and boss a bar.
class EnemyActorBars final : public Behaviour {
public:
    void OnCreate() override;

private:
    void OnAfterActorBorn(ActorObj& view);
    void OnBattleEndLogic();

    std::vector<Ref<EnemyHPBar>> HPS;
};

} // namespace Velmora
