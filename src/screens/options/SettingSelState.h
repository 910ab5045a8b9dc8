#pragma once

#include "shell/Prelude.h"

namespace Velmora {

// The rows of the settings screen.
enum class SettingSelState : int32_t {
    None = -1,
    Music,
    SoundEffect,
    EffectAlpha,
    AutoEffectAlpha,
    Language,
    Resolution,
    Fps,
    MouseMove,
    ShowDamage,
    LabelFirst,
};

} // namespace Velmora
