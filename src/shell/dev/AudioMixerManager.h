#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "shell/Prelude.h"

namespace Velmora {

class CsvManager;
class ObjPoolManager;

// A board for balancing the mix: one button for each row of the audio table. It stands in a scene without the game,
// so it sets up pools and tables of its own.
class AudioMixerManager final : public Behaviour {
public:
    Ref<Button> ButtonPrefab, StopBGMBtn, StopSEBtn;
    // The parents of the buttons that it makes.
    Ref<SceneObject> BGMTrans, SETrans;
    Ref<AudioSource> BGMAudioSource, SEAudioSource;
    Ref<Engine::AudioMixer> AudioMixer;

    // Each plays through the mixer group of that name, and logs an error when there is none.
    void PlayBGM(const std::string& bgm);
    void PlaySE(const std::string& se);

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

private:
    void AddButton(SceneObject& parent, const std::string& res, void (AudioMixerManager::*play)(const std::string&));
    bool Route(AudioSource& source, const std::string& folder, const std::string& name);

    Ref<ObjPoolManager> OPM;
    Ref<CsvManager> CM;
};

} // namespace Velmora
