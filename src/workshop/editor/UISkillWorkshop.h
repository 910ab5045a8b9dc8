#pragma once

#include "workshop/map/BrainMapScreen.h"
#include "workshop/widgets/NodeComponentUnit.h"

namespace Engine {
class Animator;
class ScrollView;
class Text;
} // namespace Engine

namespace Velmora {

class DisconnectArea;
class MapComponentSelectFrame;
class PointerFloatingNodeUnit;
class WorkshopOpTipPanel;
enum class BrainUnEffectReason : int32_t;
enum class ConnectCheck : int32_t;

// The screen in which the player wires organs to brains: one brain's map, the two inventories beside it, an info
// panel and a bar of hints. It owns no rule of the graph. Every edit goes to SkillNodeManager and every preview to
// SkillNodeEx; the screen turns the results into highlights, toasts and a redraw.
//
// A redraw hands every pooled widget out anew, so what an icon, a slot or a card showed must be read before one.
// The members are defined in one file for each of the groups below.
class UISkillWorkshop final : public BrainMapScreen {
public:
    enum class InventoryType : int32_t { Single, Component };

    // What the finger has selected or is dragging.
    enum class MobileOpState : int32_t {
        Default,
        SelectInventorySkillNodeIcon,
        DragInventorySkillNodeIcon,
        SelectInventoryComponentSetUnit,
        DragInventoryComponentSetUnit,
        SelectSkillNodeUnit,
        SelectNodeComponent, // a map organ with all below it
        DragSkillNodeUnit,
        DragSkillNodeComponentSet,
        SelectSkillNodeSlotUnit,
        SelectBasedOnSkillNode,
    };

    // With a gamepad an edit is two picks, one on the map and one in an inventory, in either order.
    enum class GamepadOpState : int32_t {
        Default,
        SelectOnMap,
        SelectReplaceOrConnectOnMap, // the second pick
        SelectOnInventory,
        SelectReplaceOrConnectOnInventory, // the second pick
        SelectBasedOnSkillNode,
    };

    enum class GamepadOpTarget : int32_t {
        None,
        SkillNode,
        SkillNodeSlot,
        SkillNodeReplace,
        SkillNodeSlotConnect,
        InventoryNode,
        InventoryComponent,
        InventoryNodeReplace,
        InventoryComponentReplace,
        BasedOnSkillNode,
    };

    static constexpr int32_t nodesPerPage = 15;
    static constexpr int32_t componentsPerPage = 3;
    static constexpr float longPressTime = 1.2f; // seconds that X and Y are held, once they count as held

    // --- The screen

    // Opens on the first brain.
    void ShowUI();
    // The same, with an organ that is on offer beside the map, to see where it would fit.
    void ShowUI(SkillNode& basedOn);
    // Also records the player.
    void CloseUI() override;

    // Redraws everything, with nothing selected.
    void ShowUIInternal();
    void ShowBrain(bool resetMapPos) override;
    void OnClickBrainIcon(int32_t index) override;

    // Where widgets can be parked; none without a workshop.
    static SceneObject* GetPoolTrans();

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    // --- Inventories

    InventoryType CurInventoryType = InventoryType::Single;
    // The widgets of the current pages.
    std::vector<Ref<SkillNodeIcon>> mobileNodeIcons;
    std::vector<Ref<NodeComponentUnit>> mobileComponentUnits;

    void ShowCurrentInventory();
    void RefreshCurrentPage();
    // These reorder the player's own lists, so that what fits in that place comes first.
    void SortContentByCurrentNode(SkillNode& target);
    void SortContentByCurrentSlot(EmptyNode& slot);
    int32_t NodePageIndex() const { return nodePageIndex; }
    int32_t ComponentPageIndex() const { return componentPageIndex; }

    // --- Edits. Those with a result say whether the graph has changed.

