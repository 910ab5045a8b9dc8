/*
 * Subscribes content to the language event from creation to destruction, and resets the transform
 * of widgets given a new parent.
 */
#include "ui/UIContent.h"

#include "shell/EventHub.h"

namespace Velmora {

void UIContent::OnCreate()
{
    EventHub::I().OnSetLanguage += Handler(this, &UIContent::OnSetLanguage);
}

void UIContent::OnDestroy()
{
    // Must name the same object and method as OnCreate to match its subscription.
    EventHub::I().OnSetLanguage -= Handler(this, &UIContent::OnSetLanguage);
}

void UIContent::OnSetLanguage(GameLanguage /*language*/)
{
    if (Owner().IsActiveInHierarchy())
        TranslatableTextContentDisplay();
}

void UIContentExt::Initialize(UIContent& content)
{
    content.Owner().SetLocalPosition({});
    content.Owner().SetLocalScale(1);
}

} // namespace Velmora
