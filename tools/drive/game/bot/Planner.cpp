/*
 * Searches for the best place for each loose organ by trying it out on drafts of the brains, never
 * on the player's own nodes. BestGraft runs one Search per brain, and they share the best graft so
 * far, so a later brain has to beat the earlier ones. Desire adds to that gain what an organ
 * promises for later, and Surplus uses the promise alone to pick what to give up. The balance
 * talent changes both how much a brain may take and when the bag counts as too full.
 */
#include "drive/game/bot/Planner.h"

#include "data/rows/CharacterRows.h"
#include "data/rows/NodeRows.h"
#include "drive/game/bot/Draft.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/SkillNodeEx.h"
#include "progress/Player.h"
#include "skills/talents/CharacterSkill.h"

namespace Drive::Planner {

using namespace Velmora;

namespace {

// The talent under which a brain must hold about as many organs as the bag, and by how many they may differ.
constexpr std::string_view BalanceTalent = "DiffNodeConnecttLimitBrainEffect";
constexpr int BalanceSlack = 3;

bool HasTalent(std::string_view script)
{
    // A talent without a table row is skipped, and the script name must match exactly.
    return std::ranges::any_of(Player::I().CharacterTalentSkills, [&](const Ref<CharacterSkill>& talent) {
        return talent->CsvCharacterTalent && talent->CsvCharacterTalent->func_name == script;
    });
}

int BagSize()
{
    return static_cast<int>(Player::I().SkillNodeInventory.size());
}

// How many more organs the first brain holds than the bag.
int Imbalance()
{
    return SkillNodeEx::ChildNodeCount(*Player::I().Brains.front(), false) - BagSize();
}

bool Takes(const SkillNode& parent, const SkillNode& child)
{
    // BackConnectType is a mask of node types: a parent with mask 6 takes types 2 and 4, but not
    // 1.
    return parent.MaxChildNodeCount > 0 && (parent.BackConnectType & child.Row().NodeType) != 0;
}

// Tries every loose organ in every slot of one brain.
class Search {
public:
    Search(int brain, const std::vector<SkillNode*>& loose, std::optional<Graft>& best)
        : m_brain(brain),
          m_loose(loose),
          m_best(best),
          m_draft(Draft::Of(*Player::I().Brains[brain])),
          m_worth(m_draft.Worth()),
          m_limit(Player::I().GetBrainNodeLimit(*Player::I().Brains[brain]))
    {
        // An organ that leaves the bag for a brain tips the balance by two.
        if (HasTalent(BalanceTalent))
            m_limit = std::min(m_limit, m_draft.Load() + std::max(0, (BalanceSlack - Imbalance()) / 2));
    }

    void Run() { Visit(m_draft); }

private:
    void Visit(Draft& holder)
    {
        // Each slot is tried first and then descended into, so replacements are tried at every
        // depth. An empty slot must have no slots of its own, since Takes reads the holder's node.
        for (int slot = 0; slot < static_cast<int>(holder.slots.size()); ++slot) {
            for (SkillNode* organ : m_loose)
                if (Takes(*holder.node, *organ))
                    Try(holder.slots[slot], {m_brain, holder.node, slot, organ});
            Visit(holder.slots[slot]);
        }
    }

    void Try(Draft& place, const Graft& graft)
    {
        // An organ in the slot gives way only to one that replaces it totally.
        if (place.node &&
            SkillNodeEx::SkillNodeCanReplace(*graft.organ, *place.node) != ReplaceableCheck::TotallyReplaced)
            return;
        const Draft before = place;
        place.node = graft.organ;
        // The children of the old organ move up to the front, and those beyond the new organ's
        // slots are cut off. With children in slots 0 and 2 and room for four, `used` is 2, the
        // first free slot. With room for one, only the first child stays and nothing is tried
        // below.
        std::erase_if(place.slots, [](const Draft& slot) { return !slot.node; });
        const size_t used = place.slots.size();
        place.slots.resize(graft.organ->MaxChildNodeCount);
        Judge(graft, 1);
        if (used < place.slots.size())
            TryBelow(place, place.slots[used], graft, 2);
        // The draft must be whole again before the next try, as m_worth and the later grafts are
        // measured against the untouched brain.
        place = before;
    }

