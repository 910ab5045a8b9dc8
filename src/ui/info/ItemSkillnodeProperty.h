#pragma once

#include "ui/UIContent.h"

namespace Velmora {

struct RangeInt;
struct SkillNodeProperty;

// One line of an organ's panel: a property's name and its value, in the unit that the player thinks in.
class ItemSkillnodeProperty final : public UIContent {
public:
    // The line of what a node has dealt in this battle, which stands in brackets.
    static constexpr const char* DamageSumId = "damage_sum";

    // A rolled value, as the owner's modifiers make it, with its decay.
    void SetInfo(const SkillNodeProperty& property);
    // What a table row can roll.
    void SetInfo(const RangeInt& range, const std::string& key);

    // Rounds down to `precision` decimals.
    static float Floor(float v, int precision);

    void Bind(Fields& fields) override;

private:
    void HideSymbols();
    void ShowDecay(float attenuation);

    Ref<Text> Textname;
    Ref<Text> TextValue;
    Ref<SceneObject> ObjDecay;
    Ref<Text> TextDecay;
    Ref<SceneObject> InfinitySymbol;
    Ref<SceneObject> HintSymbolFront;
    Ref<SceneObject> HintSymbolTail;
    Ref<SceneObject> BasicValueObj;
    Ref<Text> UnitText;
};

} // namespace Velmora
