/*
 * Turns one shot into volleys of bullets. SetEmitter reads the emitter row and splits the bullet
 * count, Shoot aims and lays out all the volleys at once, and the ReadyToFire routine fires them
 * over time. The emitter holds the shot's record in m_shot until OnRelease gives it back. Init has
 * to come before the shot, since both the row and the reference position are set there.
 */
#include "battlefield/bullets/ProjectileNodeObj.h"

#include "actors/Actor.h"
#include "actors/view/ActorObj.h"
#include "base/Entropy.h"
#include "base/Lists.h"
#include "battlefield/MapEx.h"
#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "battlefield/bullets/BulletObj.h"
#include "battlefield/bullets/ProjectileDataWrap.h"
#include "data/CsvManager.h"
#include "data/rows/NodeRows.h"
#include "data/rows/ProjectileRows.h"
#include "framework/util/Texts.h"
#include "nodegraph/SkillNodeEntry.h"
#include "nodegraph/SkillNodeEx.h"
#include "nodegraph/effects/ProjectileNode.h"
#include "shell/EventHub.h"
#include "skills/attacks/BulletsGroupManger.h"

namespace Velmora {

namespace {

constexpr float BurstDelay = 0.05f; // seconds between the bullets of a burst
constexpr int32_t BurstSpread = 10; // degrees by which each may miss the aim

} // namespace

PoolItem<ProjectileNodeObj> ProjectileNodeObj::Pool::CreateNewOne()
{
    return &SceneObject::Create("Emitter", MapScene::NotDestoryTran())->Add<ProjectileNodeObj>();
}

void ProjectileNodeObj::OnCreate()
{
    // Subscribed once, when the object is made, so emitters resting in the pool hear these events
    // too; `active` makes End ignore them.
    EventHub::I().OnClearBattleEffect += Handler(this, &ProjectileNodeObj::End);
    EventHub::I().OnProjectileNodeLoseEffect += Handler(this, &ProjectileNodeObj::OnProjectileNodeLoseEffect);
}

void ProjectileNodeObj::OnGet()
{
    Owner().SetActive(true);
    active = true;
}

void ProjectileNodeObj::OnRelease()
{
    active = false;
    StopAllRoutines();
    Owner().SetActive(false);
    // The pointer is emptied as the record is handed back, so no later release can return the same
    // record twice.
    if (ProjectileDataWrap* shot = std::exchange(m_shot, nullptr))
        ObjectPool<ProjectileDataWrap>::I().Release(*shot);
    Atker.Reset();
    ProjectileNode.Reset();
}

void ProjectileNodeObj::End()
{
    if (active)
        ObjectPool<ProjectileNodeObj>::I().Release(*this);
}

void ProjectileNodeObj::OnProjectileNodeLoseEffect(Velmora::ProjectileNode& node)
{
    if (ProjectileNode == &node)
        End();
}

void ProjectileNodeObj::Init(Actor* atker, Velmora::ProjectileNode& node)
{
    // Fire measures from here how far the emitter has moved since.
    InitPos = Owner().Position();
    SetEmitter(atker, node);
}

void ProjectileNodeObj::SetEmitter(Actor* atker, Velmora::ProjectileNode& node)
{
    StopAllRoutines();
    Atker = atker;
    ProjectileNode = node;
    m_csv = CsvManager::I().GetCsvEmitter(node.EmitterID);
    if (!m_csv)
        Fail("there is no emitter row {}", node.EmitterID);

    // A node with 4 bullets and an attacker with 1 extra gives 5. A burst fires them as five
    // volleys of one, 0.05 s apart; any other entry fires one volley of five.
    const int32_t count = node.BulletCount + (atker ? atker->ExProjectileCount : 0);
    const bool isBurst = node.Entry() == SkillNodeEntry::MultShot || node.Entry() == SkillNodeEntry::MultShot2;
    m_group = isBurst ? count : 1;
    projectileCount = isBurst ? 1 : count;
    m_delay = isBurst ? BurstDelay : 0;
}

void ProjectileNodeObj::Shoot(Vector2 pos, ProjectileDataWrap& wrap)
{
    if (!active)
        return;
    m_shot = &wrap;
    // The offset is added before aiming, so the direction is right for the point the bullets leave
    // from.
    pos += m_csv->Projectile_orlpos();
    const Vector2 aim = GetAttackDir(pos, wrap);
    // GetAttackDir gives zero when there is no scene, and the emitter then faces right. The layout
    // below reads this facing, so it must be set first.
    Owner().SetRight(aim == Vector2::Zero ? Vector2::Right : aim);
    wrap.emitterTrans = Owner();

    VolleyShape shape(*m_csv);
    // The circle reaches at least as far as the owner. A row radius of 1.5 with the owner 2 units
    // away gives 2, and the record carries the same value to the bullets.
    if (shape.m_shape == EmitterShape::Circle)
        wrap.radius = shape.m_radius = std::max(shape.m_radius, Distance(pos, OwnerPosition(wrap)));

    std::vector<Volley> groups;
    for (int32_t i = 0; i < m_group; ++i) {
        // One deviation for the whole volley. The aim is not taken again between volleys, so the
        // shots of a burst differ only by this.
        const float stray = m_group > 1 ? static_cast<float>(Entropy::Range(-BurstSpread, BurstSpread)) : 0;
        Volley& group = groups.emplace_back();
        for (const auto& [position, direction] : shape.Place(pos, Owner().Right(), projectileCount))
            group.push_back({position, direction.Rotated(stray), m_csv->projectile_default});
    }
    BulletFireOver = false;
    StartRoutine(ReadyToFire(std::move(groups)));
}

Vector2 ProjectileNodeObj::GetAttackDir(Vector2 pos, const ProjectileDataWrap& wrap) const
{
    const MapScene* scene = MapSceneManager::CurMapScene;
    if (!scene)
        return {};
    return MapEx::GetAttackDir(
        *scene->MapRoomData, Atker, pos, ProjectileNode->Row().attacklogic, m_csv->attack_buffid,
        [&](Actor& actor) { return !actor.IsDead() && !ListContains(wrap.IgnoreTargets, &actor); });
}

// Falls back to the shot's start point when there is no scene, no attacker or no view of the
// attacker.
Vector2 ProjectileNodeObj::OwnerPosition(const ProjectileDataWrap& wrap) const
{
    const MapScene* scene = MapSceneManager::CurMapScene;
    const ActorObj* view = scene && Atker ? scene->GetActorObj(*Atker) : nullptr;
    return view ? view->Position() : wrap.startPos;
}

// Takes the volleys by value, because the routine lives on after Shoot has returned and its locals
// are gone.
Routine ProjectileNodeObj::ReadyToFire(std::vector<Volley> groups)
{
    const PoolHandle<ProjectileNodeObj> self(this);
    for (const Volley& group : groups) {
        // A new id for each volley, so the bullets of a burst are not grouped with one another.
        const std::string groupID = FC::CreateUID();
        for (const FireInfo& info : group) {
            Fire(info, groupID, *m_shot);
            // A listener may have ended the emitter during Fire. m_shot is null by then, so firing
            // on would dereference it.
            if (!IsStillOut(self))
                co_return;
        }
        if (m_delay > 0)
            co_await WaitSeconds(m_delay);
    }
    co_await NextFrame();
    BulletFireOver = true;
    End();
}

void ProjectileNodeObj::Fire(const FireInfo& info, const std::string& groupID, const ProjectileDataWrap& wrap)
{
    const MapScene* scene = MapSceneManager::CurMapScene;
    // A bullet refused by the cap is dropped, not postponed; the routine goes on to the next.
    if (m_csv->type != EmitterType::Projectile || !scene || !scene->CanAddBulletByFrameCount(ProjectileNode))
        return;
    BulletObj& bullet = Require(ObjectPool<BulletObj>::I().Get());
    BulletsGroupManger::I().AddBulletGroup(groupID, &bullet);
    bullet.InitRes(ProjectileNode->Row().ani_folder, SkillNodeEx::GetMutationSuffix(*ProjectileNode));
    bullet.ScaleFor(info.projectile);
    const Vector2 here = Owner().Position();
    // The muzzles were laid out at the time of the shot. If the emitter has moved 1.5 units since
    // Init, the bullet starts 1.5 units further along too.
    bullet.Init(Atker, info.projectile, {info.position + (here - InitPos), info.direction, here}, wrap.SkillNode, {},
                &wrap);
    // Comes last, so that listeners receive a bullet that has already been set up.
    EventHub::I().NotifyOnBulletAdd(bullet);
}

} // namespace Velmora
