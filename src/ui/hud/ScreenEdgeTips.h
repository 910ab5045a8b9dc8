#pragma once

#include "ui/UIContent.h"
#include "ui/hud/Line2D.h"

#include <set>

namespace Velmora {

class UIDropItemIndicate;

// An arrow on the inner edge of the screen that points from the hero to an item, while the item is out of view.
class ScreenEdgeTips final : public UIContent {
public:
    // Free for reuse.
    bool Hide = false;
    Weak<ActorObj> toItem;

    void Init(ActorObj& hero, ActorObj& item, RectTransform& parentTrans);
    void End();

    void CalSceenSize();
    // Screen points are in pixels.
    bool PointIsInScreen(Vector2 point) const;
    static Vector2 WorldToScreenPoint(Vector2 point);

    void Bind(Fields& fields) override;
    void OnAfterFrame() override;

    Weak<UIDropItemIndicate> m_board; // told when the arrow is free again
    size_t m_slot = 0;                // in the board's list

private:
    Weak<RectTransform> directContainer;
    Ref<Image> prefabImg;
    Weak<ActorObj> fromHero;
    Weak<Actor> m_item; // tells when the pooled view has been taken for another actor
    Ref<Engine::Animator> Animator;
    std::vector<Line2D> screenLines; // left, top, right, bottom
    int orlSceenWidth = 0;
    int orlSceenHight = 0;
};

// Gives every dropped organ and supply an arrow.
class UIDropItemIndicate final : public Behaviour {
public:
    void OnCreate() override;
    void Freed(const ScreenEdgeTips& tip);

private:
    void OnShowActorSceenEdge(ActorObj& view);
    void OnBattleEndLogic();
    void OnAfterAtorDestory(ActorObj& view);

    std::vector<Ref<ScreenEdgeTips>> Tips;
    // The hidden arrows by their place in Tips, so that a drop reuses the first without a walk over thousands.
    std::set<size_t> m_free;
};

} // namespace Velmora
