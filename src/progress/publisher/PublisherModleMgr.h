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
    // Lives as long as the process.
    static Online::Platform& Platform();

    void Init() override;
    void InitLogin();
    void InitAchievent();
};

} // namespace Velmora
