/*
 * Implements talents and a curse that decide which of the player's brains work. Each rule measures
 * a brain and passes the verdict to SwitchBrain together with its own reason, so several rules can
 * hold the same brain off independently. Rules built on ControlBrainEffect check once when
 * attached and again on events, and the subclasses add the events that can change their measure.
 * HeartDown stands apart: it listens for itself and withdraws its reason when detached.
 * AddBrainRuleKinds registers them all by name.
 */
#include "nodegraph/triggers/DirectTriggerNode.h"
#include "shell/EventHub.h"
#include "skills/SkillKinds.h"
#include "skills/talents/BrainWalks.h"
#include "skills/talents/CharacterSkill.h"

namespace Velmora {

namespace {

// Each rule records or withdraws only its own reason; a brain works while it has none.
void SwitchBrain(BrainNode* brain, bool on, BrainUnEffectReason reason)
{
    if (on)
        SkillNodeEx::EffectBrainLink(brain, reason);
    else
        SkillNodeEx::LoseEffectBrainLink(brain, reason);
}

// A talent that switches whole brains off and on, by a rule about the player's organs. Detaching it leaves them as
// they are.
class ControlBrainEffect : public CharacterSkill {
public:
    using CharacterSkill::CharacterSkill;

    void OnAttach() override
    {
        CharacterSkill::OnAttach();
        // These pointers name virtual methods, so an event reaches the override of the subclass. A
        // rule that redefines the handlers must not listen a second time.
        Listen(EventHub::I().OnConnectToBrain, &ControlBrainEffect::OnConnectToBrain);
        Listen(EventHub::I().OnDisconnectFromBrain, &ControlBrainEffect::OnDisconnectFromBrain);
        // A continued run gets its brains and its loose organs back without events.
        CheckAllBrainsOn(EventHub::I().OnStartGame);
        // Brains that are already there are judged at once instead of waiting for the first event.
        CheckAllBrains();
    }

    // Whether the rule lets that one node work.
    virtual void SkillNodeCanEffect(SkillNode& /*node*/, bool& canEffect) const { canEffect = true; }

protected:
    // Runs on attaching and again after events, so an override must work from the present state
    // and bear being repeated.
    virtual void CheckAllBrains() = 0;
    virtual void OnConnectToBrain(Actor* /*actor*/, SkillNode& /*node*/) { CheckAllBrains(); }
    virtual void OnDisconnectFromBrain(Actor* /*actor*/, SkillNode& /*node*/, BrainNode* /*brain*/)
    {
        CheckAllBrains();
    }

    template <class... Args>
    void CheckAllBrainsOn(Event<Args...>& event)
    {
        // The arguments of the event are dropped, which lets events of any signature trigger the
        // same full check.
        Listen(event, [this](Args...) { CheckAllBrains(); });
    }
};

// A brain works while it carries about as many organs as lie loose in the inventories.
class DiffNodeConnecttLimitBrainEffect final : public ControlBrainEffect {
public:
    using ControlBrainEffect::ControlBrainEffect;

    void OnAttach() override
    {
        ControlBrainEffect::OnAttach();
        EventHub& hub = EventHub::I();
        // The loose count is shared by all brains, so any change to either inventory can tip each
        // of them.
        CheckAllBrainsOn(hub.OnGetSkillNodeInventory);
        CheckAllBrainsOn(hub.OnRemoveSkillNodeInventory);
        CheckAllBrainsOn(hub.OnGetSkillNodeComponentInventory);
        CheckAllBrainsOn(hub.OnRemoveSkillNodeComponentInventory);
    }

private:
    static constexpr int32_t LimitValue = 3;

    static int32_t LooseCount(const Player& player)
    {
        // A loose component adds the node count of its head rather than counting as one.
        int32_t count = SizeOf(player.SkillNodeInventory);
        for (const SkillNode* head : player.SkillNodeComponentInventory)
            count += SkillNodeEx::ChildNodeCount(*head, true);
        return count;
    }

