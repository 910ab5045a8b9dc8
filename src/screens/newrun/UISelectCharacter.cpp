/*
 * Shows a grid of character tiles beside the details of the current one and hands the confirmed
 * character's id to the difficulty screen. Clicks, direction keys and the stick all lead to
 * SetCurCharacterUnit, which keeps the current tile and its index in step and redraws the details.
 * The tiles are built by the first ShowUI and then kept, so later visits start from the previous
 * choice and refresh the lock states.
 */
#include "screens/newrun/UISelectCharacter.h"

#include "data/CsvManager.h"
#include "data/rows/ActorRows.h"
#include "data/rows/CharacterRows.h"
#include "data/text/Localize.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "progress/saves/GameData.h"
#include "screens/common/MoveKeys.h"
#include "screens/common/OpenScreen.h"
#include "screens/common/UnitList.h"
#include "screens/lobby/CharacterFeatureUnit.h"
#include "screens/newrun/CharacterHpShell.h"
#include "screens/newrun/LockedTexts.h"
#include "screens/newrun/SelCharacterUnit.h"
#include "screens/newrun/UISelectDifficulty.h"
#include "shell/input/CustomInputManagerExtension.h"
#include "ui/UIExt.h"
#include "ui/widgets/GeneralBottomBtns.h"

namespace Velmora {

namespace {

constexpr float RepeatSeconds = 0.3f;
constexpr float TileMargin = 10;
// How far the grid has scrolled when the mark for more above appears, and when that for more below goes.
constexpr float MoreAboveFrom = 75;
// Between the two limits both marks show: at 100 there is more above and below, at 0 the lower
// mark alone, at 200 the upper one alone.
constexpr float MoreBelowUntil = 150;

} // namespace

void UISelectCharacter::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("CharacterScroll", CharacterScroll);
    fields.Required("CharacterListTrans", CharacterListTrans);
    fields.Required("UpMoreObj", UpMoreObj);
    fields.Required("DownMoreObj", DownMoreObj);
    fields.Required("GeneralBottomBtns", GeneralBottomBtns);
    fields.Required("CharacterHPTrans", CharacterHPTrans);
    fields.Required("CharacterNameText", CharacterNameText);
    fields.Required("CharacterMoveSpeedText", CharacterMoveSpeedText);
    fields.Required("CharacterDescText", CharacterDescText);
    fields.Required("CharacterFeatureText", CharacterFeatureText);
    fields.Required("CharacterFeatureTrans", CharacterFeatureTrans);
    fields.Required("CharacterHPObj", CharacterHPObj);
    fields.Required("CharacterLockedHPObj", CharacterLockedHPObj);
    fields.Required("ClearedObj", ClearedObj);
    fields.Required("NotClearedObj", NotClearedObj);
    fields.Required("ClearedMaxText", ClearedMaxText);
    fields.Required("CrownClearedMaxText", CrownClearedMaxText);
}

void UISelectCharacter::OnCreate()
{
    UIMain::OnCreate();
    const auto move = [this](InputDirection direction) { OnDirectionMove(direction); };
    MoveKeys::Bind(*this, move);
    MoveKeys::BindRepeat(*this, RepeatSeconds, move);
    // The stick reports a vector, so it is turned into a direction first and then takes the same
    // path as the keys.
    AddLongPressV2InputRepeatOp(HotkeyDefine::DirectionMove, RepeatSeconds, [this](Vector2 stick) {
        OnDirectionMove(CustomInputManagerExtension::ToInputDirection(stick));
    });
    AddHotkeyButtonOp(
        HotkeyDefine::Confirm, [this] { OnClickConfirm(); }, true);
    AddHotkeyButtonOp(
        HotkeyDefine::Escape, [this] { OnClickClose(); }, true);
}

// A current tile means that the grid already exists. Selecting that same tile again is deliberate:
// it redraws the clear record and the texts from the present save data, and the loop does the same
// for the lock on each tile.
void UISelectCharacter::ShowUI()
{
    GeneralBottomBtns->Show(
        {{BottomBtnType::Confirm, [this] { OnClickConfirm(); }}, {BottomBtnType::Return, [this] { OnClickClose(); }}});
    if (!curCharacterUnit)
        return Init();
    SetCurCharacterUnit(*curCharacterUnit);
    for (const Ref<SelCharacterUnit>& unit : selCharacterUnits)
        unit->SetUnlocked(GameData::I().IsCharacterUnlocked(unit->CID));
}

void UISelectCharacter::Init()
{
    for (const auto& [id, row] : CsvManager::I().GetCsvCharacters()) {
        SelCharacterUnit& unit =
            Require(UIManager::I().LoadUIContent<SelCharacterUnit>("SelCharacterUnit", CharacterListTrans));
        // The size is read before the tile is added, so the names count from character_0 in the
        // order of the table.
        unit.Owner().name = fmt::format("character_{0}", selCharacterUnits.size());
        unit.SetCharacter(*row, false);
        unit.Action_OnClickUnitBtn = [this](SelCharacterUnit& clicked) { OnClickCharacterUnit(clicked); };
        selCharacterUnits.emplace_back(&unit);
    }
    // There has to be a current tile from here on, because confirming and the detail methods
    // dereference it. With an empty table, at(0) throws instead of leaving the screen without one.
    SetCurCharacterUnit(*selCharacterUnits.at(0));
}

