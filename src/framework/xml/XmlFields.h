#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Dravik {

// An XML element that holds either text or further elements.
struct XmlElement {
    std::string name;
    std::string text = {};
    std::vector<XmlElement> children = {};

    // Throws on a text that is not well-formed or is nested absurdly deep.
    static XmlElement Parse(std::string_view document);
    std::string ToDocument() const;
};

// Maps an object to an element and back. The object's type names itself and lists its fields once, for both ways:
//
//     static constexpr auto XmlName = "Score";
//     void Describe(XmlFields& fields) { fields.Field("Points", points); }
//
// A field is a number, a bool, an enumeration, a text, another such object or a vector of these. One that the
// element lacks keeps its value.
class XmlFields {
public:
    enum class Direction : std::int32_t { Write, Read };

    XmlFields(XmlElement& element, Direction direction) : m_element(element), m_direction(direction) {}

    template <class T>
    void Field(const std::string& name, T& value)
    {
        std::vector<XmlElement>& children = m_element.children;
        if (m_direction == Direction::Write) {
            Inside(children.emplace_back(XmlElement{name})).Value(value);
            return;
        }
        const auto child =
            std::find_if(children.begin(), children.end(), [&](const auto& e) { return e.name == name; });
        if (child != children.end())
            Inside(*child).Value(value);
    }

private:
    XmlFields Inside(XmlElement& child) const { return {child, m_direction}; }

    void Value(bool& value);
    void Value(std::int32_t& value);
    void Value(std::int64_t& value);
    void Value(float& value);
    void Value(double& value);
    void Value(std::string& value);
    template <class Number>
    void NumberValue(Number& value);

    template <class T>
    void Value(std::vector<T>& list)
    {
        if (m_direction == Direction::Write)
            m_element.children.assign(list.size(), XmlElement{"Item"});
        else
            list.assign(m_element.children.size(), T{});
        for (std::size_t i = 0; i < list.size(); ++i) {
            T item = std::move(list[i]); // A vector of bool has no references to its elements.
            Inside(m_element.children[i]).Value(item);
            list[i] = std::move(item);
        }
    }

    template <class T>
    void Value(T& value)
    {
        if constexpr (std::is_enum_v<T>) {
            auto number = static_cast<std::int64_t>(value);
            Value(number);
            value = static_cast<T>(number);
        } else {
            value.Describe(*this);
        }
    }

    XmlElement& m_element;
    Direction m_direction;
};

} // namespace Dravik
