#pragma once

#include "bake/art/SpriteSource.h"
#include "bake/art/SvgFile.h"

#include <set>
#include <string>
#include <vector>

namespace Bake {

// Builds one sprite's whole document: its own drawing, the style sheets of its libraries, and just those of their
// elements that it refers to. A change to a shared part therefore re-bakes only the sprites that use it.
class SvgComposer {
public:
    // `libraries` runs from the outermost folder's to the sprite's own file, and the later wins. `sprite` is the root
    // of that file or, in a set, one of its children. `rootClasses`, unless empty, go on the document's root.
    static std::string Compose(const std::vector<const SvgFile*>& libraries, pugi::xml_node sprite,
                               const std::string& viewBox, const SpriteSource& source, const std::string& rootClasses);

private:
    struct Reference {
        std::string id;
        const SvgFile* file;
        pugi::xml_node element;
    };

    explicit SvgComposer(const std::vector<const SvgFile*>& libraries) : m_libraries(libraries) {}

    void Copy(const SvgFile& file, pugi::xml_node element, pugi::xml_node into);
    void NoteReferences(const SvgFile& file, pugi::xml_node element);
    void Resolve(pugi::xml_node defs);

    const std::vector<const SvgFile*>& m_libraries;
    std::set<std::string> m_present;
    std::vector<Reference> m_references;
};

} // namespace Bake
