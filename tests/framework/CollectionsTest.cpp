/*
 * Fixes the exact results of the collection helpers, above all where order matters: the path of
 * grid walks, the order of keys in a sum and what a sort does with ties. Walks report their cells
 * through a callback that writes them to a string, so a changed order fails as surely as a missing
 * cell. The rest call a helper on a small list and compare the outcome, including empty lists and
 * indexes out of range.
 */
#include "Support.h"
#include "framework/collections/DravikEx.h"
#include "framework/collections/DravikSortClassExt.h"
#include "framework/collections/FC.h"
#include "framework/collections/RleUtils.h"
#include "framework/geometry/Dir.h"
#include "framework/util/MU.h"

using namespace Dravik;
using Ints = std::vector<int>;
using Texts = std::vector<std::string>;

namespace {

TEST(Loops, WalksVisitTheirCellsInOrder)
{
    std::string cells;
    const FC::CellVisitor f = [&](int x, int y) { cells += fmt::format("({},{})", x, y); };
    const auto visited = [&] { return std::exchange(cells, ""); };

    FC::For2(3, 1, 0, 1, f);
    // Steps down from 3 and leaves out both end values, which yields these four cells by itself.
    // `For2` adds none when its start lies above its end.
    FC::ForFromTo2(3, 1, 0, 2, f);
    EXPECT_EQ(visited(), "(3,0)(3,1)(2,0)(2,1)");
    // Walks the border: both side columns row by row, then what is left of the top and bottom
    // rows, so no corner comes twice.
    FC::RectFor(0, 2, 0, 1, f);
    EXPECT_EQ(visited(), "(0,0)(2,0)(0,1)(2,1)(1,0)(1,1)");
    // Rings from -1 up to but not including 2: the negative one is empty, ring 0 is the centre
    // itself, and ring 1 has its eight cells.
    FC::SquareFor2(0, 0, -1, 2, f);
    EXPECT_EQ(visited(), "(0,0)(-1,-1)(1,-1)(-1,0)(1,0)(-1,1)(1,1)(0,-1)(0,1)");
    FC::SquareFor(0, 0, 1, f, FC::SquareForSeq::PerpendicularFirst);
    EXPECT_EQ(visited(), "(-1,0)(1,0)(0,1)(0,-1)(-1,-1)(1,-1)(-1,1)(1,1)");
    // The cells at a distance of 2 counted as |x| + |y|, with the four tips first.
    FC::ObliqueSquareFor(0, 0, 2, f);
    EXPECT_EQ(visited(), "(-2,0)(2,0)(0,2)(0,-2)(-1,1)(-1,-1)(1,1)(1,-1)");

    int asked = 0;
    // The condition is asked before a cell is visited, so a refusal at the third question leaves
    // two cells and ends the outer rings too.
    FC::SquareFor2(0, 0, 1, 3, f, FC::SquareForSeq::Default, [&] { return ++asked != 3; });
    EXPECT_EQ(visited(), "(-1,-1)(1,-1)");
}

TEST(Lists, Searching)
{
    const Ints numbers{4, 7, 8, 7};
    const auto even = [](int n) { return n % 2 == 0; };
    EXPECT_EQ(FC::IndexOf(numbers, 7, 2), 3);
    EXPECT_EQ(FC::IndexOf(Ints(), even), -1);
    EXPECT_TRUE(FC::Contains(numbers, even) && FC::Contains(numbers, Ints{8, 4}) && FC::Contains(numbers, Ints()));
    EXPECT_FALSE(FC::Contains(numbers, Ints{8, 5}));
    EXPECT_TRUE(FC::Contains(Texts{"ab"}, "ab"));
    EXPECT_EQ(FC::CountIf(numbers, even), 2);
    // Returns the value, not its index. The flag picks the direction: backwards from index 1 the
    // first even number is 4, forwards it is 8. From index 3 nothing lies ahead, so that search
    // throws although 8 is right behind it.
    EXPECT_EQ(FC::FindNearestIndexValue(numbers, 1, even, true), 4);
    EXPECT_EQ(FC::FindNearestIndexValue(numbers, 1, even, false), 8);
    EXPECT_THROW(FC::FindNearestIndexValue(numbers, 3, even, false), Error);
    // The try at 0 fails on its fourth element. The match at 2 overlaps it, so the search must
    // resume at 1 and not after the mismatch.
    EXPECT_EQ(DravikEx::IndexOfSub(Ints{1, 2, 1, 2, 1, 3}, Ints{1, 2, 1, 3}), 2);
    // The 7 at the end matches, and then the list is over; the comparison must not run on.
    EXPECT_EQ(DravikEx::IndexOfSub(numbers, Ints{7, 1}), -1);
    EXPECT_EQ(DravikEx::IndexOfSub(numbers, Ints()), 0);
}

TEST(Lists, EditingAndMapping)
{
    Ints list{2, 1, 2, 3, 1};
    // Edits the list itself as well as returning it. The steps are {2, 1, 3}, then {2, 8, 1, 3},
    // then 9 at the end because 50 is past it, and `Remove` takes out the 1 but not the later odd
    // numbers.
    EXPECT_EQ(FC::RemoveDuplicatedElems(list), (Ints{2, 1, 3}));
    FC::AddToIndex(list, 8, 1);
    FC::AddToIndex(list, 9, 50);
    EXPECT_TRUE(FC::Remove(list, [](int n) { return n % 2 == 1; }));
    EXPECT_EQ(list, (Ints{2, 8, 3, 9}));
    EXPECT_EQ(FC::SubArray(list, 1, 2), (Ints{8, 3}));
    EXPECT_THROW(FC::SubArray(list, 3, 2), Error);
    EXPECT_EQ(FC::RemoveNullElems(std::vector<const int*>{nullptr, list.data()}).size(), 1U);

    // Calling `skip` drops the result for that index, even though a value is still returned.
    const auto oddPlaces = [](int index, int value, const auto& skip) {
        if (index % 2 == 0)
            skip();
        return std::to_string(value);
    };
    EXPECT_EQ(FC::ToArray(list, oddPlaces), (Texts{"8", "9"}));
    std::vector<Dir> seen;
    FC::ForEach<Dir>([&](int, Dir dir) { seen.push_back(dir); }, [&] { return seen.size() < 2; });
    EXPECT_EQ(seen, (std::vector{Dir::Up, Dir::Down}));
}

TEST(Maps, SumsKeepInsertionOrder)
{
    const OrderedMap<int, int> a{{5, 1}, {2, 2}};
    // Key 5 is in both, so it becomes 1 + 10 and keeps its place; the new key 9 goes to the end.
    const auto sum = FC::AddDic(a, {{9, 4}, {5, 10}});
    EXPECT_EQ(FC::DicKeyToArr(sum), (Ints{5, 2, 9}));
    EXPECT_EQ(FC::DicValueToArr(sum), (Ints{11, 2, 4}));
    EXPECT_EQ(FC::DicToKVArray(FC::AddDic(a, nullptr)), FC::DicToKVArray(a));
    EXPECT_EQ(FC::Total(sum), 17);
    // The keys are read as indexes. The highest is 2, so there are three elements, and the gap at
    // 1 is filled with 0.
    EXPECT_EQ(FC::DictionaryToArr(OrderedMap<std::string, int>{{"2", 7}, {"0", 5}}), (Ints{5, 0, 7}));
}

TEST(Sorting, TiesEndInExchangeOrder)
{
    using DravikSortClassExt::DravikSort;
    Ints numbers{3, 1, 2};
    EXPECT_EQ(DravikSort(numbers), (Ints{1, 2, 3}));
    // The low 32 bits of these results are zero. Cutting them down to an int would turn every
    // comparison into a tie.
    EXPECT_EQ(DravikSort(numbers, [](int a, int b) { return std::int64_t{b - a} << 32; }), (Ints{3, 2, 1}));
    Texts keyed{"xx", "yy", "z"};
    // "z" changes places with "xx", which lands behind "yy". The sort is therefore not stable, and
    // this order is what callers get.
    EXPECT_EQ(DravikSort(keyed, [](const std::string& s) { return s.size(); }), (Texts{"z", "yy", "xx"}));
}

TEST(Sequences, SubArraysAndRuns)
{
    std::vector<Ints> visited;
    MU::FullPermuation(Ints{1, 2}, [&](const Ints& sub) { visited.push_back(sub); });
    // Goes level by level, leaving out one element at a time. The empty list is reached from {2}
    // and from {1}, so it is visited twice.
    EXPECT_EQ(visited, (std::vector<Ints>{{1, 2}, {2}, {1}, {}, {}}));

    const Ints data{5, 5, 5, 1, 5};
    Ints values, counts, expanded;
    RleUtils::RLECode(values, counts, data);
    RleUtils::RLEDecode(values, counts, expanded);
    EXPECT_EQ(counts, (Ints{3, 1, 1}));
    EXPECT_EQ(expanded, data);
    // The runs cover indexes 0 to 2, 3 and 4, so index 3 falls in the run of 1, and 5 is already
    // outside.
    EXPECT_EQ(RleUtils::RLEVisit(values, counts, 3), 1);
    EXPECT_THROW(RleUtils::RLEVisit(values, counts, 5), Error);
}

} // namespace
