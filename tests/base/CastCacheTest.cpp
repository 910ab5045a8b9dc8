#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <utility>
#include <vector>

namespace {

// Forty leaves with a second polymorphic base in front, so that a cast from the back base moves the pointer. Their
// forty times forty casts share far fewer slots of the remembered answers than there are casts, so many answers meet
// in a slot and drive others out.
struct Front {
    virtual ~Front() = default;
    int padding = 0;
};
struct Back {
    virtual ~Back() = default;
};
template <int I>
struct Leaf : Front, Back {};

constexpr int Leaves = 40;

template <int... I>
auto MakeLeaves(std::integer_sequence<int, I...>)
{
    return std::tuple<Leaf<I>...>();
}

using AllLeaves = decltype(MakeLeaves(std::make_integer_sequence<int, Leaves>()));

// Every cast of `back`, the Back of the leaf `kind`, to each leaf and across to Front, against what it must give.
template <int... J>
void CastToEach(Back* back, int kind, Front* front, std::integer_sequence<int, J...>, int& wrong)
{
    ((wrong += (dynamic_cast<Leaf<J>*>(back) != nullptr) != (J == kind)), ...);
    wrong += dynamic_cast<Front*>(back) != front;
}

TEST(CastCache, EveryAnswerIsTheLibrarysAlsoWhenAnswersMeetInASlot)
{
    AllLeaves leaves;
    std::vector<std::pair<int, std::pair<Back*, Front*>>> kinds;
    [&]<int... I>(std::integer_sequence<int, I...>) {
        ((kinds.push_back({I, {&std::get<I>(leaves), &std::get<I>(leaves)}})), ...);
    }(std::make_integer_sequence<int, Leaves>());

    std::mt19937 random(11);
    int wrong = 0;
    for (int round = 0; round < 4; ++round) {
        std::ranges::shuffle(kinds, random);
        for (const auto& [kind, pointers] : kinds)
            CastToEach(pointers.first, kind, pointers.second, std::make_integer_sequence<int, Leaves>(), wrong);
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace
