#include "engine/ui/text/Markup.h"

#include <utf8.h>

namespace Engine {
namespace {

std::optional<Color> ParseColor(std::string_view text)
{
    static constexpr std::pair<std::string_view, uint32_t> Names[] = {
        {"white", 0xffffff},  {"black", 0x000000},  {"grey", 0x808080},   {"red", 0xff0000},
        {"green", 0x008000},  {"lime", 0x00ff00},   {"blue", 0x0000ff},   {"cyan", 0x00ffff},
        {"yellow", 0xffff00}, {"orange", 0xffa500}, {"purple", 0x800080}, {"magenta", 0xff00ff},
    };
    for (const auto& [name, rgb] : Names) {
        if (name == text)
            return Color::FromRgb(rgb);
    }
    if (const auto color = Color::Parse(text))
        return color;

    // Any other length is red, green, blue and alpha as one number, printed without its leading zeros.
    constexpr size_t FullLength = 9;
    if (!text.starts_with('#') || text.size() < 2 || text.size() >= FullLength)
        return std::nullopt;
    return Color::Parse(std::string(text).insert(1, FullLength - text.size(), '0'));
}

// The tags that are open at a point of the text.
struct OpenTags {
    int bold = 0;
    std::vector<Color> colors;

    // Returns the length of the tag that `text` starts with, or 0 when it starts with none.
    size_t Consume(std::string_view text)
    {
        const size_t end = text.starts_with('<') ? text.find_first_of("<>", 1) : std::string_view::npos;
        return end != std::string_view::npos && text[end] == '>' && Apply(text.substr(1, end - 1)) ? end + 1 : 0;
    }

    bool Apply(std::string_view tag)
    {
        constexpr std::string_view ColorPrefix = "color=";
        if (tag == "b") {
            ++bold;
        } else if (tag == "/b") {
            bold -= bold > 0;
        } else if (tag == "/color") {
            if (!colors.empty())
                colors.pop_back();
        } else if (const auto color =
                       tag.starts_with(ColorPrefix) ? ParseColor(tag.substr(ColorPrefix.size())) : std::nullopt) {
            colors.push_back(*color);
        } else {
            return false;
        }
        return true;
    }
};

} // namespace

std::vector<StyledChar> ParseMarkup(std::string_view text, bool rich)
{
    std::string valid;
    // The space ends a sequence that was cut short, which would otherwise throw.
    const std::string padded = std::string(text) + "    ";
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));
    valid.resize(valid.size() - 4);

    std::vector<StyledChar> chars;
    OpenTags tags;
    const char* end = valid.data() + valid.size();
    for (const char* at = valid.data(); at != end;) {
        if (const size_t length = rich ? tags.Consume({at, end}) : 0) {
            at += length;
            continue;
        }
        StyledChar styled{utf8::unchecked::next(at), tags.bold > 0, std::nullopt};
        if (!tags.colors.empty())
            styled.color = tags.colors.back();
        if (styled.code != U'\r')
            chars.push_back(styled);
    }
    return chars;
}

std::string StripMarkup(std::string_view text)
{
    std::string plain;
    for (const StyledChar& styled : ParseMarkup(text, true))
        utf8::unchecked::append(styled.code, std::back_inserter(plain));
    return plain;
}

} // namespace Engine
