/*
 * Flattens a nested map of volumes into a list of groups, each with its full path and the gain
 * multiplied down to it. The constructor does all of that work, so the lookups only compare paths.
 * ReadField uses the exact lookup to turn content into a reference.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/assets/AssetStore.h"

namespace Engine {

void ReadField(const Value& value, Ref<AudioMixerGroup>& group)
{
    if (!value.IsList() || value.Items().size() != 2) {
        value.Fail("a mixer group is written [mixer, path]");
    }
    group = AssetStore::I().Resolve<AudioMixer>(value.Items()[0])->FindGroup(value.Items()[1].AsText());
    if (!group) {
        value.Fail(fmt::format("the mixer has no group \"{}\"", value.Items()[1].AsText()));
    }
}

AudioMixer::AudioMixer(const Value& groups)
{
    AddGroups(groups, "", 1);
}

void AudioMixer::AddGroups(const Value& groups, const std::string& prefix, float gain)
{
    for (const auto& [name, group] : groups.Entries()) {
        // This entry is the enclosing group's own setting, not a group below it.
        if (name == "volume") {
            continue;
        }
        const Value* volume = group.IsScalar() ? &group : group.Find("volume");
        const float ownGain = volume ? gain * volume->AsFloat() : gain;
        // Added before its children, so a parent comes first. "Master" at 0.5 with "SE" at 0.8
        // gives "Master/SE" a gain of 0.4.
        m_groups.push_back(Make<AudioMixerGroup>(prefix + name, ownGain));
        if (!group.IsScalar()) {
            AddGroups(group, prefix + name + "/", ownGain);
        }
    }
}

std::vector<Ref<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view path) const
{
    std::vector<Ref<AudioMixerGroup>> found;
    for (const Ref<AudioMixerGroup>& group : m_groups) {
        const std::string& own = group->Path();
        // The slash test keeps "Master/SE" from matching "Master/SEA".
        if (own.starts_with(path) && (own.size() == path.size() || own[path.size()] == '/')) {
            found.push_back(group);
        }
    }
    return found;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view path) const
{
    for (const Ref<AudioMixerGroup>& group : m_groups) {
        if (group->Path() == path) {
            return group;
        }
    }
    return nullptr;
}

} // namespace Engine
