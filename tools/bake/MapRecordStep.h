#pragma once

#include "bake/Baker.h"

namespace Bake {

// Turns the documents of content/maps/records into the binary map records that the game reads.
void BakeMapRecords(Baker& baker);

} // namespace Bake
