#pragma once

#include "shell/GameFwd.h"
#include "shell/Prelude.h"

namespace Velmora {

// The organs shown on one view: at most one to a body part, kept in line with the nodes connected to the player's
// brains. It also passes the view's animation, facing and flashes on to them.
class ActorOrgans {
public:
    using Nodes = std::vector<Ref<SkillNode>>;

    explicit ActorOrgans(ActorObj& view) : m_view(view) {}

    std::vector<Ref<OrganObj>> OrganObjs; // oldest first

    // Builds all organs on a bare view, then applies and empties the player's lists of removed and added nodes.
    void OnAddOrganEffect(Player& p);
    // Of several nodes of one type, only the last is shown.
    void OnAddOrganEffect(Player& p, const Nodes& nodes);
    // A freed body part goes to another of the player's nodes, drawn with the run's generator.
    void OnRemoveOrganEffect(Player& p, const Nodes& nodes);
    void AddOrgan(SkillNode& node);
    static bool IsSameOrganPart(const SkillNode* node1, const SkillNode* node2);

    void PlayActorStateAni(const EntityState& state);
    void OnAnimationFreeze(bool freeze);
    void SetTrigger(std::string_view trigger);
    void Show(bool show);
    void MoveSummonsTo(Vector2 pos);
    // Forgets an organ that has played its death.
    void OnRemoveOrganObj(OrganObj& obj);
    void EndAll();

private:
    // Ends the organ on the node's body part. False when the part is bare.
    bool EndOrganOnPartOf(const SkillNode& node);
    void End(OrganObj& organ);
    void RebuildBuffedOrgans(const Nodes& nodes);
    // With `resetLayers`, every organ is drawn as for a body seen from the front.
    void FollowCurrentClip(bool resetLayers);

    ActorObj& m_view;
};

} // namespace Velmora
