#include "framework/net/PortAgent.h"

namespace Dravik::Net {

void PortAgent::Send(const std::string& op, const ArgumentWriter& fun)
{
    NetUtils::Send(op, ServerComponentName, fun, {conn.Get()});
}

void PortAgent::Request(const std::string& op, const ArgumentWriter& fun, ResponseCallback callback)
{
    NetUtils::Request(op, ServerComponentName, fun, std::move(callback), conn);
}

void PortAgent::Request(const std::string& op, const ArgumentWriter& fun, ResponseCallback callback,
                        ExpireCallback onExpired)
{
    NetUtils::Request(op, ServerComponentName, fun, std::move(callback), std::move(onExpired), conn);
}

void PortAgent::RequestNoRepeat(const std::string& op, const ArgumentWriter& fun, ResponseCallback callback)
{
    if (!pending.Add(op))
        return;
    const auto settle = [self = Weak<PortAgent>(this), op] {
        if (self)
            self->pending.Remove(op);
    };
    const auto onResponse = [settle, callback = std::move(callback)](IReadableBuffer& payload) {
        settle();
        if (callback)
            callback(payload);
    };
    Request(op, fun, onResponse, [settle](bool) { settle(); });
}

} // namespace Dravik::Net
