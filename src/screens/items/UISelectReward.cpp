/*
 * Offers a set of skills or potions on cards, with options to reroll, give up or look into the
 * inventory. Each public Show method stores its offers first and then calls ShowMode, which fills
 * the cards, the reroll price and the bottom bar according to CurMode. A chest may also grant tech
 * points: the cards are then hidden behind an animation, and the points are paid out when it ends.
 * CanGiveUp gates both giving up and rerolling.
 */
#include "screens/items/UISelectReward.h"

#include "actors/animation/AnimatorStateBehaviour.h"
#include "data/text/Localize.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "progress/PlayerManager.h"
#include "screens/common/EffectLayers.h"
#include "screens/common/InfoDetail.h"
#include "screens/items/ItemScreens.h"
#include "shell/EventHub.h"
#include "shell/OpManagerExt.h"
#include "skills/MapActorSkill.h"
#include "ui/UIExt.h"
#include "ui/info/ItemInfoUnit.h"
#include "ui/widgets/GeneralBottomBtns.h"

namespace Velmora {

void UISelectReward::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("UpgradeOptionTrans", UpgradeOptionTrans);
    fields.Required("RerollBtn", RerollBtn);
    fields.Required("CostRerollText", CostRerollText);
    fields.Required("GeneralBottomBtns", GeneralBottomBtns);
    fields.Required("ChildCanvas", ChildCanvas);
    fields.Required("PSR", PSR);
    fields.Required("GainTechPoint", GainTechPoint);
    fields.Required("GainCellNumText", GainCellNumText);
    fields.Required("RewardSelsObj", RewardSelsObj);
}

void UISelectReward::OnCreate()
{
    UIMain::OnCreate();
    UpgradeOptionUnits = UpgradeOptionTrans->GetAllInChildren<ItemInfoUnit>(true);
    for (const Ref<ItemInfoUnit>& card : UpgradeOptionUnits) {
        card->Action_OnPointerEnter = [this](ItemInfoUnit& entered) { SetCurUnit(entered); };
        card->Action_OnClickUnit = [this](ItemInfoUnit& clicked) { OnClickUnit(clicked); };
    }
    OpManagerExt::AddClickOp(*RerollBtn, Handler(this, &UISelectReward::OnClickRerollBtn));
    BindHotkeys();
    // The callback fires on leaving animator states, so the name is checked to react to this one
    // alone.
    AnimatorStateBehaviour::Regist(*GainTechPoint, AnimatorStateBehaviour::StateType::OnStateExit,
                                   [this](const AnimatorStateInfo& state, int) {
                                       if (state.IsName("ChestGainCell"))
                                           OnGainCellAniEnd();
                                   });

    EventHub& hub = EventHub::I();
    // Both cost events lead to the same refresh, which picks the price that fits the current mode
    // itself.
    hub.OnSkillRerollCostUpdated += Handler(this, &UISelectReward::RefreshRerollState);
    hub.OnPotionRerollCostUpdated += Handler(this, &UISelectReward::RefreshRerollState);
    hub.OnNotifySetInfoDetail += Handler(this, &UISelectReward::OnNotifySetInfoDetail);
}

void UISelectReward::OnDestroy()
{
    UIMain::OnDestroy();
    EventHub& hub = EventHub::I();
    hub.OnSkillRerollCostUpdated -= Handler(this, &UISelectReward::RefreshRerollState);
    hub.OnPotionRerollCostUpdated -= Handler(this, &UISelectReward::RefreshRerollState);
    hub.OnNotifySetInfoDetail -= Handler(this, &UISelectReward::OnNotifySetInfoDetail);
}

void UISelectReward::BindHotkeys()
{
    AddHotkeyButtonOp(HotkeyDefine::Confirm, [this] { OnSelCurItem(); });
    AddHotkeyButtonOp(HotkeyDefine::GiveUp, [this] { OnClickGiveUpBtn(); });
    AddHotkeyButtonOp(HotkeyDefine::ResetOrReroll, [this] { OnClickRerollBtn(); });
    AddHotkeyButtonOp(HotkeyDefine::Inventory, [this] { OnClickInventory(); });
    AddHotkeyButtonOp(HotkeyDefine::Detail, InfoDetail::Toggle);
    AddHotkeyButtonOp(HotkeyDefine::MoveLeft, [this] { MoveSelection(-1); });
    AddHotkeyButtonOp(HotkeyDefine::MoveRight, [this] { MoveSelection(1); });
    // False stands for up and true for down; the held state is kept so that OnFrame can go on
    // scrolling.
    AddHotkeyOp(HotkeyDefine::MoveUp, [this](bool held) { movedown.Hold(false, held); });
    AddHotkeyOp(HotkeyDefine::MoveDown, [this](bool held) { movedown.Hold(true, held); });
    AddHotkeyOp(HotkeyDefine::DirectionMove, [this](Vector2 stick) { movedown.Follow(stick); });
}

