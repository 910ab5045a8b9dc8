#pragma once

#include "engine/ui/Selectable.h"
#include "ui/IAlphaAjust.h"
#include "ui/UIFwd.h"

namespace Velmora {

// Something that can take part in a chain of controls. Only those that are a Selectable are led to.
class INavigation {
public:
    virtual ~INavigation() = default;
    virtual Navigation GetNavigation() const = 0;
    virtual void SetNavigation(const Navigation& navigation) = 0;
};

namespace UIUtils {

// Chains two or more controls from top to bottom (Vertical) or from left to right (Horizontal).
void SetButtonLinearNavigation(NavigationMode mode, bool loop, const std::vector<Button*>& btns);
void SetButtonLinearNavigation(NavigationMode mode, bool loop, const std::vector<INavigation*>& btns);
void SetButtonLinearNavigation(Button& btn, NavigationMode mode, Button* pre, Button* after);
void SetButtonLinearNavigation(INavigation& btn, NavigationMode mode, INavigation* pre, INavigation* after);

// The width and height that `content` would like in this widget's style and rectangle.
Vector2 CalculateSizeOfText(const Text& text, const std::string& content);

// The tint of a node's effects.
Color GetAlpha(const IAlphaAjust& obj, const SkillNode* node);

} // namespace UIUtils

} // namespace Velmora
