#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <string>
#include <unordered_map>

namespace Bake {

// A parsed SVG source that can say on which line a node stands.
class SvgFile {
public:
    // Throws, with the file and line, when it is not well-formed.
    explicit SvgFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return m_path; }
    pugi::xml_node Root() const { return m_document.document_element(); }
    // An empty node when no element has the id.
    pugi::xml_node Find(const std::string& id) const;
    // "file:line".
    std::string Place(pugi::xml_node node) const;

private:
    std::string Place(ptrdiff_t offset) const;

    std::filesystem::path m_path;
    std::string m_text;
    pugi::xml_document m_document;
    std::unordered_map<std::string, pugi::xml_node> m_ids;
};

// Calls `visit` for an element and every element below it.
template <class Visit>
void ForEachElement(pugi::xml_node node, Visit&& visit)
{
    if (node.type() != pugi::node_element)
        return;
    visit(node);
    for (const pugi::xml_node child : node.children())
        ForEachElement(child, visit);
}

} // namespace Bake
