/*
 * Shows the offered organs in one panel each and carries out a pick or a reroll through the
 * PlayerManager operations that belong to the offer's mode. ShowUI sets the mode, fills the panels
 * and selects the first. Hovering and the direction keys then move CurIndex, which confirming,
 * scrolling and the workshop button read. A reroll feeds its new nodes back into ShowUI; a pick
 * closes the screen before the organ is handed over. OnCreate has to run before ShowUI, because it
 * collects the panels and the reroll button's normal colour.
 */
#include "screens/rewards/UISelectSkillNodeReward.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "nodegraph/SkillNode.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "progress/saves/GameDataManager.h"
#include "screens/common/EffectLayers.h"
#include "screens/common/MoveKeys.h"
#include "screens/common/OpenScreen.h"
#include "screens/common/Refusals.h"
#include "screens/lobby/UILobby.h"
#include "screens/rewards/RewardFlow.h"
#include "shell/EventHub.h"
#include "shell/OpManagerExt.h"
#include "ui/UIExt.h"
#include "ui/info/SkillNodeInfoUnit.h"
#include "ui/widgets/GeneralBottomBtns.h"
#include "workshop/editor/UISkillWorkshop.h"

namespace Velmora {

namespace {

using Mode = UISelectSkillNodeReward::Mode;

constexpr Color ForbiddenColor{0.5f, 0.5f, 0.5f, 1};

// The economy's operations for one kind of offer.
struct OfferRules {
    int32_t (PlayerManager::*rerollCost)() const;
    bool (PlayerManager::*reroll)(PlayerManager::Nodes&, std::string&);
    void (PlayerManager::*select)(SkillNode&);
};

// The mode's number is the row index, so the rows must stay in the order of the enum:
// LevelUpReward, Purchase, PassLevel. A value outside the table makes at() throw.
const OfferRules& RulesOf(Mode mode)
{
    using PM = PlayerManager;
    static constexpr std::array<OfferRules, 3> rules{{
        {&PM::GetRerollLevelUpRewardCost, &PM::RerollLevelUpReward, &PM::SelectLevelUpReward},
        {&PM::GetRerollPurchaseSkillNodeCost, &PM::RerollPurchaseSkillNode, &PM::SelectPurchaseSkillNode},
        {&PM::GetRerollPassLevelSkillNodeCost, &PM::RerollPassLevelReward, &PM::SelectPassLevelReward},
    }};
    return rules.at(static_cast<size_t>(mode));
}

} // namespace

void UISelectSkillNodeReward::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("PSR", PSR);
    fields.Required("ChildCanvas", ChildCanvas);
    fields.Required("SkillNodeInfoList", SkillNodeInfoList);
    fields.Required("RerollBtn", RerollBtn);
    fields.Required("GeneralBottomBtns", GeneralBottomBtns);
    fields.Required("RerollCostText", RerollCostText);
    fields.Required("CellNumText", CellNumText);
    fields.Required("LevelUpRewardTimesText", LevelUpRewardTimesText);
    fields.Required("PassLevelRewardTitleObj", PassLevelRewardTitleObj);
    fields.Required("LevelUpRewardTitleObj", LevelUpRewardTitleObj);
    fields.Required("LevelUpRewardTimesObj", LevelUpRewardTimesObj);
    fields.Optional("RerollKeyboard", RerollKeyboard);
    fields.Optional("RerollController", RerollController);
}

