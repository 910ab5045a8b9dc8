/*
 * Sets up the interface with its managers for a test, drives it frame by frame, and takes it down
 * again. The constructor starts the game before it makes the player, since the player needs the
 * managers. Play moves time on, and Tap and PlaceNode use it so that input and new widgets are
 * taken in by a frame.
 */
#include "InterfaceTest.h"

#include "app/Boot.h"
#include "engine/Loop.h"
#include "engine/app/Application.h"
#include "engine/backend/OffscreenDisplay.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Localization.h"
#include "shell/GameCore.h"
#include "shell/GameDriver.h"
#include "support/TempFolder.h"

namespace Velmora {

namespace {

void Start(const Testing::TempFolder& folder)
{
    Application::I().SetDataFolder(folder.Path());
    OpenContent();
    Localization::I().SetTextSource(Localize);
    // The start scene is built without its GameDriver node. The two canvases must be found in it
    // before the UIManager can start.
    const Ref<SceneObject> scene = Template::Parse("extends: Start\nchildren: {GameDriver: !remove }")->Instantiate();
    UIManager::I().Init(Require(scene->FindDeep("GeneralCanvasTrans")), Require(scene->FindDeep("TipCanvasTrans")));
    GameCore::I().Init();
}

} // namespace

InterfaceTest::InterfaceTest()
{
    Start(m_folder);
    player = Make<Player>();
    Player::SetPlayer(player.Get());
    Play();
}

InterfaceTest::~InterfaceTest()
{
    // Widgets go first, while the managers that they may use still run. The player and the last
    // references are dropped before Shutdown, and the folder and display, being members, go after
    // it.
    for (const Ref<SceneObject>& node : m_placed)
        node->DestroyNow();
    UIManager::I().HideAllUIContent();
    EventHub::I().StopAllSE();
    player.Reset();
    m_placed.clear();
    Shutdown();
}

void InterfaceTest::Play(float seconds)
{
    // Rounded, so that a quotient just below a whole number does not lose a frame: 0.4 / 0.02 is
    // 20 frames.
    for (int frames = RoundToInt(seconds / Frame); frames > 0; --frames)
        Loop::RunFrame(Frame);
}

void InterfaceTest::Tap(SceneObject& node, float across)
{
    Play(0.3f);
    const auto corners = RectTransform::Of(node).WorldCorners();
    // Corners 0 and 2 are opposite ones. On a node from x = 100 to x = 300, a share of 0.25
    // touches x = 150, at half the height.
    const Vector2 point =
        Require(Camera::Main())
            .WorldToScreenPoint({Lerp(corners[0].x, corners[2].x, across), (corners[0].y + corners[2].y) / 2});
    Input::I().FeedTouchDown(1, point);
    // A frame must pass between down and up, or the touch would begin and end within the same one.
    Play();
    Input::I().FeedTouchUp(1, point);
    Play();
}

std::string InterfaceTest::Reading(SceneObject& node)
{
    std::string all;
    for (const Ref<Text>& text : node.GetAllInChildren<Text>())
        if (!text->Content().empty())
            all += (all.empty() ? "" : "|") + text->Content();
    return all;
}

SceneObject& InterfaceTest::PlaceNode(const std::string& yaml)
{
    SceneObject& node = *m_placed.emplace_back(Template::Parse(yaml)->Instantiate(UIManager::I().TipCanvas()));
    Play();
    return node;
}

} // namespace Velmora
