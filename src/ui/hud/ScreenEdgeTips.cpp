/*
 * Puts arrows where the line from the hero to a dropped item leaves the screen. The board answers
 * a drop with a free slot or a new arrow, and Init binds that arrow to both views. OnAfterFrame
 * then ends the arrow if a view is gone or reused, or else cuts the line with an inset rectangle
 * in pixels and converts the hit into the container's space. End reports to Freed, which files the
 * slot in m_free; slots are indices into Tips and hold because Tips only grows.
 */
#include "ui/hud/ScreenEdgeTips.h"

#include "actors/view/ActorObj.h"
#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "data/assets/AssetManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "progress/Player.h"
#include "ui/Widgets.h"

namespace Velmora {

void ScreenEdgeTips::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("prefabImg", prefabImg);
    fields.Required("Animator", Animator);
}

void ScreenEdgeTips::Init(ActorObj& hero, ActorObj& item, RectTransform& parentTrans)
{
    fromHero = &hero;
    toItem = &item;
    m_item = item.Actor.Get();
    directContainer = &parentTrans;
    Hide = false;
    // Scale 0 keeps the active arrow unseen until OnAfterFrame has found an edge for it.
    Owner().SetLocalScale(0);
    Owner().SetActive(true);
    Animator->Play(item.Actor->SuppliesEffectNode ? "RootIndicaderIdle" : "OrganIndicaderIdle");
}

void ScreenEdgeTips::End()
{
    Owner().SetActive(false);
    Hide = true;
    if (UIDropItemIndicate* board = m_board.Get())
        board->Freed(*this);
}

void ScreenEdgeTips::CalSceenSize()
{
    constexpr float Gap = 30; // pixels
    orlSceenWidth = Screen::Width();
    orlSceenHight = Screen::Height();
    // The arrow is centred on the lines, so half its width is added to the gap. An image 40 wide
    // gives an inset of 50, and on a 1920 by 1080 screen the rectangle runs from (50, 50) to
    // (1870, 1030).
    const float inset = prefabImg->RectTrans().Width() / 2 + Gap;
    const float right = static_cast<float>(orlSceenWidth) - inset;
    const float top = static_cast<float>(orlSceenHight) - inset;
    screenLines = {Line2D({inset, inset}, {inset, top}), Line2D({inset, top}, {right, top}),
                   Line2D({right, top}, {right, inset}), Line2D({right, inset}, {inset, inset})};
}

bool ScreenEdgeTips::PointIsInScreen(Vector2 point) const
{
    // Two opposite corners, taken from the left and the top line, are enough. The order of
    // screenLines matters here, and CalSceenSize must have filled it, or at() throws.
    const Vector2 low = screenLines.at(0).point1;
    const Vector2 high = screenLines.at(1).point2;
    return low.x < point.x && point.x < high.x && low.y < point.y && point.y < high.y;
}

Vector2 ScreenEdgeTips::WorldToScreenPoint(Vector2 point)
{
    const Camera* camera = Camera::Main();
    return camera ? camera->WorldToScreenPoint(point) : Vector2{};
}

void ScreenEdgeTips::OnAfterFrame()
{
    const ActorObj* hero = fromHero.Get();
    const ActorObj* item = toItem.Get();
    if (!hero || !hero->active || !item || !item->active || item->Actor.Get() != m_item.Get())
        return End();
    // The stored size starts at 0, so this also builds the lines on first use.
    if (Screen::Width() != orlSceenWidth || Screen::Height() != orlSceenHight)
        CalSceenSize();

    const Vector2 from = WorldToScreenPoint(hero->Owner().Position());
    const Vector2 to = WorldToScreenPoint(item->Owner().Position());
    // While the hero is outside the rectangle, the arrow keeps its last place and scale.
    if (!PointIsInScreen(from))
        return;
    // The hero is inside, so a crossing means that the item lies on or beyond an edge. A line
    // through a corner meets two edges, and the first one wins.
    for (const Line2D& edge : screenLines) {
        if (Vector2 crossing; edge.Intersection(from, to, crossing) == Line2D::CROSS) {
            // The canvas moves first, because the conversion below depends on where the container
            // stands.
            Require(prefabImg->FindCanvas()).RootCanvas().FollowCamera();
            const Vector2 world = Require(Camera::Main()).ScreenToWorldPoint(crossing);
            Owner().SetLocalPosition(directContainer->Owner().InverseTransformPoint(world));
            Owner().SetLocalScale(1);
            Owner().SetRight((to - from).Normalized());
            return;
        }
    }
    // No edge was crossed, so the item is within the rectangle and needs no arrow.
    Owner().SetRight({0, 1});
    Owner().SetLocalScale(0);
}

void UIDropItemIndicate::OnCreate()
{
    EventHub& hub = EventHub::I();
    hub.OnShowActorSceenEdge += Handler(this, &UIDropItemIndicate::OnShowActorSceenEdge);
    hub.OnBattleEndLogic += Handler(this, &UIDropItemIndicate::OnBattleEndLogic);
    hub.OnAfterAtorDestory += Handler(this, &UIDropItemIndicate::OnAfterAtorDestory);
}

void UIDropItemIndicate::OnShowActorSceenEdge(ActorObj& view)
{
    const MapScene* scene = MapSceneManager::CurMapScene.Get();
    if (!scene)
        return;
    ActorObj* hero = Player::GetPlayer() ? scene->GetActorObj(Player::I()) : nullptr;
    if (!hero)
        return Log::Info("null playerobj when OnShowActorSceenEdge {0}", view.Actor->TID);

    size_t slot = Tips.size();
    if (!m_free.empty()) {
        slot = *m_free.begin();
        m_free.erase(m_free.begin());
    } else {
        ScreenEdgeTips& tip =
            Require(Require(AssetManager::GetScreenTipsPrefabs(true, &Owner())).Get<ScreenEdgeTips>());
        // Set once, when the arrow is made: the slot is the index that emplace_back is about to
        // fill.
        tip.m_board = this;
        tip.m_slot = slot;
        Tips.emplace_back(&tip);
    }
    Tips[slot]->Init(*hero, view, RectTransform::Of(Owner()));
}

void UIDropItemIndicate::Freed(const ScreenEdgeTips& tip)
{
    // Checking the entry itself keeps an index out of m_free if it is past the end or belongs to
    // another arrow.
    if (tip.m_slot < Tips.size() && Tips[tip.m_slot].Get() == &tip)
        m_free.insert(tip.m_slot);
}

void UIDropItemIndicate::OnBattleEndLogic()
{
    // This also ends arrows that are already hidden, which is harmless since m_free is a set and
    // holds a slot once.
    for (const Ref<ScreenEdgeTips>& tip : Tips)
        tip->End();
}

void UIDropItemIndicate::OnAfterAtorDestory(ActorObj& view)
{
    // A free arrow still remembers its last item, so without the Hide test it could match first
    // and end the search before the arrow in use.
    for (const Ref<ScreenEdgeTips>& tip : Tips)
        if (!tip->Hide && tip->toItem.Get() == &view)
            return tip->End();
}

} // namespace Velmora