void UISelectSkillNodeReward::OnCreate()
{
    UIMain::OnCreate();
    for (SceneObject* hint : {RerollKeyboard.Get(), RerollController.Get()})
        if (hint)
            hint->SetActive(false);
    // Read before ShowUI can grey the button, so that the normal colour can be put back once
    // rerolling is allowed again.
    RollButtonOrlColor = Require(RerollBtn->Owner().Get<Image>()).color;
    OpManagerExt::AddClickOp(*RerollBtn, Handler(this, &UISelectSkillNodeReward::OnClickRerollBtn));
    GeneralBottomBtns->Show({{BottomBtnType::Confirm, [this] { OnClickConfirmBtn(); }},
                             {BottomBtnType::SkillNode, [this] { OnClickSkillNode(); }}});

    SkillNodeInfoUnits = SkillNodeInfoList->GetAllInChildren<SkillNodeInfoUnit>(true);
    for (const Ref<SkillNodeInfoUnit>& panel : SkillNodeInfoUnits) {
        panel->SetWithR(true);
        panel->Action_OnClickUnitBtn = [this](SkillNodeInfoUnit& unit) { OnClickUnit(unit); };
        panel->Action_OnPointerEnter = [this](SkillNodeInfoUnit& unit) { SetCurUnit(unit); };
    }
    BindHotkeys();
    EventHub::I().OnPlayerCellNumUpdated += Handler(this, &UISelectSkillNodeReward::ShowCells);
}

void UISelectSkillNodeReward::BindHotkeys()
{
    MoveKeys::Bind(
        *this, [this](InputDirection direction) { OnDirectionMove(direction); }, MoveKeys::Horizontal);
    AddHotkeyButtonOp(
        HotkeyDefine::Confirm, [this] { OnClickConfirmBtn(); }, true);
    AddHotkeyButtonOp(
        HotkeyDefine::ResetOrReroll, [this] { OnClickRerollBtn(); }, true);
    AddHotkeyButtonOp(
        HotkeyDefine::Inventory, [this] { OnClickSkillNode(); }, true);
    // The two keys and the right stick feed one scroll state, which OnFrame applies to the
    // selected panel.
    AddHotkeyOp(HotkeyDefine::MoveDown, [this](bool held) { movedown.Hold(true, held); });
    AddHotkeyOp(HotkeyDefine::MoveUp, [this](bool held) { movedown.Hold(false, held); });
    AddHotkeyOp(HotkeyDefine::RightStick, [this](Vector2 stick) { movedown.Follow(stick); });
}

void UISelectSkillNodeReward::ShowUI(std::vector<Ref<SkillNode>> nodes, Mode mode)
{
    CurNodes = std::move(nodes);
    // Set before the test for an empty offer, because SkipEmptyOffer reads curMode to find the
    // count to lower.
    SetCurMode(mode);
    if (CurNodes.empty())
        return SkipEmptyOffer();

    // Nodes beyond the number of panels are dropped. With three panels, four nodes show the first
    // three, and two nodes switch the third panel off.
    CurNodes.resize(std::min(CurNodes.size(), SkillNodeInfoUnits.size()));
    for (size_t i = 0; i < SkillNodeInfoUnits.size(); ++i) {
        SkillNodeInfoUnits[i]->Owner().SetActive(i < CurNodes.size());
        if (i < CurNodes.size())
            SkillNodeInfoUnits[i]->SetSkillNode(CurNodes[i]);
    }
    SetCurUnit(*SkillNodeInfoUnits.at(0));
    ShowCells();
    if (mode == Mode::PassLevel)
        RewardFlow::ShowTutorial();
    RerollBtn->Owner().Get<Image>()->color = Player::I().FobidRollNode ? ForbiddenColor : RollButtonOrlColor;
}

void UISelectSkillNodeReward::SkipEmptyOffer()
{
    Log::Error("there is no organ to offer");
    CloseUI();
    // A purchase is not an owed choice, so there is no count to lower and no next screen to find.
    if (curMode == Mode::Purchase)
        return;
    Player& player = Player::I();
    int32_t& owed =
        curMode == Mode::PassLevel ? player.PassLevelSkillNodeSelectChance : player.LevelUpSkillNodeSelectChance;
    // The choice is spent without a pick. Were it left, GoOn would still find it owed and could
    // bring up an empty offer again and again.
    owed = std::max(owed - 1, 0);
    RewardFlow::GoOn();
}

