/*
 * Declares the list entry, which reports its own clicks and leaves the choice of the selected
 * entry to its owner.
 */
#pragma once

#include "shell/Prelude.h"
#include "ui/UIContent.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Velmora {

class CsvTerm;

// A term's entry in the glossary's list.
class TermUnit final : public UIContent {
public:
    std::function<void(TermUnit&)> Action_OnClickUnitBtn;
    Ref<Button> UnitBtn;
    // Null until Show has run; readers of the term must come after it.
    const CsvTerm* Term = nullptr;

    void Show(const CsvTerm& row);
    void SetSelected(bool selected);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnClickUnitBtn();

    Ref<Text> TermNameText;
    Ref<SceneObject> SelectedObj;
    Color SelectedColor;
    Color UnselectedColor;
};

} // namespace Velmora