    void CheckAllBrains() override
    {
        ForEachBrain([](BrainNode& brain) {
            // The gap counts in both directions, and the limit itself still passes: with 5 loose
            // organs, brains carrying 2 to 8 work, while one with 9 has a gap of 4 and is switched
            // off.
            const int32_t gap = std::abs(LooseCount(Player::I()) - SkillNodeEx::ChildNodeCount(brain, false));
            SwitchBrain(&brain, gap <= LimitValue, BrainUnEffectReason::DiffNodeConnecttLimitBrainEffect);
        });
    }
};

// A brain works while it carries more organ types than the player has brains.
class DiffOrganCountLimitBrainEffect final : public ControlBrainEffect {
public:
    using ControlBrainEffect::ControlBrainEffect;

    void OnAttach() override
    {
        ControlBrainEffect::OnAttach();
        // Another brain raises the bar for all of them: a brain with 3 organ types passes beside
        // one other brain, but no longer once there are three.
        CheckAllBrainsOn(EventHub::I().OnGetNewBrain);
    }

    void SkillNodeCanEffect(SkillNode& node, bool& canEffect) const override { canEffect = HasEnoughTypes(node); }

private:
    static constexpr BrainUnEffectReason Reason = BrainUnEffectReason::DiffOrganCountLimitBrainEffect;

    static bool HasEnoughTypes(SkillNode& node)
    {
        const Player* player = Player::GetPlayer();
        // The comparison is strict, so a type count equal to the number of brains is not enough.
        // Without a player the answer is no.
        return player && SkillNodeEx::GetBrainInLinkOrganTypeCount(node) > SizeOf(player->Brains);
    }

    static void SwitchOffIfLacking(BrainNode& brain)
    {
        if (!HasEnoughTypes(brain))
            SwitchBrain(&brain, false, Reason);
    }

    // This sweep only switches off. The reason is withdrawn in OnConnectToBrain alone, when an
    // organ brings its brain above the bar.
    void CheckAllBrains() override { ForEachBrain(SwitchOffIfLacking); }

    void OnConnectToBrain(Actor* actor, SkillNode& node) override
    {
        // Connections made by other actors say nothing about the player's brains.
        if (!IsOwner(actor))
            return;
        // A connected brain calls for a sweep over all of them, while an ordinary organ can only
        // help the brain that it joined.
        if (node.Is<BrainNode>())
            CheckAllBrains();
        else if (HasEnoughTypes(node))
            SwitchBrain(SkillNodeEx::GetBrain(node), true, Reason);
    }

    void OnDisconnectFromBrain(Actor* /*actor*/, SkillNode& /*node*/, BrainNode* brain) override
    {
        // Losing an organ can only lower the count of this one brain, so the others are not
        // checked.
        if (brain)
            SwitchOffIfLacking(*brain);
    }
};

// A brain works while its organs fit its capacity. Every character has this rule.
class NodeCapacityLimit final : public ControlBrainEffect {
public:
    using ControlBrainEffect::ControlBrainEffect;

    void OnAttach() override
    {
        ControlBrainEffect::OnAttach();
        EventHub& hub = EventHub::I();
        // Besides the organs, the limit itself can move, so events about debuffs and capacity
        // recheck every brain.
        CheckAllBrainsOn(hub.OnAddBattleDebuff);
        CheckAllBrainsOn(hub.OnRemoveBattleDebbuff);
        CheckAllBrainsOn(hub.OnBrainCapacityAdd);
        CheckAllBrainsOn(hub.OnCheckBrainCapacity);
    }

private:
    static void Check(BrainNode* brain)
    {
        const Player* player = Player::GetPlayer();
        // An organ may have no brain above it, and events may come while there is no player;
        // neither leaves anything to judge.
        if (!brain || !player)
            return;
        // A brain filled exactly to its limit still fits.
        const bool fits = SkillNodeEx::ChildNodeCapacity(*brain, false) <= player->GetBrainNodeLimit(*brain);
        SwitchBrain(brain, fits, BrainUnEffectReason::BrainNodeCapacityLimit);
    }

