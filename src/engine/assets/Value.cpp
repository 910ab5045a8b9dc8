/*
 * Holds parsed YAML as a tree of shared nodes, each with the file and line it came from.
 * ValueParser converts the yaml-cpp tree once, and from then on the nodes are only read. The With
 * methods build new nodes that borrow the place of an existing one, so rewritten content still
 * reports where it was written. The typed readers check the kind first and end in Fail, which puts
 * that place in front of the message.
 */
#include "engine/assets/Value.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>

namespace Engine {

// `kind` says which of text, items and entries is in use; the others stay empty. The file name is
// shared by all nodes of one parse.
struct Value::Node {
    enum class Kind { Null, Scalar, List, Map, Removal };

    Kind kind = Kind::Null;
    std::string text;
    std::vector<Value> items;
    std::vector<Entry> entries;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

class ValueParser {
public:
    explicit ValueParser(const std::string& fileName) : m_file(std::make_shared<std::string>(fileName)) {}

    Value Convert(const YAML::Node& yaml, int line) const
    {
        using Kind = Value::Node::Kind;
        const auto node = std::make_shared<Value::Node>();
        node->file = m_file;
        // yaml-cpp counts lines from 0, while messages count from 1.
        node->line = line + 1;
        Value value;
        // Shared before the node is filled, so that value.Find below sees the entries read so far.
        value.m_node = node;

        // Comes first, since a tagged node is also a scalar, a list, a map or null and would be
        // taken for that.
        if (yaml.IsDefined() && yaml.Tag() == "!remove") {
            node->kind = Kind::Removal;
        } else if (yaml.IsScalar()) {
            node->kind = Kind::Scalar;
            node->text = yaml.Scalar();
        } else if (yaml.IsSequence()) {
            node->kind = Kind::List;
            for (const YAML::Node& item : yaml)
                node->items.push_back(Convert(item, item.Mark().line));
        } else if (yaml.IsMap()) {
            // Has to be set before the loop: Find treats a null node as empty and would miss every
            // duplicate key.
            node->kind = Kind::Map;
            for (const auto& pair : yaml) {
                // The line of the key is used, so a value that is empty or starts further down is
                // reported where its key stands.
                Value::Entry entry{pair.first.Scalar(), Convert(pair.second, pair.first.Mark().line)};
                if (value.Find(entry.key))
                    entry.value.Fail(fmt::format("\"{}\" is given twice", entry.key));
                node->entries.push_back(std::move(entry));
            }
        }
        return value;
    }

private:
    std::shared_ptr<const std::string> m_file;
};

namespace {

template <class Number>
Number ParseNumber(const Value& value, const char* kind)
{
    const std::string& text = value.AsText();
    const char* end = text.data() + text.size();
    Number number{};
    // from_chars does not accept a leading '+', so it is skipped by hand.
    const auto result = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), end, number);
    // The whole text must be used up: "12px" stops at 'p' and is refused, as is "1.5" for a whole
    // number. A number out of range sets ec.
    if (result.ec != std::errc() || result.ptr != end)
        value.Fail(fmt::format("\"{}\" is not {}", text, kind));
    return number;
}

} // namespace

Value Value::Parse(const std::string& yaml, const std::string& fileName)
{
    try {
        return ValueParser(fileName).Convert(YAML::Load(yaml), 0);
    } catch (const YAML::Exception& error) {
        Base::Fail("{}:{}: {}", fileName, error.mark.line + 1, error.msg);
    }
}

Value Value::With(Node node) const
{
    // A default-made Value has no place to lend, and the new one then reports "(no file)".
    if (m_node) {
        node.file = m_node->file;
        node.line = m_node->line;
    }
    Value value;
    value.m_node = std::make_shared<Node>(std::move(node));
    return value;
}

Value Value::WithText(std::string text) const
{
    return With({.kind = Node::Kind::Scalar, .text = std::move(text)});
}

Value Value::WithItems(std::vector<Value> items) const
{
    return With({.kind = Node::Kind::List, .items = std::move(items)});
}

Value Value::WithEntries(std::vector<Entry> entries) const
{
    return With({.kind = Node::Kind::Map, .entries = std::move(entries)});
}

bool Value::IsNull() const
{
    return !m_node || m_node->kind == Node::Kind::Null;
}

bool Value::IsScalar() const
{
    return m_node && m_node->kind == Node::Kind::Scalar;
}

bool Value::IsList() const
{
    return m_node && m_node->kind == Node::Kind::List;
}

bool Value::IsMap() const
{
    return m_node && m_node->kind == Node::Kind::Map;
}

bool Value::IsRemoval() const
{
    return m_node && m_node->kind == Node::Kind::Removal;
}

const std::string& Value::AsText() const
{
    // YAML reads an unquoted #ff0000 after a key as a comment, which leaves the value null; hence
    // the hint.
    if (!IsScalar())
        Fail(IsNull() ? "a value is missing (a text that starts with # needs quotes)" : "expected a single value");
    return m_node->text;
}

bool Value::AsBool() const
{
    const std::string& text = AsText();
    if (text != "true" && text != "false")
        Fail(fmt::format("\"{}\" is neither true nor false", text));
    return text == "true";
}

int32_t Value::AsInt() const
{
    return ParseNumber<int32_t>(*this, "a whole number");
}

float Value::AsFloat() const
{
    return ParseNumber<float>(*this, "a number");
}

Vector2 Value::AsVector2() const
{
    // A single 3 gives (3, 3).
    if (IsScalar())
        return Vector2::One * AsFloat();
    if (!IsList() || Items().size() != 2)
        Fail("expected [x, y]");
    return {Items()[0].AsFloat(), Items()[1].AsFloat()};
}

Color Value::AsColor() const
{
    const std::optional<Color> color = Color::Parse(AsText());
    if (!color)
        Fail(fmt::format("\"{}\" is not a colour", AsText()));
    return *color;
}

std::span<const Value> Value::Items() const
{
    if (IsNull())
        return {};
    if (!IsList())
        Fail("expected a list");
    // The span points into the node, so it must not outlive the last Value that shares it. The
    // same goes for Entries and for the pointers from Find.
    return m_node->items;
}

std::span<const Value::Entry> Value::Entries() const
{
    if (IsNull())
        return {};
    if (!IsMap())
        Fail("expected a map");
    return m_node->entries;
}

const Value* Value::Find(std::string_view key) const
{
    const std::span<const Entry> entries = Entries();
    const auto found = std::ranges::find(entries, key, &Entry::key);
    return found == entries.end() ? nullptr : &found->value;
}

// Only an absent key throws. A key written without a value is found and gives a null Value.
const Value& Value::At(std::string_view key) const
{
    const Value* value = Find(key);
    if (!value)
        Fail(fmt::format("\"{}\" is missing", key));
    return *value;
}

std::string Value::Where() const
{
    return m_node && m_node->file ? fmt::format("{}:{}", *m_node->file, m_node->line) : "(no file)";
}

void Value::Fail(std::string_view message) const
{
    // The qualifier is needed, since a plain Fail would name this method.
    Base::Fail("{}: {}", Where(), message);
}

} // namespace Engine
