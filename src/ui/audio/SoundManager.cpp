/*
 * Decides which sounds are heard and hands them to the music player or to pooled effect players.
 * Battle events arrive with a skill node, which must be in nearestNodes before its effect row is
 * looked up and its sound is played. Connecting or disconnecting nodes only sets a flag, and
 * OnAfterFrame then rebuilds that list from the player's brains. The repeat guard is separate:
 * players report their starts to it, OnUpdate counts them down, and CanPlaySkillSE judges by what
 * is left.
 */
#include "ui/audio/SoundManager.h"

#include "actors/view/ActorObj.h"
#include "battlefield/bullets/BulletObj.h"
#include "battlefield/effects/AreaEffect.h"
#include "data/CsvManager.h"
#include "data/rows/MetaRows.h"
#include "data/rows/NodeRows.h"
#include "engine/audio/AudioListener.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/SkillNodeEx.h"
#include "nodegraph/effects/MeleeEffectNode.h"
#include "nodegraph/effects/RayEffectNode.h"
#include "nodegraph/effects/SummonEffectNode.h"
#include "nodegraph/effects/SuppliesEffectNode.h"
#include "progress/Player.h"
#include "shell/EventHub.h"
#include "shell/GameDriver.h"
#include "skills/areas/AreaSkill.h"
#include "skills/attacks/ActorRaySkill.h"
#include "skills/buffs/ActorBuff.h"
#include "ui/audio/BGMPlayer.h"
#include "ui/audio/SoundEffectPlayer.h"

