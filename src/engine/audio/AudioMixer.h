#pragma once

#include "engine/assets/Asset.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A place in the mix, named by a path such as "Master/SE/hurt".
class AudioMixerGroup final : public Asset {
public:
    AudioMixerGroup(std::string path, float gain) : m_path(std::move(path)), m_gain(gain) {}

    const std::string& Path() const { return m_path; }
    // Its own volume times those of the groups above it.
    float Gain() const { return m_gain; }

private:
    std::string m_path;
    float m_gain;
};

class Value;

// Content names a group as [mixer, path].
void ReadField(const Value& value, Ref<AudioMixerGroup>& group);

// The tree of groups with which content balances one sound against another.
class AudioMixer final : public Asset {
public:
    // Reads a map of groups by name. A group is its volume, or a map of its `volume` and the groups below it.
    explicit AudioMixer(const Value& groups);

    // The group at `path`, then those below it; empty when there is none.
    std::vector<Ref<AudioMixerGroup>> FindMatchingGroups(std::string_view path) const;
    // The group at exactly `path`, or none.
    AudioMixerGroup* FindGroup(std::string_view path) const;

private:
    void AddGroups(const Value& groups, const std::string& prefix, float gain);

    std::vector<Ref<AudioMixerGroup>> m_groups;
};

} // namespace Engine
