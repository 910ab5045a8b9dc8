#pragma once

#include "ui/UIMain.h"

namespace Engine {
class ScrollView;
class Text;
} // namespace Engine

namespace Velmora {

class CharacterFeatureUnit;
class CharacterHpShell;
class GeneralBottomBtns;
class SelCharacterUnit;

// The first step of a new run: a grid of all characters beside the details of the selected one.
class UISelectCharacter final : public UIMain {
public:
    static constexpr int HorizentalCount = 7;

    void ShowUI();
    void OnClickConfirm();
    void OnClickClose() { CloseUI(); }
    void OnClickCharacterUnit(SelCharacterUnit& unit);
    void OnDirectionMove(InputDirection direction);

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    void Init();
    void SetCurCharacterUnit(SelCharacterUnit& unit);
    void ShowClearRecord();
    void ShowHealth();
    void ShowTexts();

    // From the template.
    Ref<ScrollView> CharacterScroll;
    Ref<SceneObject> CharacterListTrans;
    Ref<SceneObject> UpMoreObj;
    Ref<SceneObject> DownMoreObj;
    Ref<Velmora::GeneralBottomBtns> GeneralBottomBtns;
    Ref<SceneObject> CharacterHPTrans;
    Ref<Text> CharacterNameText;
    Ref<Text> CharacterMoveSpeedText;
    Ref<Text> CharacterDescText;
    // "? ? ?" in place of the talents of a locked character.
    Ref<Text> CharacterFeatureText;
    Ref<SceneObject> CharacterFeatureTrans;
    Ref<SceneObject> CharacterHPObj;
    Ref<SceneObject> CharacterLockedHPObj;
    Ref<SceneObject> ClearedObj;
    Ref<SceneObject> NotClearedObj;
    Ref<Text> ClearedMaxText;
    Ref<Text> CrownClearedMaxText;

    std::vector<Ref<SelCharacterUnit>> selCharacterUnits;
    Ref<SelCharacterUnit> curCharacterUnit;
    int index = 0;
    std::vector<Ref<CharacterHpShell>> hpShells;
    std::vector<Ref<CharacterFeatureUnit>> featureLines;
};

} // namespace Velmora
