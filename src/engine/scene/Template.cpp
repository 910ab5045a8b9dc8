/*
 * Turns a document into a tree of objects in two passes. BuildNode and BuildChildren call each
 * other down the document, making objects, setting their properties and attaching behaviours,
 * whose values they only collect in one shared list. The constructor then binds that list, and
 * last reports the finished tree.
 */
#include "engine/scene/Template.h"

#include "engine/assets/AssetStore.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneCopier.h"

#include <cctype>

namespace Engine {

Template::Template(std::string rootName, const Value& document)
{
    // All nodes come first, so that a field can name any of them.
    std::vector<Unbound> unbound;
    m_root = BuildNode(std::move(rootName), document, unbound);
    for (const auto& [behaviour, values] : unbound) {
        Fields fields(values, &behaviour->Owner());
        fields.Optional("enabled", behaviour->m_enabled);
        behaviour->Bind(fields);
        fields.RefuseUnknown();
    }
    // Comes after the last Bind, as a hook may read bound fields: Button::OnBuilt looks at the
    // operation name that Button::Bind stored.
    SceneCopier::TellBuilt(*m_root);
}

Ref<Template> Template::Parse(const std::string& yaml, std::string rootName)
{
    const Value document = AssetStore::I().AllDocuments().Resolve(Value::Parse(yaml, rootName), "templates");
    return Make<Template>(std::move(rootName), document);
}

Ref<SceneObject> Template::BuildNode(std::string name, const Value& node, std::vector<Unbound>& unbound)
{
    Ref<SceneObject> object = Make<SceneObject>(std::move(name));
    for (const auto& [key, value] : node.Entries()) {
        if (key == "name") {
            // Replaces the name that the parent's entry gave, so two siblings can share a name
            // under different keys.
            object->name = value.AsText();
        } else if (key == "tag") {
            object->tag = value.AsText();
        } else if (key == "layer") {
            object->SetLayer(value.AsText());
        } else if (key == "active") {
            // Only the flag is written, without SetActive, so the object stays inactive in the
            // hierarchy whatever the document says.
            object->m_active = value.AsBool();
        } else if (key == "createEarly") {
            object->m_createEarly = value.AsBool();
        } else if (key == "position") {
            object->SetLocalPosition(value.AsVector2());
        } else if (key == "scale") {
            object->SetLocalScale(value.AsVector2());
        } else if (key == "rotation") {
            object->SetLocalRotation(value.AsFloat());
        } else if (key == "halfTurned") {
            object->SetHalfTurned(value.AsBool());
        } else if (key != "children" && key != "order") {
            // "Name#2" is a second behaviour of one class.
            const BehaviourType* type = BehaviourRegistry::I().Find(key.substr(0, key.find('#')));
            if (!type)
                value.Fail(fmt::format("\"{}\" is neither a behaviour nor a property of a node", key));
            unbound.push_back({&object->Attach(*type), value});
        }
    }
    // Children wait until the node's own entries are done, wherever the key stands, so a parent's
    // behaviours are bound before its descendants'.
    if (const Value* children = node.Find("children"))
        BuildChildren(*object, *children, unbound);
    return object;
}

void Template::BuildChildren(SceneObject& parent, const Value& children, std::vector<Unbound>& unbound)
{
    const auto orderOf = [](const Value::Entry& child) {
        const Value* order = child.value.Find("order");
        return order ? order->AsInt() : 0;
    };
    std::vector<Value::Entry> sorted(children.Entries().begin(), children.Entries().end());
    // A child without an order counts as 0, and equal orders keep the document's sequence: A, B
    // with -1 and C come out as B, A, C.
    std::ranges::stable_sort(sorted, {}, orderOf);
    for (const auto& [name, child] : sorted)
        BuildNode(name, child, unbound)->Link(&parent);
}

} // namespace Engine
