#include "framework/net/Port.h"

namespace Dravik::Net {

void Port::OnMessage(const std::string& op, MessageHandler handler)
{
    MakeSureNoDuplicate(op);
    noResponseMap.Add(op, std::move(handler));
}

void Port::OnRequest(const std::string& op, RequestHandler handler)
{
    MakeSureNoDuplicate(op);
    responseMap.Add(op, std::move(handler));
}

void Port::OnRequest(const std::string& op, ImmediateHandler handler)
{
    MakeSureNoDuplicate(op);
    responseMapImmediately.GetOrAdd(op) = std::move(handler);
}

void Port::MakeSureNoDuplicate(const std::string& op) const
{
    if (noResponseMap.Contains(op) || responseMap.Contains(op))
        Fail("message: {} has already register", op);
}

void Port::OnMessage(Connection& conn, IReadableBuffer& data)
{
    const std::string op = data.ReadString().value_or("");
    const Responser responser = CreateResponser(conn);
    if (const auto* handler = noResponseMap.Find(op)) {
        (*handler)(conn, data);
    } else if (const auto* deferred = responseMap.Find(op)) {
        const FrameBuffer buff = responser.BeginResponse();
        (*deferred)(conn, data, *buff, [responser, buff] { responser.End(buff); });
    } else if (const auto* immediate = responseMapImmediately.Find(op)) {
        const FrameBuffer buff = responser.BeginResponse();
        (*immediate)(conn, data, *buff);
        responser.End(buff);
    } else {
        conn.Reject(fmt::format("unhandled message '{}' in {}", op, Name));
    }
}

} // namespace Dravik::Net
