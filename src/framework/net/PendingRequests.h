#pragma once

#include "base/OrderedMap.h"
#include "framework/net/INetHelper.h"

#include <deque>
#include <optional>

namespace Dravik::Net {

// The requests of one core that still wait for their response, each under the id which that response will carry.
// Expiry only reports a request: a late response is still delivered.
class PendingRequests {
public:
    void Add(std::int64_t id, ResponseCallback cb, ExpireCallback expiredProcess);
    // Notes the connection that the request left on, which alone may answer it.
    void SentOn(std::int64_t id, NetConnection& nc);
    // Ends the request and gives its callback; none when no such request left on this connection.
    std::optional<ResponseCallback> Take(std::int64_t id, const NetConnection& from);

    // One step of the expiry sweep, which looks at one request a frame. A request older than `expireSeconds` is
    // reported once, to its own callback or else to `fallback`.
    void CheckNextCallbackTimeout(std::int64_t expireSeconds, const ExpireCallback& fallback);
    // Reports every request that still has an expiry callback of its own, and forgets them all.
    void ExpireAll();

private:
    struct CallbackNode {
        std::int64_t time = 0; // When it was begun, in seconds.
        ResponseCallback cb;
        ExpireCallback usrDefinedExpireProcess;
        NetConnectionPtr nc = nullptr;
        bool expired = false;

        bool IsConnected() const { return nc && nc->IsConnected(); }
    };

    Base::OrderedMap<std::int64_t, CallbackNode> callbacks;
    std::deque<std::int64_t> checkTimeoutLst; // What is left of the running sweep.
};

} // namespace Dravik::Net
