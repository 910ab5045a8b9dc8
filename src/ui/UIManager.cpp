/*
 * Loads screens on first use, keeps them by id, and tracks which one is on top. Show and the
 * hiding methods change the active state or the sibling order and then call UpdateUILayer, which
 * derives the canvas orders, the top screen and the time freeze from the general canvas.
 * SetCanvases has to come first, since loading and layering both need the canvases.
 */
#include "ui/UIManager.h"

#include "data/assets/AssetManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "shell/GameDriver.h"
#include "ui/hud/UICombatStage.h"

namespace Velmora {

void UIManager::SetCanvases(SceneObject& gen, SceneObject& tip)
{
    // The order must match the values of UILayerType, which index this array.
    Canvases = {&gen, &tip};
}

SceneObject* UIManager::GeneralCanvas() const
{
    return Canvases[static_cast<size_t>(UILayerType::General)].Get();
}

SceneObject* UIManager::TipCanvas() const
{
    return Canvases[static_cast<size_t>(UILayerType::Tip)].Get();
}

UIMain* UIManager::Show(const std::string& id, UILayerType layer, SceneObject* parent, Finder find)
{
    UIMain* screen = nullptr;
    // A cached screen stays under the parent of its first load, so `layer` and `parent` have no
    // effect here.
    if (const Ref<UIMain>* cached = UIContainer.Find(id)) {
        screen = cached->Get();
        screen->Owner().SetActive(true);
    } else {
        SceneObject& home = parent ? *parent : *Canvases.at(static_cast<size_t>(layer));
        screen = dynamic_cast<UIMain*>(Load(id, &home, find));
        if (!screen) {
            Log::Error("the screen {} cannot be loaded", id);
            return nullptr;
        }
        UIContainer.Set(id, screen);
        screen->AddUICanvas(Require(home.GetInParents<Canvas>()));
    }
    // The last sibling gets the highest order, so this has to precede UpdateUILayer.
    screen->Owner().SetAsLastSibling();
    UpdateUILayer();
    return screen;
}

UIContent* UIManager::Load(const std::string& id, SceneObject* parent, Finder find)
{
    SceneObject* original = AssetManager::LoadUIPrefabs(id, false, nullptr);
    // The original is checked first, so a prefab without the wanted behaviour is never copied.
    if (!original || !find(*original))
        return nullptr;
    // Copied straight under its parent, so that its creation hooks see their true size and canvas.
    SceneObject& home = Require(parent ? parent : GeneralCanvas());
    const Ref<SceneObject> copy = SceneObject::Instantiate(*original, &home);
    copy->SetActive(true);
    UIContent& content = Require(find(*copy));
    InitContent(content, home);
    return &content;
}

void UIManager::InitContent(UIContent& UI, SceneObject& parent)
{
    SceneObject& object = UI.Owner();
    if (object.Parent() != &parent)
        object.SetParent(&parent, false);
    UIContentExt::Initialize(UI);
    object.SetLocalRotation(0);
    // Directly under a layer canvas, zero offset and size delta make a rect with stretched anchors
    // fill the canvas.
    if (&parent == GeneralCanvas() || &parent == TipCanvas()) {
        RectTransform& rect = RectTransform::Of(object);
        rect.SetAnchoredPosition({});
        rect.SetSizeDelta({});
    }
}

void UIManager::HideUIContent(UIMain& ui)
{
    ui.Owner().SetActive(false);
    UpdateUILayer();
}

void UIManager::HideUIContent(const std::type_info& t)
{
    for (const auto& [id, screen] : UIContainer) {
        // Compares the exact dynamic type, so a derived screen does not match its base. Only the
        // first match is hidden.
        if (UIMain& candidate = *screen; typeid(candidate) == t)
            return HideUIContent(candidate);
    }
}

void UIManager::HideAllUIContent()
{
    for (const Ref<UIMain>& screen : UIContainer.Values())
        HideUIContent(*screen);
    // With no cached screens, this is the only update that runs.
    UpdateUILayer();
}

void UIManager::Discard(const std::string& id)
{
    const Ref<UIMain>* cached = UIContainer.Find(id);
    if (!cached)
        return;
    // Taken before the removal, after which `cached` no longer points to a valid entry.
    SceneObject& object = (*cached)->Owner();
    UIContainer.Remove(id);
    // It lasts until the end of the frame, and must not count as the top screen meanwhile.
    object.SetActive(false);
    object.SetParent(nullptr);
    object.Destroy();
    UpdateUILayer();
}

void UIManager::UpdateUILayer()
{
    m_topUI = nullptr;
    int index = 0;
    for (const Ref<SceneObject>& child : Require(GeneralCanvas()).Children()) {
        UIMain* screen = child->Get<UIMain>();
        if (screen)
            screen->AjustCanvasSortingOrder(index);
        // The last active child wins, and one without a UIMain leaves no top screen. With A and B
        // active and C hidden, the orders are 0, 10 and 20, and B is on top.
        if (child->IsActive())
            m_topUI = screen;
        ++index;
    }
    // Time runs only while the combat stage is on top, so any screen above it, or no screen at
    // all, freezes it.
    GameDriver::I().SetTimeFreeze(!TopUI() || !TopUI()->Is<UICombatStage>());
}

} // namespace Velmora
