/*
 * Shows the settings and hands each change straight to GameDataManager, so there is no separate
 * step to apply them. A row is served by a bar, a switch or a cycler. Clicks make their row
 * current before they change it, while keys and the stick act on the row that curState already
 * names. ShowUI loads the controls from the stored data, and after a change to a switch or cycler
 * the texts and switches are read from there again.
 */
#include "screens/options/UISetting.h"

#include "data/text/Localize.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progress/publisher/PublisherLogInCheck.h"
#include "progress/saves/GameDataManager.h"
#include "screens/common/MoveKeys.h"
#include "shell/OpManagerExt.h"
#include "ui/widgets/GeneralBottomBtns.h"
#include "ui/widgets/SettingSwitch.h"
#include "ui/widgets/VolumeBar.h"

namespace Velmora {

namespace {

using Row = SettingSelState;

constexpr float RepeatSeconds = 0.1f;

// The rows that up and down pass through.
constexpr std::array MobileSels{Row::Music,    Row::SoundEffect, Row::EffectAlpha, Row::AutoEffectAlpha,
                                Row::Language, Row::ShowDamage,  Row::LabelFirst};

// A row with an on/off option: where it is kept, and what changes it.
struct SwitchOption {
    // The members are pointers to members, so one loop can read and set all options without a
    // branch for each row.
    Row row;
    bool GameData::*stored;
    void (GameDataManager::*set)(bool);
};

// A row listed here also needs a case in SwitchOf, because ShowSwitches uses that result without a
// null test.
constexpr SwitchOption SwitchOptions[] = {
    {Row::AutoEffectAlpha, &GameData::AutoEffectAlpha, &GameDataManager::SetAutoEffectAlpha},
    {Row::MouseMove, &GameData::MouseMove, &GameDataManager::SetMouseMove},
    {Row::ShowDamage, &GameData::ShowDamage, &GameDataManager::SetShowDamage},
    {Row::LabelFirst, &GameData::LabelFirst, &GameDataManager::SetLabelFirst},
};

// Rows other than Music and SoundEffect fall through to the effect alpha, so this must be called
// just for rows that have a bar.
void StoreStep(Row row, int32_t step)
{
    if (row == Row::Music)
        GameDataManager::I().SetMusicVolume(step);
    else if (row == Row::SoundEffect)
        GameDataManager::I().SetSEVolume(step);
    else
        GameDataManager::I().SetEffectAlpha(step);
}

// A looping cycler over an enumeration from 0 to `last`. It gets its handler late, so that making it changes nothing.
// A stored value outside the enumeration counts as `fallback`.
template <class E>
PageUpDown<E> CyclerOver(E last, E stored, E fallback, std::type_identity_t<std::function<void(E)>> onChange)
{
    std::vector<E> values;
    // The bound is inclusive: a last value of 3 gives 0, 1, 2 and 3. Each number is cast as it is,
    // so the enumeration must have no gaps.
    for (int32_t i = 0; i <= static_cast<int32_t>(last); ++i)
        values.push_back(static_cast<E>(i));
    PageUpDown<E> cycler(values, nullptr, true, ListContains(values, stored) ? stored : fallback);
    cycler.SetCurrentContentHandler = std::move(onChange);
    return cycler;
}

} // namespace

void UISetting::RowColors::Bind(Fields& fields)
{
    fields.Required("normalColor", normalColor);
    fields.Required("highlightedColor", highlightedColor);
}

void UISetting::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("MusicBar", MusicBar);
    fields.Required("SoundEffectBar", SoundEffectBar);
    fields.Required("EffectAlphaBar", EffectAlphaBar);
    fields.Required("LanguageText", LanguageText);
    fields.Required("ResolutionText", ResolutionText);
    fields.Required("FpsText", FpsText);
    fields.Required("LangPageUpBtn", LangPageUpBtn);
    fields.Required("LangPageDownBtn", LangPageDownBtn);
    fields.Required("ResPageUpBtn", ResPageUpBtn);
    fields.Required("ResPageDownBtn", ResPageDownBtn);
    fields.Required("FpsPageUpBtn", FpsPageUpBtn);
    fields.Required("FpsPageDownBtn", FpsPageDownBtn);
    fields.Required("LogOutBtn", LogOutBtn);
    fields.Required("AutoAlphaSwitch", AutoAlphaSwitch);
    fields.Required("MouseMoveSwitch", MouseMoveSwitch);
    fields.Required("ShowDamageSwitch", ShowDamageSwitch);
    fields.Required("LabelFirstSwitch", LabelFirstSwitch);
    fields.Required("DisableEffectAlphaObj", DisableEffectAlphaObj);
    fields.Required("EnableEffectAlphaObj", EnableEffectAlphaObj);
    fields.Required("GeneralBottomBtns", GeneralBottomBtns);
    fields.Required("ColorBlock", ColorBlock);

