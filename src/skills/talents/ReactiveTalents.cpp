/*
 * Holds the talents, and one daily effect, that answer events of play instead of just changing a
 * number once. Typically OnAttach calls the base and then subscribes to EventHub, and the handler
 * first checks that the event concerns the owner or that the battle still runs. Where a class
 * keeps state, OnDetach lets the base detach first and resets the state afterwards. WiringBonus is
 * the shared base of the two talents whose bonus moves as organs are wired and unwired.
 * AddReactiveTalentKinds makes all of them available by name.
 */
#include "actors/ActorExt.h"
#include "actors/ActorManager.h"
#include "data/rows/NodeRows.h"
#include "nodegraph/triggers/ChargeTriggerNode.h"
#include "progress/PlayerManager.h"
#include "shell/EventHub.h"
#include "skills/SkillInterfaces.h"
#include "skills/SkillKinds.h"
#include "skills/mapobjects/CollisionDamageFuncs.h"
#include "skills/talents/BrainWalks.h"
#include "skills/talents/CharacterSkill.h"

namespace Velmora {

namespace {

// Whatever touches the player dies, friend or foe. Only foes are safe, and only while the player is a ghost.
class PhaseKill final : public CharacterSkill {
public:
    using CharacterSkill::CharacterSkill;

    void OnAttach() override
    {
        CharacterSkill::OnAttach();
        Owner->PhaseKill = true;
    }

    void OnDetach() override
    {
        CharacterSkill::OnDetach();
        Owner->PhaseKill = false;
    }

    // Acts only on touches that the living owner receives and that have a known toucher.
    void OnActorTouch(Actor& actor, Actor* by) override
    {
        if (!by || !IsOwner(&actor) || actor.IsDead())
            return;
        // Spares the toucher only if both conditions hold. An enemy touching a ghost lives, a
        // friend touching a ghost dies, and whoever touches a player that is no ghost dies.
        if (!actor.IsGhost || !ActorExt::IsEnemyEach(actor.Team, by->Team))
            ActorManager::I().ActorDie(*by, &actor, nullptr);
    }
};

// The summons and supplies near the player die in the player's place.
class SummonRespawn final : public CharacterSkill {
public:
    using CharacterSkill::CharacterSkill;

    void OnAttach() override
    {
        CharacterSkill::OnAttach();
        Owner->SummonRespawn = true;
        Listen(EventHub::I().DlgInterceptDie, &SummonRespawn::Intercept);
    }

    void OnDetach() override
    {
        CharacterSkill::OnDetach();
        Owner->SummonRespawn = false;
    }

private:
    static constexpr float Reach = 4; // world units

    // `die` carries the verdict in and out: setting it to false calls the death off.
    void Intercept(Actor& dying, bool& die)
    {
        // If `die` is already false, an earlier handler has saved the player, and no summon is
        // spent for nothing.
        if (!IsOwner(&dying) || !die || !dying.Map())
            return;
        // The list is gathered, with its own references, before the first death, so the loop does
        // not depend on lists that ActorDie may change.
        const std::vector<Ref<Actor>> nearby = ActorExt::GetActorsInRange(dying, Reach, true);
        // Sent before it is known whether anyone can step in, so it goes out even when nobody is
        // found and `die` stays true.
        EventHub::I().NotifyOnAddNoSkillAreaEffect("healingcircle", 0, Reach, dying.Position());
        for (Actor* actor : nearby) {
            // There is no early exit: with three of the owner's summons in range, all three die
            // for the one rescue. Actors of other summoners are left alone.
            if (IsOwner(actor->Summoner) && (actor->SummonEffectNode || actor->SuppliesEffectNode)) {
                ActorManager::I().ActorDie(*actor);
                die = false;
            }
        }
    }
};

// Healing beyond the maximum becomes shell.
class OverTreatToShell final : public CharacterSkill {
public:
    using CharacterSkill::CharacterSkill;

