#pragma once

#include "framework/net/Connection.h"

#include <vector>

namespace Dravik::Net {

// Writes the arguments of an operation. May be empty.
using ArgumentWriter = std::function<void(IWriteableBuffer&)>;

// Sends operations: frames whose payload is the operation's name and then its arguments.
namespace NetUtils {

// Told false when a Request without an expiry callback of its own finds no live connection.
ExpireCallback& OnRequestExpired();

// To every connection that is neither null nor `excludeConn`. The arguments are written once for all of them.
void Broadcast(const std::string& op, const std::string& toComponent, const ArgumentWriter& fun,
               const std::vector<Connection*>& toConnection, const Connection* excludeConn);
void Broadcast(const std::string& op, const std::string& toComponent, const ArgumentWriter& fun, Connection* c);
void Send(const std::string& op, const std::string& toComponent, const ArgumentWriter& fun,
          const std::vector<Connection*>& toConnection);

// Without a live connection nothing is sent, and the request expires inside the call.
void Request(const std::string& op, const std::string& toComponent, const ArgumentWriter& fun,
             ResponseCallback callback, Connection* c);
void Request(const std::string& op, const std::string& toComponent, const ArgumentWriter& fun,
             ResponseCallback callback, ExpireCallback onExpired, Connection* c);

} // namespace NetUtils
} // namespace Dravik::Net
