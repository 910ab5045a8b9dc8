#pragma once

#include "bake/art/SpriteSource.h"
#include "bake/art/SvgFile.h"

#include <map>
#include <string>
#include <vector>

namespace Bake {

// The viewBox and the data- attributes in force for a sprite: those of its folders, then of its file, then its own.
class SpriteSettings {
public:
    // Takes over the element's settings. Throws on one that is unknown.
    void Override(const SvgFile& file, pugi::xml_node element);

    const std::string& ViewBox() const { return m_settings.at("viewBox").text; }
    // Fills in everything but the source's path, place and document.
    void ApplyTo(SpriteSource& source) const;
    // The words of "data-variants"; none for a sprite that is baked once.
    std::vector<std::string> Variants() const;

private:
    struct Setting {
        std::string text;
        const SvgFile* file;
        pugi::xml_node element;
    };

    [[noreturn]] void Reject(const std::string& name, const std::string& expected) const;
    std::string Text(const std::string& name, const std::string& fallback) const;
    bool Flag(const std::string& name) const;
    float Positive(const std::string& name, float fallback) const;
    // Empty when the setting is absent. A single number stands for all when `oneForAll` is set.
    std::vector<float> Numbers(const std::string& name, size_t count, bool oneForAll = false) const;

    std::map<std::string, Setting> m_settings;
};

} // namespace Bake
