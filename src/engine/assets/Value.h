#pragma once

#include "base/Color.h"
#include "base/Error.h"
#include "base/Vector2.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

using namespace Base;

// A piece of parsed YAML that remembers its file and line. It is immutable and cheap to copy. Asking for the wrong
// type throws an error that names the place.
class Value {
public:
    struct Entry;

    // Null, from nowhere.
    Value() = default;
    static Value Parse(const std::string& yaml, const std::string& fileName);

    // New values that report this one's place.
    Value WithText(std::string text) const;
    Value WithItems(std::vector<Value> items) const;
    Value WithEntries(std::vector<Entry> entries) const;

    bool IsNull() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;
    // Written "!remove": takes an inherited entry away.
    bool IsRemoval() const;

    const std::string& AsText() const;
    bool AsBool() const;
    int32_t AsInt() const;
    float AsFloat() const;
    // [x, y], or one number for both.
    Vector2 AsVector2() const;
    // "#rrggbb" and the other forms of Color::Parse.
    Color AsColor() const;

    // Null counts as an empty list or map.
    std::span<const Value> Items() const;
    std::span<const Entry> Entries() const;
    const Value* Find(std::string_view key) const;
    const Value& At(std::string_view key) const;

    // "file:line".
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view message) const;

private:
    struct Node;
    friend class ValueParser;

    Value With(Node node) const;

    std::shared_ptr<const Node> m_node;
};

struct Value::Entry {
    std::string key;
    Value value;
};

} // namespace Engine
