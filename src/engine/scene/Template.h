#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Value.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

// A tree of nodes with behaviours, kept outside the scene to be copied. No hook but OnBuilt runs on it. The format is
// in docs/content.md.
class Template final : public Asset {
public:
    // From a resolved document. An unknown behaviour and a missing or misspelt field throw.
    Template(std::string rootName, const Value& document);
    // From a tree that an importer built on Make<SceneObject>.
    explicit Template(Ref<SceneObject> root) : m_root(std::move(root)) {}

    // From YAML text, which may extend the store's templates.
    static Ref<Template> Parse(const std::string& yaml, std::string rootName = "Root");

    SceneObject& Root() const { return *m_root; }
    Ref<SceneObject> Instantiate(SceneObject* parent = nullptr) const
    {
        return SceneObject::Instantiate(*m_root, parent);
    }

private:
    struct Unbound {
        Behaviour* behaviour;
        Value fields;
    };

    static Ref<SceneObject> BuildNode(std::string name, const Value& node, std::vector<Unbound>& unbound);
    static void BuildChildren(SceneObject& parent, const Value& children, std::vector<Unbound>& unbound);

    Ref<SceneObject> m_root;
};

} // namespace Engine
