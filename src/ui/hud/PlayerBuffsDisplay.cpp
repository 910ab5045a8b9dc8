/*
 * Clears the strip of buff icons, and takes out a single icon when its buff leaves the player. An
 * icon is both a scene object and an entry in BuffIcons, so both paths drop the two together.
 */
#include "ui/hud/PlayerBuffsDisplay.h"

#include "progress/Player.h"
#include "skills/buffs/ActorBuff.h"
#include "ui/Widgets.h"

namespace Velmora {

void BuffIcon::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("IconImg", IconImg);
    fields.Required("LayerText", LayerText);
}

void PlayerBuffsDisplay::Bind(Fields& fields)
{
    fields.Required("BuffListTrans", BuffListTrans);
}

void PlayerBuffsDisplay::OnCreate()
{
    EventHub::I().OnRemoveActorBuff += Handler(this, &PlayerBuffsDisplay::OnRemoveActorBuff);
}

void PlayerBuffsDisplay::ShowData()
{
    UIExt::DestroyAllChildren(*BuffListTrans);
    BuffIcons.clear();
}

void PlayerBuffsDisplay::OnRemoveActorBuff(ActorBuff& buff)
{
    if (buff.Owner.Get() != Player::GetPlayer())
        return;
    const auto icon =
        std::ranges::find_if(BuffIcons, [&](const Ref<BuffIcon>& each) { return each->Buff.Get() == &buff; });
    if (icon != BuffIcons.end()) {
        (*icon)->Owner().Destroy();
        // This comes after Destroy, since erasing invalidates the iterator that leads to the icon.
        BuffIcons.erase(icon);
    }
}

} // namespace Velmora
