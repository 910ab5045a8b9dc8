#pragma once

#include "framework/core/SingletonObj.h"
#include "ui/UIMain.h"

#include <typeinfo>

namespace Velmora {

enum class UILayerType : int32_t { General, Tip };

// The registry of screens. A screen is opened by the id of its template, loaded once and afterwards only hidden and
// shown again. Every change renumbers the general layer and freezes game time unless the combat HUD is on top.
//
//     Require(UIManager::I().ShowUIContent<UILobby>("UILobby")).ShowUI();
class UIManager final : public SingletonObj<UIManager> {
public:
    // Takes the two layers' canvases, and starts opening screens on the battle and reward events.
    void Init(SceneObject& gen, SceneObject& tip);
    // The first half of Init.
    void SetCanvases(SceneObject& gen, SceneObject& tip);

    SceneObject* GeneralCanvas() const;
    SceneObject* TipCanvas() const;
    // The top screen of the general layer, or none.
    UIMain* TopUI() const { return m_topUI.Get(); }

    // Brings a screen to the top of its layer. None when it is no T, or cannot be loaded, which is logged. A screen
    // stays under the parent that it was first shown under.
    template <class T>
    T* ShowUIContent(const std::string& id, UILayerType uiLayerType = UILayerType::General,
                     SceneObject* parent = nullptr)
    {
        return dynamic_cast<T*>(Show(id, uiLayerType, parent, &Find<T>));
    }

    // A new, active copy of a screen or widget, which the registry does not keep. None when the template is missing or
    // has no T. Without a parent it goes on the general canvas.
    template <class T>
    T* LoadUIContent(const std::string& id, SceneObject* parent)
    {
        return static_cast<T*>(Load(id, parent, &Find<T>));
    }

    // The first screen that is a T, shown or not. It never loads one.
    template <class T>
    T* GetUIContent() const
    {
        for (const auto& [id, screen] : UIContainer)
            if (T* found = dynamic_cast<T*>(screen.Get()))
                return found;
        return nullptr;
    }

    void HideUIContent(UIMain& ui);
    // Matches the exact class, whereas the next form also matches subclasses.
    void HideUIContent(const std::type_info& t);
    template <class T>
    void HideUIContent()
    {
        if (T* screen = GetUIContent<T>())
            HideUIContent(*screen);
    }
    void HideAllUIContent();

    template <class T = UIMain>
    void DestoryUIContent(const std::string& n)
    {
        Discard(n);
    }

    void InitContent(UIContent& UI, SceneObject& parent);
    void UpdateUILayer();

private:
    using Finder = UIContent* (*)(SceneObject&);

    template <class T>
    static UIContent* Find(SceneObject& object)
    {
        return object.Get<T>();
    }

    UIMain* Show(const std::string& id, UILayerType layer, SceneObject* parent, Finder find);
    UIContent* Load(const std::string& id, SceneObject* parent, Finder find);
    void Discard(const std::string& id);

    std::array<Ref<SceneObject>, 2> Canvases; // by UILayerType
    OrderedMap<std::string, Ref<UIMain>> UIContainer;
    Weak<UIMain> m_topUI;
};

} // namespace Velmora