    // The position in this list is the numeric value of the row, so the order must match
    // SettingSelState: Music is 0 and takes MusicSels, Fps is 6 and takes FpsSels. A new row needs
    // its name at the same place.
    constexpr std::array<const char*, RowCount> lists{
        "MusicSels",      "SoundEffectSels", "EffectAlphaSels", "AutoAlphaSels",  "LanguageSels",
        "ResolutionSels", "FpsSels",         "MouseMoveSels",   "ShowDamageSels", "LabelFirstSels"};
    for (size_t row = 0; row < RowCount; ++row)
        fields.Required(lists[row], m_rowGraphics[row]);
}

void UISetting::OnCreate()
{
    UIMain::OnCreate();
    for (size_t row = 0; row < RowCount; ++row)
        BindRow(static_cast<Row>(row));
    // The button for down comes before the one for up. Both have the same type, so a swap would
    // compile and reverse the paging.
    BindPageButtons(Row::Language, *LangPageDownBtn, *LangPageUpBtn);
    BindPageButtons(Row::Resolution, *ResPageDownBtn, *ResPageUpBtn);
    BindPageButtons(Row::Fps, *FpsPageDownBtn, *FpsPageUpBtn);
    OpManagerExt::AddClickOp(*LogOutBtn, [] { PublisherLogInCheck::Ins().LogOut(); });
    BindHotkeys();
    // The cyclers are filled here as well as in ShowUI, so Adjust has them from creation on.
    ResetCyclers();
}

// Connects the bar or the switch of a row. Language, Resolution and Fps have neither and get their
// buttons from BindPageButtons.
void UISetting::BindRow(SelState row)
{
    if (VolumeBar* bar = BarOf(row)) {
        bar->Action_OnSetValue = [this, row](int32_t step) {
            SetCurState(row);
            StoreStep(row, step);
        };
        // The row is made current first, because Adjust takes no row and works on curState.
        bar->Action_OnClickLeftBtn = [this, row](auto) {
            SetCurState(row);
            Adjust(false);
        };
        bar->Action_OnClickRightBtn = [this, row](auto) {
            SetCurState(row);
            Adjust(true);
        };
    } else if (SettingSwitch* toggle = SwitchOf(row)) {
        toggle->Action_OnClickBtn = [this, row] {
            SetCurState(row);
            OnConfirm();
        };
    }
}

void UISetting::BindPageButtons(SelState row, Button& down, Button& up)
{
    for (const bool forward : {false, true}) {
        // The lambda copies row and forward, since both are gone by the time of a click.
        OpManagerExt::AddClickOp(forward ? up : down, [this, row, forward] {
            SetCurState(row);
            Adjust(forward);
        });
    }
}

void UISetting::BindHotkeys()
{
    const auto move = [this](InputDirection direction) { OnDirectionMove(direction); };
    MoveKeys::Bind(*this, move);
    // Held keys repeat for left and right alone, which lets a bar run through its steps, while up
    // and down move one row per press. The stick repeats in both axes.
    MoveKeys::BindRepeat(*this, RepeatSeconds, move, MoveKeys::Horizontal);
    AddLongPressV2InputRepeatOp(HotkeyDefine::DirectionMove, RepeatSeconds, [this](Vector2 stick) { OnStick(stick); });
    AddHotkeyButtonOp(
        HotkeyDefine::Confirm, [this] { OnConfirm(); }, true);
    AddHotkeyButtonOp(
        HotkeyDefine::Escape, [this] { CloseUI(); }, true);
}

