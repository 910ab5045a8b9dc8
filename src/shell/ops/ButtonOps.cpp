/*
 * Registers a button's click with OpManager, under DefaultOpName if no name is given, and on
 * request adds a sound to the same click event, passing the tag of the button's owner.
 */
#include "engine/ui/Button.h"
#include "shell/OpManagerExt.h"
#include "ui/audio/SoundManager.h"

namespace Velmora::OpManagerExt {

void AddClickOp(Button& btn, Operation<> op, bool soundEffect)
{
    AddClickOp(btn, DefaultOpName, std::move(op), soundEffect);
}

void AddClickOp(Button& btn, const std::string& opname, Operation<> op, bool soundEffect)
{
    OpManager::I().AddClickOp(btn.OnClick(), opname, std::move(op));
    if (soundEffect)
        SoundManager::I().AddBtnClickSoundEffect(btn.OnClick(), btn.Owner().tag);
}

} // namespace Velmora::OpManagerExt
