#pragma once

#include "shell/Prelude.h"

namespace Engine {
class Button;
class SpriteRenderer;
class TextField;
} // namespace Engine

namespace Velmora {

// A developer's board for watching the asset manager count: buttons that load and release one picture of its own, and
// the sprite of the atlas "test" whose number is typed in.
class AssetManageDemo final : public Behaviour {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;

    std::vector<Ref<SpriteRenderer>> SpriteRenderers;
    Ref<TextField> InputField;
    Ref<Button> LoadBtn;
    Ref<Button> UnloadBtn;
    Ref<Button> LoadBtn_Single;
    Ref<Button> UnloadBtn_Single;
    Ref<SpriteRenderer> SpriteRenderer_Single;

private:
    void LoadSingle();
    void UnloadSingle();
    void LoadTyped();
    void UnloadTyped();
    std::optional<int32_t> TypedIndex() const;
};

} // namespace Velmora
