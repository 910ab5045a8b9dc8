#pragma once

#include "engine/ui/Button.h"
#include "shell/Prelude.h"
#include "shell/input/HotkeyDefine.h"
#include "ui/UIUtils.h"

namespace Velmora {

class UIMain;

// For a vertical list of entries that each have a `UnitBtn`.
namespace EntryList {

// Canvas units that stay visible around the selected entry.
inline constexpr float ScrollSpacing = 5;

// Up and down, pressed or held, by key or by stick.
void BindKeys(UIMain& screen, const std::function<void(InputDirection)>& move);

// Makes each entry's button the neighbour of the next, without wrapping.
template <class Entry>
void Chain(const std::vector<Ref<Entry>>& entries)
{
    std::vector<Button*> buttons;
    for (const Ref<Entry>& entry : entries)
        buttons.push_back(entry->UnitBtn);
    UIUtils::SetButtonLinearNavigation(NavigationMode::Vertical, false, buttons);
}

// The entry above or below. None at the ends, sideways, and without a current entry.
template <class Entry>
Entry* Neighbour(const Ref<Entry>& current, InputDirection direction)
{
    if (!current || (direction != InputDirection::Up && direction != InputDirection::Down))
        return nullptr;
    const Navigation& links = current->UnitBtn->navigation;
    const Selectable* target = direction == InputDirection::Up ? links.selectOnUp : links.selectOnDown;
    return target ? target->Owner().GetInParents<Entry>() : nullptr;
}

} // namespace EntryList

} // namespace Velmora
