#pragma once

// FC is the namespace of general helpers. This header brings in all of it; each topic can also be included alone.
#include "framework/collections/Lists.h"
#include "framework/collections/Loops.h"
#include "framework/collections/Maps.h"
#include "framework/random/Picks.h"
#include "framework/util/Calls.h"
#include "framework/util/Texts.h"
