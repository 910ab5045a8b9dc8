/*
 * Reads the animator's current clip for its name and progress, and reports a missing clip along
 * with the player's character where there is one.
 */
#include "actors/animation/ActorAnimatorEx.h"

#include "actors/view/ActorObj.h"
#include "engine/animation/Animator.h"
#include "progress/Player.h"
#include "progress/diagnostics/BugReporter.h"

namespace Velmora::ActorAnimatorEx {

std::string GetCurAniName(Animator& animator)
{
    if (const AnimationClip* clip = animator.CurrentClip())
        return clip->Name();

    std::string report = fmt::format("error at GetCurAniName ani name {} shortNameHash {}", animator.Owner().name,
                                     animator.CurrentState().ShortNameHash());
    const ActorObj* view = animator.Owner().GetInParents<ActorObj>();
    if (const Player* player = view && view->Actor ? view->Actor->As<Player>() : nullptr)
        report += fmt::format(" CharacterID id {}", player->CharacterID);
    BugReporter::FrameEndToReport(report);
    return {};
}

std::pair<std::string, float> GetAnimationCurAniInfo(Animator& animator)
{
    // Unlike GetCurAniName, this needs a clip to be playing.
    const AnimationClip& clip = Require(animator.CurrentClip());
    const float frames = clip.Length() * AnimationClip::FrameRate;
    // A clip of no length would make the modulo and the division below yield NaN.
    if (frames <= 0)
        return {clip.Name(), 0};
    // Drops completed loops and the part of a frame: with 20 frames and a normalized time of 1.37,
    // 27.4 becomes 27, then 7, and the share returned is 0.35.
    const float frame = std::trunc(std::fmod(std::floor(animator.CurrentState().normalizedTime * frames), frames));
    return {clip.Name(), frame / frames};
}

} // namespace Velmora::ActorAnimatorEx
