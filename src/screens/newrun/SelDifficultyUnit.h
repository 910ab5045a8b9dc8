#pragma once

#include "ui/UIContent.h"

namespace Engine {
class Animator;
class Button;
class Image;
} // namespace Engine

namespace Velmora {

class CsvDifficulty;

// A difficulty's tile: its map icon, with signs for the modes that are switched on.
class SelDifficultyUnit final : public UIContent {
public:
    int32_t DID = 0;
    const Velmora::CsvDifficulty* CsvDifficulty = nullptr;
    std::function<void(SelDifficultyUnit&)> Action_OnClickUnitBtn;

    void SetMap(const Velmora::CsvDifficulty& csv);
    void SetUnlocked(bool unlocked);
    void SetEndless(bool on) { EndlessSignObj->SetActive(on); }
    void SetFun(bool on) { FunSignObj->SetActive(on); }
    void SetSelected(bool selected);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnClickUnitBtn();

    // From the template.
    Ref<Animator> Ani;
    Ref<SceneObject> UnlockedObj;
    Ref<SceneObject> LockedObj;
    Ref<Image> IconImg;
    Ref<Button> IconBtn;
    Ref<Button> LockedIconBtn;
    Ref<SceneObject> EndlessSignObj;
    Ref<SceneObject> FunSignObj;

    bool curSelected = false;
};

} // namespace Velmora
