#pragma once

#include "base/Object.h"
#include "framework/net/INetHelper.h"
#include "framework/net/PendingRequests.h"

namespace Dravik::Net {

// The frame builder of one NetCore. It numbers the core's requests and keeps those that are pending. It always sends
// full frames, never the one-byte repeat.
class NetHelper4NetCore final : public Base::Object, public INetHelper {
public:
    FrameBuffer BeginSend(const std::string& componentName) override;
    FrameBuffer BeginRequest(const std::string& componentName, ResponseCallback cb,
                             ExpireCallback expiredProcess) override;
    FrameBuffer BeginResponse(std::int64_t id) override;
    std::int64_t ResponseID() const override { return responseID; }
    void End(NetConnection& nc, const FrameBuffer& buff) override;

    // The pool of frame buffers that all cores share. A buffer comes out empty, in network order and marked in use.
    static FrameBuffer AllocWriteBuffer();
    static void Dealloc(FrameBuffer buff);

private:
    friend class NetCore;

    static FrameBuffer BeginFrame(bool hasSeq);
    std::int64_t GenNextSeqNo() { return seqNo++; }

    std::int64_t seqNo = 1;
    std::int64_t responseID = 0;
    PendingRequests m_pending;
};

} // namespace Dravik::Net
