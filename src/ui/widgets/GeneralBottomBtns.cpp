/*
 * Runs a bar of buttons that exists in three parallel sets, for keyboard, pad and mobile. Each
 * kind has one slot, found by its enum number, which holds its three objects and a single action.
 * Show replaces the whole offer at once, and a click looks up the slot's current action, so the
 * buttons are wired only once, in OnCreate.
 */
#include "ui/widgets/GeneralBottomBtns.h"

#include "ui/Widgets.h"

namespace Velmora {

namespace {

// The nodes that stand for one kind in the three sets.
struct NodeNames {
    const char* keyboard;
    const char* pad;
    const char* mobile;
};

// By BottomBtnType.
constexpr std::array<NodeNames, GeneralBottomBtns::KindCount> Names{{
    {"DetailBtnObj", "PadDetail", "MobileDetail"},
    {"GiveUpBtnObj", "PadGiveUp", "MobileGiveUp"},
    {"ConfirmBtnObj", "PadConfirm", "MobileConfirm"},
    {"ReturnBtnObj", "PadReturn", "MobileReturn"},
    {"UpgradeBtnObj", "PadUpgrade", "MobileUpgrade"},
    {"InventoryBtnObj", "PadInventory", "MobileInventory"},
    {"SwitchBtnObj", "PadSwitch", "MobileSwitch"},
    {"PurchaseBtnObj", "PadPurchase", "MobilePurchase"},
    {"SkillNodeBtnObj", "PadSkillNode", "MobileSkillNode"},
    {"ContinueBtnObj", "PadContinue", "MobileContinue"},
    {"TrainSettingObj", "PadTrainSetting", "MobileTrainSetting"},
    {"RetryBtnObj", "PadRetry", "MobileRetry"},
    {"ReserveBtnObj", "PadReserve", "MobileReserve"},
    {"CancelReserveBtnObj", "PadCancelReserve", "MobileCancelReserve"},
    {"ResetReserveBtnObj", "PadResetReserve", "MobileResetReserve"},
    {"ReturnToMainMenuBtnObj", "PadReturnToMainMenu", "MobileReturnToMainMenu"},
    {"SwitchInFunBtnObj", "PadSwitchInFun", "MobileSwitchInFun"},
    {"SkipUploadBtnObj", "PadSkipUpload", "MobileSkipUpload"},
    {"PauseBtnObj", "PadPause", "MobilePause"},
}};

} // namespace

void GeneralBottomBtns::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    // Names and m_slots share the kind as their index, so the names must keep the order of
    // BottomBtnType.
    for (size_t kind = 0; kind < KindCount; ++kind) {
        fields.Required(Names[kind].keyboard, m_slots[kind].keyboard);
        fields.Required(Names[kind].pad, m_slots[kind].pad);
        fields.Required(Names[kind].mobile, m_slots[kind].mobile);
    }
    fields.Required("Keyboard", Keyboard);
    fields.Required("KeyboardCellNumText", KeyboardCellNumText);
    fields.Required("Controller", Controller);
    fields.Required("PadCellNumText", PadCellNumText);
    fields.Required("Mobile", Mobile);
    fields.Required("MobileCellNumText", MobileCellNumText);
}

void GeneralBottomBtns::OnCreate()
{
    UIContent::OnCreate();
    for (size_t kind = 0; kind < KindCount; ++kind) {
        // Captures the kind and not an action, since Show exchanges the actions later.
        const Action click = [this, kind] { OnClickBtn(static_cast<BottomBtnType>(kind)); };
        AddCb(*m_slots[kind].keyboard, click);
        AddCb(*m_slots[kind].mobile, click);
    }
    // AddCb passes over inactive objects, so the sets are switched only after the wiring. From
    // here on the mobile set is the one on show.
    Keyboard->SetActive(false);
    Controller->SetActive(false);
    Mobile->SetActive(true);
}

void GeneralBottomBtns::AddCb(SceneObject& go, Action a)
{
    // An object that is inactive or has no button below it gets no click handler.
    if (Button* button = go.IsActive() ? go.GetInChildren<Button>() : nullptr)
        OpManagerExt::AddClickOp(*button, std::move(a));
}

void GeneralBottomBtns::Show(const std::vector<Offer>& ps)
{
    for (size_t kind = 0; kind < KindCount; ++kind) {
        // The search runs from the back, so the later of two offers of the same kind wins.
        const auto last = std::find_if(ps.rbegin(), ps.rend(),
                                       [kind](const Offer& offer) { return static_cast<size_t>(offer.kind) == kind; });
        // A button that stays is not hidden in between, which would cancel a press on it.
        const bool offered = last != ps.rend();
        Slot& slot = m_slots[kind];
        // A kind that is not offered loses its old action, so that a click on it can no longer run
        // it.
        slot.action = offered ? last->action : Action();
        // All three sets follow the offer, including those that are hidden as a whole.
        slot.keyboard->SetActive(offered);
        slot.pad->SetActive(offered);
        slot.mobile->SetActive(offered);
    }
}

void GeneralBottomBtns::SetGiveUpCellNum(int num)
{
    for (Text* text : {KeyboardCellNumText.Get(), PadCellNumText.Get(), MobileCellNumText.Get()})
        text->SetText(std::to_string(num));
}

void GeneralBottomBtns::OnClickBtn(BottomBtnType kind)
{
    // A slot with an empty action ignores the click; a kind beyond the slots makes at() throw.
    CallIfSet(m_slots.at(static_cast<size_t>(kind)).action);
}

} // namespace Velmora
