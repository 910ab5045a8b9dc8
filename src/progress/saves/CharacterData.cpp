#include "progress/saves/CharacterData.h"

#include "data/rows/CharacterRows.h"
#include "progress/saves/GameData.h"

namespace Velmora {

CharacterData::CharacterData(const CsvCharacter& row) : ID(row.id), Unlocked(row.unlock) {}

CharacterData* CharacterData::GetData(int32_t character)
{
    return GameData::I().GetCharacterData(character);
}

void CharacterData::Sync()
{
    BeginSync();
    SyncInt(ID);
    SyncBool(Unlocked);
    SyncBool(Cleared);
    SyncEnum(ClearMax);
    SyncDictILObj(ReserveDic);
    EndSync();
}

} // namespace Velmora