namespace Velmora {

namespace {

Weak<SoundManager> g_instance;

// Null for a node without a skill row as well as for one without an effect row, so callers need a
// single test.
const CsvSkillNodeEffect* EffectRow(const SkillNode& node)
{
    return node.CsvSkillNode ? CsvManager::I().GetCsvSkillNodeEffect(node.CsvSkillNode->basic_id) : nullptr;
}

bool HasTriggerSound(const SkillNode* node)
{
    // The emptiness test comes first because EffectRow takes a reference and could not be given a
    // null node.
    const CsvSkillNodeEffect* row = SkillNodeEx::IsEmpty(node) ? nullptr : EffectRow(*node);
    return row && !row->trigger_sound.empty();
}

// Null when no player is free, which each caller takes as a reason to drop the sound.
SoundEffectPlayer* FreePlayer()
{
    return ObjectPool<SoundEffectPlayer>::I().Get();
}

} // namespace

SoundManager& SoundManager::I()
{
    return *g_instance;
}

bool SoundManager::Exists()
{
    return g_instance.Get() != nullptr;
}

void SoundManager::Bind(Fields& fields)
{
    fields.Required("BGMPlayer", BGMPlayer);
    fields.Required("SETrans", SETrans);
    fields.Required("mixer", m_mixer);
    fields.Required("DefaultAudioMixerGroup", DefaultAudioMixerGroup);
}

void SoundManager::OnCreate()
{
    g_instance = this;
    // Read before the focus handler is added. Once that handler has muted the listener, the value
    // read would be 0 and regaining focus would restore silence.
    global_volume = AudioListener::Volume();
    GameDriver::I().RegUpdate(*this, true);

    EventHub& hub = EventHub::I();
    hub.StopAllSE += Handler(this, &SoundManager::StopAllSE);
    hub.OnApplicationFocusChanged.Add(this,
                                      [this](bool focus) { AudioListener::SetVolume(focus ? global_volume : 0); });
    // Only a flag, so that many changes to the graph within a frame cost one rebuild. Until then
    // IsNearest answers from the old list.
    hub.OnConnectToBrain.Add(this, [this](Actor*, SkillNode&) { needCheckNearestNode = true; });
    hub.OnDisconnectFromBrain.Add(this, [this](Actor*, SkillNode&, BrainNode*) { needCheckNearestNode = true; });
    ListenToBattle();
}

void SoundManager::ListenToBattle()
{
    EventHub& hub = EventHub::I();
    hub.OnBulletAdd.Add(this, [this](BulletObj& bullet) { PlaySkillNodeSE(bullet.SkillNode.Get()); });
    hub.OnMeleeAttack.Add(this, [this](MeleeEffectNode& node, Actor*, Vector2, Vector2) { PlaySkillNodeSE(&node); });
    // The sound belongs to the parent of the releasing node, so it is the parent that must be
    // among the nearest. A null parent is simply silent.
    hub.OnAddAreaObj.Add(this, [this](AreaEffect& area) {
        if (area.areaSkill && area.areaSkill->ReleaseNode)
            PlaySkillNodeSE(area.areaSkill->ReleaseNode->ParentNode());
    });
    hub.OnAfterActorBorn.Add(this, [this](ActorObj& view) {
        if (!view.Actor)
            return;
        // An actor that came from neither kind of node passes null on, which IsNearest turns down.
        if (view.Actor->SummonEffectNode)
            PlaySkillNodeSE(view.Actor->SummonEffectNode.Get());
        else
            PlaySkillNodeSE(view.Actor->SuppliesEffectNode.Get());
    });
    hub.OnAddActorRaySkill.Add(this, [this](ActorRaySkill& ray) { PlaySkillNodeSE(ray.ReleaseNode.Get()); });
    // Explosions use the row's `spicial_sound`, whereas the handlers above use `trigger_sound`.
    hub.OnBuffExplode.Add(this, [this](ActorBuff& buff) { PlayerSpicialSound(buff.ReleaseNode.Get()); });
}

void SoundManager::PlaySE(const std::string& seName, bool freezeEnable)
{
    if (SoundEffectPlayer* player = FreePlayer())
        player->PlayEffect(seName, freezeEnable);
}

void SoundManager::PlaySEWithCountLimited(const std::string& seName, bool freezeEnable)
{
    // The guard is asked before a player is taken, so a refused sound uses up none. The start
    // itself is recorded by the player, once the clip is loaded and its length is known.
    if (SoundEffectPlayer* player = CanPlaySkillSE(seName) ? FreePlayer() : nullptr)
        player->PlaySEWithCountLimited(seName, freezeEnable);
}

void SoundManager::PlaySkillNodeSE(const std::string& nodesoundName, const std::string& buffName)
{
    // A row may leave its sound empty, and then no player should be taken from the pool.
    if (SoundEffectPlayer* player = nodesoundName.empty() ? nullptr : FreePlayer())
        player->PlayerSkillNodeSE(nodesoundName, buffName);
}

void SoundManager::PlaySkillNodeSE(SkillNode* node)
{
    // IsNearest is false for null, which makes it valid to dereference the node after it.
    if (const CsvSkillNodeEffect* row = IsNearest(node) ? EffectRow(*node) : nullptr)
        PlaySkillNodeSE(row->trigger_sound, SkillNodeEx::GetMutationSuffix(*node));
}

// The list of nearest nodes is built from those with a `trigger_sound`, so a node that has only a
// `spicial_sound` is not heard here.
void SoundManager::PlayerSpicialSound(SkillNode* node)
{
    if (const CsvSkillNodeEffect* row = IsNearest(node) ? EffectRow(*node) : nullptr)
        PlaySkillNodeSE(row->spicial_sound, SkillNodeEx::GetMutationSuffix(*node));
}

void SoundManager::PlayHitSE(SkillNode* node, Actor* actor)
{
    // All hits share two sound names, so many hits at once compete for the same guard entry. A hit
    // counts as a death if the actor is already dead when this is called.
    if (actor && IsNearest(node))
        PlaySEWithCountLimited(actor->IsDead() ? deathSEName : hurtSEName, true);
}

void SoundManager::StopAllSE()
{
    for (const Ref<SoundEffectPlayer>& player : Owner().GetAllInChildren<SoundEffectPlayer>())
        player->StopPlay();
}

void SoundManager::AddBtnClickSoundEffect(UiEvent<>& e, const std::string& /*tag*/)
{
    // Not tied to game time, which is frozen while a menu is on top.
    e.Add(this, [this] { PlaySE(ClickSEName, false); });
}

bool SoundManager::CanPlaySkillSE(const std::string& seName) const
{
    const float* length = limitedSEDurarion.Find(seName);
    // At can rely on an entry, because AddOnPlayLimitedSE fills both maps together. Length minus
    // time left is the time since a start: for a sound of 1 s, 0.95 left means 0.05 s ago and is
    // refused, while 0.85 left means 0.15 s and passes. Finished slots do not count, so a sound of
    // 0.05 s may start again as soon as it is over.
    return !length || std::ranges::none_of(countLimitedSEDic.At(seName),
                                           [length](float left) { return left > 0 && *length - left < SEInterval; });
}

void SoundManager::AddOnPlayLimitedSE(const std::string& seName, float f)
{
    // The first length recorded for a name is kept, and the guard measures later starts against
    // it.
    limitedSEDurarion.TryAdd(seName, f);
    auto& slots = countLimitedSEDic.GetOrAdd(seName);
    // When all three slots are still running, the new start is not recorded, and the guard goes on
    // judging by the older ones.
    if (const auto free = std::ranges::find_if(slots, [](float left) { return left <= 0; }); free != slots.end())
        *free = f;
}

void SoundManager::OnUpdate(float f)
{
    // A slot may end slightly below zero, which is why free slots are recognised by `<= 0` and not
    // by equality.
    for (auto& [name, slots] : countLimitedSEDic)
        for (float& left : slots)
            if (left > 0)
                left -= f;
}

void SoundManager::OnAfterFrame()
{
    // Without a player the flag stays set, so a change made before there is one is handled in a
    // later frame.
    const Player* player = needCheckNearestNode ? Player::GetPlayer() : nullptr;
    if (!player)
        return;
    needCheckNearestNode = false;
    nearestNodes.clear();
    for (const Ref<BrainNode>& brain : player->Brains)
        AddNearestNodes(*brain);
}

// Adds the sounding nodes of the first layer that has any. If layer 1 has none, layer 2 has two
// and layer 3 has one, the two of layer 2 are added and layer 3 is never looked at.
void SoundManager::AddNearestNodes(BrainNode& brain)
{
    // Counted per brain, so that nodes found for an earlier brain do not end this search. The size
    // is compared only between layers, which lets a layer contribute all its sounding nodes.
    const size_t before = nearestNodes.size();
    const auto layers = SkillNodeEx::CalculateSkillMap(brain);
    for (size_t layer = 1; layer < layers.size() && nearestNodes.size() == before; ++layer)
        for (const auto& entry : layers[layer])
            if (HasTriggerSound(entry.node.Get()))
                nearestNodes.emplace_back(entry.node.Get());
}

// The null test also matters for the list: an entry whose node is gone yields null and would
// otherwise match a null argument.
bool SoundManager::IsNearest(SkillNode* node) const
{
    return node &&
           std::ranges::any_of(nearestNodes, [node](const Weak<SkillNode>& near) { return near.Get() == node; });
}

// A sound gets its own mixer group if the mixer has one of its name: "enemyhurt" as an effect
// looks for "Master/SE/enemyhurt". Without one, or for any other audio type, the default group is
// used.
AudioMixerGroup* SoundManager::FindMatchingGroup(const std::string& seName, AudioType type) const
{
    AudioMixerGroup* group = nullptr;
    if (type == AudioType::BattleBgm || type == AudioType::StartBgm)
        group = m_mixer->FindGroup("Master/Bgm/" + seName);
    else if (type == AudioType::SoundEffect)
        group = m_mixer->FindGroup("Master/SE/" + seName);
    return group ? group : DefaultAudioMixerGroup.Get();
}

AudioMixerGroup* SoundManager::FindMatchingGroup(const CsvAudio& csv) const
{
    return FindMatchingGroup(csv.res, csv.type);
}

// This and the music calls below use the player untested, relying on Bind to have filled the
// required field.
void SoundManager::PlayStartBgm()
{
    BGMPlayer->PlayStartBgm();
}

void SoundManager::PlayBattleBgm()
{
    BGMPlayer->PlayBattleBgm();
}

void SoundManager::StopBgm()
{
    BGMPlayer->StopBgm();
}

void SoundManager::StopStartBgm()
{
    BGMPlayer->StopStartBgm();
}

void SoundManager::StopBattleBgm()
{
    BGMPlayer->StopBattleBgm();
}

void SoundManager::SetBgmVolumeLow()
{
    BGMPlayer->SetBgmVolumeLow();
}

void SoundManager::SetBgmVolumeRecover()
{
    BGMPlayer->RecoverBgmVolume();
}

} // namespace Velmora
