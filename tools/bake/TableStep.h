#pragma once

#include "bake/Baker.h"

namespace Bake {

// Copies the data tables, and joins the languages of each localisation table into one file. What the translations
// lack is listed in translations.txt in the asset folder.
void BakeTables(Baker& baker);

} // namespace Bake
