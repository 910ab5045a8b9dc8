#pragma once

#include "shell/Prelude.h"

namespace Velmora {

// The account's choice of whether descriptions come with their glossary.
namespace InfoDetail {

bool IsShown();
void Toggle();

} // namespace InfoDetail

} // namespace Velmora
