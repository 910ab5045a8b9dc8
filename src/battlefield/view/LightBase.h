#pragma once

#include "shell/Prelude.h"

namespace Engine {
class Light2D;
}

namespace Velmora {

// Remembers the intensity of the light on its object, so that the light can fade out and be restored.
class LightBase : public Behaviour {
public:
    void SetGlobalLight(Color c, float i);
    // Ends a running fade too.
    void RecoverIntensity();
    // To darkness, over `time` seconds of the engine's clock.
    void Fade(float time);

    void OnCreate() override;

protected:
    virtual void Init() {}

private:
    Routine FadeEffect();

    Ref<Light2D> Light;
    float intensity = 0;
    float fadeCount = 0; // seconds
    float fadeTime = 0;
};

// The light that reaches the whole scene. Each room sets it from its map record.
class GlobalLight final : public LightBase {
public:
    static GlobalLight& I() { return *s_instance; }

private:
    void Init() override { s_instance = this; }

    static inline Weak<GlobalLight> s_instance;
};

} // namespace Velmora
