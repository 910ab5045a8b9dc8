#include "framework/net/NetUtils.h"

#include "framework/util/Calls.h"

namespace Dravik::Net::NetUtils {

namespace {

void Finish(Connection& c, const FrameBuffer& buff, const std::string& op, const ArgumentWriter& fun)
{
    buff->Write(op);
    FC::SC(fun, *buff);
    c.End(buff);
}

bool TryRequest(const std::string& op, const std::string& toComponent, const ArgumentWriter& fun,
                ResponseCallback callback, ExpireCallback onExpired, Connection* c)
{
    if (!c || !c->IsConnected())
        return false;
    Finish(*c, c->BeginRequest(toComponent, std::move(callback), std::move(onExpired)), op, fun);
    return true;
}

} // namespace

ExpireCallback& OnRequestExpired()
{
    static ExpireCallback& callback = *new ExpireCallback();
    return callback;
}

void Broadcast(const std::string& op, const std::string& toComponent, const ArgumentWriter& fun,
               const std::vector<Connection*>& toConnection, const Connection* excludeConn)
{
    WriteBuffer arguments(true);
    FC::SC(fun, arguments);
    const ArgumentWriter copy = [bytes = arguments.Data()](IWriteableBuffer& buff) { buff.Write(bytes); };
    for (Connection* c : toConnection) {
        if (c != excludeConn)
            Broadcast(op, toComponent, copy, c);
    }
}

void Broadcast(const std::string& op, const std::string& toComponent, const ArgumentWriter& fun, Connection* c)
{
    if (c)
        Finish(*c, c->BeginSend(toComponent), op, fun);
}

void Send(const std::string& op, const std::string& toComponent, const ArgumentWriter& fun,
          const std::vector<Connection*>& toConnection)
{
    Broadcast(op, toComponent, fun, toConnection, nullptr);
}

void Request(const std::string& op, const std::string& toComponent, const ArgumentWriter& fun,
             ResponseCallback callback, Connection* c)
{
    if (!TryRequest(op, toComponent, fun, std::move(callback), nullptr, c))
        FC::SC(OnRequestExpired(), false);
}

void Request(const std::string& op, const std::string& toComponent, const ArgumentWriter& fun,
             ResponseCallback callback, ExpireCallback onExpired, Connection* c)
{
    if (!TryRequest(op, toComponent, fun, std::move(callback), onExpired, c))
        FC::SC(onExpired, false);
}

} // namespace Dravik::Net::NetUtils
