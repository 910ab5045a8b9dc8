/*
 * Loads an SVG file, refuses one that is malformed, has another root element or repeats an id, and
 * then answers look-ups by id and by line.
 */
#include "bake/art/SvgFile.h"

#include "base/Error.h"
#include "base/Files.h"

#include <algorithm>
#include <string_view>

namespace Bake {

using Base::Fail;

SvgFile::SvgFile(std::filesystem::path path) : m_path(std::move(path)), m_text(Base::ReadTextFile(m_path))
{
    // load_buffer parses a copy, so m_text stays as it was read and the parser's offsets can be
    // turned into lines.
    if (const pugi::xml_parse_result result = m_document.load_buffer(m_text.data(), m_text.size()); !result)
        Fail("{}: {}", Place(result.offset), result.description());
    if (std::string_view(Root().name()) != "svg")
        Fail("{}: the root element must be <svg>", Place(Root()));

    ForEachElement(Root(), [this](pugi::xml_node element) {
        if (const pugi::xml_attribute id = element.attribute("id"); id && !m_ids.emplace(id.value(), element).second)
            Fail("{}: the id \"{}\" is used twice", Place(element), id.value());
    });
}

pugi::xml_node SvgFile::Find(const std::string& id) const
{
    const auto found = m_ids.find(id);
    return found == m_ids.end() ? pugi::xml_node() : found->second;
}

std::string SvgFile::Place(pugi::xml_node node) const
{
    return Place(node.offset_debug());
}

std::string SvgFile::Place(ptrdiff_t offset) const
{
    const auto end = m_text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(m_text));
    return fmt::format("{}:{}", m_path.string(), 1 + std::count(m_text.begin(), end, '\n'));
}

} // namespace Bake
