/*
 * Shows a bullet's effect with a pooled object: Init takes the node and the controller, and End
 * gives the object back.
 */
#include "battlefield/bullets/BulletAniEffectControl.h"

#include "battlefield/MapScene.h"
#include "data/assets/AssetManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/OverrideController.h"
#include "nodegraph/SkillNode.h"

namespace Velmora {

PoolItem<BulletAniEffectControl> BulletAniEffectControl::Pool::CreateNewOne()
{
    return &Require(AssetManager::LoadPoolItem<BulletAniEffectControl>("bullet_ani", true, MapScene::NotDestoryTran()));
}

void BulletAniEffectControl::Init(SkillNode* node, OverrideController& controller)
{
    m_node = node;
    Animator->SetController(&controller);
    // Must follow the assignment of m_node, which AlphaNode hands to the base class.
    SetAlphaEffect();
}

void BulletAniEffectControl::End()
{
    // An effect that is no longer active is not released again.
    if (active)
        ObjectPool<BulletAniEffectControl>::I().Release(*this);
}

void BulletAniEffectControl::OnRelease()
{
    AttackEffect::OnRelease();
    m_node.Reset();
}

} // namespace Velmora
