/*
 * Keeps combat icons in step with their skills. An icon joins the hub events once, and its skill
 * handlers use Shows to drop events of other skills. SetSkill resets the visuals, then ShowSkill
 * fills in what the skill supports: cooldown, enabled effect, charge. The sweep is a tween that
 * lowers the fill of CooldownImg, and CD keeps the last announced cooldown length for ShowSkill
 * and for resuming after a freeze. PlayerSkillsDisplay collects the icons below it and empties one
 * when its skill is removed.
 */
#include "ui/hud/SkillIconForCombat.h"

#include "actors/animation/AnimatorStateBehaviour.h"
#include "nodegraph/NodeInterfaces.h"
#include "skills/MapActorSkill.h"
#include "skills/SkillInterfaces.h"
#include "ui/Widgets.h"

namespace Velmora {

void SkillIconForCombat::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("SkillImg", SkillImg);
    fields.Required("LvText", LvText);
    fields.Required("CooldownImg", CooldownImg);
    fields.Required("EffectingObj", EffectingObj);
    fields.Required("EffectingAni", EffectingAni);
    fields.Required("ReadyAni", ReadyAni);
    fields.Required("LayerObj", LayerObj);
    fields.Required("LayerText", LayerText);
}

void SkillIconForCombat::OnCreate()
{
    UIContent::OnCreate();
    EventHub& hub = EventHub::I();
    hub.OnActorSkillCooldownStart += Handler(this, &SkillIconForCombat::CooldownStart);
    hub.OnActorSkillCooldownEnd += Handler(this, &SkillIconForCombat::CooldownEnd);
    hub.OnActorSkillLevelUP += Handler(this, &SkillIconForCombat::ShowSkill);
    hub.OnActorSkillExcuted.Add(this, [this](MapActorSkill& skill) {
        if (Shows(&skill))
            CooldownImg->fillAmount = 1;
    });
    // `started` is captured by value, so each of the two handlers keeps its own.
    for (const bool started : {true, false}) {
        (started ? hub.OnActorSkillEffectStart : hub.OnActorSkillEffectEnd)
            .Add(this, [this, started](MapActorSkill& skill) {
                if (Shows(&skill))
                    EffectingObj->SetActive(started);
            });
    }
    hub.OnActorSkillEffect += Handler(this, &SkillIconForCombat::OnSkillEffect);
    hub.OnSkillEnergyChange.Add(this, [this](ICharge& skill, bool, int) {
        // The event hands over an interface, and the cast leads back to the Object whose address
        // Shows compares.
        if (Shows(dynamic_cast<Object*>(&skill)))
            ShowLayer(skill.CurEnergy(), skill.MaxEnergy());
    });
    hub.OnGameFreeze += Handler(this, &SkillIconForCombat::OnGameFreeze);
    AnimatorStateBehaviour::Regist(*ReadyAni, AnimatorStateBehaviour::StateType::OnStateExit,
                                   [this](const AnimatorStateInfo&, int) { ReadyAni->Owner().SetActive(false); });
}

bool SkillIconForCombat::Shows(const Object* skill) const
{
    // Null never matches, so an empty icon ignores skill events and a failed cast is not taken for
    // its skill.
    return skill && skill == Skill.Get();
}

void SkillIconForCombat::SetSkill(MapActorSkill* skill)
{
    // The sweep has to stop before the fill is reset, or the old tween would go on writing over
    // the 0.
    StopSweep();
    Skill = skill;
    CooldownImg->fillAmount = 0;
    for (SceneObject* part : {&SkillImg->Owner(), &LvText->Owner(), &CooldownImg->Owner()})
        part->SetActive(skill != nullptr);
    EffectingObj->SetActive(false);
    LayerObj->SetActive(false);
    if (skill) {
        debugSkill = typeid(*skill).name();
        ShowSkill(*skill);
    }
}

void SkillIconForCombat::ShowSkill(Velmora::Skill& skill)
{
    if (!Shows(&skill))
        return;
    if (const auto* cooldown = skill.As<ICooldown>(); cooldown && cooldown->CurCD > 0)
        StartCooldownAni(CD, cooldown->CurCD);
    if (const auto* effect = skill.As<IEnable>())
        EffectingObj->SetActive(effect->CurEnable());
    // Only a skill with charges turns the counter on; SetSkill has turned it off for the others.
    if (const auto* charge = skill.As<ICharge>()) {
        LayerObj->SetActive(true);
        ShowLayer(charge->CurEnergy(), charge->MaxEnergy());
    }
}

