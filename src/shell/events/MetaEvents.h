#pragma once

#include "shell/GameFwd.h"

namespace Velmora {

// The application, its settings, and progress that outlives a run.
struct MetaEvents {
    // The game core and its managers are built.
    Event<> ClientStarted;
    void NotifyClientStarted() { ClientStarted(); }

    Event<bool> OnApplicationFocusChanged;
    void NotifyApplicationFocus(bool focus) { OnApplicationFocusChanged(focus); }

    // Raised on every request, also when the value stays the same.
    Event<bool> OnGameFreeze;
    void NotifyGameFreeze(bool freeze) { OnGameFreeze(freeze); }

    Event<int> OnLevelUpTalent;
    void NotifyLevelUpTalent(int t) { OnLevelUpTalent(t); }

    // The persistent cell count changed.
    Event<> OnGameDataCellNumUpdated;
    void NotifyGameDataCellNumUpdated() { OnGameDataCellNumUpdated(); }

    Event<> OnResetTalent;
    void NotifyResetTalent() { OnResetTalent(); }

    Event<int, bool> OnSwitchExperiment;
    void NotifySwitchExperiment(int i, bool b) { OnSwitchExperiment(i, b); }

    Event<GameLanguage> OnSetLanguage;
    void NotifySetLanguage(GameLanguage language) { OnSetLanguage(language); }

    Event<> OnScreenResolutionChanged;
    void NotifyScreenResolutionChanged() { OnScreenResolutionChanged(); }

    Event<> OnGameFpsChanged;
    void NotifyGameFpsChanged() { OnGameFpsChanged(); }

    Event<> OnMusicUpdated;
    void NotifyMusicVolumeUpdated() { OnMusicUpdated(); }

    Event<> OnSEVolumeUpdated;
    void NotifySEVolumeUpdated() { OnSEVolumeUpdated(); }

    Event<bool> OnNotifySetInfoDetail;
    void NotifySetInfoDetail(bool b) { OnNotifySetInfoDetail(b); }

    // The effect transparency setting changed.
    Event<> OnEffectAlphaUpdated;
    void NotifyEffectAlphaUpdated() { OnEffectAlphaUpdated(); }

    Event<> OnLabelFirstChanged;
    void NotifyLabelFirstChanged() { OnLabelFirstChanged(); }

    Event<Achievement&> OnFinishAchievement;
    void NotifyFinishAchievement(Achievement& a) { OnFinishAchievement(a); }
};

} // namespace Velmora
