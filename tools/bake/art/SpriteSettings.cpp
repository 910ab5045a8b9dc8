/*
 * Collects a sprite's settings as text and turns them into the fields of a SpriteSource. Override
 * is called from the outermost folder inwards, and a later value replaces an earlier one. Values
 * are not parsed until ApplyTo or Variants asks for them, so a bad one in a library is reported
 * only when a sprite uses it. Each keeps the file and element it came from, and Reject names that
 * place and not the sprite's.
 */
#include "bake/art/SpriteSettings.h"

#include "base/Error.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string_view>

namespace Bake {
namespace {

using Base::Fail;

// "data-sprite" is not read in this class. It is listed so that Override accepts it.
constexpr std::array<std::string_view, 11> Known{"viewBox",         "data-sprite", "data-unit",    "data-ppu",
                                                 "data-pivot",      "data-border", "data-sheet",   "data-atlas",
                                                 "data-silhouette", "data-repeat", "data-variants"};

constexpr float DefaultUnit = 64;
// Half as fine again as a screen of 1920 x 1080, so that a sprite that swells or turns stays sharp.
constexpr float DefaultPixelsPerUnit = 96;
constexpr float LargestSide = 4000;

} // namespace

void SpriteSettings::Override(const SvgFile& file, pugi::xml_node element)
{
    // Other attributes are plain SVG and are passed over; only an unknown "data-" name is taken
    // for a mistake.
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        if (std::find(Known.begin(), Known.end(), name) != Known.end())
            m_settings[attribute.name()] = {attribute.value(), &file, element};
        else if (name.starts_with("data-"))
            Fail("{}: unknown setting {}", file.Place(element), name);
    }
}

void SpriteSettings::ApplyTo(SpriteSource& source) const
{
    const std::vector<float> box = Numbers("viewBox", 4);
    if (box.empty())
        Fail("{}: the sprite has no viewBox", source.place);
    const Base::Rect view{box[0], box[1], box[2], box[3]};

    source.pixelsPerUnit = Positive("data-ppu", DefaultPixelsPerUnit);
    // Pixels for each unit of the viewBox. The defaults give 96 / 64 = 1.5, so a viewBox 100 wide
    // becomes 150 pixels.
    const float scale = source.pixelsPerUnit / Positive("data-unit", DefaultUnit);
    // This also turns away sides of zero or less, which the divisions for the pivot rely on.
    if (std::min(view.width, view.height) * scale < 1 || std::max(view.width, view.height) * scale > LargestSide)
        Reject("viewBox", fmt::format("1 to {} pixels a side once baked", LargestSide));
    source.width = static_cast<int>(std::lround(view.width * scale));
    source.height = static_cast<int>(std::lround(view.height * scale));

    // A drawing that was laid out round the origin turns about it.
    Base::Vector2 pivot = view.x < 0 || view.y < 0 ? Base::Vector2{} : view.Center();
    if (const std::vector<float> given = Numbers("data-pivot", 2); !given.empty())
        pivot = {given[0], given[1]};
    // The pivot becomes a fraction of the size, counted from the left and from the bottom, whereas
    // SVG counts downwards. In a viewBox of "0 0 100 200", the pivot "50 150" gives 0.5 and 0.25.
    source.pivot = {(pivot.x - view.x) / view.width, (view.YMax() - pivot.y) / view.height};

    if (const std::vector<float> edges = Numbers("data-border", 4, true); !edges.empty()) {
        // The first and third numbers are the horizontal edges, the second and fourth the vertical
        // ones.
        if (edges[0] + edges[2] > view.width || edges[1] + edges[3] > view.height)
            Reject("data-border", "edges that fit in the viewBox");
        // The vertical edges change places and all are scaled to pixels: "1 2 3 4" at a scale of
        // 1.5 gives 1.5, 6, 4.5, 3.
        source.border = {edges[0] * scale, edges[3] * scale, edges[2] * scale, edges[1] * scale};
    }
    source.sheet = Text("data-sheet", "world");
    source.atlas = Text("data-atlas", "");
    source.silhouette = Flag("data-silhouette");
    source.repeats = Flag("data-repeat");
}

std::vector<std::string> SpriteSettings::Variants() const
{
    std::istringstream words(Text("data-variants", ""));
    std::vector<std::string> variants;
    for (std::string word; words >> word;)
        variants.push_back(word);
    return variants;
}

void SpriteSettings::Reject(const std::string& name, const std::string& expected) const
{
    // The setting must be present, or at() throws. Callers keep to this because an absent setting
    // gives them a fallback or an empty list, which passes their checks.
    const Setting& setting = m_settings.at(name);
    Fail("{}: {} must be {}, not \"{}\"", setting.file->Place(setting.element), name, expected, setting.text);
}

std::string SpriteSettings::Text(const std::string& name, const std::string& fallback) const
{
    const auto setting = m_settings.find(name);
    return setting == m_settings.end() ? fallback : setting->second.text;
}

bool SpriteSettings::Flag(const std::string& name) const
{
    const std::string text = Text(name, "false");
    if (text != "true" && text != "false")
        Reject(name, "true or false");
    return text == "true";
}

float SpriteSettings::Positive(const std::string& name, float fallback) const
{
    const std::vector<float> numbers = Numbers(name, 1);
    if (!numbers.empty() && numbers[0] <= 0)
        Reject(name, "above zero");
    return numbers.empty() ? fallback : numbers[0];
}

std::vector<float> SpriteSettings::Numbers(const std::string& name, size_t count, bool oneForAll) const
{
    if (!m_settings.contains(name))
        return {};
    std::string text = Text(name, "");
    // Commas count as spaces, so "1,2" and "1 2" read the same.
    std::replace(text.begin(), text.end(), ',', ' ');

    std::istringstream words(text);
    std::vector<float> numbers;
    for (float number = 0; words >> number;)
        numbers.push_back(number);
    // With a count of 4, a lone "8" becomes 8 8 8 8.
    if (oneForAll && numbers.size() == 1)
        numbers.resize(count, float{numbers[0]});
    // The loop ends on a failed read either way, and eof tells whether the text was used up. "1 2
    // ;" stops early and is rejected even where two numbers are wanted.
    if (!words.eof() || numbers.size() != count)
        Reject(name, fmt::format("{} number(s)", count));
    return numbers;
}

} // namespace Bake
