#pragma once

#include "workshop/map/SkillMapScreen.h"

namespace Engine {
class RawImage;
}

namespace Velmora {

class BrainNode;
class BrainPageIcon;

// A map screen that shows the player's brains one at a time, with a tab for each.
class BrainMapScreen : public SkillMapScreen {
public:
    // The brain shown, and its index among the player's.
    Ref<Velmora::BrainNode> BrainNode;
    int32_t SkillIndex = 0;
    Velmora::InputMode CurInputMode = Velmora::InputMode::Mobile;

    Velmora::BrainNodeUnit* BrainNodeUnit() const override { return BrainUnit.Get(); }

    // Takes the brain of SkillIndex and shows the tabs. A reset keeps within the limits of the map drawn before.
    virtual void ShowBrain(bool resetMapPos);
    // Draws that brain's map. The offset is not clamped until it next changes.
    virtual void ShowSkillWorkshop();
    virtual void OnClickBrainIcon(int32_t index);

    // The organ nearest the middle of the window, the first on a tie; none on a map without organs.
    SkillNodeIcon* FindCenterNode();
    // Squared.
    double DistanceFromViewCenter(const SceneObject& widget) const;

    void Bind(Fields& fields) override;
    void OnCreate() override;

protected:
    BrainMapScreen() : SkillMapScreen(DrawMapMode::MainMap) {}

    // Bind the callbacks of a widget that has just been drawn.
    virtual void SetSkillNodeUnitEvent(SkillNodeIcon& icon) = 0;
    virtual void SetSkillNodeSlotEvent(SkillNodeSlotUnit&) {}

    // Shows the next (1) or the previous (-1) brain, going round.
    void StepBrain(int32_t step);
    // Chooses where the map starts, at the screen's first opening only: it brings the starting organs into view. Once
    // the map has been placed, each opening shows it where it was left.
    void ChooseFirstMapOffset();
    void OnMapMoved() override { UpdateBgAndFrameUVAccordingToMap(); }

    // Show on the map where an organ could go. `allowReplace` is for one that is connected already.
    void ShowMapSkillNodeReplaceableByNode(const SkillNode& node);
    void ShowAvailableSlots(const SkillNode& node, bool allowReplace);
    void SetMapSkillNodeDefault();
    void SetSkillNodeSlotDefault();

    // The first of the widgets nearest the middle of the window.
    template <class T>
    T* NearestToViewCenter(const std::vector<Ref<T>>& widgets) const
    {
        const auto nearest = std::min_element(widgets.begin(), widgets.end(), [this](const auto& a, const auto& b) {
            return DistanceFromViewCenter(a->Owner()) < DistanceFromViewCenter(b->Owner());
        });
        return nearest == widgets.end() ? nullptr : nearest->Get();
    }

    Ref<Velmora::BrainNodeUnit> BrainUnit;
    std::vector<Ref<BrainPageIcon>> BrainPageIcons;

private:
    void HighlightBrainTab();
    // Pans no further than it takes to show the starting organs, and then the brain if there is room. They hang from
    // the topmost slots, far from the map's origin. A map without any stays where it is.
    void RevealStartingChain();
    // These two are in the window's space. The clearing is the part of the window that shows the map.
    Rect BoundsInWindow(SceneObject& widget) const;
    Rect Clearing() const;
    void UpdateBgAndFrameUVAccordingToMap();

    Ref<SceneObject> BrainTrans;
    Ref<RawImage> AreaTopImg;
    Ref<RawImage> AreaBotImg;
    Ref<RawImage> AreaBgImg;
    Vector2 areaBgSize; // one repeat of the background
    // From the map offset to the strips above and below the tree.
    float TopFrameOffset = 0;
    float BottomFrameOffset = 0;
};

} // namespace Velmora
