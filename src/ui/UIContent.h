#pragma once

#include "ui/UIFwd.h"

namespace Velmora {

// The base of every widget and screen: a behaviour that writes its texts again when the language changes. An override
// of OnCreate or OnDestroy calls this one first.
class UIContent : public Behaviour {
public:
    // Not called while the content is hidden, so an override must also be called when the content is shown. Labels with
    // a key need no override.
    virtual void TranslatableTextContentDisplay() {}

    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnSetLanguage(GameLanguage language);
};

namespace UIContentExt {

// Puts a widget that was given another parent at that parent's origin, at its natural size.
void Initialize(UIContent& content);

} // namespace UIContentExt

} // namespace Velmora
