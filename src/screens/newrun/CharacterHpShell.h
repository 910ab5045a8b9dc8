#pragma once

#include "ui/UIContent.h"

namespace Velmora {

// One heart or shell of a character's starting health.
class CharacterHpShell final : public UIContent {
public:
    void ShowHp() { Show(true); }
    void ShowShell() { Show(false); }

    void Bind(Fields& fields) override;

private:
    void Show(bool hp);

    // From the template.
    Ref<SceneObject> HpObj;
    Ref<SceneObject> ShellObj;
};

} // namespace Velmora
