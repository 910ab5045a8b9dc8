/*
 * Converts between XML text, a tree of XmlElement and the single values in it. pugixml does the
 * parsing and printing, and its nodes are copied to or from the tree, so nothing refers to its
 * document afterwards. When reading, a text that does not fit its field's type throws.
 */
#include "framework/xml/XmlFields.h"

#include "base/Error.h"

#include <charconv>
#include <pugixml.hpp>
#include <sstream>

namespace Dravik {
using namespace Base;

namespace {

constexpr int MaxDepth = 256;

XmlElement ElementOfNode(pugi::xml_node node, int depth)
{
    // Bounds the recursion, which goes one call deeper per level. The root has depth 0, so 257
    // levels pass and the next one fails.
    if (depth > MaxDepth)
        Fail("XML is nested more than {} deep", MaxDepth);
    XmlElement element{node.name(), node.text().get()};
    for (const pugi::xml_node child : node.children()) {
        // Comments and text nodes are children in pugixml too; only elements become children here.
        if (child.type() == pugi::node_element)
            element.children.push_back(ElementOfNode(child, depth + 1));
    }
    return element;
}

void AppendTo(pugi::xml_node parent, const XmlElement& element)
{
    pugi::xml_node node = parent.append_child(element.name.c_str());
    if (!element.text.empty())
        node.text().set(element.text.c_str());
    for (const XmlElement& child : element.children)
        AppendTo(node, child);
}

} // namespace

XmlElement XmlElement::Parse(std::string_view document)
{
    // A text of blanks alone, and the line ends inside a text, are data.
    constexpr unsigned Options = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
    pugi::xml_document parsed;
    const auto result = parsed.load_buffer(document.data(), document.size(), Options, pugi::encoding_utf8);
    if (!result)
        Fail("malformed XML at byte {}: {}", result.offset, result.description());
    // Skips a declaration or comments before the root element.
    return ElementOfNode(parsed.document_element(), 0);
}

std::string XmlElement::ToDocument() const
{
    pugi::xml_document document;
    AppendTo(document, *this);
    std::ostringstream out;
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

// The number overloads below are the only callers, so the template can be defined in this source
// instead of the header.
template <class Number>
void XmlFields::NumberValue(Number& value)
{
    std::string& digits = m_element.text;
    if (m_direction == Direction::Write) {
        // For floating-point values this prints the shortest digits that read back as the same
        // value.
        digits = fmt::format("{}", value);
        return;
    }
    const char* const end = digits.data() + digits.size();
    const auto parsed = std::from_chars(digits.data(), end, value);
    // The whole text must be used up and the value must fit: "12 " fails for its blank, and
    // "3000000000" fails for an int32.
    if (parsed.ec != std::errc() || parsed.ptr != end)
        Fail("<{}> holds \"{}\", which is not a fitting number", m_element.name, digits);
}

// Reads only the two exact words that it writes; "True" and "1" throw.
void XmlFields::Value(bool& value)
{
    if (m_direction == Direction::Write)
        m_element.text = value ? "true" : "false";
    else if (m_element.text == "true" || m_element.text == "false")
        value = m_element.text == "true";
    else
        Fail("<{}> holds \"{}\", which is neither true nor false", m_element.name, m_element.text);
}

void XmlFields::Value(std::int32_t& value)
{
    NumberValue(value);
}

// Enumerations pass through here as well, since they are stored as their numbers.
void XmlFields::Value(std::int64_t& value)
{
    NumberValue(value);
}

void XmlFields::Value(float& value)
{
    NumberValue(value);
}

void XmlFields::Value(double& value)
{
    NumberValue(value);
}

void XmlFields::Value(std::string& value)
{
    if (m_direction == Direction::Write)
        m_element.text = value;
    else
        value = m_element.text;
}

} // namespace Dravik
