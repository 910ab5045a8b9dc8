/*
 * Runs the graph editor's screen: binding its parts, opening and closing it, and keeping the
 * panel, warnings and animations up to date. Both ShowUI forms go through Open, which draws the
 * first brain and the inventory and then picks a starting selection by input mode. Game events
 * reach the screen from OnCreate until OnDestroy, even while it is closed, so handlers that touch
 * only what is on view check that it is active. Closing records the player and then tells the
 * listeners.
 */
#include "workshop/editor/UISkillWorkshop.h"

#include "actors/animation/AnimatorStateBehaviour.h"
#include "nodegraph/BrainNode.h"
#include "progress/Player.h"
#include "progress/saves/GameSaveManager.h"
#include "screens/tutorial/UITutorial.h"
#include "ui/Widgets.h"
#include "ui/info/SkillNodeInfoUnit.h"
#include "workshop/hints/WorkshopOpTipPanel.h"
#include "workshop/widgets/BrainNodeUnit.h"
#include "workshop/widgets/DisconnectArea.h"
#include "workshop/widgets/MapComponentSelectFrame.h"
#include "workshop/widgets/PointerFloatingNodeUnit.h"

namespace Velmora {
namespace {

constexpr int32_t WorkshopTutorial = 4;

// The place is shared by the whole program, because GetPoolTrans is called without a screen. The
// holder is never deleted, so it outlasts other statics at exit, and the weak reference doesn't
// keep the scene object alive.
Weak<SceneObject>& ParkingPlace()
{
    static auto* place = new Weak<SceneObject>;
    return *place;
}

// Gives the text key for the reason a brain has no effect. ShowBrain leaves out NormalEffect
// before it asks, as that reason has no key here.
const char* WarningKey(BrainUnEffectReason reason)
{
    switch (reason) {
    case BrainUnEffectReason::DiffNodeConnecttLimitBrainEffect: return "已连接大于未连接提示";
    case BrainUnEffectReason::DiffOrganCountLimitBrainEffect: return "已连接种类限制提示";
    case BrainUnEffectReason::OnlyMaxNodeBrainCanEffect: return "节点最多的大脑才生效提示";
    case BrainUnEffectReason::HeartCountLimitBrainEffect: return "多心脏脑瘫";
    case BrainUnEffectReason::BrainNodeCapacityLimit: return "节点超上限脑瘫";
    default: return "";
    }
}

} // namespace

SceneObject* UISkillWorkshop::GetPoolTrans()
{
    return ParkingPlace().Get();
}

void UISkillWorkshop::Bind(Fields& fields)
{
    BrainMapScreen::Bind(fields);
    fields.Required("PoolTrans", PoolTrans);
    fields.Required("IconScroll", IconScroll);
    fields.Required("ComponentScroll", ComponentScroll);
    fields.Required("DisconnetcAreaSet", DisconnetcAreaSet);
    fields.Required("DisconnectOnlyUnitArea", DisconnectOnlyUnitArea);
    fields.Required("DisconnectUnitArea", DisconnectUnitArea);
    fields.Required("DisconnectComponentArea", DisconnectComponentArea);
    fields.Required("PointerFloating", PointerFloating);
    fields.Required("WorkshopOpTipPanel", WorkshopOpTipPanel);
    fields.Required("InventoryUnitBtn", InventoryUnitBtn);
    fields.Required("InventoryComponentBtn", InventoryComponentBtn);
    fields.Required("InventoryUnitSelObj", InventoryUnitSelObj);
    fields.Required("InventoryComponentSelObj", InventoryComponentSelObj);
    fields.Required("CellNumText", CellNumText);
    fields.Required("MapComponentSelectFrame", MapComponentSelectFrame);
    // These four may be missing from a template, so test them before use. Their mobile
    // counterparts below are required.
    fields.Optional("RecycleBtn", RecycleBtn);
    fields.Optional("DetailOnBtn", DetailOnBtn);
    fields.Optional("DetailOffBtn", DetailOffBtn);
    fields.Optional("CloseBtn", CloseBtn);
    fields.Required("MobileRecycleBtn", MobileRecycleBtn);
    fields.Required("MobileDetailOnBtn", MobileDetailOnBtn);
    fields.Required("MobileDetailOffBtn", MobileDetailOffBtn);
    fields.Required("MobileCloseBtn", MobileCloseBtn);
    fields.Required("BasedOnSkillNodeObj", BasedOnSkillNodeObj);
    fields.Required("BasedOnSkillNode", BasedOnSkillNode);
    fields.Required("BasedOnSkillBtn", BasedOnSkillBtn);
    fields.Required("BrainWarningObj", BrainWarningObj);
    fields.Required("BrainWaringText", BrainWaringText);
    fields.Required("IntoInventoryAni", IntoInventoryAni);
    fields.Required("NewComponentTipObj", NewComponentTipObj);
    fields.Required("RecycleAni", RecycleAni);
    fields.Required("RecycleAniNumText", RecycleAniNumText);
    fields.Required("InventoryAreaSelObj", InventoryAreaSelObj);
    fields.Required("SwitchBrainHotkeyObjs", SwitchBrainHotkeyObjs);
    fields.Required("MobileNodeListRect", MobileNodeListRect);
    fields.Required("MobileComponentListRect", MobileComponentListRect);
    fields.Required("PageLeftBtn", PageLeftBtn);
    fields.Required("PageRightBtn", PageRightBtn);
    fields.Required("CurPageText", CurPageText);
    fields.Required("TotalPageText", TotalPageText);
}

void UISkillWorkshop::OnCreate()
{
    BrainMapScreen::OnCreate();
    // Set before the inventories are created, so that GetPoolTrans already has an answer during
    // the rest of the setup.
    ParkingPlace() = PoolTrans.Get();
    CreateInventories();
    BindButtons();
    BindHotkeys();
    ListenToAnimations();

    // Each line here needs its match in OnDestroy. The handlers hold this screen, and one left
    // behind would be called after the screen is gone.
    EventHub& hub = EventHub::I();
    hub.OnPlayerCellNumUpdated += Handler(this, &UISkillWorkshop::OnPlayerCellNumUpdated);
    hub.OnBrainUnEffect += Handler(this, &UISkillWorkshop::OnBrainUnEffect);
    hub.OnBrainReEffect += Handler(this, &UISkillWorkshop::OnBrainReEffect);
    hub.OnGetSkillNodeInventory += Handler(this, &UISkillWorkshop::OnNodeInventoryAdd);
    hub.OnGetSkillNodeComponentInventory += Handler(this, &UISkillWorkshop::OnComponentInventoryAdd);
}

void UISkillWorkshop::OnDestroy()
{
    BrainMapScreen::OnDestroy();
    EventHub& hub = EventHub::I();
    hub.OnPlayerCellNumUpdated -= Handler(this, &UISkillWorkshop::OnPlayerCellNumUpdated);
    hub.OnBrainUnEffect -= Handler(this, &UISkillWorkshop::OnBrainUnEffect);
    hub.OnBrainReEffect -= Handler(this, &UISkillWorkshop::OnBrainReEffect);
    hub.OnGetSkillNodeInventory -= Handler(this, &UISkillWorkshop::OnNodeInventoryAdd);
    hub.OnGetSkillNodeComponentInventory -= Handler(this, &UISkillWorkshop::OnComponentInventoryAdd);
}

void UISkillWorkshop::ListenToAnimations()
{
    using StateType = AnimatorStateBehaviour::StateType;
    // Builds a listener for one value of the flag. Entering the state "node" sets nodeInventoryAni
    // to true and leaves componentInventoryAni alone, and leaving it sets the flag back to false.
    const auto setPlaying = [this](bool playing) {
        return [this, playing](const AnimatorStateInfo& state, int) {
            if (state.IsName("node"))
                nodeInventoryAni = playing;
            if (state.IsName("component"))
                componentInventoryAni = playing;
        };
    };
    AnimatorStateBehaviour::Regist(*IntoInventoryAni, StateType::OnStateEnter, setPlaying(true));
    AnimatorStateBehaviour::Regist(*IntoInventoryAni, StateType::OnStateExit, setPlaying(false));
    // The object hides itself once its animation has run out; CloseUI does it when the screen
    // closes sooner.
    AnimatorStateBehaviour::Regist(*RecycleAni, StateType::OnStateExit,
                                   [this](const AnimatorStateInfo&, int) { RecycleAni->Owner().SetActive(false); });
}

void UISkillWorkshop::OnFrame()
{
    BrainMapScreen::OnFrame();
    // Checked each frame and not on pointer moves, so the map keeps panning while the finger rests
    // at the edge.
    if (IsDraggingOnMap())
        PanAtScreenEdge();
}

void UISkillWorkshop::ShowUI()
{
    BasedOnSkillNodeObj->SetActive(false);
    Open();
    UITutorial::AutoShowUI(WorkshopTutorial);
}

void UISkillWorkshop::ShowUI(SkillNode& basedOn)
{
    BasedOnSkillNodeObj->SetActive(true);
    // Clears marks left from the last time the screen was open, before the new organ is shown.
    BasedOnSkillNode->SetToDefault();
    BasedOnSkillNode->ShowData(basedOn, SkillNodeIcon::Mode::Inventory);
    Open();
    // Has to follow Open, which on mobile selects the centre organ or the brain. The offered organ
    // then takes over as the current operation.
    if (CurInputMode == InputMode::Mobile)
        SetMobileOperationState(MobileOpState::SelectBasedOnSkillNode);
    UITutorial::AutoShowUI(WorkshopTutorial);
}

void UISkillWorkshop::Open()
{
    SkillIndex = 0;
    StopGamepadMoveMap();
    // Needed on opening, because changes to the cell count are skipped while the screen is closed.
    OnPlayerCellNumUpdated();
    ShowUIInternal();
    ChooseFirstMapOffset();
    // Comes after the map is drawn, since on mobile it looks for the centre icon.
    SetUIByInputMode(InputMode());
}

void UISkillWorkshop::CloseUI()
{
    // Closing can cut an animation off before its exit is reported. A flag left at true would then
    // keep the animation from being triggered the next time.
    nodeInventoryAni = componentInventoryAni = false;
    RecycleAni->Owner().SetActive(false);
    BrainMapScreen::CloseUI();
    // The player is recorded before the event goes out, so listeners run after the edits have been
    // handed to the save.
    GameSaveManager::I().RecordPlayer();
    EventHub::I().NotifyOnWorkShopClose();
}

void UISkillWorkshop::ShowUIInternal()
{
    ShowBrain(false);
    ShowSkillWorkshop();
    ShowCurrentInventory();
    RefreshCurrentPage();
    SetMouseOpStateDefault();
}

void UISkillWorkshop::SetUIByInputMode(Velmora::InputMode mode)
{
    // A closed screen ignores a change of mode; Open applies the current one.
    if (!Owner().IsActiveInHierarchy())
        return;
    CurInputMode = mode;
    if (mode == InputMode::Mobile) {
        SetGamepadOpState(GamepadOpState::Default);
        TryShowCenterNodeOnKeyboardMode();
    }
}

// Makes sure that something is selected: the organ at the centre or, on a map without one, the
// brain itself.
void UISkillWorkshop::TryShowCenterNodeOnKeyboardMode()
{
    if (SkillNodeIcon* center = FindCenterNode()) {
        CurrentSelectMapSkillNode = center;
        SetMobileOperationState(MobileOpState::SelectSkillNodeUnit);
    } else {
        OnClickBrainBtn();
    }
}

void UISkillWorkshop::OnClickBrainIcon(int32_t index)
{
    // The base class switches the brain first, so the centre is looked up on the new map and not
    // on the old one.
    BrainMapScreen::OnClickBrainIcon(index);
    TryShowCenterNodeOnKeyboardMode();
}

void UISkillWorkshop::ShowBrain(bool resetMapPos)
{
    BrainMapScreen::ShowBrain(resetMapPos);
    // Hidden first, so a warning from the brain shown before doesn't stay. A brain with
    // NormalEffect ends without one, and one with HeartCountLimitBrainEffect gets it back with its
    // own text.
    BrainWarningObj->SetActive(false);
    if (BrainNode->UnEffectReason != BrainUnEffectReason::NormalEffect)
        ShowBrainUneffectTip(BrainNode->UnEffectReason);
}

void UISkillWorkshop::ShowBrainUneffectTip(BrainUnEffectReason reason)
{
    BrainWarningObj->SetActive(true);
    BrainWaringText->SetText(Localize(WarningKey(reason)));
}

void UISkillWorkshop::ShowNodeInfoAndRefreshOps(SkillNode* node)
{
    using enum WorkshopOpTip::OpDefine;
    BrainMapScreen::ShowNodeInfoAndRefreshOps(node);
    // Swaps one flag and keeps the rest. If the tips are Mobile_ShowDetail and one other, the
    // result is Mobile_HideDetail and that other. HideNodeInfo does the reverse.
    WorkshopOpTipPanel->Show((WorkshopOpTipPanel->CurOps() & ~Mobile_ShowDetail) | Mobile_HideDetail);
}

void UISkillWorkshop::HideNodeInfo()
{
    using enum WorkshopOpTip::OpDefine;
    SkillNodeInfoUnit->Owner().SetActive(false);
    WorkshopOpTipPanel->Show((WorkshopOpTipPanel->CurOps() & ~Mobile_HideDetail) | Mobile_ShowDetail);
}

void UISkillWorkshop::RefreshNodeInfoIfActive()
{
    if (IsInfoShown())
        SkillNodeInfoUnit->Refresh();
}

void UISkillWorkshop::OnPlayerCellNumUpdated()
{
    if (Owner().IsActiveInHierarchy())
        CellNumText->SetText(std::to_string(Player::I().Cell));
}

void UISkillWorkshop::OnBrainUnEffect(Velmora::BrainNode& brain, BrainUnEffectReason reason)
{
    // The event can be about a brain that isn't on view. Its warning isn't lost, as ShowBrain
    // reads the reason from the brain when the player turns to it.
    if (&brain == BrainNode.Get())
        ShowBrainUneffectTip(reason);
}

void UISkillWorkshop::OnBrainReEffect(Velmora::BrainNode& brain)
{
    if (&brain == BrainNode.Get())
        BrainWarningObj->SetActive(false);
}

void UISkillWorkshop::OnNodeInventoryAdd(SkillNode&)
{
    // While the animation plays, more organs don't trigger it again, so a quick series doesn't
    // queue up repeats.
    if (Owner().IsActiveInHierarchy() && !nodeInventoryAni)
        IntoInventoryAni->SetTrigger("node");
}

void UISkillWorkshop::OnComponentInventoryAdd(SkillNode&)
{
    if (!Owner().IsActiveInHierarchy() || componentInventoryAni)
        return;
    IntoInventoryAni->SetTrigger("component");
    // The tip is for a player who is looking at the other tab. It is also noted in the player, so
    // it isn't tied to this screen's own state.
    if (CurInventoryType == InventoryType::Single) {
        NewComponentTipObj->SetActive(true);
        Player::I().NewComponentTip = true;
    }
}

} // namespace Velmora
