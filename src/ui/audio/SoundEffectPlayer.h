#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/pools/ObjectPool.h"
#include "shell/Prelude.h"

namespace Velmora {

// Plays one effect and then returns to its pool, at once if there is nothing to play.
class SoundEffectPlayer final : public Behaviour, public IPoolItem {
public:
    class Pool final : public ObjectPool<SoundEffectPlayer>, public IPoolItemWithMaxCapacity {
    public:
        int CapacityLimit() const override { return 25; }

    protected:
        PoolItem<SoundEffectPlayer> CreateNewOne() override;
    };

    // Handed out by the pool.
    bool active = false;

    void PlayEffect(const std::string& seName, bool freezeEnable);
    // Also tells the repeat guard.
    void PlaySEWithCountLimited(const std::string& seName, bool freezeEnable);
    // Also asks the repeat guard, since only the clip says which variant of the sound it is.
    void PlayerSkillNodeSE(const std::string& nodesoundName, const std::string& buffName);
    void PlayerSE(AudioClip& clip);
    void StopPlay();
    void SetSEVolume();

    void OnGet() override;
    void OnRelease() override;
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void OnGameFreeze(bool freeze);
    void ReturnToPool();

    Ref<AudioSource> m_source;
    bool m_freezeEnable = false;
    bool m_freezed = false;
    float m_elapsed = 0; // seconds
};

} // namespace Velmora
