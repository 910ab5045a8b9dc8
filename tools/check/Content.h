#pragma once

#include "check/Sheet.h"

namespace Engine {
class AnimationClip;
class AnimatorController;
} // namespace Engine

namespace Velmora::Check {

// What the checks look at: the tables and texts as they were written, and the assets as the game loads them.
class Content {
public:
    explicit Content(std::string folder) : m_folder(std::move(folder)) {}

    Report report;

    const std::string& Folder() const { return m_folder; }
    const Sheet& Table(std::string_view name);
    const Sheet& Texts(std::string_view name, std::string_view language = "en");

    // The asset under one of the game's keys, or null. It stays loaded.
    Asset* Find(const std::string& key);
    // The same, but a missing one is a fault of `place`.
    Asset* Need(const std::string& key, std::string_view place);
    SceneObject* NeedTemplate(const std::string& key, std::string_view place);
    AnimatorController* NeedController(const std::string& key, std::string_view place);

    // The names of the effects that recolour attacks.
    std::vector<std::string> EffectNames();

private:
    const Sheet& Read(const std::string& file);

    std::string m_folder;
    std::unordered_map<std::string, std::unique_ptr<Sheet>> m_sheets;
    std::unordered_map<std::string, Ref<Asset>> m_assets;
};

// Whether any clip of the controller raises that event.
bool Raises(const AnimatorController& controller, std::string_view event);

} // namespace Velmora::Check
