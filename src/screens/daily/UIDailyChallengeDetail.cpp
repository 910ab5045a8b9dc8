/*
 * Looks up a character by id and shows its figure, health, speed, description and talents beside
 * the rules of the daily difficulty. ShowUI finds the character row, follows its actor id to the
 * actor row, and hands both to the helpers, because health and speed belong to the actor while
 * names and talents belong to the character. Nothing is kept between calls but the list of health
 * units.
 */
#include "screens/daily/UIDailyChallengeDetail.h"

#include "data/CsvManager.h"
#include "data/rows/ActorRows.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/LevelRows.h"
#include "data/text/TermExtract.h"
#include "engine/ui/Text.h"
#include "screens/common/UnitList.h"
#include "screens/newrun/CharacterHpShell.h"
#include "screens/newrun/SelCharacterUnit.h"
#include "ui/widgets/GeneralBottomBtns.h"

namespace Velmora {

void UIDailyChallengeDetail::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("SelCharacterUnit", SelCharacterUnit);
    fields.Required("CharacterHPTrans", CharacterHPTrans);
    fields.Required("CharacterNameText", CharacterNameText);
    fields.Required("CharacterMoveSpeedText", CharacterMoveSpeedText);
    fields.Required("CharacterDescText", CharacterDescText);
    fields.Required("CharacterFeatureText", CharacterFeatureText);
    fields.Required("DifficultyFeatureText", DifficultyFeatureText);
    fields.Required("GeneralBottomBtns", GeneralBottomBtns);
}

void UIDailyChallengeDetail::OnCreate()
{
    UIMain::OnCreate();
    // The key and the button on the bottom bar both lead to OnClickReturn.
    AddHotkeyButtonOp(HotkeyDefine::Escape, [this] { OnClickReturn(); });
    GeneralBottomBtns->Show({{BottomBtnType::Return, [this] { OnClickReturn(); }}});
}

void UIDailyChallengeDetail::ShowUI(int32_t cid)
{
    const CsvCharacter& character = CsvManager::I().GetCsvCharacters().At(cid);
    // The actor has an id of its own, so the character's id must not be used here.
    const CsvActor& actor = CsvManager::I().GetCsvActors().At(character.actorid);
    SelCharacterUnit->SetCharacter(character, true);
    SelCharacterUnit->PlayIdle();
    ShowHpShells(actor);
    ShowCharecterTextContent(character, actor);
}

void UIDailyChallengeDetail::ShowHpShells(const CsvActor& actor)
{
    // Health and shell share one row of units, health first. With hp 3 and shell 2 there are five:
    // 0 to 2 show health, 3 and 4 show shell.
    const int32_t count = actor.hp + actor.shell;
    // Must come before the loop, which indexes the list up to count.
    ShowUnits(hpShells, count, "CharacterHpShell", *CharacterHPTrans);
    for (int32_t i = 0; i < count; ++i) {
        if (i < actor.hp)
            hpShells[i]->ShowHp();
        else
            hpShells[i]->ShowShell();
    }
}

void UIDailyChallengeDetail::ShowCharecterTextContent(const CsvCharacter& character, const CsvActor& actor)
{
    const CsvManager& tables = CsvManager::I();
    CharacterNameText->SetText(character.name());
    CharacterMoveSpeedText->SetText(std::to_string(actor.move_speed));
    CharacterDescText->SetText(character.desc());
    std::string talents;
    // Each talent ends with a line break, so they stand one below another; a character without
    // talents gets an empty text.
    for (const int32_t id : character.TalentSkills())
        talents += TermExtract::ExtractTerm(tables.GetCsvCharacterSkillDic().At(id).desc()) + "\n";
    CharacterFeatureText->SetText(talents);
    // The difficulty's enum value serves as its row id in the table, so the two must stay in step.
    DifficultyFeatureText->SetText(tables.GetCsvDifficultys().At(static_cast<int32_t>(Difficulty::Daily)).desc());
}

} // namespace Velmora
