/*
 * Builds a list of buttons from the audio table and plays a row's clip through its own mixer group
 * when its button is clicked. Creation sets up the pools and tables, and the start step then reads
 * the table to make the buttons. A click first routes the source to the group, then loads the clip
 * and plays it. Music and sound effects have one source each.
 */
#include "shell/dev/AudioMixerManager.h"

#include "data/CsvManager.h"
#include "data/assets/AssetManager.h"
#include "data/rows/MetaRows.h"
#include "engine/ui/Text.h"
#include "shell/ObjPoolManager.h"

namespace Velmora {

void AudioMixerManager::Bind(Fields& fields)
{
    Behaviour::Bind(fields);
    fields.Required("ButtonPrefab", ButtonPrefab);
    fields.Required("StopBGMBtn", StopBGMBtn);
    fields.Required("StopSEBtn", StopSEBtn);
    fields.Required("BGMTrans", BGMTrans);
    fields.Required("SETrans", SETrans);
    fields.Required("BGMAudioSource", BGMAudioSource);
    fields.Required("SEAudioSource", SEAudioSource);
    fields.Required("AudioMixer", AudioMixer);
}

void AudioMixerManager::OnCreate()
{
    OPM = Make<ObjPoolManager>();
    OPM->Init();
    CM = Make<CsvManager>();
    // The shared instance is set before Init, so code that Init runs can already reach the tables
    // through it.
    CsvManager::Instance = CM;
    CM->Init();
    StopBGMBtn->OnClick() += Handler(BGMAudioSource, &AudioSource::Stop);
    StopSEBtn->OnClick() += Handler(SEAudioSource, &AudioSource::Stop);
}

void AudioMixerManager::OnStart()
{
    // Rows of any other type get no button.
    for (const auto& [id, row] : CM->CsvAudioDic) {
        if (row->type == AudioType::BattleBgm || row->type == AudioType::StartBgm)
            AddButton(*BGMTrans, row->res, &AudioMixerManager::PlayBGM);
        else if (row->type == AudioType::SoundEffect)
            AddButton(*SETrans, row->res, &AudioMixerManager::PlaySE);
    }
}

void AudioMixerManager::AddButton(SceneObject& parent, const std::string& res,
                                  void (AudioMixerManager::*play)(const std::string&))
{
    SceneObject& copy = *SceneObject::Instantiate(ButtonPrefab->Owner(), &parent);
    copy.SetActive(true);
    copy.name = res;
    Require(copy.GetInChildren<Text>()).SetText(res);
    // The handler keeps its own copy of the name, since it runs long after this call's reference
    // has ended.
    Require(copy.Get<Button>()).OnClick().Add(this, [this, play, res] { (this->*play)(res); });
}

void AudioMixerManager::PlayBGM(const std::string& bgm)
{
    // Routing comes first, so a name without a group leaves the source's clip and playback as they
    // were.
    if (!Route(*BGMAudioSource, "Master/Bgm/", bgm))
        return;
    BGMAudioSource->clip = AssetManager::LoadMusicSync(bgm, &Owner());
    BGMAudioSource->Play();
}

void AudioMixerManager::PlaySE(const std::string& se)
{
    if (!Route(*SEAudioSource, "Master/SE/", se))
        return;
    SEAudioSource->clip = AssetManager::LoadSoundEffectSync(se, &Owner());
    SEAudioSource->Play();
}

bool AudioMixerManager::Route(AudioSource& source, const std::string& folder, const std::string& name)
{
    // The name is appended to the folder: "Master/SE/" and "hit" ask for "Master/SE/hit". If
    // several groups match, the first is taken.
    const auto groups = AudioMixer->FindMatchingGroups(folder + name);
    if (groups.empty())
        Log::Error("cannot find matching group of {}", name);
    else
        source.SetGroup(groups.front());
    return !groups.empty();
}

} // namespace Velmora
