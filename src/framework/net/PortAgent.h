#pragma once

#include "base/OrderedMap.h"
#include "framework/net/NetComponent.h"
#include "framework/net/NetUtils.h"

namespace Dravik::Net {

// Sends operations to one Port on the other side.
class PortAgent : public NetComponentAgent {
public:
    void Reset(Connection* connection) { Setup(connection); }

    void Send(const std::string& op, const ArgumentWriter& fun);
    void Request(const std::string& op, const ArgumentWriter& fun, ResponseCallback callback);
    void Request(const std::string& op, const ArgumentWriter& fun, ResponseCallback callback, ExpireCallback onExpired);
    // Does nothing while an earlier such request for `op` is neither answered nor expired.
    void RequestNoRepeat(const std::string& op, const ArgumentWriter& fun, ResponseCallback callback);

private:
    OrderedSet<std::string> pending;
};

} // namespace Dravik::Net
