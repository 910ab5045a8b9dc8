/*
 * Finds the values, nodes and assets behind the fields that a Bind method lists, and drives the
 * copying of one behaviour to another. While reading, Take notes each value that was asked for,
 * and RefuseUnknown afterwards reports the rest.
 */
#include "engine/scene/Fields.h"

#include "base/Lists.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/SceneCopier.h"

namespace Engine {
namespace {

// Below the node, or else below the nearest ancestor that has it.
SceneObject* FindNear(SceneObject& from, std::string_view name)
{
    // Each round searches below the scope before it tries the scope itself, then moves up to the
    // parent.
    for (SceneObject* scope = &from; scope; scope = scope->Parent()) {
        if (SceneObject* found = scope->FindDeep(name))
            return found;
        if (scope->name == name)
            return scope;
    }
    return nullptr;
}

} // namespace

Fields::Fields(const Value& values, SceneObject* node) : m_values(values), m_node(node) {}

void Fields::Copy(Behaviour& from, Behaviour& to, const SceneCopier& copier)
{
    // Saved members are matched by position and not by name, so both calls of Bind must list the
    // same fields in the same order.
    Fields fields(Mode::Save, copier);
    from.Bind(fields);
    fields.m_mode = Mode::Restore;
    to.Bind(fields);
}

const Value* Fields::Take(std::string_view name, bool required)
{
    const Value* value = required ? &m_values.At(name) : m_values.Find(name);
    if (value)
        m_taken.push_back(value);
    return value;
}

void Fields::RefuseUnknown() const
{
    for (const auto& [name, value] : m_values.Entries())
        if (!ListContains(m_taken, &value))
            value.Fail(fmt::format("there is no field \"{}\"", name));
}

// An optional field looks only below its own node, so that it cannot pick up a neighbour's.
SceneObject* Fields::NodeNamedLike(std::string_view name, bool required) const
{
    SceneObject* node = !m_node ? nullptr : required ? FindNear(*m_node, name) : m_node->FindDeep(name);
    if (!node && required)
        m_values.Fail(fmt::format("\"{}\" is missing, and no node has that name", name));
    return node;
}

SceneObject& Fields::NodeAt(const Value& path, SceneObject* from)
{
    const std::string_view text = path.AsText();
    const size_t slash = text.find('/');
    const std::string_view first = text.substr(0, slash);
    // "../List" goes to the parent and then looks for "List" from there; a plain "List" is
    // searched for by FindNear. Without a starting node the path fails.
    SceneObject* node = !from || first == "." ? from : first == ".." ? from->Parent() : FindNear(*from, first);
    if (node && slash != std::string_view::npos)
        node = node->Find(text.substr(slash + 1));
    if (!node)
        path.Fail(fmt::format("there is no node \"{}\"", text));
    return *node;
}

Ref<Asset> Fields::AssetAt(const Value& name, const std::type_info& type, bool (*fits)(Asset&))
{
    return AssetStore::I().ResolveAs(name, type, fits);
}

void Fields::FailOnBehaviour(const Value& place, const SceneObject& node, const std::type_info& type)
{
    place.Fail(fmt::format("the node \"{}\" has no {}", node.Path(), type.name()));
}

Object* Fields::CopyOf(uint64_t serial) const
{
    return m_copier->CopyOf(serial);
}

void Fields::ReadPlain(const Value& value, Vector2Int& field)
{
    // Reading through an array makes the number of items count: one or three numbers are refused.
    std::array<int32_t, 2> numbers{};
    Read(value, numbers);
    field = {numbers[0], numbers[1]};
}

void Fields::ReadPlain(const Value& value, Rect& field)
{
    std::array<float, 4> numbers{};
    Read(value, numbers);
    field = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

} // namespace Engine
