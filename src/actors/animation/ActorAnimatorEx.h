#pragma once

#include <string>
#include <utility>

namespace Engine {
class Animator;
}

namespace Velmora::ActorAnimatorEx {

// The clip playing on the body layer. When there is none, the name is empty and a bug report is sent.
std::string GetCurAniName(Engine::Animator& animator);
// The same name, and the elapsed share of the clip rounded down to whole frames.
std::pair<std::string, float> GetAnimationCurAniInfo(Engine::Animator& animator);

} // namespace Velmora::ActorAnimatorEx
