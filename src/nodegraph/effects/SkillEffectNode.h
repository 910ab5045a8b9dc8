#pragma once

#include "nodegraph/SkillNode.h"
#include "shell/GameFwd.h"

namespace Velmora {

// Decides what happens when its trigger fires. It hands the work to the battlefield, recognises its own hits and
// objects among the hub's events, and passes those on to the triggers below it.
class SkillEffectNode : public SkillNode, public INoActorEffect, public IActorEffect {
public:
    // Seconds, as rolled.
    float duration = 0;

    // Seconds, with the player's bonuses.
    float Duration() const;
    virtual bool CanEffectActor(const Actor* sender, const Actor& actor) const;

    void AttachChildNode(SkillNode& child) override;
    void DetachFromChildNode(SkillNode& child) override;

    template <class T>
    std::vector<Ref<T>> GetTrigggerChildNodes() const
    {
        std::vector<Ref<T>> children;
        ForEachChild<T>([&](T& child) { children.emplace_back(child); });
        return children;
    }

protected:
    void SetCsvData_Internal(const Velmora::CsvSkillNode& row, DRandom& generator) override;
    void OnCriticalHit(Actor* attacker, Actor& target) override;

    // Announces that the node acts.
    void ReleaseSkill(Actor* sender);
    void TriggerChildren(Actor* sender, NodeEvent event, const ActorList& actors) const;
    void TriggerChildren(Actor* sender, NodeEvent event, Actor& actor) const;
    // The children hear of a hit before its damage is dealt.
    void HitActors(Actor* attacker, const ActorList& targets);

    // Whether a report of GameObjLifeWithPos is this node's to pass on.
    bool OwnsReport(const SkillNode* reportNode, const SkillNode* intervalNode) const;
    // Fires the interval trigger at each of the objects: at their places, then on them.
    static void PassReport(SkillNode& intervalNode, Actor* sender, std::initializer_list<SceneObject*> objects);
    void OnGameobjectReportActor(SkillNode* reportNode, SkillNode* intervalNode, Actor* sender, ActorObj& view);

    // A point within `distance` of the sender, who defaults to the player.
    static Vector2 PlaceNear(const Actor& sender, float distance);
    // A point around `center`, drawn from the run's generator.
    static Vector2 ScatterAround(const Actor& sender, Vector2 center, int32_t distance);
};

} // namespace Velmora
