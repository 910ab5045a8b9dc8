/*
 * Checks that interface templates hold enough widgets for the largest case the tables allow, and
 * that animator states the game asks for by name exist. The widget counts are computed from the
 * tables on each run, so raising a limit or adding a talent there can make a template fall short
 * here. Where a template cannot be had, the checks that need it are skipped.
 */
#include "check/Checks.h"

#include "data/assets/AssetKeys.h"
#include "engine/animation/Animator.h"
#include "progress/PurchaseType.h"
#include "ui/icons/BrainPageIcon.h"
#include "ui/info/SkillNodeInfoUnit.h"

namespace Velmora::Check {

namespace {

// Seconds. Start-up waits no longer for the logo.
constexpr float LongestLogo = 8;
constexpr size_t PlainOffer = 3;

template <class Widget>
void NeedWidgets(Content& content, std::string_view screen, size_t least, std::string_view what)
{
    if (const SceneObject* root = content.NeedTemplate(AssetKeys::GetUIPrefabsPath(screen), "templates/ui"))
        content.report.Expect(root->GetAllInChildren<Widget>(true).size() >= least, screen,
                              fmt::format("the tables call for {} {}", least, what));
}

size_t MostBrains(Content& content)
{
    // The count starts at the one brain that needs no purchase. Purchases with max 2 and max 1
    // give 1 + 2 + 1 = 4 tabs.
    size_t brains = 1;
    for (const Row& purchase : content.Table("BattlePurchase"))
        if (static_cast<PurchaseType>(purchase.Int("type")) == PurchaseType::NewBrain)
            brains += static_cast<size_t>(std::max(purchase.Int("max"), 0));
    return brains;
}

// A character's own talents and the day's buff can each add an organ.
size_t LargestOffer(Content& content)
{
    size_t largest = PlainOffer;
    for (const Row& character : content.Table("Character")) {
        size_t own = 0;
        bool daily = false;
        for (const Row& talent : content.Table("CharacterSkill")) {
            if (talent.Text("func_name") != "AdditionalSelect")
                continue;
            // Each matching talent adds 1, as the bool converts to 0 or 1.
            own += ListContains(character.Ints("talent_skills"), talent.Id());
            // Daily talents count once however many there are, and filter_character lists the
            // characters that do not get the talent.
            daily |= talent.Flag("is_daily") && !ListContains(talent.Ints("filter_character"), character.Id());
        }
        // A character with two such talents of its own and a possible daily one needs 3 + 2 + 1 =
        // 6 panels. The largest over all characters decides.
        largest = std::max(largest, PlainOffer + own + daily);
    }
    return largest;
}

// The clip of that state in any animator of the template; a missing one is a fault.
const AnimationClip* NeedState(Content& content, const std::string& key, std::string_view state)
{
    const SceneObject* root = content.NeedTemplate(key, "templates");
    if (!root)
        return nullptr;
    // Only the first layer of each controller is searched, and the first state of that name wins.
    for (const Ref<Animator>& animator : root->GetAllInChildren<Animator>(true))
        if (const AnimatorController* controller = animator->Controller())
            for (const AnimatorController::State& candidate : controller->Layers().front().states)
                if (candidate.name == state)
                    return candidate.clip.Get();
    content.report.Add(root->name, fmt::format("the game asks for the animation state {}", state));
    return nullptr;
}

} // namespace

void CheckTemplates(Content& content)
{
    for (const std::string_view screen : {"UISkillWorkshop", "UISkillViewOnly"})
        NeedWidgets<BrainPageIcon>(content, screen, MostBrains(content), "brain tabs");
    NeedWidgets<SkillNodeInfoUnit>(content, "UISelectSkillNodeReward", LargestOffer(content), "organ panels");

    // The clip is null when the template or the state is missing, and then there is no length to
    // compare.
    if (const AnimationClip* logo = NeedState(content, AssetKeys::GetUIPrefabsPath("UIStartAni"), "StartLogo"))
        content.report.Expect(logo->Length() < LongestLogo, "UIStartAni", "the logo would be cut off");
    for (const std::string_view state : {"born", "dead"})
        NeedState(content, AssetKeys::GetDeathRingObjPath(), state);
    for (const std::string_view state : {"idle", "HurtHint"})
        NeedState(content, AssetKeys::GetUIPrefabsPath("UICombatStage"), state);
    for (const std::string_view state : {"RootIndicaderIdle", "OrganIndicaderIdle"})
        NeedState(content, AssetKeys::GetScreenEdgeTipsPath(), state);
}

} // namespace Velmora::Check