void SkillIconForCombat::StartCooldownAni(float t, std::optional<float> cur)
{
    if (!Skill || !Skill->Is<ICooldown>())
        return;
    StopSweep();
    // The sweep starts at the share that is left and takes the time that is left: t = 10 with 4
    // seconds to go starts at 0.4 and reaches 0 after 4 seconds. Without `cur` it starts full.
    const float left = cur.value_or(t);
    // A skill may arrive in the middle of a cooldown whose length the icon has never heard.
    CooldownImg->fillAmount = t > 0 ? Clamp01(left / t) : 1;
    currentTweenAni = Tween::Start(*this, CooldownImg->fillAmount, 0, left, Ease::Linear,
                                   [this](float fill) { CooldownImg->fillAmount = fill; });
}

void SkillIconForCombat::StopSweep()
{
    // Killing the tween leaves the fill where it stopped, and OnGameFreeze relies on that to
    // resume.
    if (currentTweenAni)
        currentTweenAni->Kill();
    currentTweenAni = nullptr;
}

void SkillIconForCombat::ShowLayer(int cur, int max)
{
    LayerText->SetText(fmt::format("{0}/{1}", cur, max));
}

void SkillIconForCombat::CooldownStart(Velmora::Skill& skill, float cd)
{
    if (!Shows(&skill))
        return;
    // Kept because OnGameFreeze needs the full length to turn a fill back into seconds.
    CD = cd;
    StartCooldownAni(cd);
}

void SkillIconForCombat::CooldownEnd(ICooldown& skill)
{
    if (!Shows(dynamic_cast<Object*>(&skill)))
        return;
    StopSweep();
    // The state exit callback from OnCreate switches this object off again once the animation
    // leaves its state.
    ReadyAni->Owner().SetActive(true);
    CooldownImg->fillAmount = 0;
}

void SkillIconForCombat::OnSkillEffect(Velmora::Skill& s, bool on)
{
    if (!Shows(&s))
        return;
    // The mark follows the skill's own state, not `on`.
    if (const auto* effect = s.As<IEnable>())
        EffectingObj->SetActive(effect->CurEnable());
    if (on)
        return;
    StopSweep();
    // With the effect over, a cooldown skill is fully covered, and stays so until a sweep starts
    // or the fill is cleared.
    if (s.Is<ICooldown>())
        CooldownImg->fillAmount = 1;
}

void SkillIconForCombat::OnGameFreeze(bool freeze)
{
    EffectingAni->speed = freeze ? 0 : 1;
    ReadyAni->speed = freeze ? 0 : 1;
    // The frozen fill is the only record of progress, so nothing may reset it here.
    if (freeze)
        return StopSweep();
    const float fill = CooldownImg->fillAmount;
    if (!Skill && fill != 0)
        Log::Error("{0} is removed but cooldown image fill amount didn't set to 0", debugSkill);
    // The sweep is linear, so the fill gives the time left: 0.25 of a CD of 8 resumes with 2
    // seconds.
    if (fill > 0)
        StartCooldownAni(CD, fill * CD);
}

void PlayerSkillsDisplay::OnCreate()
{
    // The icons are gathered before ShowData, which walks this list and leaves each one empty.
    SkillIcons = Owner().GetAllInChildren<SkillIconForCombat>();
    ShowData();

    // Nothing gives a new skill an icon, so one that arrives goes unseen.
    EventHub& hub = EventHub::I();
    for (auto* event : {&hub.OnAddActorSkill, &hub.OnRefreshActorSkill})
        event->Add(this, [](MapActorSkill&) { Log::Error("新技能"); });
    hub.OnRemoveActorSkill.Add(this, [this](MapActorSkill& skill) {
        // The search stops at the first match, so one icon is emptied for a removed skill.
        for (const Ref<SkillIconForCombat>& icon : SkillIcons)
            if (icon->Skill.Get() == &skill)
                return icon->SetSkill(nullptr);
    });
}

void PlayerSkillsDisplay::ShowData()
{
    for (const Ref<SkillIconForCombat>& icon : SkillIcons)
        icon->SetSkill(nullptr);
}

} // namespace Velmora
