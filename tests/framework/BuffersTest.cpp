/*
 * Pins down the byte format of `WriteBuffer` and checks that `RingBuffer` reads the same kinds of
 * values back. The first tests compare written bytes one by one; the later ones write and read
 * through a ring, feed it damaged input and share it between two threads. Lists and texts are a
 * four-byte count followed by their content, and a count of -1 stands for an absent one. Reads are
 * checked against what is available before they consume it.
 */
#include "Support.h"
#include "base/Error.h"
#include "framework/records/RingBuffer.h"
#include "framework/records/WriteBuffer.h"

#include <thread>

using namespace Dravik;
using Testing::Hex;

namespace {

TEST(WriteBuffer, EncodesValues)
{
    WriteBuffer w;
    w.Write(true);
    w.Write(300);
    w.Write("hi");
    w.Write(std::optional<std::vector<int>>());
    w.Write(std::optional<std::string>());
    w.Write("");
    w.Write("\u00E9");
    // Numbers go out with the low byte first: 300 is 2C 01 00 00. The two absent values are four
    // FF bytes apiece, unlike the empty text with its count of 0. A text counts bytes, so the
    // single accented letter has a count of 2.
    EXPECT_EQ(w.Data(), Hex("01 2C 01 00 00 02 00 00 00 68 69 FF FF FF FF FF FF FF FF 00 00 00 00 02 00 00 00 C3 A9"));

    WriteBuffer net(true);
    net.Write(1);
    net.Write(1.0f);
    net.Write(u'A');
    net.Write(std::vector<std::int16_t>{2});
    // Network order turns integers round, the count of the list included. The float and the
    // character keep their low byte first.
    EXPECT_EQ(net.Data(), Hex("00 00 00 01 00 00 80 3F 41 00 00 00 00 01 00 02"));
}

TEST(WriteBuffer, GrowsByDoublingAndGuardsItsStore)
{
    WriteBuffer w;
    // Writing nothing must not allocate a store.
    w.Write(Bytes(3), 0, 0);
    EXPECT_TRUE(w.DataBuffer().empty());
    w.Write(std::uint8_t{7});
    const int gap = w.ReserveInt();
    // Fills in the four bytes that were set aside after the 7. Together they read as 07 02 00 00,
    // which is 0x207.
    w.UnreserveInt(gap, 2);
    EXPECT_EQ(w.DataBuffer().size(), 8U);
    EXPECT_EQ(w.PeekLong(0), 0x207);
    // Eight bytes from offset 1 would end at 9, past the store of 8. The peek at 0 passes although
    // just five bytes were written, because the store is the limit there.
    EXPECT_THROW(w.PeekLong(1), Base::Error);
    EXPECT_THROW(w.UnreserveInt(5, 0), Base::Error);
    EXPECT_THROW(w.Reserve(-1), Base::Error);
    EXPECT_THROW(w.Write(Bytes(3), 2, 2), Base::Error);
}

TEST(RingBuffer, ReadsBackEveryTypeWhereverTheStoreWraps)
{
    const std::vector<std::optional<std::string>> texts{"caf\u00E9", std::nullopt, ""};
    for (int start = 0; start < 128; ++start) {
        const bool netOrder = start % 2 == 0;
        RingBuffer ring(netOrder, netOrder, Bytes(start < 64 ? 64 : 128)); // The smaller one also has to grow.
        // The ring takes the bytes it is given as content, so they are skipped first. Writing and
        // skipping `start` more then moves the place where the values begin, and a late start
        // makes them run over the end of the store.
        ring.Skip(ring.Available());
        ring.Write(Bytes(start));
        ring.Skip(start);
        ring.Write(std::int16_t{-2});
        ring.Write(123456789);
        ring.Write(std::vector<std::int64_t>{-5});
        ring.Write(std::vector{~std::uint64_t{1}});
        ring.Write(std::vector{true, false});
        ring.Write(std::vector{1.5f});
        ring.Write(std::vector{0.1});
        ring.Write(std::vector<char16_t>{});
        ring.Write(texts);

        int peeked = 0;
        // Looks past the two bytes of the short without consuming them; the reads below must still
        // find both values.
        EXPECT_TRUE(ring.PeekInt(2, peeked));
        EXPECT_EQ(ring.ReadShort(), -2);
        EXPECT_EQ(ring.ReadInt(), peeked);
        EXPECT_EQ(peeked, 123456789);
        EXPECT_EQ(ring.ReadLongArr(), std::vector<std::int64_t>{-5});
        EXPECT_EQ(ring.ReadULongArr(), std::vector{~std::uint64_t{1}});
        EXPECT_EQ(ring.ReadBoolArr(), (std::vector{true, false}));
        EXPECT_EQ(ring.ReadFloatArr(), std::vector{1.5f});
        EXPECT_EQ(ring.ReadDoubleArr(), std::vector{0.1});
        EXPECT_EQ(ring.ReadCharArr(), std::vector<char16_t>{});
        EXPECT_EQ(ring.ReadStringArr(), texts);
        ASSERT_EQ(ring.Available(), 0);
    }
}

TEST(RingBuffer, AFailedReadConsumesNothing)
{
    RingBuffer ring(Hex("01 02 03 04 05"));
    int untouched = 9;
    // Four bytes from offset 2 would need six, and there are five.
    EXPECT_FALSE(ring.PeekInt(2, untouched));
    EXPECT_EQ(untouched, 9);
    EXPECT_FAILS(ring.ReadLong(), "RingBuffer peeking overflow");
    EXPECT_FAILS(ring.ReadBytes(6), "RingBuffer reading overflow");
    EXPECT_FAILS(ring.Skip(6), "RingBuffer skip overflow");
    EXPECT_THROW(ring.Skip(-1), Base::Error);
    EXPECT_THROW(ring.ReadBytes(-1), Base::Error);
    // Skipping in the clone leaves this ring where it was.
    ring.Clone().Skip(5);
    ring.Skip(3);
    // Steps back over bytes already read. At the very start the same kind of skip throws, as there
    // is nothing behind to return to.
    ring.Skip(-3);
    EXPECT_EQ(ring.ReadBytes(5), Hex("01 02 03 04 05"));
    EXPECT_FAILS(ring.ReadByte(), "RingBuffer reading overflow");
    EXPECT_TRUE(RingBuffer().ReadBytes(0).empty());
}

TEST(RingBuffer, DistrustsStoredCountsAndTexts)
{
    // The count is 2147483647. Times eight it no longer fits 32 bits, so the check has to stand up
    // to that product.
    EXPECT_FAILS(RingBuffer(Hex("FF FF FF 7F 00")).ReadLongArr(), "RingBuffer peeking overflow");
    EXPECT_FAILS(RingBuffer(Hex("FF FF FF 7F 00")).ReadString(), "RingBuffer reading overflow");
    // -1 is the one negative count with a meaning.
    EXPECT_FAILS(RingBuffer(Hex("FE FF FF FF")).ReadIntArr(), "invalid size: -2");

    // A count that the rest cannot hold fails before the first element is taken.
    RingBuffer longs(Hex("02 00 00 00  01 00 00 00 00 00 00 00"));
    EXPECT_FAILS(longs.ReadLongArr(), "RingBuffer peeking overflow");
    EXPECT_EQ(longs.Available(), 8);
    RingBuffer texts(Hex("03 00 00 00  00 00 00 00 00 00 00 00"));
    // Three texts need at least 12 bytes for their counts alone, and 8 are left.
    EXPECT_FAILS(texts.ReadStringArr(), "RingBuffer peeking overflow");
    EXPECT_EQ(texts.Available(), 8);
    // The stray FF and the cut-off sequence at the end become one replacement character each.
    EXPECT_EQ(RingBuffer(Hex("05 00 00 00 61 FF 62 E4 B8")).ReadString(), "a\uFFFDb\uFFFD");
}

TEST(RingBuffer, TextsFromAnotherThreadArriveWhole)
{
    constexpr int Count = 2000;
    RingBuffer ring;
    // Declared after the ring, so it is joined before the ring goes, even when the assertion below
    // returns early.
    const std::jthread writer([&ring] {
        for (int i = 0; i < Count; ++i)
            ring.Write(std::to_string(i));
    });
    for (int i = 0; i < Count; ++i) {
        // As soon as something is available the whole text must be, because `ReadString` fails on
        // a partial one instead of waiting.
        while (ring.Available() == 0)
            std::this_thread::yield();
        ASSERT_EQ(ring.ReadString(), std::to_string(i));
    }
}

} // namespace
