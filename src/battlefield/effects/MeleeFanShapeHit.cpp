/*
 * Swings a weapon sprite through the node's angle, centred on the hit direction. Init picks the
 * art and sets the weapon to its starting edge; Advance then adds to the angle covered, reports
 * the hit once at the halfway point and ends the effect at the full angle.
 */
#include "battlefield/effects/MeleeFanShapeHit.h"

#include "battlefield/MapScene.h"
#include "data/assets/AssetManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "nodegraph/SkillNodeEx.h"
#include "nodegraph/effects/MeleeEffectNode.h"

namespace Velmora {

PoolItem<MeleeFanShapeHit> MeleeFanShapeHitPool::CreateNewOne()
{
    return Require(AssetManager::LoadMeleeEffect("melee_fan_hit", true, MapScene::NotDestoryTran()))
        .Get<MeleeFanShapeHit>();
}

void MeleeFanShapeHit::Bind(Fields& fields)
{
    fields.Required("weaponsr", weaponsr);
    fields.Required("hittail", hittail);
    fields.Required("ShowObj", ShowObj);
    fields.Optional("clockwise", clockwise);
}

void MeleeFanShapeHit::Init(MeleeEffectNode& node, Actor* atker, Vector2 hitDir)
{
    // The base sets HitDir, which Turn needs below.
    MeleeSkillEffectCtrlBase::Init(node, atker, hitDir);
    Dress(SkillNodeEx::GetMutationSuffix(node));
    needRotateAngle = node.Angle;
    completeAngle = 0;
    hascalculatedDamage = false;
    ShowObj->SetActive(true);
    Turn();
}

void MeleeFanShapeHit::Dress(const std::string& suffix)
{
    // A mutation without its own weapon art takes the default for both sprites, so weapon and
    // trail match.
    const std::string look = AssetManager::LoadMeleeWeapon(suffix, nullptr) ? suffix : "default";
    weaponsr->sprite = AssetManager::LoadMeleeWeapon(look, nullptr);
    hittail->sprite = AssetManager::LoadMeleeFanHitRange(look, nullptr);
}

void MeleeFanShapeHit::Turn()
{
    // For a clockwise sweep of 90 degrees this runs from 45 through 0 to -45.
    const float beforeMiddle = needRotateAngle / 2 - completeAngle;
    Owner().SetRight(HitDir.Rotated(clockwise ? beforeMiddle : -beforeMiddle));
}

void MeleeFanShapeHit::Advance(float deltaTime)
{
    completeAngle += deltaTime * rotateSpeed();
    Turn();
    const PoolHandle<MeleeFanShapeHit> self(this);
    // The flag is set before the hit is reported, so one use hits once. A frame long enough to
    // cover the whole sweep still hits before it ends.
    if (completeAngle >= needRotateAngle / 2 && !std::exchange(hascalculatedDamage, true))
        NotifySkillCal();
    if (IsStillOut(self) && completeAngle >= needRotateAngle)
        RotateEnd();
}

void MeleeFanShapeHit::ReturnToPool()
{
    ObjectPool<MeleeFanShapeHit>::I().Release(*this);
}

} // namespace Velmora
