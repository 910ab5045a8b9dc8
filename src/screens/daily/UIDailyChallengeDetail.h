/*
 * Declares the popup that explains a daily run's character and difficulty, filled anew by each
 * ShowUI call.
 */
#pragma once

#include "shell/Prelude.h"
#include "ui/UIMain.h"

namespace Engine {
class Text;
}

namespace Velmora {

class CharacterHpShell;
class CsvActor;
class CsvCharacter;
class GeneralBottomBtns;
class SelCharacterUnit;

// A popup with all about the day's character, and the rules of a daily run.
class UIDailyChallengeDetail final : public UIMain {
public:
    // Takes the id of a character row, not of an actor; the actor is found through that row.
    void ShowUI(int32_t cid);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    // Draws hp and shell as one row of units.
    void ShowHpShells(const CsvActor& actor);
    void ShowCharecterTextContent(const CsvCharacter& character, const CsvActor& actor);
    void OnClickReturn() { CloseUI(); }

    // Qualified because the member's name hides the class of the same name here.
    Ref<Velmora::SelCharacterUnit> SelCharacterUnit;
    Ref<SceneObject> CharacterHPTrans;
    Ref<Text> CharacterNameText;
    Ref<Text> CharacterMoveSpeedText;
    Ref<Text> CharacterDescText;
    Ref<Text> CharacterFeatureText;
    Ref<Text> DifficultyFeatureText;
    Ref<Velmora::GeneralBottomBtns> GeneralBottomBtns;

    // Kept as a member so that ShowUnits gets the same list on each call.
    std::vector<Ref<CharacterHpShell>> hpShells;
};

} // namespace Velmora
