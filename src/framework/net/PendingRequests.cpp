#include "framework/net/PendingRequests.h"

#include "framework/util/Calls.h"
#include "framework/util/TimeUtils.h"

namespace Dravik::Net {

void PendingRequests::Add(std::int64_t id, ResponseCallback cb, ExpireCallback expiredProcess)
{
    callbacks.Set(id, {TimeUtils::NowSecond(), std::move(cb), std::move(expiredProcess)});
}

void PendingRequests::SentOn(std::int64_t id, NetConnection& nc)
{
    if (CallbackNode* node = callbacks.Find(id))
        node->nc = nc.shared_from_this();
}

std::optional<ResponseCallback> PendingRequests::Take(std::int64_t id, const NetConnection& from)
{
    CallbackNode* node = callbacks.Find(id);
    if (!node || node->nc.get() != &from)
        return std::nullopt;
    ResponseCallback cb = std::move(node->cb);
    callbacks.Remove(id);
    return cb;
}

void PendingRequests::CheckNextCallbackTimeout(std::int64_t expireSeconds, const ExpireCallback& fallback)
{
    if (checkTimeoutLst.empty()) {
        for (const auto& [id, node] : callbacks)
            checkTimeoutLst.push_back(id);
        return;
    }

    // It may have been answered since the sweep began.
    CallbackNode* node = callbacks.Find(checkTimeoutLst.front());
    checkTimeoutLst.pop_front();
    if (!node || node->expired || node->time >= TimeUtils::NowSecond() - expireSeconds)
        return;
    node->expired = true;
    const ExpireCallback own = std::exchange(node->usrDefinedExpireProcess, nullptr);
    FC::SC(own ? own : fallback, node->IsConnected());
}

void PendingRequests::ExpireAll()
{
    checkTimeoutLst.clear();
    for (const auto& [id, node] : std::exchange(callbacks, {}))
        FC::SC(node.usrDefinedExpireProcess, node.IsConnected());
}

} // namespace Dravik::Net
