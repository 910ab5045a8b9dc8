#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/ui/UiEvent.h"
#include "shell/GameFwd.h"
#include "shell/Prelude.h"
#include "shell/Updates.h"
#include "ui/AudioType.h"

namespace Velmora {

class BGMPlayer;
class CsvAudio;

// Plays all sound: music through its BGMPlayer, effects through a pool of 25 players. It keeps a battle from drowning
// in noise: only the sounding nodes nearest to each brain are heard, and a guarded sound cannot start again at once.
//
// An effect with `freezeEnable` pauses with game time. One that has no clip or finds no free player is dropped.
class SoundManager final : public Behaviour, public IUpdate {
public:
    // Seconds of game time between two starts of a guarded sound, and how many overlapping starts are tracked.
    static constexpr float SEInterval = 0.1f;
    static constexpr int SECountMax = 3;
    static constexpr const char* ClickSEName = "buttonclick";

    // Throws unless the scene has one.
    static SoundManager& I();
    static bool Exists();

    Ref<Velmora::BGMPlayer> BGMPlayer;

    SceneObject& SoundEffectTrans() const { return *SETrans; }

    void PlaySE(const std::string& seName, bool freezeEnable = true);
    void PlaySEWithCountLimited(const std::string& seName, bool freezeEnable = true);
    void PlaySkillNodeSE(const std::string& nodesoundName, const std::string& buffName);
    // These three are silent unless the node is among the nearest.
    void PlaySkillNodeSE(SkillNode* node);
    void PlayerSpicialSound(SkillNode* node);
    void PlayHitSE(SkillNode* node, Actor* actor);
    void StopAllSE();
    void AddBtnClickSoundEffect(UiEvent<>& e, const std::string& tag);

    // The repeat guard. `f` is the sound's length in seconds.
    bool CanPlaySkillSE(const std::string& seName) const;
    void AddOnPlayLimitedSE(const std::string& seName, float f);

    AudioMixerGroup* FindMatchingGroup(const std::string& seName, AudioType type) const;
    AudioMixerGroup* FindMatchingGroup(const CsvAudio& csv) const;

    void PlayStartBgm();
    void PlayBattleBgm();
    void StopBgm();
    void StopStartBgm();
    void StopBattleBgm();
    void SetBgmVolumeLow();
    void SetBgmVolumeRecover();

    void OnUpdate(float f) override;
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnAfterFrame() override;

private:
    static constexpr const char* deathSEName = "enemydeath";
    static constexpr const char* hurtSEName = "enemyhurt";

    void ListenToBattle();
    bool IsNearest(SkillNode* node) const;
    void AddNearestNodes(BrainNode& brain);

    Ref<SceneObject> SETrans;
    Ref<AudioMixer> m_mixer;
    Ref<AudioMixerGroup> DefaultAudioMixerGroup;
    float global_volume = 1;
    // By sound: the seconds that each recent start has left to play, and the sound's length.
    OrderedMap<std::string, std::array<float, SECountMax>> countLimitedSEDic;
    OrderedMap<std::string, float> limitedSEDurarion;
    bool needCheckNearestNode = false;
    std::vector<Weak<SkillNode>> nearestNodes;
};

} // namespace Velmora