void UISelectSkillNodeReward::SetCurMode(Mode mode)
{
    curMode = mode;
    PassLevelRewardTitleObj->SetActive(mode == Mode::PassLevel);
    LevelUpRewardTitleObj->SetActive(mode == Mode::LevelUpReward);
    LevelUpRewardTimesObj->SetActive(mode != Mode::Purchase);
    const Player& player = Player::I();
    // The offer on screen is not counted as remaining: one pass-level and two level-up choices
    // show as 2. A purchase with nothing owed gives -1, but its times object has just been hidden.
    LevelUpRewardTimesText->SetText(
        std::to_string(player.PassLevelSkillNodeSelectChance + player.LevelUpSkillNodeSelectChance - 1));
    RerollCostText->SetText(std::to_string((PlayerManager::I().*RulesOf(mode).rerollCost)()));
}

void UISelectSkillNodeReward::SetCurUnit(SkillNodeInfoUnit& unit)
{
    CurIndex = IndexOf(SkillNodeInfoUnits, &unit);
    for (const Ref<SkillNodeInfoUnit>& each : SkillNodeInfoUnits)
        each->UpdateHighlight(each == &unit);
}

void UISelectSkillNodeReward::ShowCells()
{
    // The cell event can also arrive while the screen is hidden. It is ignored then, and ShowUI
    // refreshes the number at the next opening.
    if (Owner().IsActiveInHierarchy())
        CellNumText->SetText(std::to_string(Player::I().Cell));
}

void UISelectSkillNodeReward::OnFrame()
{
    if (movedown)
        SkillNodeInfoUnits.at(CurIndex)->ManualScroll(movedown.Direction());
    LayerEffect(*this, *PSR, *ChildCanvas);
}

void UISelectSkillNodeReward::OnDirectionMove(InputDirection direction)
{
    const int count = SizeOf(CurNodes);
    // Left adds count - 1 instead of subtracting 1, which keeps the sum from going negative: with
    // three organs, left from 0 gives (0 + 2) % 3 = 2. The count comes from CurNodes, so panels
    // that are switched off are passed over.
    if (count > 0 && ListContains(MoveKeys::Horizontal, direction))
        SetCurUnit(*SkillNodeInfoUnits[(CurIndex + (direction == InputDirection::Right ? 1 : count - 1)) % count]);
}

void UISelectSkillNodeReward::OnClickConfirmBtn()
{
    OnClickUnit(*SkillNodeInfoUnits.at(CurIndex));
}

void UISelectSkillNodeReward::OnClickUnit(SkillNodeInfoUnit& unit)
{
    // Taking the organ may reopen this screen with the next offer, inside the call.
    const Ref<SkillNode> node = CurNodes.at(IndexOf(SkillNodeInfoUnits, &unit));
    // Copied for the same reason as the node: a reopened screen overwrites curMode before the
    // lobby test below.
    const Mode mode = curMode;
    // Closed ahead of the select call; afterwards it could close the next offer that the call has
    // just opened.
    CloseUI();
    (PlayerManager::I().*RulesOf(mode).select)(*node);
    // The lobby opens only after the last owed choice, as it must not come up on top of another
    // offer.
    if (mode != Mode::Purchase && !RewardFlow::IsChoiceOwed())
        OpenScreen<UILobby>("UILobby").ShowUI();
}

void UISelectSkillNodeReward::OnClickRerollBtn()
{
    if (Player::I().FobidRollNode)
        return UIExt::ShowGeneralTip("角色限制无法刷新");
    PlayerManager::Nodes nodes;
    // A refusal leaves the current offer and the roll count as they were.
    if (std::string reason; !(PlayerManager::I().*RulesOf(curMode).reroll)(nodes, reason))
        return ShowRefusal(reason);
    ++Player::I().CurLevelRollCount;
    // Going through ShowUI again also updates the reroll price and moves the selection back to the
    // first panel.
    ShowUI(std::move(nodes), curMode);
}

void UISelectSkillNodeReward::OnClickSkillNode()
{
    OpenScreen<UISkillWorkshop>("UISkillWorkshop").ShowUI(*CurNodes.at(CurIndex));
}

void UISelectSkillNodeReward::OnClickDetailBtn()
{
    GameDataManager::I().SetInfoDetail(!GameDataManager::I().GetInfoDetail());
}

} // namespace Velmora
