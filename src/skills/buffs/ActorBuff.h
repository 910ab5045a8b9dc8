#pragma once

#include "skills/MapActorSkill.h"

namespace Velmora {

class CsvActorBuff;

// A status on one actor, counted in layers. BuffManager adds it or merges it into an equal one; it goes when its
// layers are gone, when its node stops working or when its owner leaves.
class ActorBuff : public MapActorSkill {
public:
    explicit ActorBuff(Actor& owner);

    const Velmora::CsvActorBuff* CsvActorBuff = nullptr;
    Ref<SkillNode> ReleaseNode;
    int32_t MaxLayer = 0;   // caps the first application only; 1 makes a buff that is refreshed instead of stacked
    float DurationTime = 0; // seconds, for the layers that this application brings
    float EffectValue = 0;  // the strength, in the kind's own unit
    int32_t BuffLayer = 0;
    int32_t PreAddBuffLayer = 0;

    void OnAttach() override;
    bool CanDamageTarget(const Actor& target) const override;

    virtual void InitCsv(const Velmora::CsvActorBuff& row) { CsvActorBuff = &row; }
    // Kinds read their strength from the node here.
    virtual void InitSkillNode(SkillNode& node);

    // Nothing happens to a harmful buff that is not attached.
    void AddBuffLayer(int32_t layer, float duration);
    virtual void ReduceLayer(int32_t layer, const std::string& tid);
    // For layers that find the buff full.
    virtual void BuffLayerOverflow(int32_t layer, float duration);

    virtual int32_t GetBuffEffectOverlayType() const { return 0; }
    virtual int32_t GetMaxOverLay() const { return MaxLayer; }
    const std::string& BuffName() const;
    // 0 without a node, and for a key that the node lacks.
    int32_t GetValueFormNode(const std::string& key) const;

protected:
    virtual void BeforeAddBuffLayerAct() {}
    virtual void AfterAddBuffLayerAct(int32_t layer, float duration);
};

} // namespace Velmora
