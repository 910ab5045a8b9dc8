/*
 * Lists the experiments, shows the text of the selected one and starts a run with the character
 * and difficulty row that ShowUI stored. SetCurUnit changes the selection, highlight, name,
 * description and term details together. The cell gain scale is read when the screen is shown and
 * again on each OnSwitchExperiment event, not in the click handler. The detail toggle likewise
 * reaches the terms through an event.
 */
#include "screens/lab/UIExperiment.h"

#include "actors/ActorFactory.h"
#include "battlefield/MapSceneManager.h"
#include "data/CsvManager.h"
#include "data/rows/CharacterRows.h"
#include "data/text/TermExtract.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/random/DRandom.h"
#include "progress/Player.h"
#include "progress/RandomManager.h"
#include "progress/saves/GameDataManager.h"
#include "screens/common/EntryList.h"
#include "screens/common/InfoDetail.h"
#include "screens/lab/ExperimentUnit.h"
#include "screens/start/UIStartGame.h"
#include "shell/EventHub.h"
#include "shell/OpManagerExt.h"
#include "ui/UIExt.h"
#include "ui/UIManager.h"
#include "ui/widgets/GeneralBottomBtns.h"
#include "ui/widgets/MoreHint.h"

namespace Velmora {

void UIExperiment::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("ExperimentListTrans", ExperimentListTrans);
    fields.Required("UnitListScroll", UnitListScroll);
    fields.Required("CurExperimentNameText", CurExperimentNameText);
    fields.Required("CurExperimentDescText", CurExperimentDescText);
    fields.Required("TermsDetailText", TermsDetailText);
    fields.Required("GeneralBottomBtns", GeneralBottomBtns);
    fields.Required("MoreDetailHint", MoreDetailHint);
    fields.Required("CellGainScale", CellGainScale);
    fields.Required("EnterGameBtn", EnterGameBtn);
}

void UIExperiment::OnCreate()
{
    UIMain::OnCreate();
    GeneralBottomBtns->Show({{BottomBtnType::Switch, [this] { OnClickSwitch(); }},
                             {BottomBtnType::Return, [this] { CloseUI(); }},
                             {BottomBtnType::Detail, InfoDetail::Toggle}});
    OpManagerExt::AddClickOp(*EnterGameBtn, Handler(this, &UIExperiment::OnConfirmEnterGame));
    AddHotkeyButtonOp(HotkeyDefine::Confirm, [this] { OnConfirmEnterGame(); });
    AddHotkeyButtonOp(HotkeyDefine::SwitchExperiment, [this] { OnClickSwitch(); });
    AddHotkeyButtonOp(HotkeyDefine::Escape, [this] { CloseUI(); });
    EntryList::BindKeys(*this, [this](InputDirection direction) { MoveSelection(direction); });

    // Loads only as many units as the table has rows beyond those already in the list.
    while (experimentUnits.size() < CsvManager::I().GetCsvExperiments().Size()) {
        auto& unit = Require(UIManager::I().LoadUIContent<ExperimentUnit>("ExperimentUnit", ExperimentListTrans));
        unit.Action_OnClickUnitBtn = [this](ExperimentUnit& clicked, int32_t) { OnClickExperimentUnit(clicked); };
        experimentUnits.push_back(unit);
    }
    // The chain needs the whole list, so it is made after the loop.
    EntryList::Chain(experimentUnits);
    EventHub::I().OnSwitchExperiment += Handler(this, &UIExperiment::OnSwitchExperiment);
    EventHub::I().OnNotifySetInfoDetail += Handler(this, &UIExperiment::OnNotifySetInfoDetail);
}

void UIExperiment::OnDestroy()
{
    UIMain::OnDestroy();
    // Both removals mirror the end of OnCreate; a handler added there needs its counterpart here,
    // or the hub would call into a destroyed screen.
    EventHub::I().OnSwitchExperiment -= Handler(this, &UIExperiment::OnSwitchExperiment);
    EventHub::I().OnNotifySetInfoDetail -= Handler(this, &UIExperiment::OnNotifySetInfoDetail);
}

void UIExperiment::ShowUI(int32_t cid, int32_t mid)
{
    CID = cid;
    MID = mid;
    RefreshCellGainScale();
    // An empty table gives no units, and front() on an empty vector is undefined.
    if (!experimentUnits.empty())
        SetCurUnit(*experimentUnits.front());
}

void UIExperiment::SetCurUnit(ExperimentUnit& unit)
{
    curUnit = unit;
    for (const Ref<ExperimentUnit>& each : experimentUnits)
        each->UpdateHighlight(each == &unit);
    // The lookup can give null. Name and description then keep their former text, while
    // RefreshTerms hides the details.
    csv = CsvManager::I().GetCsvExperiment(unit.ID);
    if (csv) {
        CurExperimentNameText->SetText(csv->name());
        CurExperimentDescText->SetText(TermExtract::ExtractTerm(csv->desc()));
    }
    // Has to follow the lookup, because it works from the new `csv`.
    RefreshTerms();
    UIExt::MakeSureScrollShowContentVertical(*UnitListScroll, unit.Owner(), EntryList::ScrollSpacing);
}

void UIExperiment::MoveSelection(InputDirection direction)
{
    if (ExperimentUnit* next = EntryList::Neighbour(curUnit, direction))
        SetCurUnit(*next);
}

void UIExperiment::RefreshTerms()
{
    // Details need both a row and the detail view turned on. Testing `csv` here also guards the
    // desc() call below.
    const bool shown = csv && InfoDetail::IsShown();
    TermsDetailText->Owner().SetActive(shown);
    if (shown)
        TermsDetailText->SetText(TermExtract::CombineTermDesc(csv->desc()));
}

void UIExperiment::RefreshCellGainScale()
{
    CellGainScale->SetText(std::to_string(ToInt(GameDataManager::I().GetCellGainScaleByExperiment())));
}

void UIExperiment::OnClickExperimentUnit(ExperimentUnit& unit)
{
    // Clicking the selected unit switches its experiment; clicking another only moves the
    // selection.
    if (curUnit == &unit)
        OnClickSwitch();
    else
        SetCurUnit(unit);
}

void UIExperiment::OnClickSwitch()
{
    if (curUnit)
        GameDataManager::I().SwitchExperiment(curUnit->ID);
}

void UIExperiment::OnConfirmEnterGame()
{
    CloseUI();
    UIManager::I().HideUIContent<UIStartGame>();
    // One generator seeds the whole run and its seed is logged. The player's two generators take
    // the next two values from it in turn, so swapping those lines, or drawing another value
    // before them, would change the run a given seed produces.
    DRandom seeds;
    Log::Info("start game. seed {0}", seeds.Seed());

    const int32_t actorId = CsvManager::I().GetCsvCharacters().At(CID).actorid;
    const Ref<Actor> actor = ActorFactory::I().CreateActor(actorId, Player::FarAway, Player::FarAway);
    Player& player = Require(actor->As<Player>());
    // The character and both generators are in place before the set-up calls below, which work on
    // this same player.
    player.CharacterID = CID;
    player.DRandom = DRandom(seeds.Next());
    player.BattleDRandom = DRandom(seeds.Next());
    player.SetTalent();
    player.SetInitSkillNodes();
    RandomManager::I().RandomGameType(player);
    // Comes last, when the player already has its talent, skill nodes and game type.
    MapSceneManager::I().EnterMapScene(MID, false);
}

} // namespace Velmora
