/*
 * Checks how records are laid out as bytes, that they survive a round trip, and how damaged or
 * hostile bytes are refused. Each sample record lists its fields once in Sync, which serves both
 * writing and reading, so the order of the calls is the stored order. Saved and Loaded go through
 * BufferExtension, which puts a presence byte before the record; Serialize and Deserialize work on
 * the record alone.
 */
#include "Support.h"
#include "framework/geometry/Dir.h"
#include "framework/math/Fixed.h"
#include "framework/random/DRandom.h"
#include "framework/records/BufferExtension.h"
#include "framework/records/RingBuffer.h"
#include "framework/records/WriteBuffer.h"

using namespace Dravik;
using Testing::Hex;

namespace {

struct Small : SerializableData {
    int number = 7;
    std::string text = "ab";
    std::optional<std::vector<int>> list;

    void Sync() override
    {
        BeginSync();
        SyncInt(number);
        SyncString(text);
        SyncListInt(list);
        EndSync();
    }
};

struct Derived : Small {
    bool flag = true;
    std::optional<std::vector<int>> array;

    // The base finishes its own block before this one begins. Reversing or nesting them would
    // change the stored layout.
    void Sync() override
    {
        Small::Sync();
        BeginSync();
        SyncBool(flag);
        SyncArrayInt(array);
        EndSync();
    }
};

struct Tree : Object, SerializableData {
    std::vector<Ref<Tree>> children;

    void Sync() override
    {
        BeginSync();
        SyncListObj(children);
        EndSync();
    }
};

// Covers many kinds of field at once. A field added here also needs a value in FilledRich, or the
// round trip sees only its default.
struct Rich : SerializableData {
    Dir dir = Dir::Up;
    DateTime when;
    Math::Fixed ratio;
    std::vector<std::pair<int, int>> pairs;
    std::optional<DRandom> random;
    Ref<Tree> tree;
    OrderedMap<std::string, std::uint64_t> totals;
    OrderedMap<std::string, std::optional<Bytes>> files;
    std::optional<OrderedMap<int, std::vector<Small>>> groups;
    OrderedMap<Dir, std::unique_ptr<Small>> byDir;

