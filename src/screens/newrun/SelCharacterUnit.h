#pragma once

#include "screens/newrun/CarouselUnit.h"

namespace Engine {
class Animator;
class Button;
class Image;
class Sprite;
} // namespace Engine

namespace Velmora {

class CsvActor;
class CsvCharacter;

// A character's tile: its living portrait, or its silhouette while it is locked. The portrait moves only while the
// tile's animator is in the state "Idle".
class SelCharacterUnit final : public CarouselUnit {
public:
    static constexpr float ani_duration = 0.3f;

    int32_t CID = 0;
    const Velmora::CsvCharacter* CsvCharacter = nullptr;
    const Velmora::CsvActor* CsvActor = nullptr;
    std::function<void(SelCharacterUnit&)> Action_OnClickUnitBtn;

    // With `unlockOverride` even a locked character is shown as it is.
    void SetCharacter(const Velmora::CsvCharacter& csv, bool unlockOverride);
    void SetUnlocked(bool unlocked);
    void SetSelected(bool selected);
    void PlayIdle();

    float duration() const override { return ani_duration; }
    void SetAniParams(float width, float gap);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    float EdgeDistance() const override { return viewWidth * 0.5f + headGap; }
    void OnCrossing(bool crossing) override;
    void OnClickUnitBtn();
    void BuildPortrait();
    void RestartPortrait(bool moving);

    // From the template.
    Ref<Animator> Ani;
    Ref<SceneObject> UnlockedObj;
    Ref<SceneObject> LockedObj;
    Ref<SceneObject> UnLockActorImg;
    Ref<Image> LockImg;
    Ref<Button> UnitBtn;

    Ref<Sprite> ActorShowSprite;
    Ref<SceneObject> OrganObj;
    std::vector<Ref<Animator>> OrganAnimators;
    float headGap = 0;
    bool curSelected = false;
};

} // namespace Velmora
