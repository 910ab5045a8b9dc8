/*
 * Draws a beam between two scene objects and reports the enemies along a straight one to the
 * EventHub. Init prepares a pooled object for one skill. From then on OnUpdate checks the link,
 * redraws the line, runs the hit clock and ages the beam, in that order. Hub events find their
 * beam by comparing skills, and the endings meet in RemoveBeam, which gives the object back to its
 * pool before it removes the skill.
 */
#include "battlefield/effects/BeamObj.h"

#include "actors/Actor.h"
#include "battlefield/BezierUtils.h"
#include "battlefield/MapScene.h"
#include "battlefield/effects/AttackTargets.h"
#include "data/CsvManager.h"
#include "data/assets/AssetManager.h"
#include "data/rows/ProjectileRows.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "nodegraph/SkillNode.h"
#include "shell/EventHub.h"
#include "shell/GameDriver.h"
#include "skills/SkillManager.h"
#include "skills/attacks/BeamSkill.h"

namespace Velmora {

namespace {

constexpr int segmentNum = 10;
constexpr int32_t HeadSprite = 1;
constexpr int32_t TailSprite = 3;

// Gives the sprite's length; 0 for a beam that has none at this end.
float DressEnd(SpriteRenderer& end, const std::string& res, int32_t index)
{
    // A sprite that is already set stays, so a reused beam does not load its ends again.
    if (!end.sprite)
        end.sprite = AssetManager::LoadBeamSprite(res, index, nullptr);
    return end.sprite ? end.sprite->Size().x : 0;
}

void PlaceEnd(SpriteRenderer& end, Vector2 position, Vector2 along)
{
    end.Owner().SetPosition(position);
    end.Owner().SetRight(along);
}

} // namespace

// A group without a template is logged and gives null, not a failure.
PoolItem<BeamObj> BeamObj::Pool::CreateNewOne(const std::string& groupName)
{
    if (const SceneObject* object = AssetManager::LoadBeam(groupName, true, MapScene::NotDestoryTran()))
        return object->Get<BeamObj>();
    Log::Error("can not find beam obj {}", groupName);
    return nullptr;
}

void BeamObj::Bind(Fields& fields)
{
    fields.Required("head", HeadRender);
    fields.Required("tail", TailRender);
    fields.Optional("control", m_control);
}

void BeamObj::OnCreate()
{
    // Registration happens here and not in Init, so a beam resting in its pool still gets updates
    // and events. That is why OnUpdate, OnBeamEffect and RemoveBeam test `active`.
    AttackEffect::OnCreate();
    LineRenderer = Require(Owner().Get<Engine::LineRenderer>());
    GameDriver::I().RegUpdate(*this, true);
    EventHub& hub = EventHub::I();
    hub.OnBeamEffect += Handler(this, &BeamObj::OnBeamEffect);
    hub.OnBeamResume += Handler(this, &BeamObj::OnBeamResume);
    hub.OnRemoveBeam += Handler(this, &BeamObj::OnRemoveBeam);
}

void BeamObj::Init(BeamSkill& skill, Actor* sender, int32_t tid, SceneObject* start, SceneObject* end,
                   BeamUpdateType type, float duration)
{
    m_csv = CsvManager::I().GetCsvBeam(tid);
    // Later steps read the sprites, width, interval and type from the row without another null
    // check.
    if (!m_csv)
        Fail("there is no beam row {}", tid);
    m_skill = skill;
    m_owner = sender;
    m_start = start;
    m_end = end;
    m_update_type = type;
    m_duration = duration;
    MaxDistance = skill.MaxLength;
    // Both lengths must be known before UpdateLine, which shortens the line by half of each.
    HeadLenth = DressEnd(*HeadRender, m_csv->res, HeadSprite);
    TailLenth = DressEnd(*TailRender, m_csv->res, TailSprite);
    // The row holds hundredths of a unit: 50 gives a width of 0.5. TriggerBeamFunc uses the same
    // width for its hit area.
    LineRenderer->width = static_cast<float>(m_csv->width) / 100;
    LineRenderer->SetEnabled(true);
    SetAlphaEffect();
    // Or it would show where its last use ended, until its first update.
    if (start && end)
        UpdateLine();
    // UpdateLine has just set this. Clearing it makes the first OnUpdate draw once more, even for
    // a beam that is not redrawn each frame.
    updated = false;
}

void BeamObj::OnRelease()
{
    AttackEffect::OnRelease();
    // Init does not reset these clocks, so the next use relies on finding them at zero.
    count = interval = 0;
    EventHub::I().NotifyOnBeamObjRemove(*this);
}

void BeamObj::RemoveBeam()
{
    if (!active)
        return;
    // Fetched before the release, so that the last call names this beam's skill whatever the
    // release sets off.
    BeamSkill& skill = *m_skill;
    GroupObjectPool<BeamObj>::I().Release(*this);
    SkillManager::I().RemoveBeamSkill(skill);
}

const SkillNode* BeamObj::AlphaNode() const
{
    return m_skill ? m_skill->ReleaserNode.Get() : nullptr;
}

void BeamObj::SetColor(const Color& color)
{
    AttackEffect::SetColor(color);
    LineRenderer->color = color;
}

void BeamObj::OnBeamEffect(BeamSkill& skill)
{
    if (!active || m_skill != &skill)
        return;
    LineRenderer->SetEnabled(true);
    // Restarts the hit clock, so the next hit is a full period away.
    interval = 0;
}

// Hides just the line; the hit clock and the age run on. It may also reach a released beam that
// still holds the skill, which does no harm because Init enables the line again.
void BeamObj::OnBeamResume(BeamSkill& skill)
{
    if (m_skill == &skill)
        LineRenderer->SetEnabled(false);
}

void BeamObj::OnRemoveBeam(BeamSkill& skill)
{
    if (m_skill == &skill)
        RemoveBeam();
}

// An end that is back in its pool counts as gone.
bool BeamObj::IsLinked() const
{
    // The limit itself is already too far: with a MaxDistance of 8, ends 7.9 apart hold and ends 8
    // apart break the beam.
    return m_start && m_start->IsActiveInHierarchy() && m_end && m_end->IsActiveInHierarchy() &&
           Distance(m_start->Position(), m_end->Position()) < MaxDistance;
}

void BeamObj::OnUpdate(float deltaTime)
{
    if (!active)
        return;
    // Has to come first, because UpdateLine uses both ends without checking them.
    if (!IsLinked())
        return RemoveBeam();
    if (m_update_type == BeamUpdateType::Frame || !updated)
        UpdateLine();

    interval += deltaTime;
    if (const float period = static_cast<float>(m_csv->interval) / 1000; interval >= period) {
        // Subtracting keeps the remainder, so the rhythm does not drift: with a row interval of
        // 500, a clock at 0.52 hits and goes on from 0.02. One update gives at most one hit, and a
        // long frame leaves the rest for the following ones.
        interval -= period;
        // Those who hear of the hit may end this beam. The handle tells whether it is still in the
        // same use; if not, its fields must not be touched further.
        const PoolHandle<BeamObj> self(this);
        TriggerBeamFunc();
        if (!IsStillOut(self))
            return;
    }
    if (LineRenderer->material)
        LineRenderer->material->SetFloat("_time", interval);

    // Ageing comes last, so a hit due in the final frame still counts. A duration of 0 lasts for
    // one update.
    count += deltaTime;
    if (count >= m_duration)
        RemoveBeam();
}

void BeamObj::UpdateLine()
{
    const Vector2 start = m_start->Position();
    const Vector2 end = m_end->Position();
    const Vector2 along = (end - start).Normalized();
    // The line stops half a sprite short of both ends. With ends at x = 0 and 10, a head of length
    // 2 and a tail of length 1, it runs from 1 to 9.5.
    m_start_p = start + along * (HeadLenth / 2);
    m_end_p = end - along * (TailLenth / 2);
    PlaceEnd(*HeadRender, start, along);
    PlaceEnd(*TailRender, end, along);
    updated = true;
    if (m_csv->type == BeamType::Bezier)
        DrawBezierCurve();
    else
        DrawLine();
}

void BeamObj::DrawLine()
{
    LineRenderer->positions.assign({m_start_p, m_end_p});
}

void BeamObj::DrawBezierCurve()
{
    // The offset is not turned with the beam. Line ends at (0, 0) and (10, 0) with an offset of
    // (0, 2) put the control point at (5, 2).
    const Vector2 control = (m_start_p + m_end_p) / 2 + m_control;
    LineRenderer->positions = BezierUtils::GetBezierPoints(segmentNum, m_start_p, control, m_end_p);
}

void BeamObj::TriggerBeamFunc()
{
    if (m_csv->type != BeamType::Linear)
        return;
    // Measured between the shortened ends, so the hit area matches the drawn line and not the full
    // distance between the objects.
    const Vector2 span = m_end_p - m_start_p;
    std::vector<Ref<Actor>> targets =
        AttackTargets::InRectangle(m_start_p, span.Normalized(), LineRenderer->width, span.Length());
    std::erase_if(targets, [this](const Ref<Actor>& actor) { return !AttackTargets::IsEnemy(m_owner, *actor); });
    // Sent even when no enemy was found, so listeners must accept an empty list.
    EventHub::I().NotifyBeamHitActors(*m_skill, targets);
}

} // namespace Velmora
