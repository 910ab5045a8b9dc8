/*
 * Edits a line of text while the control is selected. OnFrame builds the new text from the old one
 * and the frame's input and passes it to SetText, which applies the limit and reports changes;
 * Show then brings the label, placeholder and caret in line with the content.
 */
#include "engine/ui/TextField.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/pointer/EventSystem.h"

#include <cmath>

namespace Engine {
namespace {

constexpr float BlinkSeconds = 1;

bool StartsCharacter(char byte)
{
    // In UTF-8 the later bytes of a character have 10 as their top bits.
    return (byte & 0xc0) != 0x80;
}

void RemoveLastCharacter(std::string& text)
{
    // Drops bytes up to and including a starting one: for é, first 0xa9 and then 0xc3.
    for (bool removed = false; !removed && !text.empty(); text.pop_back())
        removed = StartsCharacter(text.back());
}

void LimitCharacters(std::string& text, int limit)
{
    for (size_t i = 0; i < text.size(); ++i) {
        // Cuts at the start of the first character beyond the limit, so the last one kept retains
        // all its bytes.
        if (StartsCharacter(text[i]) && limit-- == 0)
            text.resize(i);
    }
}

} // namespace

TextField::TextField()
{
    give = 0;
}

TextField::~TextField() = default;

void TextField::SetText(std::string text)
{
    if (characterLimit > 0)
        LimitCharacters(text, characterLimit);
    // Compared after the limit, so typing into a full field is no change. OnFrame relies on this,
    // as it calls here even without input.
    if (text == m_content)
        return;
    m_content = text;
    // Restarts the blink with the caret showing.
    m_blinkTime = 0;
    Show();
    OnValueChanged(text);
}

void TextField::OnDeselect()
{
    Show();
    OnEndEdit(std::string(m_content));
}

void TextField::OnCreate()
{
    // Typed tags should appear as written.
    m_label->style.rich = false;
    Show();
}

void TextField::OnFrame()
{
    Selectable::OnFrame();
    if (!IsSelected())
        return;

    const Input& input = Input::I();
    std::string text = m_content + input.TypedText();
    // Runs after the typed text is added, so it can take back a character of the same frame.
    if (input.State(Key::Backspace).wasPressedThisFrame)
        RemoveLastCharacter(text);
    SetText(std::move(text));

    m_blinkTime = std::fmod(m_blinkTime + Time::Delta(), BlinkSeconds);
    Show();
    // Both keys leave the text as it stands; Escape does not restore the earlier one.
    if (input.State(Key::Enter).wasPressedThisFrame || input.State(Key::Escape).wasPressedThisFrame)
        EventSystem::I().SetSelected(nullptr);
}

void TextField::Show()
{
    m_label->SetText(m_content);
    if (m_placeholder)
        m_placeholder->SetActive(m_content.empty());
    if (m_caret) {
        // Measured after the label has its new text, so the caret sits behind the last character.
        const Rect line = m_label->LastLineRect();
        m_caret->SetPosition(m_label->Owner().TransformPoint({line.XMax(), line.Center().y}));
        m_caret->SetActive(IsSelected() && m_blinkTime < BlinkSeconds / 2);
    }
}

void TextField::Bind(Fields& fields)
{
    Selectable::Bind(fields);
    fields.Required("Label", m_label);
    fields.Optional("Placeholder", m_placeholder);
    fields.Optional("Caret", m_caret);
    fields.Optional("text", m_content);
    fields.Optional("characterLimit", characterLimit);
}

} // namespace Engine