    void OnAttach() override
    {
        CharacterSkill::OnAttach();
        // The event names the healed actor, but AddShell takes none, so the owner check is what
        // keeps another actor's overflow from becoming the player's shell.
        Listen(EventHub::I().OnOverfollowAddHP, [this](Actor& actor, int value) {
            if (IsOwner(&actor) && value > 0 && !BattleEnd())
                PlayerManager::I().AddShell(value);
        });
    }
};

// Each firing of a trigger that sits on a brain hurts like an enemy's touch.
class ConnectBrainActivateLoseHP final : public CharacterSkill {
public:
    using CharacterSkill::CharacterSkill;

    void OnAttach() override
    {
        CharacterSkill::OnAttach();
        Listen(EventHub::I().OnSkillNodeActivate, &ConnectBrainActivateLoseHP::OnActivate);
    }

private:
    void OnActivate(SkillNode& node)
    {
        // Only a node plugged directly into a brain counts; one that hangs further down the tree,
        // or has no parent, is ignored.
        if (BattleEnd() || !node.ParentNode() || !node.ParentNode()->Is<BrainNode>())
            return;
        // Borrows the owner's own collision handler for the hit. The search stops at the first
        // one, so an activation hurts at most once, and not at all if the owner has no such
        // handler.
        for (MapActorFuncs* func : Owner->MapFuncs) {
            if (auto* collisions = func->As<CollisionDamageFuncs>()) {
                collisions->EnterPhase(*Owner, nullptr);
                return;
            }
        }
    }
};

// A battle starts with a shell for each working organ.
class ConnectOrganGetShield final : public CharacterSkill {
public:
    using CharacterSkill::CharacterSkill;

    void OnAttach() override
    {
        CharacterSkill::OnAttach();
        Listen(EventHub::I().OnBattleStart_Last, [](MapRoomData& /*room*/) {
            // Brains are left out even when they are in effect. With two brains, five effecting
            // organs and one idle organ, the shell is 5.
            const auto works = [](const SkillNode* node) { return node->Effecting && !node->Is<BrainNode>(); };
            PlayerManager::I().AddShell(Saturate(std::ranges::count_if(Player::I().AllSkillNodes, works)));
        });
    }
};

// A bonus to one scale that follows the wiring. A summon gets it as it stands when the summon is made.
class WiringBonus : public CharacterSkill {
public:
    WiringBonus(Actor& owner, float Actor::*scale) : CharacterSkill(owner), m_scale(scale) {}

    // The bonus is zeroed only after the base has detached, because UnSetAttribute subtracts
    // m_bonus; clearing it earlier would leave the bonus on a target undone during that call.
    void OnDetach() override
    {
        CharacterSkill::OnDetach();
        m_bonus = 0;
    }

protected:
    // Moves the owner's scale and the record of it together. Changing one without the other would
    // make the later subtraction wrong.
    void Raise(float amount)
    {
        (*Owner).*m_scale += amount;
        m_bonus += amount;
    }

    // Takes the new total, not a step, and adds just the difference: going from 0.2 to 0.3 adds
    // 0.1, and a smaller total takes some away.
    void RaiseTo(float bonus)
    {
        (*Owner).*m_scale += bonus - m_bonus;
        m_bonus = bonus;
    }

private:
    void SetAttribute(Actor& target) override { target.*m_scale += m_bonus; }
    void UnSetAttribute(Actor& target) override { target.*m_scale -= m_bonus; }

    float Actor::*m_scale;
    // What Raise and RaiseTo have given the owner since the last detach.
    float m_bonus = 0;
};

// More damage for each wired projectile organ.
class ConnectTentacleDamageAdd final : public WiringBonus {
public:
    explicit ConnectTentacleDamageAdd(Actor& owner) : WiringBonus(owner, &Actor::DamageAddScale) {}

