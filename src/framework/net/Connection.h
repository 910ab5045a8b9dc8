#pragma once

#include "base/Object.h"
#include "framework/net/INetHelper.h"

#include <any>

namespace Dravik::Net {
using namespace Base;

// The handle through which components use a connection. It stays safe to use after the connection has closed.
class Connection final : public Object {
public:
    Connection(Ref<INetHelper> helper, NetConnectionPtr connection) : nc(std::move(connection)), h(std::move(helper)) {}

    FrameBuffer BeginSend(const std::string& componentName) { return h->BeginSend(componentName); }
    FrameBuffer BeginRequest(const std::string& componentName, ResponseCallback callback, ExpireCallback expiredProcess)
    {
        return h->BeginRequest(componentName, std::move(callback), std::move(expiredProcess));
    }
    void End(const FrameBuffer& buff) { h->End(*nc, buff); }

    bool IsConnected() const { return nc->IsConnected(); }
    std::string GetIP() const { return nc->RemoteAddress(); }
    void Close(const std::string& reason = "close manually") { nc->Close(reason); }
    // For a peer that breaks the protocol: closes with the reason, and throws it.
    [[noreturn]] void Reject(const std::string& reason)
    {
        Close(reason);
        Fail("{}", reason);
    }

    // Each side's sending key must be the other's receiving key.
    const Bytes& EncryptCode() const { return nc->EncryptCode(); }
    const Bytes& DecryptCode() const { return nc->DecryptCode(); }
    void SetEncryptCode(Bytes key) { nc->SetEncryptCode(std::move(key)); }
    void SetDecryptCode(Bytes key) { nc->SetDecryptCode(std::move(key)); }
    std::uint8_t Encrypt(std::uint8_t b) { return nc->Encrypt(b); }
    std::uint8_t Decrypt(std::uint8_t b) { return nc->Decrypt(b); }

    std::any Tag; // Free for the user.
    const NetConnectionPtr nc;
    const Ref<INetHelper> h;
};

} // namespace Dravik::Net