    void Sync() override
    {
        BeginSync();
        SyncEnum(dir);
        SyncDateTime(when);
        SyncFixed(ratio);
        SyncListKeyPairII(pairs);
        SyncObj(random);
        SyncObj(tree);
        SyncDictSU(totals);
        SyncDicSArrBytes(files);
        SyncDictILObj(groups);
        SyncDictEObj(byDir);
        EndSync();
    }
};

Rich FilledRich()
{
    Rich rich;
    rich.dir = Dir::DownLeft;
    rich.when = DateTime::FromDate(2030, 2, 3);
    rich.ratio = Math::Fixed::Pi;
    rich.pairs = {{1, 2}};
    rich.random.emplace(5);
    rich.tree = Make<Tree>();
    // The null child is stored as a gap and still counts in the size of the list.
    rich.tree->children = {Make<Tree>(), nullptr};
    rich.totals = {{"z", 1}, {"a", 2}};
    rich.files = {{"none", std::nullopt}, {"some", Hex("01 02")}};
    rich.groups.emplace().Add(4, {Small()});
    rich.byDir.Add(Dir::Left, std::make_unique<Small>());
    return rich;
}

Bytes Saved(ISerializable& record)
{
    WriteBuffer w;
    BufferExtension::Write(w, record);
    return w.Data();
}

template <class T>
MaybeRecord<T> Loaded(const Bytes& bytes)
{
    RingBuffer r(bytes);
    return BufferExtension::Read<T>(r);
}

TEST(Records, EachClassLevelIsOneBlock)
{
    Derived record;
    record.array.emplace();
    // 01 marks the record as present. The first block is 0B = 11 bytes: number 4, text length 4,
    // "ab" 2, absent list 1. The second is 6: flag 1, array present 1, count 4.
    EXPECT_EQ(Saved(record), Hex("01  0B 00 00 00 07 00 00 00 02 00 00 00 61 62 00  06 00 00 00 01 01 00 00 00 00"));
    EXPECT_FALSE(Loaded<Small>(Hex("00")));
}

TEST(Records, FieldsPastAnOlderBlockKeepTheirValuesExceptArrays)
{
    Derived record;
    record.list = record.array = std::vector{1};
    // The first block has four bytes, enough for number = 9 only, and the second has one, flag =
    // false. There is no presence byte, because Deserialize reads the record itself.
    RingBuffer older(Hex("04 00 00 00 09 00 00 00  01 00 00 00 00"));
    record.Deserialize(older);
    EXPECT_EQ(record.number, 9);
    EXPECT_EQ(record.text, "ab");
    EXPECT_EQ(record.list, std::vector{1});
    EXPECT_FALSE(record.flag);
    // An array past the end of its block becomes empty, whereas the list above keeps its old
    // value.
    EXPECT_EQ(record.array, std::vector<int>());
}

TEST(Records, ACloneIsEqualAndIndependent)
{
    Rich source = FilledRich();
    Rich copy = source.Clone<Rich>();
    // Rich has no comparison of its own, so equality is checked on the stored bytes.
    EXPECT_EQ(Saved(copy), Saved(source));
    EXPECT_EQ(copy.dir, Dir::DownLeft);
    // Keys keep the order in which they were added and are not sorted.
    EXPECT_EQ(copy.totals.Keys(), (std::vector<std::string>{"z", "a"}));
    EXPECT_FALSE(copy.files.At("none"));
    EXPECT_NE(copy.tree.Get(), source.tree.Get());
    EXPECT_EQ(copy.tree->Clone<Tree>()->children.size(), 2U);

    // What was stored as absent replaces what the reader held.
    Rich blank;
    RingBuffer r(Saved(blank));
    // Skips the presence byte that Saved wrote, since Deserialize does not expect it.
    r.Skip(1);
    copy.Deserialize(r);
    EXPECT_EQ(Saved(copy), Saved(blank));
}

TEST(Records, ArraysOfRecordsKeepTheirGaps)
{
    std::vector<std::optional<Small>> records{Small(), std::nullopt};
    WriteBuffer w;
    BufferExtension::Write(w, records);
    RingBuffer r(w.Data());
    const auto read = BufferExtension::ReadArr<Small>(r).value();
    ASSERT_EQ(read.size(), 2U);
    EXPECT_TRUE(read[0] && !read[1]);
    // The count is 2147483647 with a single byte behind it. It must be refused as an overflow.
    RingBuffer hostile(Hex("01 FF FF FF 7F 00"));
    EXPECT_FAILS(BufferExtension::ReadArr<Small>(hostile), "RingBuffer peeking overflow");
}

TEST(Records, EveryTruncationFailsAndNoDamagedByteCrashes)
{
    Rich rich = FilledRich();
    const Bytes image = Saved(rich);
    for (std::size_t i = 0; i < image.size(); ++i) {
        // The prefixes run from no bytes at all to all but the last byte, and each must throw.
        EXPECT_THROW(Loaded<Rich>({image.begin(), image.begin() + i}), Error) << i;
        // In the highest byte of a little-endian int, 0x7F makes a huge number and 0xFF a negative
        // one, which tries counts and lengths at both extremes.
        for (const int value : {0x00, 0x01, 0x7F, 0xFF}) {
            Bytes damaged = image;
            damaged[i] = static_cast<std::uint8_t>(value);
            try {
                // A draw follows because a bad generator state that passed the reader might only
                // show when it is used.
                if (auto read = Loaded<Rich>(damaged); read && read->random)
                    read->random->Next();
            } catch (const Error&) {
                // Refusing is fine; anything else that is thrown fails the test.
            }
        }
    }
}

TEST(Records, HostileShapesAreRefused)
{
    Bytes deep;
    // Each ten-byte level is a present record with a huge block length and a list of one child,
    // which is the next level. A million bytes make 100,000 levels, far past the limit.
    for (const Bytes level = Hex("01 FF FF FF 7F 01 01 00 00 00"); deep.size() < 1'000'000;)
        deep.insert(deep.end(), level.begin(), level.end());
    EXPECT_FAILS(Loaded<Tree>(deep), "records are nested more than 1000 deep");
    EXPECT_FAILS(Loaded<Tree>(Hex("01 FF FF FF 7F 01 FF FF FF 7F 00")), "RingBuffer peeking overflow");
    // The block length 5 covers the presence byte and the count of the list, so its two children
    // would lie outside the block.
    EXPECT_FAILS(Loaded<Tree>(Hex("01 05 00 00 00 01 02 00 00 00 00 00")), "a stored block ends inside a list");
}

TEST(Records, ACountThatTheRestCannotHoldFailsBeforeAnyElement)
{
    struct Lists : SerializableData {
        std::optional<std::vector<int>> ints;
        OrderedMap<int, std::string> names;
        void Sync() override
        {
            BeginSync();
            SyncListInt(ints);
            SyncDictIS(names);
            EndSync();
        }
    } record;
    // Three int32 in eight bytes, then two entries of at least eight bytes each in eight.
    for (const char* hex : {"FF FF FF 7F  01 03 00 00 00  01 00 00 00 02 00 00 00",
                            "FF FF FF 7F  01 00 00 00 00  01 02 00 00 00  07 00 00 00 00 00 00 00"}) {
        RingBuffer r(Hex(hex));
        EXPECT_FAILS(record.Deserialize(r), "RingBuffer peeking overflow") << hex;
        // Eight bytes remain, so the count was refused before any element was read. The ints would
        // need 3 * 4 = 12 bytes and the entries 2 * 8 = 16.
        EXPECT_EQ(r.Available(), 8) << hex;
    }
}

TEST(Records, MisuseFailsAndLeavesTheRecordUsable)
{
    // Leaves out either end of the BeginSync and EndSync pair on demand, to break the order that
    // Sync must keep.
    struct Sloppy : SerializableData {
        int number = 0;
        bool begin = true;
        bool end = false;
        void Sync() override
        {
            if (begin)
                BeginSync();
            SyncInt(number);
            if (end)
                EndSync();
        }
    } record;
    EXPECT_FAILS(Saved(record), "state != State.None");
    record.begin = false;
    EXPECT_FAILS(Saved(record), "state != State.Syncing");
    record.begin = record.end = true;
    RingBuffer unpatchable;
    EXPECT_THROW(record.Serialize(unpatchable), Error);
    // The same record still saves after three failures: 1 presence byte, 4 of length and 4 of
    // number.
    EXPECT_EQ(Saved(record).size(), 9U);
}

} // namespace