void UISelectReward::OnFrame()
{
    // Scrolls the marked card's text on every frame for as long as a direction is active.
    if (movedown && curUnit)
        curUnit->ManualScroll(movedown.Direction());
    LayerEffect(*this, *PSR, *ChildCanvas);
}

void UISelectReward::ShowInitialSkill(const std::vector<Ref<MapActorSkill>>& skills)
{
    Skills = skills;
    ShowMode(Mode::InitialSkill, 0);
}

void UISelectReward::ShowSkillReward(const std::vector<Ref<MapActorSkill>>& skills, int32_t giveUpTechPoint)
{
    Skills = skills;
    ShowMode(Mode::Skill, giveUpTechPoint);
}

void UISelectReward::ShowChestReward(const std::vector<Ref<Potion>>& potions, Velmora::ChestType chestType,
                                     bool gainTechPoint, int32_t num, int32_t giveUpTechPoint)
{
    // Potions and chest type must be in place before ShowMode, because the cards and the reroll
    // price are read from them.
    Potions = potions;
    ChestType = chestType;
    ShowMode(Mode::Potion, giveUpTechPoint);
    // Has to follow ShowMode, which calls ShowGain(false) and would hide the animation again.
    if (gainTechPoint) {
        // Only remembered here; OnGainCellAniEnd adds the points to the player.
        m_pendingTechPoint = num;
        GainCellNumText->SetText(std::to_string(num));
        ShowGain(true);
    }
}

void UISelectReward::ShowActorSkillsRetain(const std::vector<Ref<MapActorSkill>>& skills)
{
    Skills = skills;
    ShowMode(Mode::SkillRetain, 0);
}

// Mode and give-up amount are set first, since the calls below read them. Any gain display still
// showing is switched off.
void UISelectReward::ShowMode(Mode mode, int32_t giveUpTechPoint)
{
    CurMode = mode;
    GiveUpTechPoint = giveUpTechPoint;
    ShowGain(false);
    ShowCards();
    RefreshRerollState();
    ShowBottomBar();
}

void UISelectReward::ShowCards()
{
    for (size_t i = 0; i < UpgradeOptionUnits.size(); ++i) {
        // Cards without an offer are given null rather than skipped, so nothing from an earlier
        // offer remains. With three cards and two skills, the third gets null.
        if (CurMode == Mode::Potion)
            UpgradeOptionUnits[i]->SetPotion(i < Potions.size() ? Potions[i].Get() : nullptr, InfoDetail::IsShown());
        else
            UpgradeOptionUnits[i]->SetSkill(i < Skills.size() ? Skills[i].Get() : nullptr, InfoDetail::IsShown());
    }
    // The selection returns to the first card, also after a reroll. The screen needs at least one
    // card: at(0) throws on an empty list.
    SetCurUnit(*UpgradeOptionUnits.at(0));
}

void UISelectReward::ShowBottomBar()
{
    const auto confirm = [this] { OnSelCurItem(); };
    const auto giveUp = [this] { OnClickGiveUpBtn(); };
    const auto inventory = [this] { OnClickInventory(); };
    using enum BottomBtnType;
    // The bar follows what the mode allows. Skill retention keeps the inventory entry even when
    // giving up isn't possible.
    if (CanGiveUp())
        GeneralBottomBtns->Show(
            {{Detail, InfoDetail::Toggle}, {Confirm, confirm}, {GiveUp, giveUp}, {Inventory, inventory}});
    else if (CurMode == Mode::SkillRetain)
        GeneralBottomBtns->Show({{Detail, InfoDetail::Toggle}, {Confirm, confirm}, {Inventory, inventory}});
    else
        GeneralBottomBtns->Show({{Detail, InfoDetail::Toggle}, {Confirm, confirm}});
    GeneralBottomBtns->SetGiveUpCellNum(GiveUpTechPoint);
}