void UISelectCharacter::OnFrame()
{
    const float scrolled = CharacterScroll->Content().AnchoredPosition().y;
    UpMoreObj->SetActive(scrolled > MoreAboveFrom);
    DownMoreObj->SetActive(scrolled < MoreBelowUntil);
}

// A locked character can be selected and looked at, but not confirmed: the tip appears and the
// screen stays open. The id is copied first, so nothing after CloseUI depends on the selection.
void UISelectCharacter::OnClickConfirm()
{
    const int32_t id = curCharacterUnit->CID;
    if (!GameData::I().IsCharacterUnlocked(id))
        return UIExt::ShowGeneralTip(Localize("人物未解锁提示"));
    CloseUI();
    OpenScreen<UISelectDifficulty>("UISelectDifficulty").ShowUI(id);
}

void UISelectCharacter::OnClickCharacterUnit(SelCharacterUnit& unit)
{
    // A click on the current tile is ignored, which spares a full redraw and a second selection
    // call on each tile.
    if (&unit != curCharacterUnit)
        SetCurCharacterUnit(unit);
}

void UISelectCharacter::OnDirectionMove(InputDirection direction)
{
    // The step may yield no target, in which case the selection stays where it is. A target is a
    // position in selCharacterUnits, so that list has to keep the order of the tiles in the grid.
    if (const auto target = MoveKeys::StepInGrid(index, SizeOf(selCharacterUnits), HorizentalCount, direction, true))
        SetCurCharacterUnit(*selCharacterUnits[*target]);
}

// The tile and the index are set before anything is drawn, since the Show methods read
// curCharacterUnit and the next direction step starts from index. The unit must be one of
// selCharacterUnits, or the index would not point at it.
void UISelectCharacter::SetCurCharacterUnit(SelCharacterUnit& unit)
{
    curCharacterUnit = &unit;
    index = IndexOf(selCharacterUnits, &unit);
    for (const Ref<SelCharacterUnit>& each : selCharacterUnits)
        each->SetSelected(each == &unit);
    ShowClearRecord();
    UIExt::MakeSureScrollShowContentVertical(*CharacterScroll, unit.Owner(), TileMargin);
    ShowHealth();
    ShowTexts();
}

void UISelectCharacter::ShowClearRecord()
{
    const CharacterData& record = Require(GameData::I().GetCharacterData(curCharacterUnit->CID));
    ClearedObj->SetActive(record.Cleared);
    NotClearedObj->SetActive(!record.Cleared);
    // Without a clear there is no number to show, so both texts keep their old content while
    // ClearedObj is off.
    if (!record.Cleared)
        return;
    // The daily challenge is numbered above the hardest difficulty.
    const std::string best = std::to_string(static_cast<int32_t>(std::min(record.ClearMax, Difficulty::Five)));
    ClearedMaxText->SetText(best);
    CrownClearedMaxText->SetText(best);
}

// Draws health as one row, hit points first and shells after them. With hp 3 and shell 2 the count
// is 5: units 0 to 2 show hit points, units 3 and 4 show shells. The units are kept in hpShells
// between characters, so the loop sets the kind of each unit in use and not just of new ones.
void UISelectCharacter::ShowHealth()
{
    const CsvActor& actor = Require(curCharacterUnit->CsvActor);
    const int count = actor.hp + actor.shell;
    ShowUnits(hpShells, count, "CharacterHpShell", *CharacterHPTrans);
    for (int i = 0; i < count; ++i)
        i < actor.hp ? hpShells[i]->ShowHp() : hpShells[i]->ShowShell();
}

void UISelectCharacter::ShowTexts()
{
    const CsvCharacter& row = Require(curCharacterUnit->CsvCharacter);
    const bool unlocked = GameData::I().IsCharacterUnlocked(row.id);
    // These come in opposite pairs and are set on each call, because the previous character may
    // have had the other lock state. ShowHealth does not look at the lock; it is CharacterHPObj
    // that is switched off here.
    CharacterHPObj->SetActive(unlocked);
    CharacterLockedHPObj->SetActive(!unlocked);
    CharacterFeatureText->Owner().SetActive(!unlocked);
    CharacterFeatureTrans->SetActive(unlocked);
    if (!unlocked) {
        CharacterNameText->SetText(LockedTexts::Unknown);
        CharacterMoveSpeedText->SetText(LockedTexts::Unknown);
        CharacterFeatureText->SetText(LockedTexts::Unknown);
        // The place of the description tells the player how to unlock the character, worked out
        // from unlock_by.
        CharacterDescText->SetText(LockedTexts::Condition(row.unlock_by));
        return;
    }

    CharacterFeatureUnit::ShowAll(featureLines, row.TalentSkills(), *CharacterFeatureTrans);
    CharacterNameText->SetText(row.name());
    CharacterMoveSpeedText->SetText(std::to_string(curCharacterUnit->CsvActor->move_speed));
    CharacterDescText->SetText(row.desc());
}

} // namespace Velmora
