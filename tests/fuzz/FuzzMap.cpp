/*
 * Loads each input as map data and accepts a Base::Error.
 */
#include "Fuzz.h"
#include "battlefield/MapData.h"

void Fuzz::Try(Input input)
{
    Accepts([&] { Velmora::MapData::FromBytes({input.begin(), input.end()}); });
}