// The gain animation and the reward cards exclude each other: showing one hides the other.
void UISelectReward::ShowGain(bool gaining)
{
    GainTechPoint->Owner().SetActive(gaining);
    RewardSelsObj->SetActive(!gaining);
}

void UISelectReward::OnGainCellAniEnd()
{
    // Takes the amount and resets it to 0 in one step, so a second call adds nothing.
    PlayerManager::I().AddTechPoint(std::exchange(m_pendingTechPoint, 0));
    ShowGain(false);
}

void UISelectReward::SetCurUnit(ItemInfoUnit& unit)
{
    curUnit = unit;
    // MoveSelection counts from this index, so it changes together with curUnit.
    CurIndex = IndexOf(UpgradeOptionUnits, &unit);
    for (const Ref<ItemInfoUnit>& card : UpgradeOptionUnits)
        card->SetHighlight(card == &unit);
}

void UISelectReward::MoveSelection(int32_t step)
{
    const int32_t offers = CurMode == Mode::Potion ? SizeOf(Potions) : SizeOf(Skills);
    // Keeps the selection on cards that hold an offer: two skills on three cards give 2, five
    // skills on three cards give 3.
    const int32_t count = std::min(offers, SizeOf(UpgradeOptionUnits));
    // Wraps around; with a count of 3, a step of -1 from 0 gives (0 - 1 + 3) % 3 = 2. A count of 0
    // would divide by zero.
    if (count > 0)
        SetCurUnit(*UpgradeOptionUnits[(CurIndex + step + count) % count]);
}

void UISelectReward::RefreshRerollState()
{
    const PlayerManager& rules = PlayerManager::I();
    // The button is shown under the same condition that OnClickRerollBtn tests.
    RerollBtn->Owner().SetActive(CanGiveUp());
    const int32_t cost = CurMode == Mode::Potion ? rules.RerollChestCost(ChestType) : rules.RerollSkillCost();
    CostRerollText->SetText(std::to_string(cost));
}

void UISelectReward::OnSelCurItem()
{
    ItemScreens::ReportNoSkills();
}

// One click both marks the card and confirms it; marking comes first so that the confirm applies
// to this card.
void UISelectReward::OnClickUnit(ItemInfoUnit& unit)
{
    SetCurUnit(unit);
    OnSelCurItem();
}

void UISelectReward::OnClickGiveUpBtn()
{
    // Needed although the bar leaves the entry out, because the hotkey is bound in every mode.
    if (!CanGiveUp())
        return;
    PlayerManager::I().AddTechPoint(GiveUpTechPoint);
    CloseUI();
    // Sent last, so listeners run after the points are added and the close has been requested.
    EventHub::I().NotifyEndGetReward();
}

void UISelectReward::OnClickRerollBtn()
{
    if (!CanGiveUp())
        return;
    PlayerManager& rules = PlayerManager::I();
    const bool potions = CurMode == Mode::Potion;
    // Two separate outcomes: if the reroll isn't valid, a tip is shown and nothing is changed.
    // Otherwise the offer list itself is passed to the reroll, and the cards are redrawn only if
    // that reports success.
    if (potions ? !rules.RerollChestValid(ChestType) : !rules.RerollSkillValid())
        UIExt::ShowGeneralTip(Localize("科技点不足提示"));
    else if (potions ? rules.RerollPotion(ChestType, Potions) : rules.RerollSkill(Skills))
        ShowCards();
}

void UISelectReward::OnClickInventory()
{
    // The initial choice answers with a tip instead of opening the inventory.
    if (CurMode == Mode::InitialSkill)
        UIExt::ShowGeneralTip(Localize("无法查看战利品提示"));
    else
        ItemScreens::OpenInventory();
}

void UISelectReward::OnNotifySetInfoDetail(bool detail)
{
    // A hidden screen ignores the change; ShowCards asks for the current detail setting when it
    // next fills the cards.
    if (!Owner().IsActiveInHierarchy())
        return;
    for (const Ref<ItemInfoUnit>& card : UpgradeOptionUnits)
        card->ShowDetail(detail);
}

} // namespace Velmora
