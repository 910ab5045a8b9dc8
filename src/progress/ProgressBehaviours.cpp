/*
 * Ties each behaviour class of this folder to the name under which the registry knows it.
 */
#include "progress/ProgressBehaviours.h"

#include "engine/scene/BehaviourRegistry.h"
#include "progress/diagnostics/BugReporter.h"
#include "progress/diagnostics/FPSMonitor.h"
#include "progress/diagnostics/TouchDebug.h"
#include "progress/publisher/PublisherLogInCheck.h"
#include "progress/publisher/UIPrivacy.h"

namespace Velmora {

void RegisterProgressBehaviours(BehaviourRegistry& registry)
{
    // The text is a key of its own: renaming the class must not change it while templates still
    // use it.
    registry.Add<BugReporter>("BugReporter");
    registry.Add<FPSMonitor>("FPSMonitor");
    registry.Add<PublisherLogInCheck>("PublisherLogInCheck");
    registry.Add<TouchDebug>("TouchDebug");
    registry.Add<UIPrivacy>("UIPrivacy");
}

} // namespace Velmora
