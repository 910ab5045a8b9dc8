/*
 * Pins the exact values and the number of draws that the random helpers produce from known seeds,
 * since callers that share a seed must stay in step. DrawsOf reseeds the shared generator, runs a
 * piece of code and measures how far the stream has moved; most tests wrap their picks in it. A
 * helper that returns the right value but draws once too often therefore fails too.
 */
#include "Support.h"
#include "framework/collections/DravikSortClassExt.h"
#include "framework/collections/FC.h"
#include "framework/geometry/Dir.h"
#include "framework/math/Fixed.h"
#include "framework/records/RingBuffer.h"
#include "framework/records/WriteBuffer.h"

using namespace Dravik;
using Ints = std::vector<int>;

namespace {

// The first five of Next(0, 100) from seed 0 are 92, 25, 99, 15, 12; the picks below follow from them.
template <class Use>
int DrawsOf(const Use& use)
{
    // The RandomUtils helpers take no generator and use this shared one, so it is reseeded before
    // each measurement.
    RandomUtils::r() = DRandom(0);
    use(RandomUtils::r());
    const int following = RandomUtils::r().Next();
    int draws = 0;
    // Counts the values that a fresh generator yields before the one that came next after use. The
    // loop ends only because both streams start from seed 0, so use must not reseed the generator.
    for (DRandom reference(0); reference.Next() != following;)
        ++draws;
    return draws;
}

int NthNext(int seed, int n)
{
    DRandom random(seed);
    // Skips n - 1 values, so n = 1 returns the first one.
    while (--n > 0)
        random.Next();
    return random.Next();
}

TEST(DRandom, StreamsAreTheSameEverywhere)
{
    DRandom random(0);
    for (const int expected : {92, 25, 99, 15, 12})
        EXPECT_EQ(random.Next100(), expected);
    EXPECT_EQ(NthNext(1976681210, 3), 1171911056); // Seeding wraps around.
    EXPECT_EQ(NthNext(0, 89), 19784515);           // Dividing would give one more.
    EXPECT_EQ(NthNext(-77, 4), NthNext(77, 4));
    EXPECT_EQ(NthNext(IntMin, 4), NthNext(IntMax, 4));
    // The width of this range does not fit in an int, so the result must be computed in something
    // wider.
    EXPECT_GT(DRandom(0).Next(IntMin, IntMax), 1'800'000'000);
}

TEST(DRandom, NarrowAndInvalidRangesDrawNothing)
{
    // Next(5, 6) has only one possible result and draws nothing. Next(1) can only give 0 and still
    // draws once, as the last check shows.
    const auto narrow = [](DRandom& random) {
        EXPECT_EQ(random.Next(5, 6), 5);
        EXPECT_EQ(random.Next(5, 5), 5);
        EXPECT_FAILS(random.Next(-1), "Max value is less than min value.");
        EXPECT_FAILS(random.Next(2, 1), "Min value is greater than max value.");
    };
    EXPECT_EQ(DrawsOf(narrow), 0);
    EXPECT_EQ(DrawsOf([](DRandom& random) { random.Next(1); }), 1);
}

TEST(DRandom, ASavedStateContinuesAndADamagedOneIsRefused)
{
    DRandom source(1976681210);
    source.Next();
    WriteBuffer w;
    source.Serialize(w);
    ASSERT_EQ(w.Available(), 240);
    // The copy is taken after one draw, so both generators go on from the second value.
    DRandom restored = source.Clone<DRandom>();
    EXPECT_EQ(restored.Seed(), 1976681210);
    for (int i = 0; i < 120; ++i)
        ASSERT_EQ(restored.Next(), source.Next());

    for (const auto& [offset, value] : {std::pair{4, 56}, {8, -1}, {12, 55}, {12, -1}, {20, -1}, {236, IntMax}}) {
        // Each case starts from an intact copy, so only one int is damaged at a time. Offsets are
        // in bytes: 236 is the last int of the 240.
        WriteBuffer damaged = w;
        damaged.UnreserveInt(offset, value);
        RingBuffer r(damaged.Data());
        EXPECT_THROW(restored.Deserialize(r), Error) << offset;
    }
}

TEST(RandomUtils, ChancesDrawOnlyWhenInDoubt)
{
    using namespace RandomUtils;
    // Each operand is false under || and true under &&, so no call is skipped by short-circuiting.
    const auto certain = [](DRandom&) {
        EXPECT_FALSE(Hit100Rate(0) || Hit100Rate(-5) || Hit10000Rate(0) || HitChance(0));
        EXPECT_TRUE(Hit100Rate(100) && Hit10000Rate(10000) && HitChance(1));
    };
    // The draws go 92 < 93 hit, 25 < 25 miss, 99 spent on the rate -5, 15 under 16 percent hit,
    // and 12 for about 1.12. Unlike Hit100Rate(-5), Hit10000Rate(-5) does cost a draw.
    const auto doubtful = [](DRandom&) {
        EXPECT_TRUE(Hit100Rate(93));
        EXPECT_FALSE(Hit100Rate(25));
        EXPECT_FALSE(Hit10000Rate(-5));
        EXPECT_TRUE(HitChance(Math::Fixed(0.16f)));
        EXPECT_NEAR(RandomNext(Math::Fixed(1), Math::Fixed(2)).ToDouble(), 1.125, 0.005);
    };
    EXPECT_EQ(DrawsOf(certain), 0);
    EXPECT_EQ(DrawsOf(doubtful), 5);
}

TEST(RandomUtils, WeightedAndDistinctPicks)
{
    using namespace RandomUtils;
    const Ints rates{5, 0, 5};
    // 92 percent of the total 10 falls in the last weight, index 2. Index 1 has weight 0, so only
    // index 0 is left for the second pick and a third must fail.
    EXPECT_EQ(DrawsOf([&](DRandom&) { EXPECT_EQ(RandomMulti(rates, 2, false), (Ints{2, 0})); }), 2);
    // Three draws are enough for three distinct numbers; retrying on repeats would need more,
    // because 99 would give 2 again.
    EXPECT_EQ(DrawsOf([](DRandom&) { EXPECT_EQ(RandomNextN(0, 3, 3), (Ints{2, 0, 1})); }), 3);
    EXPECT_FAILS(RandomMulti(rates, 3, false), "Shouldn't reach here");
    EXPECT_FAILS(RandomNextN(0, 3, 4), "the range is not big enough");
    EXPECT_EQ(RandomSelect(rates, [](int rate) { return rate > 0; }), 5);
    EXPECT_NE(GetRandomString("p"), GetRandomString("p"));
    EXPECT_TRUE(AnyDuplicated(rates, Ints{1, 0}));
    EXPECT_EQ(Max(rates) - Min(rates), 5);
    EXPECT_THROW(Max(Ints()), Error);
}

TEST(RandomUtils, NamesAreMeasuredInSixteenBitUnits)
{
    // The widths are 1 + 1 for the letters, 2 for the Chinese character and 4 for the emoji, which
    // is two sixteen-bit units of 2 each.
    EXPECT_EQ(RandomUtils::NameLength("ab\u4E2D\U0001F600"), 8);
    // The third character would bring the width to 4, so it is dropped whole.
    EXPECT_EQ(RandomUtils::NameLengthCut("ab\u4E2D", 3), "ab");
    EXPECT_EQ(RandomUtils::NameLengthCut("ab\u4E2Dc", 4), "ab\u4E2D");
}

TEST(Picks, EachCostsTheExpectedDraws)
{
    const Ints set{10, 20, 30};
    const OrderedMap<int, int> weights{{7, 1}, {8, 0}, {9, 3}};
    const auto expect = [](int draws, const Ints& picks, const std::function<Ints(DRandom&)>& pick) {
        EXPECT_EQ(DrawsOf([&](DRandom& random) { EXPECT_EQ(pick(random), picks); }), draws);
    };
    expect(0, {0}, [](DRandom& r) { return Ints{FC::GetRandomOne(Ints(), r)}; });
    expect(0, {10, 20, 30}, [&](DRandom& r) { return FC::GetRandom(set, 5, r); });
    // The last element left needs no draw: 92 picks 30, 25 picks 10, and 20 follows.
    expect(2, {30, 10, 20}, [&](DRandom& r) { return FC::GetRandom(set, 3, r); });
    expect(0, {}, [](DRandom& r) { return FC::GetRandom(Ints{}, 1, r); });
    // Only 20 and 30 pass the filter, so one draw settles their order and the third place is
    // padded with 0.
    expect(1, {30, 20, 0}, [&](DRandom& r) {
        return FC::GetRamdomElemWithFilter(
            set, 3, [](int v) { return v > 10; }, r);
    });
    expect(1, {9}, [&](DRandom& r) { return Ints{FC::GetRamdomElemWithFilter(weights, nullptr, r).first}; });
    // Of the total weight 4, 92 percent falls on 9. Key 8 has weight 0, so 7 follows without a
    // draw and the result stays at two.
    expect(1, {9, 7}, [&](DRandom& r) { return FC::GetRandomWithWeight(weights, 3, r); });
    expect(0, {0}, [&](DRandom& r) {
        return Ints{FC::GetRandomOneWithWeight(
            set, [](int) { return 0; }, r)};
    });
    expect(1, {7}, [](DRandom& r) { return Ints{static_cast<int>(FC::GetRandomEnum<Dir>(r))}; });
    expect(2, {30, 20, 10}, [&](DRandom& r) {
        Ints shuffled = set;
        return DravikSortClassExt::DravikRandomSort(shuffled, r);
    });
}

TEST(Picks, NullsDoNotPadAndRepeatsDoNotHang)
{
    struct Thing : Object {};
    DRandom random(3);
    const std::vector<Ref<Thing>> things{Make<Thing>()};
    // Missing ints are padded with 0, but missing references are not padded with null.
    EXPECT_EQ(FC::GetRamdomElemWithFilter(things, 3, nullptr, random).size(), 1U);
    // Equal values count as one pick, so four are asked for and only 1 and 2 come back.
    EXPECT_EQ(FC::GetRandomWithWeight(
                  Ints{1, 1, 1, 2}, 4, [](int) { return 5; }, random)
                  .size(),
              2U);
}

TEST(Picks, ProbabilityCountsWholePercentsInSinglePrecision)
{
    // The draw that the test will make is 15 in one generator and 25 in the other.
    const auto after = [](int draws, float probability) {
        DRandom random(0);
        FC::For(draws, [&](int) { random.Next(); });
        return FC::GetRandomResult0_1(probability, random);
    };
    // 0.15f is slightly above 0.15 and gives just over 15 in float, so a draw of 15 hits. 0.25f is
    // exact, and 25 is not below 25.
    EXPECT_TRUE(after(3, 0.15f));
    EXPECT_FALSE(after(1, 0.25f));
    EXPECT_EQ(DrawsOf([](DRandom& r) { EXPECT_FALSE(FC::GetRandomResult0_1(0, r)); }), 0);
    // A certain hit still costs a draw here, unlike Hit100Rate(100).
    EXPECT_EQ(DrawsOf([](DRandom& r) { EXPECT_TRUE(FC::GetRandomResult0_1(1, r)); }), 1);
}

} // namespace
