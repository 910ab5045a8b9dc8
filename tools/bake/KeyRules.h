#pragma once

#include "engine/assets/Manifest.h"
#include "engine/assets/Value.h"

namespace Bake {

using namespace Engine;

// The `keys` and `labels` of content/assets.yaml: what the game calls each source. In a pattern, "{a}" stands for any
// text without a slash, and "**/" for any number of folders.
class KeyRules {
public:
    explicit KeyRules(const Value& rules) : m_keys(rules.At("keys")), m_labels(rules.At("labels")) {}

    // Adds the keys and labels of every rule that matches the entry's name.
    void Apply(AssetEntry& entry) const;

private:
    Value m_keys;
    Value m_labels;
};

} // namespace Bake
