/*
 * Converts between directions, steps and vectors, projects points for the separating-axis tests,
 * and writes Roman numerals. Directions are looked up in one table, which StepOr indexes and ToDir
 * searches, so its order must stay that of Dir. Project widens an empty interval point by point,
 * and Intersect compares two such intervals, which mean something together only if they come from
 * the same axis.
 */
#include "framework/geometry/Utils.h"

#include <array>
#include <fmt/core.h>

namespace Dravik::Utils {

namespace {

// In the order of Dir.
constexpr std::array Steps{Pos::up,      Pos::down,     Pos::left,      Pos::right,
                           Pos::up_left, Pos::up_right, Pos::down_left, Pos::down_right};

Pos StepOr(Dir dir, Pos fallback)
{
    // The cast makes a negative value a huge index, so one comparison catches both ends.
    const auto index = static_cast<std::size_t>(dir);
    return index < Steps.size() ? Steps[index] : fallback;
}

// A NaN changes neither end.
void Extend(Interval& interval, float projection)
{
    // These are two separate tests because the first point has to set both ends of an empty
    // interval.
    if (projection < interval.min)
        interval.min = projection;
    if (projection > interval.max)
        interval.max = projection;
}

} // namespace

Vector2 ToV2(Dir dir)
{
    return ToV2(StepOr(dir, Pos::zero));
}

Dir ToDir(Vector2 v)
{
    // (5, -0.2) becomes (1, -1) and is found as DownRight. The zero vector and a NaN match no step
    // and end at the message.
    const Pos signs = ToPos(v).Normalize();
    const auto step = std::find(Steps.begin(), Steps.end(), signs);
    if (step != Steps.end())
        return static_cast<Dir>(step - Steps.begin());
    fmt::print("To dir error : vector is wrong ({:.2f}, {:.2f}, 0.00)\n", signs.x, signs.y);
    return Dir::Right;
}

Pos NextPos(Pos pos, Dir dir)
{
    // A value that is no direction steps down and right here, whereas ToV2 gives zero for it.
    return pos + StepOr(dir, Pos::down_right);
}

Vector2 GetSidePosition(Pos pos, Dir dir)
{
    // The factor applies to each coordinate, so a diagonal offset is about 0.42 long.
    return ToV2(pos) + ToV2(StepOr(dir, Pos::down_right)) * 0.3f;
}

Vector2 Clamp(Vector2 v, const Rect& rect)
{
    // The upper bound goes last, so it wins in a rectangle of negative size.
    return {std::min(std::max(v.x, rect.x), rect.XMax()), std::min(std::max(v.y, rect.y), rect.YMax())};
}

Vector2 Normal(Vector2 v, bool left)
{
    // For (1, 0), the left one is (0, 1) and the right one (0, -1).
    return left ? Vector2{-v.y, v.x} : Vector2{v.y, -v.x};
}

Vector2 Rotate(Vector2 v, float degree)
{
    const float arc = degree / 360 * 2 * Pi;
    const float cos = std::cos(arc);
    const float sin = std::sin(arc);
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

float Project(Vector2 p, Vector2 axis)
{
    // Dividing by the length makes the result a distance whatever the axis's length: (3, 4) on (0,
    // 2) gives 8 / 2 = 4.
    return Dot(p, axis) / axis.Length();
}

Interval Project(Vector2 axis, std::span<const Vector2> ps)
{
    Interval interval;
    for (const Vector2 p : ps)
        Extend(interval, Project(p, axis));
    return interval;
}

Interval Project(Vector2 axis, std::span<const Vector2> ps, const std::function<Vector2(Vector2)>& trans)
{
    Interval interval;
    for (const Vector2 p : ps)
        Extend(interval, Project(trans(p), axis));
    return interval;
}

bool Intersect(Interval s1, Interval s2)
{
    // Only a strict gap separates, so [0, 2] and [2, 5] intersect.
    return !(s1.max < s2.min || s1.min > s2.max);
}

bool CheckRectanglesToAxis(Vector2 axis, std::span<const Vector2> ps0, std::span<const Vector2> ps1)
{
    return Intersect(Project(axis, ps0), Project(axis, ps1));
}

std::string ToRoman(int num)
{
    // The values must fall, with the subtractive pairs in their places, for taking the largest
    // first to work: 14 takes 10, then 4, and gives XIV.
    static constexpr std::pair<int, const char*> Symbols[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    std::string numeral;
    for (const auto& [value, symbol] : Symbols) {
        for (; num >= value; num -= value)
            numeral += symbol;
    }
    return numeral;
}

std::string ToRomanSingle(int num)
{
    static constexpr std::array Numerals{"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ", "Ⅷ", "Ⅸ", "Ⅹ"};
    // This has to come before the lookup, where 0 would index in front of the table.
    if (num < 1)
        return std::to_string(num);
    return num <= std::ssize(Numerals) ? Numerals[num - 1] : ToRoman(num);
}

} // namespace Dravik::Utils
