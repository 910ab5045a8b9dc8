#pragma once

#include "shell/Prelude.h"
#include "ui/UIContent.h"

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Velmora {

class CsvAchievement;
class Highlightable;

// An achievement's picture, or a lock in its place.
class AchievementIcon final : public UIContent {
public:
    std::function<void(AchievementIcon&)> Action_OnClickIconBtn;
    const CsvAchievement* Csv = nullptr;

    void SetAchievement(const CsvAchievement& row);
    void SetLocked(bool locked);
    // Locked unless the account has finished the achievement.
    void RefreshLocked();
    void UpdateHighlight(bool highlight);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void MakeSureHighlight();
    void OnClickIconBtn();

    Ref<Image> IconImg;
    Ref<SceneObject> LockedObj;
    Ref<SceneObject> SelectedFrame;
    Ref<Button> IconBtn;
    Ref<Button> LockedIconBtn;
    Ref<Velmora::Highlightable> Highlightable;
};

} // namespace Velmora