    bool ConnectFromInventory(SkillNode& dragged, SkillNodeSlotUnit& slot);
    bool ConnectFromComponentInventory(NodeComponentUnit& card, SkillNodeSlotUnit& slot);
    bool ReplaceSkillNodeFromInventoryNodeUnit(SkillNode& dragged, SkillNodeIcon& target);
    bool ReplaceSkillNodeFromInventoryComponentSet(NodeComponentUnit& card, SkillNodeIcon& target);
    // These two act only during a drag on the map, which decides whether the sub-tree comes along.
    void ChangeConnectFromMapToSlot(SkillNodeIcon& unit, SkillNodeSlotUnit& slot);
    void ReplaceSkillNodeFromMap(SkillNodeIcon& unit, SkillNodeIcon& target);
    // With `includeInside` the sub-tree falls apart into single organs.
    void DisconnectSkillNode(SkillNodeIcon& unit, bool includeInside);
    void RecycleSkillNodeOnMap(SkillNodeIcon& unit, bool includeChild);
    void RecycleSkillNodeInInventory(SkillNode& node);
    void RecycleSkillNodeInComponentInventory(SkillNode& root);
    void SplitNodeComponent(NodeComponentUnit& card);

    // --- Touch

    MobileOpState CurrentMobileOpState = MobileOpState::Default;

    void SetMobileOperationState(MobileOpState state);
    void SetMouseOpStateDefault();
    void ClickRecycleBtn();
    void ClickDetailBtn();
    void ClickEscape() { CloseUI(); }

    // --- Gamepad. No button leads out of the Default phase: an input mode that has a pad must enter another.

    GamepadOpState CurrentGamepadOpState() const { return currentGamepadOpState; }
    GamepadOpState LastGamepadOpState() const { return lastGamepadOpState; }
    GamepadOpTarget CurrentGamepadOpTarget() const { return currentGamepadOpTarget; }

    // Enters a phase, finds its target and draws it.
    bool SetGamepadOpState(GamepadOpState state);
    void SetCurrentGamepadOpTarget(GamepadOpTarget target);

private:
    // A port of the graph and its place on the map.
    struct Port {
        Ref<SkillNode> parent;
        int32_t index = 0;
        Vector2 position;
    };

    // --- The screen
    void Open();
    void SetUIByInputMode(Velmora::InputMode mode);
    void TryShowCenterNodeOnKeyboardMode();
    void ShowBrainUneffectTip(BrainUnEffectReason reason);
    void ShowNodeInfoAndRefreshOps(SkillNode* node) override;
    void HideNodeInfo();
    void RefreshNodeInfoIfActive();
    void ListenToAnimations();
    void OnPlayerCellNumUpdated();
    void OnBrainUnEffect(Velmora::BrainNode& brain, BrainUnEffectReason reason);
    void OnBrainReEffect(Velmora::BrainNode& brain);
    void OnNodeInventoryAdd(SkillNode& node);
    void OnComponentInventoryAdd(SkillNode& head);

    // --- Inventories
    void CreateInventories();
    void ShowInventory(InventoryType type);
    void ShowPage();
    void MakeSurePage();
    void TurnPage(int32_t step);
    void RefreshNodes(const std::vector<Ref<SkillNode>>& nodes);
    void RefreshComponents(const std::vector<Ref<SkillNode>>& components);

    // --- Highlights
    void ShowMapSkillNodeSelect(const SkillNodeIcon* icon, NodeSelState state);
    void ShowMapSkillNodeSlotSelect(const SkillNodeSlotUnit* slot, NodeSelState state);
    void ShowInventoryIconSelect(const SkillNode& node, NodeSelState state);
    void ShowInventoryComponentSelect(const SkillNode& root, NodeSelState state);
    void DeselectBrainFor(NodeSelState state);
    void SetNodeComponentUnitDefault();
    void SetInventorySkillNodeIconDefault();
    void SetBasedOnSkillNodeDefault();
    void SetNodeMapAndInventoryIconDefault();
    void ShowAvailableSlotToInventory(const SkillNode& node) { ShowAvailableSlots(node, false); }
    void ShowAvailableSlotToMapNode(const SkillNode& node) { ShowAvailableSlots(node, true); }
    void ShowMapSkillNodeReplaceableByComponent(const SkillNode& root);
    void ShowSkillNodeIconCompatible(const SkillNode& node);
    void ShowSkillNodeComponentCompatible(const SkillNode& node);
    void ShowInventorySkillNodeCanConnectToSlot(const EmptyNode& slot);
    // Each shows a selection with all that follows from it.
    void PreviewLooseOrgan(SkillNode& node);
    void PreviewStoredComponent(SkillNode& root);
    void PreviewMapOrgan(SkillNodeIcon& icon); // in the inventories
    void PreviewSlot(SkillNodeSlotUnit& slot);
    void ShowRecycleValue(const SkillNode& node, bool includeChild);