void UISetting::ShowUI()
{
    GeneralBottomBtns->Show({{BottomBtnType::Return, [this] { CloseUI(); }}});
    SetCurState(Row::Music);
    const GameData& data = GameData::I();
    MusicBar->SetValue(data.MusicVolume10());
    SoundEffectBar->SetValue(data.SEVolume10());
    EffectAlphaBar->SetValue(data.EAVolume10());
    // Another account may have logged in since the last visit.
    ResetCyclers();
    TranslatableTextContentDisplay();
    ShowSwitches();
}

// Builds the cyclers anew, so that each starts at the stored value. A value that is not in the
// enumeration starts at English, full screen or vertical sync, and the stored setting stays
// untouched until the player pages. If an enumeration grows at its end, the first argument here
// must follow.
void UISetting::ResetCyclers()
{
    const GameData& data = GameData::I();
    Language = CyclerOver(GameLanguage::Ukrainian, data.GameLanguage, GameLanguage::English,
                          [](GameLanguage value) { GameDataManager::I().SetLanguage(value); });
    Resolution = CyclerOver(GameResolution::W1920_H1080, data.Resolution, GameResolution::FullScreen,
                            [](GameResolution value) { GameDataManager::I().SetResolution(value); });
    Fps = CyclerOver(GameFps::FPS120, data.GameFps, GameFps::VSync,
                     [](GameFps value) { GameDataManager::I().SetFps(value); });
}

void UISetting::TranslatableTextContentDisplay()
{
    // The name of the language is itself a localized text, so it follows the language in use and
    // needs no table.
    LanguageText->SetText(Localize("语言名"));
    ResolutionText->SetText(ResolutionTextDisplay(GameData::I().Resolution));
    FpsText->SetText(FpsTextDisplay(GameData::I().GameFps));
}

std::string UISetting::ResolutionTextDisplay(GameResolution resolution)
{
    static const OrderedMap<GameResolution, std::string> resolutionDisplay{{GameResolution::W960_H540, "960*540"},
                                                                           {GameResolution::W1280_H720, "1280*720"},
                                                                           {GameResolution::W1600_H900, "1600*900"},
                                                                           {GameResolution::W1920_H1080, "1920*1080"}};
    // Sizes read the same in each language and come from the table. FullScreen, like a value that
    // is not listed, falls through to the localized text.
    const std::string* text = resolutionDisplay.Find(resolution);
    return text ? *text : Localize("全屏提示");
}

std::string UISetting::FpsTextDisplay(GameFps fps)
{
    static const OrderedMap<GameFps, std::string> fpsDisplay{
        {GameFps::FPS30, "30"}, {GameFps::FPS60, "60"}, {GameFps::FPS120, "120"}};
    // Works like the resolution: VSync and unlisted values get the localized text.
    const std::string* text = fpsDisplay.Find(fps);
    return text ? *text : Localize("垂直同步提示");
}

void UISetting::ShowSwitches()
{
    const GameData& data = GameData::I();
    for (const SwitchOption& option : SwitchOptions)
        SwitchOf(option.row)->SetSwitch(data.*option.stored);
    // One of the two objects is active at a time, to show whether the effect alpha can be set by
    // hand.
    DisableEffectAlphaObj->SetActive(data.AutoEffectAlpha);
    EnableEffectAlphaObj->SetActive(!data.AutoEffectAlpha);
}

// Null means that the row has no bar, and callers use that to tell the kinds of rows apart.
VolumeBar* UISetting::BarOf(SelState row) const
{
    switch (row) {
    case Row::Music: return MusicBar;
    case Row::SoundEffect: return SoundEffectBar;
    case Row::EffectAlpha: return EffectAlphaBar;
    default: return nullptr;
    }
}