    void CheckAllBrains() override
    {
        ForEachBrain([](BrainNode& brain) { Check(&brain); });
    }

    // Connecting or disconnecting changes the load of one brain, so only that one is checked, not
    // all as in the base.
    void OnConnectToBrain(Actor* /*actor*/, SkillNode& node) override { Check(SkillNodeEx::GetBrain(node)); }
    void OnDisconnectFromBrain(Actor* /*actor*/, SkillNode& /*node*/, BrainNode* brain) override { Check(brain); }
};

// Only the brains with the most organs work.
class OnlyMaxNodeBrainCanEffect final : public ControlBrainEffect {
public:
    using ControlBrainEffect::ControlBrainEffect;

    void SkillNodeCanEffect(SkillNode& node, bool& canEffect) const override
    {
        // An organ follows the state its brain was last given instead of a new count, and one
        // without a brain cannot work. Brains themselves pass, since CheckAllBrains switches them.
        const BrainNode* brain = SkillNodeEx::GetBrain(node);
        canEffect = node.Is<BrainNode>() || (brain && brain->Effecting);
    }

private:
    void CheckAllBrains() override
    {
        // The maximum has to be known before any brain is judged, hence two passes. Ties all work:
        // with 4, 4 and 2 organs the first two stay on. If every brain is empty, all of them match
        // the maximum of 0.
        int32_t most = 0;
        ForEachBrain([&](BrainNode& brain) { most = std::max(most, SkillNodeEx::ChildNodeCount(brain, false)); });
        ForEachBrain([&](BrainNode& brain) {
            const bool largest = SkillNodeEx::ChildNodeCount(brain, false) == most;
            SwitchBrain(&brain, largest, BrainUnEffectReason::OnlyMaxNodeBrainCanEffect);
        });
    }
};

// The daily curse under which a brain works with one direct trigger at most.
class HeartDown final : public BattleEffect {
public:
    using BattleEffect::BattleEffect;

    void OnAttach() override
    {
        BattleEffect::OnAttach();
        const auto check = [this](const auto&...) {
            // Without this test, an event arriving while the curse is not attached could put back
            // the reason that OnDetach withdrew.
            if (Attach)
                ForEachBrain(Check);
        };
        EventHub& hub = EventHub::I();
        Listen(hub.OnConnectToBrain, check);
        Listen(hub.OnBeforeDisConnectFormParentNode, check);
        Listen(hub.OnDisconnectFromBrain, check);
        check();
    }

    void OnDetach() override
    {
        BattleEffect::OnDetach();
        // The reason is withdrawn from every brain without counting, so that none stays switched
        // off by a curse that has ended.
        ForEachBrain([](BrainNode& brain) { SwitchBrain(&brain, true, Reason); });
    }

private:
    static constexpr BrainUnEffectReason Reason = BrainUnEffectReason::HeartCountLimitBrainEffect;

    static void Check(BrainNode& brain)
    {
        int32_t hearts = 0;
        const auto count = [&](const SkillNode& node) { hearts += node.Is<DirectTriggerNode>() ? 1 : 0; };
        SkillNodeEx::ForeachNodeFromParent(brain, count, false);
        // No trigger or one is fine; a second one switches the brain off.
        SwitchBrain(&brain, hearts <= 1, Reason);
    }
};

} // namespace

void AddBrainRuleKinds(SkillKinds& kinds)
{
    // The kinds are found by these strings, so renaming a class does not change the name it is
    // looked up by.
    kinds.Add("DiffNodeConnecttLimitBrainEffect", MakeSkill<DiffNodeConnecttLimitBrainEffect>);
    kinds.Add("DiffOrganCountLimitBrainEffect", MakeSkill<DiffOrganCountLimitBrainEffect>);
    kinds.Add("NodeCapacityLimit", MakeSkill<NodeCapacityLimit>);
    kinds.Add("OnlyMaxNodeBrainCanEffect", MakeSkill<OnlyMaxNodeBrainCanEffect>);
    kinds.Add("HeartDown", MakeSkill<HeartDown>);
}

} // namespace Velmora