    // A trigger needs an effector to be of use, and a minion a trigger and an effector.
    void TryBelow(const Draft& holder, Draft& slot, const Graft& graft, int organCount)
    {
        for (SkillNode* organ : m_loose) {
            if (organ == graft.organ || !Takes(*holder.node, *organ))
                continue;
            slot = Draft::Of(*organ);
            Judge(graft, organCount);
            // Only a summoning holder goes on to a third organ, and the count of 2 ends the
            // recursion there.
            if (organCount == 2 && holder.node->NodeType == EnumNodeType::Summon && !slot.slots.empty())
                TryBelow(slot, slot.slots.front(), graft, 3);
        }
        slot = {};
    }

    void Judge(Graft graft, int organCount)
    {
        constexpr float LeastGain = 1;
        // Dividing by the root of the count makes companions earn their place: a worth of 20 from
        // two organs counts as 14.1, and from three as 11.5. The graft itself names only the first
        // organ.
        graft.gain = (m_draft.Worth() - m_worth) / std::sqrt(static_cast<float>(organCount));
        // The comparison is strict, so the first of equal grafts stays. Without a best yet, the
        // gain must exceed 1.
        if (graft.gain > (m_best ? m_best->gain : LeastGain) && m_draft.Load() <= m_limit)
            m_best = graft;
    }

    int m_brain;
    const std::vector<SkillNode*>& m_loose;
    std::optional<Graft>& m_best;
    // Has to be declared before m_worth and m_limit, which are worked out from it in the
    // constructor.
    Draft m_draft;
    float m_worth;
    int m_limit;
};

// What an organ promises when there is no place for it yet.
float Promise(const SkillNode& organ)
{
    const std::vector<Ref<SkillNode>>& bag = Player::I().SkillNodeInventory;
    const auto sameLayer = std::ranges::count_if(bag, [&](const Ref<SkillNode>& other) {
        return other != &organ && other->SkillBigNodeType == organ.SkillBigNodeType;
    });
    const bool isStaple = organ.NodeType == EnumNodeType::AttackTrigger || organ.Row().event_id == NodeEvent::Hit ||
                          (organ.Damage > 0 && !organ.Row().buff_id && !organ.Row().beam_id);
    const auto rarity = static_cast<float>(organ.Row().quality);
    // A staple of quality 2 promises 30 * 1.6 = 48, and half of that when the bag holds one other
    // organ of its big type.
    return (isStaple ? 30.0f : 8.0f) * (1 + 0.3f * rarity) / static_cast<float>(1 + sameLayer);
}

} // namespace

std::optional<Graft> BestGraft(SkillNode* offered)
{
    const Player& player = Player::I();
    std::vector<SkillNode*> loose(player.SkillNodeInventory.begin(), player.SkillNodeInventory.end());
    if (offered)
        loose.push_back(offered);
    std::optional<Graft> best;
    for (int brain = 0; brain < static_cast<int>(player.Brains.size()); ++brain)
        Search(brain, loose, best).Run();
    return best;
}

float Desire(SkillNode& organ)
{
    // Where no graft is found, the gain is 0 and the promise alone decides.
    return BestGraft(&organ).value_or(Graft()).gain + Promise(organ);
}

SkillNode* Surplus()
{
    constexpr int Spares = 6;
    // Past this test the bag holds at least one organ, so the smallest element exists.
    if (HasTalent(BalanceTalent) ? Imbalance() >= -BalanceSlack : BagSize() <= Spares)
        return nullptr;
    return *std::ranges::min_element(Player::I().SkillNodeInventory, {},
                                     [](const Ref<SkillNode>& organ) { return Promise(*organ); });
}

bool IsShortOfCapacity()
{
    const Player& player = Player::I();
    return std::ranges::all_of(player.Brains, [&](const Ref<BrainNode>& brain) {
        // A brain is short with less than 2 to spare: under a limit of 10, a capacity of 9 is
        // short and 8 is not. One roomier brain makes the answer false.
        return SkillNodeEx::ChildNodeCapacity(*brain, false) + 2 > player.GetBrainNodeLimit(*brain);
    });
}

bool CanUseAnotherBrain()
{
    return !HasTalent(BalanceTalent) && !HasTalent("OnlyMaxNodeBrainCanEffect") &&
           !HasTalent("DiffOrganCountLimitBrainEffect");
}

} // namespace Drive::Planner
