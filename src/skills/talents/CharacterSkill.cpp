/*
 * Carries a talent's change to the player and to the player's summons. The row must be set before
 * attaching, because without one no attribute is given. Attaching changes the owner at once and
 * each summon as it is created; removing a summon or detaching undoes the change.
 */
#include "skills/talents/CharacterSkill.h"

#include "actors/Actor.h"
#include "data/rows/CharacterRows.h"
#include "nodegraph/BrainNode.h"
#include "shell/EventHub.h"

namespace Velmora {

void CharacterSkill::SetCsvCharacterTalent(const CsvCharacterSkill& row)
{
    CsvCharacterTalent = &row;
    Property_Value = row.value;
    Property_Value_Divide10000 = static_cast<float>(row.value) / 10000;
}

void CharacterSkill::OnAttach()
{
    MapActorSkill::OnAttach();
    EventHub& hub = EventHub::I();
    Listen(hub.OnSkillNodeEffect, [this](SkillNode& node) {
        if (!node.Is<BrainNode>())
            AddSkillNodeEffect(node);
    });
    Listen(hub.AfterCreateActor, [this](Actor& actor) {
        if (IsOwner(&actor))
            Log::Info("error add player ");
        if (SharesWith(actor))
            SetAttribute(actor);
    });
    Listen(hub.OnRemoveActor, [this](Actor& actor, const std::string& /*reason*/) {
        if (SharesWith(actor))
            UnSetAttribute(actor);
    });
    if (CsvCharacterTalent)
        SetAttribute(*Owner);
}

void CharacterSkill::OnDetach()
{
    // The flag is read before the base detaches, so a second detach does not take the owner's
    // change back twice.
    const bool wasAttached = Attach;
    MapActorSkill::OnDetach();
    if (wasAttached && CsvCharacterTalent)
        UnSetAttribute(*Owner);
}

bool CharacterSkill::SharesWith(const Actor& actor) const
{
    return CsvCharacterTalent && !IsOwner(&actor) && IsOwner(actor.Summoner);
}

} // namespace Velmora
