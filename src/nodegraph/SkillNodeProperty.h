#pragma once

#include "shell/Prelude.h"

namespace Velmora {

class CsvSkillNode;
class CsvSkillNodeProperty;
class SkillNode;

// One value that a node has rolled, as the interface shows it.
struct SkillNodeProperty {
    SkillNodeProperty(const CsvSkillNodeProperty& row, float rolled, const Velmora::CsvSkillNode* nodeRow);
    // An unknown id is logged and leaves the property empty.
    SkillNodeProperty(const std::string& id, float rolled, const Velmora::CsvSkillNode* nodeRow);

    const CsvSkillNodeProperty* csv = nullptr;
    const Velmora::CsvSkillNode* CsvSkillNode = nullptr;
    Weak<Velmora::SkillNode> SkillNode;
    // From a rangeany column. Such values grow with the power of the node's trigger.
    bool IsAnyProperty = false;
    // In the table's units.
    float value = 0;
};

} // namespace Velmora