    void OnAttach() override
    {
        WiringBonus::OnAttach();
        // Organs wired before the talent arrived are counted here once; the two listeners below
        // then follow each change. With a value of 0.1, three projectile organs give 0.3, and
        // unplugging one leaves 0.2.
        ForEachWiredOrgan([this](const SkillNode& node) { Count(node, 1); });
        Listen(EventHub::I().OnConnectToBrain, [this](Actor*, SkillNode& node) { Count(node, 1); });
        Listen(EventHub::I().OnDisconnectFromBrain, [this](Actor*, SkillNode& node, BrainNode*) { Count(node, -1); });
    }

private:
    void Count(const SkillNode& node, float sign)
    {
        if (node.NodeType == EnumNodeType::Projectile)
            Raise(sign * Property_Value_Divide10000);
    }
};

// More efficiency for each type among the wired organs.
class DiffOrganAddDamageScale final : public WiringBonus {
public:
    explicit DiffOrganAddDamageScale(Actor& owner) : WiringBonus(owner, &Actor::OrganEfficiencyAddScale) {}

    void OnAttach() override
    {
        WiringBonus::OnAttach();
        // Counts afresh each time, because a lost organ alone does not tell whether another of its
        // type is still wired. It accepts any arguments, so it fits both events and the direct
        // call.
        const auto recount = [this](const auto&...) {
            OrderedSet<int32_t> types;
            ForEachWiredOrgan([&](const SkillNode& node) { types.Add(node.Row().NodeType); });
            // Organs of types 1, 1 and 3 make two distinct types, so a value of 0.05 gives 0.1.
            RaiseTo(Property_Value_Divide10000 * static_cast<float>(types.Size()));
        };
        Listen(EventHub::I().OnConnectToBrain, recount);
        Listen(EventHub::I().OnDisconnectFromBrain, recount);
        recount();
    }
};

// What charges one of the player's charge triggers charges them all.
class ShareChargeCondition final : public CharacterSkill {
public:
    using CharacterSkill::CharacterSkill;

    void OnAttach() override
    {
        CharacterSkill::OnAttach();
        Listen(EventHub::I().OnSkillNodeLoseEffect, [this](SkillNode& node) {
            if (node.Is<ChargeTriggerNode>()) {
                RemoveFirst(Owner->ShareChargeConditions, node.Row().event_id);
                ShareEvents.Remove(node.Row().event_id);
            }
        });
    }

    void OnDetach() override
    {
        // Runs before the lists are emptied, since UnSetAttribute reads ShareEvents to know what
        // to take back.
        CharacterSkill::OnDetach();
        Owner->ShareChargeConditions.clear();
        ShareEvents.Clear();
    }

private:
    // The owner's list gets an entry for each charge trigger, while ShareEvents keeps each event
    // once, as the set from which other targets are supplied.
    void AddSkillNodeEffect(SkillNode& node) override
    {
        if (node.Is<ChargeTriggerNode>()) {
            Owner->ShareChargeConditions.push_back(node.Row().event_id);
            ShareEvents.Add(node.Row().event_id);
        }
    }

    void SetAttribute(Actor& target) override
    {
        for (const NodeEvent event : ShareEvents)
            target.ShareChargeConditions.push_back(event);
    }

    // Takes out one entry for each shared event, so entries that the target has from elsewhere
    // remain.
    void UnSetAttribute(Actor& target) override
    {
        for (const NodeEvent event : ShareEvents)
            RemoveFirst(target.ShareChargeConditions, event);
    }

    OrderedSet<NodeEvent> ShareEvents;
};

// More capacity for a brain that carries no organ twice.
class TypeCapacity final : public CharacterSkill {
public:
    using CharacterSkill::CharacterSkill;

    void OnAttach() override
    {
        CharacterSkill::OnAttach();
        Listen(EventHub::I().DlgBrainCapacityChange, &TypeCapacity::ChangeCapacity);
        // The handler must be in place before this, or the recheck would not ask it.
        EventHub::I().NotifyOnCheckBrainCapacity();
    }

