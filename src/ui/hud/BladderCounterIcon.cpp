/*
 * Shows one counter for each ChargeTriggerNode found on the player's brains. Show gathers the
 * nodes, has ShowFirst provide as many icons and gives node i to icon i; after that an icon keeps
 * itself current through the hub events it joined in OnCreate. Both the charge and the activation
 * handler go by node identity and pass over an icon that is inactive in the hierarchy.
 * OnActiveState links them: activation sets it, which holds the mask still, and the animator's
 * state exit clears it and redraws from the node.
 */
#include "ui/hud/BladderCounterIcon.h"

#include "actors/animation/AnimatorStateBehaviour.h"
#include "data/assets/AssetManager.h"
#include "data/rows/NodeRows.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/SkillNodeEx.h"
#include "nodegraph/triggers/ChargeTriggerNode.h"
#include "progress/Player.h"
#include "ui/Widgets.h"

namespace Velmora {

void BladderCounterIcon::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("ImgSkillIcon", ImgSkillIcon);
    fields.Required("ImgSkillMask", ImgSkillMask);
    fields.Required("TxtCurCount", TxtCurCount);
    fields.Required("Animator", Animator);
}

void BladderCounterIcon::OnCreate()
{
    UIContent::OnCreate();
    EventHub::I().OnSkillChargeChange.Add(this, [this](ICharge& node, bool) {
        if (&node == Node.Get() && Owner().IsActiveInHierarchy())
            ShowCharge();
    });
    EventHub::I().OnSkillNodeActivate += Handler(this, &BladderCounterIcon::OnSkillNodeActivate);
    AnimatorStateBehaviour::Regist(*Animator, AnimatorStateBehaviour::StateType::OnStateExit,
                                   [this](const AnimatorStateInfo&, int) {
                                       // The flag must fall before ShowCharge runs, or SetValue
                                       // would leave the mask untouched.
                                       OnActiveState = false;
                                       ShowCharge();
                                   });
}

void BladderCounterIcon::SetSkill(ICharge& node)
{
    Owner().SetActive(true);
    Node = &node;
    OnActiveState = false;
    ImgSkillIcon->sprite = AssetManager::LoadSkillIcon(dynamic_cast<SkillNode&>(node).Row().icon, &Owner());
    ShowCharge();
}

void BladderCounterIcon::SetValue(int cur, int max)
{
    // The mask covers the share still missing: 3 of 4 charges leave 0.25. A max below 1 uncovers
    // the icon instead of dividing by zero. The number below changes even while the mask is held.
    if (!OnActiveState)
        ImgSkillMask->fillAmount = max < 1 ? 0 : Clamp01(1 - static_cast<float>(cur) / static_cast<float>(max));
    TxtCurCount->SetText(std::to_string(cur));
}

void BladderCounterIcon::ShowCharge()
{
    if (const ICharge* node = Node.Get())
        SetValue(node->CurEnergy(), node->MaxEnergy());
}

void BladderCounterIcon::OnSkillNodeActivate(SkillNode& node)
{
    // The null test on Node is needed: a node without ICharge yields null, which would otherwise
    // equal an empty Node.
    if (!Owner().IsActiveInHierarchy() || !Node.Get() || node.As<ICharge>() != Node.Get())
        return;
    OnActiveState = true;
    Animator->SetTrigger("active");
}

void BladderCounterGroup::Show()
{
    std::vector<Ref<ChargeTriggerNode>> nodes;
    for (const Ref<BrainNode>& brain : Player::I().Brains)
        for (const Ref<ChargeTriggerNode>& node : SkillNodeEx::GetSkillNodeType<ChargeTriggerNode>(brain->ChildNodes))
            nodes.push_back(node);

    UIExt::ShowFirst(Icons, nodes.size(), [this] {
        return Require(AssetManager::GetBladderCounterIconPrefabs(true, &Owner())).Get<BladderCounterIcon>();
    });
    for (size_t i = 0; i < nodes.size(); ++i)
        Icons[i]->SetSkill(*nodes[i]);
}

} // namespace Velmora
