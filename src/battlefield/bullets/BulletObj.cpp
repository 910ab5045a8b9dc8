/*
 * Covers a bullet's life apart from its flight and its hits: creation for the pool, dressing,
 * launch, choice of a target and return. InitRes and ScaleFor set its look and size; Init then
 * copies the numbers of the shot and prepares the way of moving that the projectile row names.
 * End, Death and Destroy all give the bullet back to its pool, and OnRelease reports that to the
 * hub and takes the bullet out of its volley. Bullets of a volley settle through
 * BulletsGroupManger who may track which target.
 */
#include "battlefield/bullets/BulletObj.h"

#include "actors/ActorManager.h"
#include "actors/view/ActorObj.h"
#include "base/Lists.h"
#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "battlefield/bullets/BulletAniEffectControl.h"
#include "battlefield/bullets/ProjectileDataWrap.h"
#include "battlefield/effects/AttackTargets.h"
#include "data/CsvManager.h"
#include "data/assets/AssetManager.h"
#include "data/rows/ProjectileRows.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "nodegraph/SkillNodeEntry.h"
#include "nodegraph/effects/ProjectileNode.h"
#include "progress/Player.h"
#include "shell/EventHub.h"
#include "shell/GameDriver.h"
#include "skills/attacks/BulletsGroupManger.h"