SettingSwitch* UISetting::SwitchOf(SelState row) const
{
    switch (row) {
    case Row::AutoEffectAlpha: return AutoAlphaSwitch;
    case Row::MouseMove: return MouseMoveSwitch;
    case Row::ShowDamage: return ShowDamageSwitch;
    case Row::LabelFirst: return LabelFirstSwitch;
    default: return nullptr;
    }
}

// Goes over all rows and not just the old and the new one, so the previous state need not be
// known. With None no row matches, and all of them lose their highlight.
void UISetting::SetCurState(SelState state)
{
    curState = state;
    for (size_t index = 0; index < RowCount; ++index) {
        const auto row = static_cast<Row>(index);
        const bool selected = row == state;
        for (const Ref<Graphic>& graphic : m_rowGraphics[index])
            graphic->color = selected ? ColorBlock.highlightedColor : ColorBlock.normalColor;
        if (VolumeBar* bar = BarOf(row))
            bar->SetHighlight(selected);
        if (SettingSwitch* toggle = SwitchOf(row))
            toggle->SetSel(selected);
    }
}

void UISetting::OnDirectionMove(InputDirection direction)
{
    if (ListContains(MoveKeys::Horizontal, direction))
        return Adjust(direction == InputDirection::Right);
    // A row outside the list has the index -1.
    const int count = SizeOf(MobileSels);
    // With 7 entries up adds 6, so up from Music at 0 lands on LabelFirst at 6. A row outside the
    // list, such as Resolution after a click, still yields a valid index: -1 + 1 = 0 for down and
    // -1 + 6 = 5 for up.
    const int step = direction == InputDirection::Down ? 1 : count - 1;
    SetCurState(MobileSels[(IndexOf(MobileSels, curState) + step) % count]);
}

void UISetting::OnStick(Vector2 stick)
{
    // A squared length below 1e-10, that is a length below 0.00001, counts as a centred stick and
    // moves nothing.
    if (stick.x * stick.x + stick.y * stick.y < 1e-10f)
        return;
    // The longer axis wins, so a slanted stick gives one direction. A tie goes to the vertical
    // axis: (0.5, 0.5) means up.
    if (std::abs(stick.x) > std::abs(stick.y))
        OnDirectionMove(stick.x < 0 ? InputDirection::Left : InputDirection::Right);
    else
        OnDirectionMove(stick.y > 0 ? InputDirection::Up : InputDirection::Down);
}

// Flips the switch of the current row by asking Adjust for the opposite of the stored value. Bars
// and cyclers are not in SwitchOptions, so confirming does nothing on them.
void UISetting::OnConfirm()
{
    for (const SwitchOption& option : SwitchOptions)
        if (option.row == curState)
            Adjust(!(GameData::I().*option.stored));
}

// Changes the current row by one step. A bar moves by 1, a cycler turns a page, and a switch takes
// the direction as its value, so going right on a switch that is on leaves it on.
void UISetting::Adjust(bool up)
{
    if (VolumeBar* bar = BarOf(curState)) {
        const int32_t step = bar->Value + (up ? 1 : -1);
        // While the effect alpha is automatic, its bar cannot be moved from here.
        const bool automatic = curState == Row::EffectAlpha && GameData::I().AutoEffectAlpha;
        // A step past either end is dropped and does not wrap: with a Total of 10, going up from
        // 10 would give 11, and the bar stays put.
        if (!automatic && step >= 0 && step <= bar->Total) {
            bar->SetValue(step);
            StoreStep(curState, step);
        }
        return;
    }

    // The parameter is generic because the three cyclers have different types.
    const auto page = [up](auto& cycler) { up ? cycler->PageUp() : cycler->PageDown(); };
    if (curState == Row::Language)
        page(Language);
    else if (curState == Row::Resolution)
        page(Resolution);
    else if (curState == Row::Fps)
        page(Fps);
    for (const SwitchOption& option : SwitchOptions)
        if (option.row == curState)
            (GameDataManager::I().*option.set)(up);
    // Comes after the change, since a new language alters the localized texts and a new switch
    // value alters what ShowSwitches reads.
    TranslatableTextContentDisplay();
    ShowSwitches();
}

} // namespace Velmora
