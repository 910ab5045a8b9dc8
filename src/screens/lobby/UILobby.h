#pragma once

#include "screens/common/StickScroll.h"
#include "ui/UIMain.h"

namespace Engine {
class RectTransform;
class ScrollView;
class Text;
} // namespace Engine

namespace Velmora {

class CharacterFeatureUnit;
class GeneralBottomBtns;
class LobbyBtn;
class MoreHint;

// The hub between two levels. Opening it saves the run.
class UILobby final : public UIMain {
public:
    enum class Mode : int32_t { Workshop, Shop, Train, NextLevel };

    void ShowUI();
    void OnClickConfirm();
    void OnClickEscape();
    void OnDirectionMove(InputDirection direction);
    void EnterNextLevel();
    // Whether the player would survive what the talents cost at the start of a battle. If not, a toast says so.
    bool CheckSkillLoseHPState();

    Mode CurMode() const { return curMode; }
    void SetCurMode(Mode mode);

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    LobbyBtn& ButtonOf(Mode mode) const;
    void ShowFeatures();
    void EnterTraining();
    void AskForNextLevel();

    // From the template.
    Ref<LobbyBtn> WorkshopBtn;
    Ref<LobbyBtn> ShopBtn;
    Ref<LobbyBtn> TrainLevelBtn;
    Ref<LobbyBtn> NextLevelBtn;
    Ref<Velmora::GeneralBottomBtns> GeneralBottomBtns;
    Ref<Text> LevelCountText;
    Ref<SceneObject> CharacterFeatureObj;
    Ref<SceneObject> CharacterFeatureTrans;
    Ref<SceneObject> DailyChallengeObj;
    Ref<SceneObject> DailyChallengeBuffTrans;
    Ref<ScrollView> BuffScroll;
    Ref<RectTransform> BuffTrans;
    Ref<SceneObject> FeaturesBacking;
    Ref<Velmora::MoreHint> MoreHint;

    Mode curMode = Mode::Workshop;
    Mode lastMode = Mode::Workshop;
    std::vector<Ref<CharacterFeatureUnit>> characterFeatureUnits;
    std::vector<Ref<CharacterFeatureUnit>> dailyChallengeBuffsUnits;
    StickScroll scrollDown;
};

} // namespace Velmora
