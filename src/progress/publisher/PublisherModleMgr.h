#pragma once

#include "framework/core/Component.h"
#include "online/platform/Platform.h"
#include "shell/Prelude.h"

namespace Velmora {

// Starts the publisher's platform. This is the one place that chooses which platform the game runs on.
class PublisherModleMgr final : public Component {
public:
    static const std::string& clientID();
    static const std::string& clientToken();
    // Opened on first use, on the data folder of that moment, and kept until ClosePlatform.
    static Online::Platform& Platform();
    // Closes it when the game shuts down; calls in flight answer no more.
    static void ClosePlatform();

    void Init() override;
    void InitLogin();
    void InitAchievent();
};

} // namespace Velmora