    // --- Edits
    static Port PortOf(const SkillNodeSlotUnit& slot);
    static Port PortOf(const SkillNodeIcon& unit);
    bool FinishConnect(ConnectCheck result, SkillNode& placed, Vector2 position);
    bool FinishReplace(bool replaced, const std::string& fail, SkillNode& placed, Vector2 position);
    void ShowPlaced(SkillNode& placed, Vector2 position);
    void ShowFreed(const Port& port);
    void ShowInventoryEdited();
    void ShowCountLimit();
    void ShowRecycleCellNum(int32_t cells);
    void PlayOpSE();

    // --- Touch
    void BindButtons();
    void SetSkillNodeUnitEvent(SkillNodeIcon& icon) override;
    void SetSkillNodeSlotEvent(SkillNodeSlotUnit& slot) override;
    void SetInventoryIconEvent(SkillNodeIcon& icon);
    void SetComponentUnitEvent(NodeComponentUnit& card);
    void EnterSelection(MobileOpState state);
    void EnterDrag(MobileOpState state);
    void ShowMobileOps(int32_t ops);
    void ShowDisconnectAreas(bool onlyUnit);
    void OnClickSkillNodeUnit(SkillNodeIcon& icon);
    void OnLongPressedSkillNodeUnit(SkillNodeIcon& icon);
    void OnClickBrainBtn();

    // --- Drags
    bool IsDraggingOnMap() const;
    SkillNodeIcon& DraggedMapIcon() const;
    void OnBeginDragSkillNodeIcon(SkillNodeIcon& icon);
    void OnEndDragSkillNodeIcon(Vector2 pointer);
    void OnBeginDragNodeComponentUnit(NodeComponentUnit& card);
    void OnEndDragNodeComponentUnit(Vector2 pointer);
    void OnDragFromInventory(Vector2 pointer);
    void OnBeginDragSkillNodeUnit(SkillNodeIcon& icon);
    void OnDragSkillNodeUnit(Vector2 pointer);
    void OnEndDragSkillNodeUnit(Vector2 pointer);
    void HoverSlot(SkillNodeSlotUnit& slot, const SkillNode& dragged, bool allowReplace);
    void PanAtScreenEdge();

    // --- Gamepad targets
    void SetGamepadOpStateDefault();
    GamepadOpTarget PickOnMap(SkillNodeIcon* icon, SkillNodeSlotUnit* slot);
    GamepadOpTarget PickInInventory(int32_t index);
    std::pair<SkillNodeIcon*, SkillNodeSlotUnit*> FindCenterNodeOrSlot();
    int32_t DrawGamepadTarget();
    int32_t HintsWithoutTarget() const;
    void SetSwitchBrainHotkeyObjs(bool show);
    bool OnCursorHit(SceneObject& hit, bool select) override;
    bool IsPickingOnMap() const;
    bool IsPickingInInventory() const;
    void OnDirectionMove(Vector2 stick) override;
    void OnDirectionMoveInInventory(Vector2 direction);

    // --- Gamepad buttons
    void BindHotkeys();
    void BindHoldHotkeys();
    bool IsGamepadOn(GamepadOpState phase, GamepadOpTarget target) const;
    bool IsMapOrganTargeted() const { return IsGamepadOn(GamepadOpState::SelectOnMap, GamepadOpTarget::SkillNode); }
    bool EditByGamepad();
    void SwitchInventoryByGamepad(InventoryType type);
    void SwitchBrainByGamepad(int32_t step);
    void OnSkillWorkShopA();
    void OnSkillWorkShopB();
    void OnSkillWorkShopX();
    void OnSkillWorkShopY();
    void OnSkillWorkShopLS();
    void OnSkillWorkShopComponent();
    void OnChangeToLongPressSkillWorkShopX();
    void OnChangeToLongPressSkillWorkShopY();
    void OnLongPressSkillWorkShopX();
    void OnLongPressSkillWorkShopY();
    void OnHotkeySkillWorkShopX(bool pressed);
    void OnHotkeySkillWorkShopY(bool pressed);

