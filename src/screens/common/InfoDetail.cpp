/*
 * Reads and flips a setting that GameDataManager holds; no copy of it is kept here.
 */
#include "screens/common/InfoDetail.h"

#include "engine/ui/Toggle.h"
#include "progress/saves/GameDataManager.h"

namespace Velmora {

bool InfoDetail::IsShown()
{
    return GameDataManager::I().GetInfoDetail();
}

void InfoDetail::Toggle()
{
    GameDataManager::I().SetInfoDetail(!IsShown());
}

} // namespace Velmora
