/*
 * Resolves YAML documents into plain values by filling in parameters and merging inherited
 * content. Sources are registered with Add; Resolve then finds one by name, and ResolveNamed picks
 * its member and variant, gathers its parameters and substitutes them into the body. Expand walks
 * that body and, at each map with `extends`, calls ResolveNamed for the base and lays the map's
 * own entries over the result. The two call each other until no `extends` is left, with a depth
 * count to stop loops. Parsed files are kept in m_files and shared by all documents written in
 * them.
 */
#include "engine/assets/Documents.h"

#include "base/Files.h"
#include "base/Lists.h"

#include <algorithm>
#include <cctype>

namespace Engine {
namespace {

// Documents that extend each other in a circle would recurse without end; Expand gives up once the
// depth passes this.
constexpr int MaxExtendsDepth = 32;

using Entries = std::vector<Value::Entry>;

Value FindOrNull(const Value& map, std::string_view key)
{
    const Value* value = map.Find(key);
    return value ? *value : Value();
}

Value Without(const Value& map, std::initializer_list<std::string_view> keys)
{
    Entries entries;
    for (const Value::Entry& entry : map.Entries())
        if (!ListContains(keys, entry.key))
            entries.push_back(entry);
    return map.WithEntries(std::move(entries));
}

// Maps are merged key by key, with new keys at the end; anything else is replaced.
Value Merge(const Value& under, const Value& over)
{
    // An empty entry adds nothing to a map. Over anything but a map, null replaces what was there.
    if (under.IsMap() && over.IsNull())
        return under;
    if (!under.IsMap() || !over.IsMap())
        return over;
    // For example, {a: 1, b: 2} under {b: !remove, c: 3} gives {a: 1, c: 3}.
    Entries entries(under.Entries().begin(), under.Entries().end());
    for (const auto& [key, value] : over.Entries()) {
        const auto existing = std::ranges::find(entries, key, &Value::Entry::key);
        // A removal that finds no entry is kept as an entry itself. It can then still take effect
        // when this result is laid over an extended document.
        if (existing == entries.end())
            entries.push_back({key, value});
        else if (value.IsRemoval())
            entries.erase(existing);
        else
            existing->value = Merge(existing->value, value);
    }
    return over.WithEntries(std::move(entries));
}

// A "$name" or "$(name)" in a text.
struct Placeholder {
    size_t begin;
    size_t end;
    std::string_view name;
};

// In "a$(hp)b" this finds begin 1, end 6 and the name "hp". A '$' without a name after it, or with
// a bracket that is not closed, is ordinary text and the search goes on behind it. The name is a
// view into `text`.
std::optional<Placeholder> FindPlaceholder(std::string_view text, size_t from)
{
    for (size_t at = text.find('$', from); at != std::string_view::npos; at = text.find('$', at + 1)) {
        const bool bracketed = text.substr(at + 1).starts_with('(');
        const size_t first = at + (bracketed ? 2 : 1);
        size_t last = first;
        while (last < text.size() && std::isalnum(static_cast<unsigned char>(text[last])))
            ++last;
        if (last > first && (!bracketed || text.substr(last).starts_with(')')))
            return Placeholder{at, last + (bracketed ? 1 : 0), text.substr(first, last - first)};
    }
    return std::nullopt;
}

// `user` is the value that holds the placeholder, so the error points to where the parameter is
// used.
const Value& Parameter(const Value& params, std::string_view name, const Value& user)
{
    const Value* value = params.Find(name);
    if (!value)
        user.Fail(fmt::format("there is no parameter \"{}\"", name));
    return *value;
}

// Inserted text is not searched again, so a parameter whose value contains a '$' cannot set off
// further substitution. A parameter that is a list or a map throws here.
std::string SubstituteText(std::string_view text, const Value& params, const Value& user)
{
    std::string result;
    size_t done = 0;
    while (const std::optional<Placeholder> found = FindPlaceholder(text, done)) {
        result += text.substr(done, found->begin - done);
        result += Parameter(params, found->name, user).AsText();
        done = found->end;
    }
    return result += text.substr(done);
}

Value Substitute(const Value& value, const Value& params)
{
    if (value.IsScalar()) {
        const std::string& text = value.AsText();
        const std::optional<Placeholder> first = FindPlaceholder(text, 0);
        if (!first)
            return value;
        // A scalar that is nothing but one placeholder becomes the parameter itself, whatever its
        // type. With size: [2, 3], "$size" turns into the list, while "w$size" would need a text
        // and throws.
        if (first->begin == 0 && first->end == text.size())
            return Parameter(params, first->name, value);
        return value.WithText(SubstituteText(text, params, value));
    }
    if (value.IsList()) {
        std::vector<Value> items;
        for (const Value& item : value.Items())
            items.push_back(Substitute(item, params));
        return value.WithItems(std::move(items));
    }
    if (value.IsMap()) {
        Entries entries;
        // Keys may hold placeholders too, but they always end up as text.
        for (const auto& [key, entry] : value.Entries())
            entries.push_back({SubstituteText(key, params, entry), Substitute(entry, params)});
        return value.WithEntries(std::move(entries));
    }
    return value;
}

// A member of `each:` lies over what the file says outside it.
Value MemberOf(const Value& file, const std::string& member)
{
    return member.empty() ? file : Merge(Without(file, {"each"}), file.At("each").At(member));
}

std::string StemOf(const std::string& file)
{
    const size_t first = file.rfind('/') + 1;
    return file.substr(first, file.rfind('.') - first);
}

} // namespace

const Value& Documents::File(const std::string& file)
{
    if (const Value* parsed = m_files.Find(file))
        return *parsed;
    return m_files.Add(file, Value::Parse(ReadTextFile(m_folder + "/" + file), file));
}

Value Documents::VariantsOf(const Value& document)
{
    const Value variants = FindOrNull(document, "variants");
    // A single text names another file whose whole content is the map of variants: "kit/colours"
    // reads "kit/colours.yaml".
    if (!variants.IsScalar())
        return variants;
    const std::string file = variants.AsText() + ".yaml";
    if (!FileExists(m_folder + "/" + file))
        variants.Fail(fmt::format("there is no file {}", file));
    return File(file);
}

OrderedMap<std::string, DocumentSource> Documents::Scan(const std::string& file)
{
    const Value& root = File(file);
    std::vector<std::string> members;
    if (const Value* each = root.Find("each")) {
        for (const Value::Entry& entry : each->Entries())
            members.push_back(entry.key);
    } else {
        // The empty member stands for the file as a whole, which is then named after its stem.
        members.emplace_back();
    }

    OrderedMap<std::string, DocumentSource> found;
    const std::string folder = file.substr(0, file.rfind('/') + 1);
    for (const std::string& member : members) {
        const std::string name = folder + (member.empty() ? StemOf(file) : member);
        // Merged first, because the variants may be written outside `each:` and shared by all
        // members.
        const Value variants = VariantsOf(MemberOf(root, member));
        // The plain name exists only without variants. A Button with the variants red and blue is
        // found as "Button_red" and "Button_blue" alone.
        if (variants.Entries().empty())
            found.Set(name, {file, member, ""});
        for (const Value::Entry& variant : variants.Entries())
            found.Set(name + "_" + variant.key, {file, member, variant.key});
    }
    return found;
}

void Documents::Add(const std::string& name, DocumentSource source)
{
    m_sources.Set(name, std::move(source));
}

Value Documents::Resolve(const std::string& name)
{
    if (!m_sources.Contains(name))
        Fail("there is no document \"{}\"", name);
    return ResolveNamed(name, Value(), 0);
}

Value Documents::Resolve(const Value& document, const std::string& topFolder)
{
    return Expand(Substitute(Without(document, {"params"}), FindOrNull(document, "params")), topFolder, 0);
}

// Parameters are layered, and the later layer wins: the built-in name and variant, the declared
// defaults, the chosen variant, then the caller's arguments.
Value Documents::ResolveNamed(const std::string& name, const Value& arguments, int depth)
{
    const DocumentSource& source = m_sources.At(name);
    const Value written = MemberOf(File(source.file), source.member);

    const std::string ownName = source.member.empty() ? StemOf(source.file) : source.member;
    Value params =
        written.WithEntries({{"name", written.WithText(ownName)}, {"variant", written.WithText(source.variant)}});
    // Defaults are filled in from name and variant only, so a default that refers to another
    // declared parameter throws.
    params = Merge(params, Substitute(FindOrNull(written, "params"), params));
    if (!source.variant.empty())
        params = Merge(params, VariantsOf(written).At(source.variant));

    // What this document does not declare goes on to the one that it extends.
    Entries own;
    Entries passedOn;
    for (const Value::Entry& argument : arguments.Entries())
        (params.Find(argument.key) ? own : passedOn).push_back(argument);
    // Without a base there is nobody left to take the argument, so a misspelt name is reported at
    // the place where it was given.
    if (!passedOn.empty() && !written.Find("extends"))
        passedOn[0].value.Fail(fmt::format("{} has no parameter \"{}\"", name, passedOn[0].key));

    Value body = Substitute(Without(written, {"params", "variants"}), Merge(params, params.WithEntries(own)));
    // Laid over the document's own `with`, so the outer caller wins: a passed colour of blue
    // replaces a colour of red written here.
    if (!passedOn.empty())
        body = Merge(body, body.WithEntries({{"with", body.WithEntries(passedOn)}}));
    // Bases are looked up in the document's own top folder, not in that of whoever extends it:
    // "templates/kit/Button" gives "templates".
    return Expand(body, name.substr(0, name.find('/')), depth);
}

Value Documents::Expand(const Value& value, const std::string& topFolder, int depth)
{
    if (value.IsList()) {
        std::vector<Value> items;
        for (const Value& item : value.Items())
            items.push_back(Expand(item, topFolder, depth));
        return value.WithItems(std::move(items));
    }
    if (!value.IsMap())
        return value;

    const Value* base = value.Find("extends");
    Entries entries;
    // `with` is special only beside `extends`; elsewhere it is an ordinary entry. Here it is left
    // unexpanded, since its values are expanded where they land in the base.
    for (const auto& [key, entry] : value.Entries())
        if (!base || (key != "extends" && key != "with"))
            entries.push_back({key, Expand(entry, topFolder, depth)});
    if (!base)
        return value.WithEntries(std::move(entries));

    // A full name is preferred; otherwise "kit/Button" is tried as "templates/kit/Button".
    const std::string name = m_sources.Contains(base->AsText()) ? base->AsText() : topFolder + "/" + base->AsText();
    if (!m_sources.Contains(name))
        base->Fail(fmt::format("there is no \"{}\" to extend", name));
    if (depth > MaxExtendsDepth)
        base->Fail(fmt::format("\"{}\" extends itself", name));
    // The base comes back fully resolved, so the entries written here override its final values
    // and a "!remove" among them can delete any it has.
    return Merge(ResolveNamed(name, FindOrNull(value, "with"), depth + 1), value.WithEntries(std::move(entries)));
}

} // namespace Engine
