#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The named layers that everything is drawn in, back to front. They come from content. The lights reach the layers
// at the back; those in front of them keep their own colours whatever the light does.
class SortingLayers {
public:
    static SortingLayers& I();

    // Replaces the table. "Default" must be among the names.
    void Define(std::vector<std::string> lit, const std::vector<std::string>& unlit);
    // Replaces it by the one in content, or by "Default" alone when content has none. The first use does this.
    void Load();

    // A layer's place from the back. Throws for an unknown name.
    int IndexOf(std::string_view name) const;
    int Default() const { return m_default; }
    int FirstUnlit() const { return m_firstUnlit; }

private:
    SortingLayers();

    std::vector<std::string> m_names;
    int m_default = 0;
    int m_firstUnlit = 0;
};

} // namespace Engine