    // From the template.
    Ref<SceneObject> PoolTrans;
    Ref<ScrollView> IconScroll, ComponentScroll;
    Ref<SceneObject> DisconnetcAreaSet;
    Ref<DisconnectArea> DisconnectOnlyUnitArea, DisconnectUnitArea, DisconnectComponentArea;
    Ref<PointerFloatingNodeUnit> PointerFloating;
    Ref<Velmora::WorkshopOpTipPanel> WorkshopOpTipPanel;
    Ref<Button> InventoryUnitBtn, InventoryComponentBtn;
    Ref<SceneObject> InventoryUnitSelObj, InventoryComponentSelObj;
    Ref<Text> CellNumText;
    Ref<Velmora::MapComponentSelectFrame> MapComponentSelectFrame;
    Ref<Button> RecycleBtn, DetailOnBtn, DetailOffBtn, CloseBtn;
    Ref<Button> MobileRecycleBtn, MobileDetailOnBtn, MobileDetailOffBtn, MobileCloseBtn;
    Ref<SceneObject> BasedOnSkillNodeObj;
    Ref<SkillNodeIcon> BasedOnSkillNode;
    Ref<Button> BasedOnSkillBtn;
    Ref<SceneObject> BrainWarningObj;
    Ref<Text> BrainWaringText;
    Ref<Animator> IntoInventoryAni;
    Ref<SceneObject> NewComponentTipObj;
    Ref<Animator> RecycleAni;
    Ref<Text> RecycleAniNumText;
    Ref<SceneObject> InventoryAreaSelObj;
    std::vector<Ref<SceneObject>> SwitchBrainHotkeyObjs;
    Ref<SceneObject> MobileNodeListRect, MobileComponentListRect;
    Ref<Button> PageLeftBtn, PageRightBtn;
    Ref<Text> CurPageText, TotalPageText;

    // The pages and the order outlast a closing.
    int32_t nodePageIndex = 0;
    int32_t componentPageIndex = 0;
    Weak<SkillNode> sortTarget;
    std::optional<SkillNodeIcon::Pool> inventoryIconPool;
    std::optional<NodeComponentUnit::Pool> inventoryComponmentUnitPool;
    // Whether that arrival is being animated.
    bool nodeInventoryAni = false;
    bool componentInventoryAni = false;

    // Each is read only while its touch state holds. What is selected in an inventory is kept as a node, because
    // turning the page gives its widget to another.
    Ref<SkillNode> CurrentSelectInventorySkillNode;
    Ref<SkillNode> CurrentDragInventorySkillNode;
    Ref<SkillNode> CurrentSelectComponentSet;
    Ref<NodeComponentUnit> CurrentDragInventoryComponentSet;
    Ref<SkillNodeIcon> CurrentSelectMapSkillNode;
    Ref<SkillNodeIcon> CurrentSelectMapNodeComponent;
    Ref<SkillNodeIcon> CurrentDragMapSkillNode;
    Ref<SkillNodeIcon> CurrentDragMapSkillNodeComponent;
    Ref<SkillNodeSlotUnit> CurrentSelectSkillNodeSlot;

    GamepadOpState currentGamepadOpState = GamepadOpState::Default;
    GamepadOpState lastGamepadOpState = GamepadOpState::Default;
    GamepadOpTarget currentGamepadOpTarget = GamepadOpTarget::None;
    GamepadOpTarget LastGamepadOpTarget = GamepadOpTarget::None; // the first pick, while the second is chosen
    // One pick is always on the map and the other in an inventory, so each side keeps one, whichever came first.
    Ref<SkillNodeIcon> CurrentSelectNodeOnMap_Gamepad;
    Ref<SkillNodeSlotUnit> CurrentSelectSlotOnMap_Gamepad;
    Ref<SkillNode> CurrentSelectNodeOnInventory_Gamepad;
    Ref<NodeComponentUnit> currentSelectComponentOnInventory_Gamepad;
    int32_t m_gamepadItem = 0; // the inventory pick's place on its page
};

} // namespace Velmora
