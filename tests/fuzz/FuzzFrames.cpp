/*
 * Feeds a byte stream to the frame reader in pieces and checks that each frame is taken whole or
 * left alone.
 */
#include "Fuzz.h"
#include "framework/net/Frame.h"
#include "framework/net/NetConnection.h"

using namespace Dravik;
using namespace Dravik::Net;

// The first byte says in what pieces the rest arrives.
void Fuzz::Try(Input input)
{
    if (input.empty())
        return;
    // Gives 1 to 256, never 0, so the loop always advances.
    const size_t piece = input.front() + 1;
    NetConnection connection(nullptr);
    RingBuffer received(true, false);
    for (Input rest = input.subspan(1); !rest.empty();) {
        const Bytes arrived(rest.begin(), rest.begin() + std::min(piece, rest.size()));
        rest = rest.subspan(arrived.size());
        received.Write(arrived);

        for (auto outcome = Frame::Outcome::Message; outcome != Frame::Outcome::Wait;) {
            const int before = received.Available();
            // If the reader refuses, outcome keeps its earlier value Message, so the refused frame
            // must still have been consumed.
            Accepts([&] { outcome = ReadFrame(connection, received).outcome; });
            if (outcome == Frame::Outcome::InvalidLength)
                return;
            if ((outcome == Frame::Outcome::Wait) != (received.Available() == before))
                Base::Fail("a frame must be taken whole, or left untouched");
        }
    }
}
