#pragma once

#include "base/Event.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace Engine {

class Text;

// One line of text that the player types while the field is selected. Backspace removes the last character; Enter
// and Escape give up the selection.
class TextField final : public Selectable {
public:
    TextField();
    ~TextField() override;

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;
    // In characters; 0 for no limit.
    int characterLimit = 0;

    const std::string& Content() const { return m_content; }
    void SetText(std::string text);

    void OnDeselect() override;
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    void Show();

    std::string m_content;
    Ref<Text> m_label;
    Ref<SceneObject> m_placeholder;
    Ref<SceneObject> m_caret;
    float m_blinkTime = 0;
};

} // namespace Engine
