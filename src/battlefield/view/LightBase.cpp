/*
 * Fades a light to zero with a per-frame routine, from an intensity remembered at creation or set
 * later.
 */
#include "battlefield/view/LightBase.h"

#include "engine/render/Light2D.h"
#include "engine/scene/Time.h"

namespace Velmora {

void LightBase::OnCreate()
{
    Light = Require(Owner().Get<Light2D>());
    intensity = Light->intensity;
    Init();
}

void LightBase::SetGlobalLight(Color c, float i)
{
    Light->color = c;
    intensity = i;
    RecoverIntensity();
}

void LightBase::RecoverIntensity()
{
    StopAllRoutines();
    Light->intensity = intensity;
}

void LightBase::Fade(float time)
{
    StopAllRoutines();
    fadeCount = 0;
    fadeTime = time;
    StartRoutine(FadeEffect());
}

Routine LightBase::FadeEffect()
{
    // A time of zero skips the loop, and with it the division.
    while (fadeCount < fadeTime) {
        co_await NextFrame();
        fadeCount += Time::Delta();
        // With intensity 0.8 and a fade of 2 seconds, half a second in gives 1.5 / 2 * 0.8 = 0.6.
        Light->intensity = (fadeTime - fadeCount) / fadeTime * intensity;
    }
    Light->intensity = 0;
}

} // namespace Velmora
