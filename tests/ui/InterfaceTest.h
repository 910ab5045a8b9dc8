#pragma once

#include "engine/backend/OffscreenDisplay.h"
#include "progress/Player.h"
#include "support/TempFolder.h"
#include "ui/Widgets.h"

#include <gmock/gmock.h>

namespace Velmora {

// The start scene and all managers on a 960 x 540 screen, with a bare player, but without the logo and the login.
class InterfaceTest : public testing::Test {
protected:
    static constexpr float Frame = 0.02f;

    InterfaceTest();
    ~InterfaceTest() override;

    static void Play(float seconds = Frame);
    // A touch at a share of the node's width from its left edge.
    static void Tap(SceneObject& node, float across = 0.5f);
    static SceneObject& Node(Behaviour& root, std::string_view name) { return Require(root.Owner().FindDeep(name)); }
    // The shown texts on and below a node, joined by "|".
    static std::string Reading(SceneObject& node);

    template <class Screen>
    static Screen& Open(const std::string& id)
    {
        return Require(UIManager::I().ShowUIContent<Screen>(id));
    }

    // A widget from a template's text, in front of all screens.
    template <class T>
    T& Place(const std::string& yaml)
    {
        return Require(PlaceNode(yaml).Get<T>());
    }
    SceneObject& PlaceNode(const std::string& yaml);

private:
    // Both outlast the game, which ends before them.
    Testing::TempFolder m_folder;
    OffscreenDisplay m_display{{960, 540}};

protected:
    Ref<Player> player;

private:
    std::vector<Ref<SceneObject>> m_placed;
};

} // namespace Velmora