namespace Velmora {

namespace {

// Keeps a spiral off its own centre, where it would have no direction.
constexpr float SpiralNudge = 1e-4f;

const CsvProjectile& ProjectileRow(int32_t pid)
{
    const CsvProjectile* row = CsvManager::I().GetCsvProjectile(pid);
    if (!row)
        Fail("there is no projectile row {}", pid);
    return *row;
}

// Null between rooms, for a null actor, and while the scene has no view of the actor, such as
// before its birth has ended.
ActorObj* ViewOf(const Actor* actor)
{
    const MapScene* scene = MapSceneManager::CurMapScene;
    return scene && actor ? scene->GetActorObj(*actor) : nullptr;
}

} // namespace

PoolItem<BulletObj> BulletObj::Pool::CreateNewOne()
{
    return &Require(AssetManager::LoadPoolItem<BulletObj>("bullet", true, MapScene::NotDestoryTran()));
}

void BulletObj::OnCreate()
{
    ProjectileObj::OnCreate();
    Owner().name = fmt::format("bullet{}", Serial());
    m_colliderHeld = Require(Owner().Get<Collider>());
    m_collider = m_colliderHeld.Get();
    m_object = &Owner();
    // The flight sweeps the collider in every frame, and it stays with the bullet. A straight flight reads nothing of
    // the bullet beyond the first line of its update interface.
    GameDriver::I().RegUpdateReading(*this, m_collider, 1);
    EventHub::I().OnProjectileNodeLoseEffect += Handler(this, &BulletObj::OnProjectileNodeLoseEffect);
}

void BulletObj::OnInitialCreate()
{
    Owner().SetActive(false);
}

void BulletObj::OnGet()
{
    ProjectileObj::OnGet();
    actived = true;
    BornFrame = GameDriver::I().FrameCount;
}

void BulletObj::OnRelease()
{
    ProjectileObj::OnRelease();
    actived = false;
    // Raised while the volley id and the touched actors are still in place. RemoveBullet also runs
    // before the id is cleared.
    EventHub::I().NotifyOnBulletReleased(*this);
    BulletsGroupManger::I().RemoveBullet(*this);
    BulletsGroupHashcode.clear();
    ClearData();
    OnTriggerActors.clear();
}

void BulletObj::InitRes(const std::string& aniFolderName, const std::string& suffix)
{
    // A reused bullet that already has this look skips the loading and the row lookup. Both names
    // are stored last, so they change only after the sprite and its size have been found.
    if (aniFolderName == AniFolderName && suffix == SuffixName)
        return;
    Sprite* sprite = AssetManager::LoadBulletIcon(aniFolderName, suffix, nullptr);
    if (!sprite)
        Fail("there is no bullet sprite \"{}_default\"", aniFolderName);
    if (auto* circle = m_collider->As<CircleCollider>()) {
        const CsvBulletEffect* row = CsvManager::I().GetCsvBulletEffect(sprite->name);
        if (!row)
            Fail("there is no BulletEffect row \"{}\"", sprite->name);
        // The row gives the radius in hundredths: a size of 25 becomes 0.25.
        circle->radius = static_cast<float>(row->size) / 100;
    }
    SRs.at(0)->sprite = sprite;
    AniFolderName = aniFolderName;
    SuffixName = suffix;
}

void BulletObj::ScaleFor(int32_t pid)
{
    // The adjustment is a percentage on top of the normal size: 50 gives a scale of 1.5, and -20
    // gives 0.8.
    Owner().SetLocalScale(1 + static_cast<float>(ProjectileRow(pid).scale_adjust) / 100);
}

void BulletObj::Init(Actor* owner, int32_t pid, const ProjectileAttr& attr, Velmora::SkillNode* skillNode,
                     const ActorFilter& targetFilter, const ProjectileDataWrap* wrap)
{
    if (!skillNode) {
        Log::Info("null skillnode uid  bullet isActive = {0}", actived);
        return;
    }
    SetStartValue(attr, 0);
    if (wrap)
        TakeShot(*wrap, *skillNode);
    m_csv = &ProjectileRow(pid);
    m_projectile = ProjectileType::Bullet;
    // Chains outrank the row: with a count above zero the bullet chains whatever hit_unit says.
    // TakeShot must therefore have set the count by now.
    m_hit_unit = m_chain_count > 0 ? BulletHitType_Unit::Chain : m_csv->hit_unit;
    SkillNode = skillNode;
    m_owner = owner;
    m_ownerObj = ViewOf(owner);
    ignoreGroupEffectCheck = wrap && wrap->ignoreGroupEffectCheck;
    Chaining = false;
    // A zero position counts as not set; any other value is kept.
    if (emitterPos == Vector2::Zero)
        emitterPos = attr.emitterPos;

    // ChooseTarget reads m_csv, m_owner and the ignored actors, and CalCircleCount reads
    // m_ownerObj, so the assignments above have to come first. A spiral starts slightly ahead of
    // and beside its start point: with a direction of (1, 0) it is moved by 0.0001 along each
    // axis.
    if (m_csv->move == BulletMoveType::Guided)
        ChooseTarget(targetFilter);
    else if (m_csv->move == BulletMoveType::Spiral)
        Owner().SetPosition(attr.Start + attr.Dir * SpiralNudge + Tangent(attr.Dir) * SpiralNudge);
    else if (m_csv->move == BulletMoveType::CircleFollowOwner)
        CalCircleCount();
    // Waits until a guided bullet has had its direction changed towards its target.
    FaceHeading();
    SetAlphaEffect();
}

void BulletObj::TakeShot(const ProjectileDataWrap& wrap, const Velmora::SkillNode& node)
{
    node_velocity = static_cast<float>(wrap.BulletSpeed);
    UpdateSpeed(wrap);
    // Basic and extra chains add up, so 2 and 1 give 3, and both fields start with that sum.
    m_chain_count = ori_chain_count = wrap.ChainCount + wrap.exChainCount;
    penetrate_count = wrap.PenetrateCount + wrap.exPenetrateCount;
    IgnoreActors = wrap.IgnoreTargets;
    m_duration = wrap.BulletDuration;
    initial_distance_owner = wrap.radius;
    if (node.Entry() == SkillNodeEntry::CircleRound) {
        // A third out, a third hovering and a third back.
        timeover_hover = true;
        // With a BulletDuration of 6, both values become 2.
        hover_time = m_duration = wrap.BulletDuration / 3;
    }
}

void BulletObj::FaceHeading()
{
    if (m_csv->move == BulletMoveType::Linear || m_csv->move == BulletMoveType::Guided)
        Owner().SetRight(m_dir);
}

void BulletObj::CalCircleCount()
{
    // Without a shown owner the bullet's own start becomes the centre. The angle is that of the
    // start seen from the centre, so a start directly to the right of the owner gives 0.
    const ActorObj* owner = Shown(m_ownerObj);
    circle_center = owner ? owner->Position() : m_start;
    circle_angle_count = SignedAngle(Vector2::Right, m_start - circle_center);
}

void BulletObj::ChooseTarget(const ActorFilter& targetFilter)
{
    const MapScene* scene = MapSceneManager::CurMapScene;
    if (!scene)
        return DropTarget();
    // The actors on the shot's ignore list and those that the bullet touches now are left out, so
    // it does not home in on a unit it is already on.
    const ActorFilter isCandidate = [&](Actor& actor) {
        return AttackTargets::IsEnemy(m_owner, actor) && !actor.IsDead() && (!targetFilter || targetFilter(actor)) &&
               !ListContains(IgnoreActors, &actor) && !ListContains(OnTriggerActors, &actor);
    };
    // The player is taken without the candidate test, which the other two cases apply. A value
    // outside these cases leaves m_target as it was.
    switch (static_cast<GuideTargetType>(m_csv->GuidedType)) {
    case GuideTargetType::Player: m_target = Player::GetPlayer(); break;
    case GuideTargetType::Random:
        m_target = ActorExt::GetVisibleRandomEnemyActor(*scene->MapRoomData, m_owner ? *m_owner : Player::I(),
                                                        isCandidate, Player::I().BattleDRandom);
        break;
    case GuideTargetType::Nearst: m_target = ClaimNearestTarget(scene->ID, isCandidate); break;
    }
    // A target without a view leaves m_dir alone, so the bullet keeps the heading it had.
    m_targetobj = ViewOf(m_target);
    if (const ActorObj* view = m_targetobj.Get())
        m_dir = (view->Position() - m_start).Normalized();
}

// The bullets of a volley spread over different targets.
Actor* BulletObj::ClaimNearestTarget(const std::string& sceneID, const ActorFilter& isCandidate)
{
    BulletsGroupManger& volleys = BulletsGroupManger::I();
    // Each actor tested in the search is asked about with false, and only the one found is asked
    // about with true. If that second call refuses, the bullet gets no target.
    Actor* target = ActorManager::I().GetNearestActor(sceneID, {m_start.x, m_start.y}, [&](Actor& actor) {
        return isCandidate(actor) && volleys.CheckCanTrack(*this, actor, false);
    });
    return target && volleys.CheckCanTrack(*this, *target, true) ? target : nullptr;
}

void BulletObj::DropTarget()
{
    m_target.Reset();
    m_targetobj = {};
}

ActorObj* BulletObj::Shown(const PoolHandle<ActorObj>& view)
{
    // An inactive view counts as none, so callers need only test for null.
    ActorObj* shown = view.Get();
    return shown && shown->active ? shown : nullptr;
}

void BulletObj::OnProjectileNodeLoseEffect(ProjectileNode& node)
{
    // Every bullet listens from its creation on, so it has to pick out its own node here.
    if (SkillNode == &node)
        End();
}

void BulletObj::End()
{
    // OnRelease clears the flag, so a second call, for instance after a listener has already ended
    // the bullet, does nothing.
    if (actived)
        ObjectPool<BulletObj>::I().Release(*this);
}

void BulletObj::Death()
{
    // The effect comes before End because it copies the bullet's position, rotation and node,
    // which are only reliable until the release.
    if (ShowsEffects())
        PlayEffectAni(AssetManager::LoadBulletDeathAni(AniFolderName, SuffixName, nullptr));
    End();
}

void BulletObj::Destroy(bool withEffect)
{
    if (withEffect && ShowsEffects())
        PlayEffectAni(AssetManager::LoadBulletDestroyAni(AniFolderName, SuffixName, nullptr));
    End();
}

void BulletObj::Ani_Hit()
{
    // Unlike Death and Destroy, this leaves the bullet in flight.
    if (ShowsEffects())
        PlayEffectAni(AssetManager::LoadBulletHitAni(AniFolderName, SuffixName, nullptr));
}

bool BulletObj::ShowsEffects()
{
    // A bullet still in flight counts itself: with 49 active the effect is shown, with 50 it is
    // not.
    return ObjectPool<BulletObj>::I().countActive() < EffectThreshold;
}

void BulletObj::PlayEffectAni(OverrideController* controller)
{
    // Leaves before an effect object is taken from the pool, since Init needs a controller to
    // play.
    if (!controller)
        return;
    BulletAniEffectControl& effect = Require(ObjectPool<BulletAniEffectControl>::I().Get());
    effect.Owner().SetPosition(Owner().Position());
    effect.Owner().SetRotation(Owner().Rotation());
    effect.Init(SkillNode, *controller);
}

} // namespace Velmora