    void OnDetach() override
    {
        CharacterSkill::OnDetach();
        // Follows the base's detach; before it, the handler would still answer and the bonus would
        // be counted in.
        EventHub::I().NotifyOnCheckBrainCapacity();
    }

private:
    void ChangeCapacity(BrainNode& brain, int& change)
    {
        OrderedSet<int32_t> seen;
        bool repeats = false;
        // Add reports false for an id already seen, and the flag then stays set. Ids 7, 9, 7 trip
        // it at the third node, and `change` is left as it came in. A brain without organs has no
        // repeats and gets the bonus.
        const auto note = [&](const SkillNode& node) { repeats |= !seen.Add(node.Row().basic_id); };
        SkillNodeEx::ForeachNodeFromParent(brain, note, false);
        if (!repeats)
            change = WholeValue();
    }
};

// A battle starts with a hit point less for every four wired organs that have slots.
class VesselHP final : public CharacterSkill, public IBattleStartLoseHP {
public:
    using CharacterSkill::CharacterSkill;

    void OnAttach() override
    {
        CharacterSkill::OnAttach();
        Listen(EventHub::I().OnBattleStart, [this](MapRoomData& /*room*/) {
            // A loss of zero skips the call altogether.
            if (const int32_t loss = LoseValue())
                ActorManager::I().ActorLoseHP(*Owner, loss, false, nullptr);
        });
    }

    // Counted from the wiring at the moment of the call. As part of IBattleStartLoseHP, it lets
    // the loss be asked for without being dealt.
    int32_t LoseValue() const override
    {
        constexpr int32_t OrgansPerHitPoint = 4;
        int32_t vessels = 0;
        ForEachWiredOrgan([&](const SkillNode& node) { vessels += node.MaxChildNodeCount > 0 ? 1 : 0; });
        // Whole-number division: 3 such organs cost nothing, 7 cost one hit point and 8 cost two.
        return vessels / OrgansPerHitPoint;
    }
};

// The daily curse under which each battle starts with a wound.
class LoseHP final : public BattleEffect, public IBattleStartLoseHP {
public:
    using BattleEffect::BattleEffect;

    void OnAttach() override
    {
        BattleEffect::OnAttach();
        Listen(EventHub::I().OnBattleStart, [this](MapRoomData& /*room*/) {
            // No wound once the battle is over or while the owner is not alive.
            if (!BattleEnd() && Owner->State == ActorState::Alive)
                ActorManager::I().ActorLoseHP(*Owner, LoseValue(), false, nullptr);
        });
    }

    int32_t LoseValue() const override { return WholeValue(); }
};

} // namespace

// The strings are the keys by which kinds are found, so renaming a class must not change them.
void AddReactiveTalentKinds(SkillKinds& kinds)
{
    kinds.Add("PhaseKill", MakeSkill<PhaseKill>);
    kinds.Add("SummonRespawn", MakeSkill<SummonRespawn>);
    kinds.Add("OverTreatToShell", MakeSkill<OverTreatToShell>);
    kinds.Add("ConnectBrainActivateLoseHP", MakeSkill<ConnectBrainActivateLoseHP>);
    kinds.Add("ConnectOrganGetShield", MakeSkill<ConnectOrganGetShield>);
    kinds.Add("ConnectTentacleDamageAdd", MakeSkill<ConnectTentacleDamageAdd>);
    kinds.Add("DiffOrganAddDamageScale", MakeSkill<DiffOrganAddDamageScale>);
    kinds.Add("ShareChargeCondition", MakeSkill<ShareChargeCondition>);
    kinds.Add("TypeCapacity", MakeSkill<TypeCapacity>);
    kinds.Add("VesselHP", MakeSkill<VesselHP>);
    kinds.Add("LoseHP", MakeSkill<LoseHP>);
}

} // namespace Velmora
