/*
 * Links controls into a line or a ring for directional navigation, and answers small questions of
 * text size and tint. The list overloads go through Chain, which works out the neighbours of each
 * control and calls the matching single-control overload. That one stores the links built by
 * Between.
 */
#include "ui/UIUtils.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progress/saves/GameData.h"

namespace Velmora {

namespace {

// The result is Explicit whatever the argument, which only chooses the pair of directions to fill.
// A mode other than Vertical or Horizontal fills neither pair.
Navigation Between(NavigationMode mode, Selectable* pre, Selectable* after)
{
    Navigation navigation;
    navigation.mode = NavigationMode::Explicit;
    if (mode == NavigationMode::Vertical) {
        navigation.selectOnUp = pre;
        navigation.selectOnDown = after;
    } else if (mode == NavigationMode::Horizontal) {
        navigation.selectOnLeft = pre;
        navigation.selectOnRight = after;
    }
    return navigation;
}

template <class Control>
void Chain(NavigationMode mode, bool loop, const std::vector<Control*>& controls)
{
    const size_t count = controls.size();
    // The navigation of a lone control stays as it was. Without this test, a loop would make it
    // its own neighbour.
    if (count < 2)
        return;
    for (size_t i = 0; i < count; ++i) {
        // Adding count before subtracting keeps the unsigned index from wrapping below zero. With
        // three controls in a loop, index 0 gets 2 and 1 as neighbours, and index 2 gets 1 and 0.
        // Without a loop, the two ends get null on their outer side.
        Control* pre = loop || i > 0 ? controls[(i + count - 1) % count] : nullptr;
        Control* after = loop || i + 1 < count ? controls[(i + 1) % count] : nullptr;
        UIUtils::SetButtonLinearNavigation(Require(controls[i]), mode, pre, after);
    }
}

} // namespace

void UIUtils::SetButtonLinearNavigation(NavigationMode mode, bool loop, const std::vector<Button*>& btns)
{
    Chain(mode, loop, btns);
}

void UIUtils::SetButtonLinearNavigation(NavigationMode mode, bool loop, const std::vector<INavigation*>& btns)
{
    Chain(mode, loop, btns);
}

void UIUtils::SetButtonLinearNavigation(Button& btn, NavigationMode mode, Button* pre, Button* after)
{
    btn.navigation = Between(mode, pre, after);
}

void UIUtils::SetButtonLinearNavigation(INavigation& btn, NavigationMode mode, INavigation* pre, INavigation* after)
{
    // A neighbour that is null or no Selectable becomes null here, which leaves that direction
    // without a target.
    btn.SetNavigation(Between(mode, dynamic_cast<Selectable*>(pre), dynamic_cast<Selectable*>(after)));
}

Vector2 UIUtils::CalculateSizeOfText(const Text& text, const std::string& content)
{
    return text.PreferredSizeOf(content);
}

Color UIUtils::GetAlpha(const IAlphaAjust& /*obj*/, const SkillNode* node)
{
    return GameData::I().GetAlpha(node);
}

} // namespace Velmora
