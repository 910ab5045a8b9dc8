/*
 * Places a projectile at its start and wipes it for its next use, sharing the state in
 * ProjectileState with the bullet code.
 */
#include "battlefield/bullets/ProjectileObj.h"

#include "battlefield/bullets/ProjectileDataWrap.h"

namespace Velmora {

void ProjectileObj::SetStartValue(const ProjectileAttr& attr, float curDuration)
{
    c_duration = curDuration;
    m_dir = ori_dir = attr.Dir.Normalized();
    m_start = attr.Start;
    Owner().SetPosition(attr.Start);
    // Appended, not replaced, so actors ignored before a restart stay ignored.
    m_ignore.insert(m_ignore.end(), attr.Ignores.begin(), attr.Ignores.end());
}

void ProjectileObj::UpdateSpeed(const ProjectileDataWrap& wrap)
{
    m_velocity = wrap.Velocity();
}

void ProjectileObj::ClearData()
{
    // The collider belongs to the object, not to one use of it.
    static_cast<ProjectileState&>(*this) = {
        .m_collider = m_collider, .m_object = m_object, .m_colliderHeld = std::move(m_colliderHeld)};
    // The lists and the rotation lie outside ProjectileState, so the reset above misses them.
    m_ignore.clear();
    IgnoreActors.clear();
    Owner().SetLocalRotation(0);
}

} // namespace Velmora
