/*
 * Walks the art folder and turns its SVG files into one flat list of sprites. A Scope is handed
 * down by value, so what a folder or file adds to it is not seen by its siblings. ReadFolder takes
 * in a folder's libraries before it reads drawings or descends, ReadSprites finds the sprites of
 * one file, and ReadSprite composes each variant. Names are checked for twins once the list is
 * complete.
 */
#include "bake/art/ArtFolder.h"

#include "bake/art/SpriteSettings.h"
#include "bake/art/SvgComposer.h"
#include "base/Error.h"

#include <algorithm>
#include <list>
#include <map>

namespace Bake {
namespace {

namespace fs = std::filesystem;

// What a folder hands down to its files and sub-folders.
struct Scope {
    // Empty, or ending in a slash.
    std::string prefix;
    // Outermost folder first, the file being read last. These pointers, and those inside the
    // settings, are borrowed from locals of ReadFolder and ReadSprites, so a Scope must not
    // outlive the call that made it.
    std::vector<const SvgFile*> libraries;
    SpriteSettings settings;

    void Include(const SvgFile& file)
    {
        libraries.push_back(&file);
        settings.Override(file, file.Root());
    }
};

// Whether one of the paths leads to the other.
bool AreInLine(const fs::path& a, const fs::path& b)
{
    // Compares whole path parts, so "art/a" is not in line with "art/ab". An empty path is in line
    // with everything, which is how an empty `only` lets all files through.
    const auto [restOfA, restOfB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return restOfA == a.end() || restOfB == b.end();
}

void ReadSprite(const Scope& scope, pugi::xml_node element, const std::string& name, std::vector<SpriteSource>& sources)
{
    const SvgFile& file = *scope.libraries.back();
    SpriteSettings settings = scope.settings;
    settings.Override(file, element);

    const auto add = [&](const std::string& fullName, const std::string& rootClasses) {
        SpriteSource& source = sources.emplace_back();
        source.path = scope.prefix + fullName;
        source.place = file.Place(element);
        // This sets the width and height that Compose writes into the document, so it has to come
        // first.
        settings.ApplyTo(source);
        source.svg = SvgComposer::Compose(scope.libraries, element, settings.ViewBox(), source, rootClasses);
    };
    const std::vector<std::string> variants = settings.Variants();
    if (variants.empty())
        add(name, "");
    // A sprite "door" with the variants "open shut" becomes "door_open" with the classes "door
    // open", and "door_shut" with "door shut".
    for (const std::string& variant : variants)
        add(fmt::format("{}_{}", name, variant), fmt::format("{} {}", name, variant));
}

void ReadSprites(const fs::path& path, Scope scope, std::vector<SpriteSource>& sources)
{
    const SvgFile file(path);
    scope.Include(file);

    const size_t before = sources.size();
    for (const pugi::xml_node child : file.Root().children()) {
        if (const pugi::xml_attribute name = child.attribute("data-sprite"))
            ReadSprite(scope, child, name.value(), sources);
    }
    // No child was marked as a sprite, so the whole file is one, named after the file.
    if (sources.size() == before)
        ReadSprite(scope, file.Root(), path.stem(), sources);
}

void ReadFolder(const fs::path& folder, const fs::path& only, Scope scope, std::vector<SpriteSource>& sources)
{
    std::vector<fs::path> paths(fs::directory_iterator(folder), {});
    // A directory is listed in no fixed order. Sorting keeps the result stable, and settles which
    // library overrides which.
    std::sort(paths.begin(), paths.end());
    const auto isLibrary = [](const fs::path& path) { return path.filename().string().starts_with('_'); };

    // The scope keeps pointers to these files, and a list does not move its elements as it grows.
    std::list<SvgFile> libraries;
    for (const fs::path& path : paths) {
        if (path.extension() == ".svg" && isLibrary(path))
            scope.Include(libraries.emplace_back(path));
    }
    for (const fs::path& path : paths) {
        if (!AreInLine(path, only))
            continue;
        if (fs::is_directory(path)) {
            Scope inner = scope;
            inner.prefix += path.filename().string() + "/";
            ReadFolder(path, only, std::move(inner), sources);
        } else if (path.extension() == ".svg" && !isLibrary(path)) {
            ReadSprites(path, scope, sources);
        }
    }
}

void RejectTwins(const std::vector<SpriteSource>& sources)
{
    std::map<std::string, const SpriteSource*> names;
    const auto claim = [&names](const std::string& name, const SpriteSource& source) {
        if (const auto [first, isNew] = names.emplace(name, &source); !isNew)
            Base::Fail("{}: {} is already drawn at {}", source.place, name, first->second->place);
    };
    for (const SpriteSource& source : sources) {
        // In an atlas only the last part of the path counts: "a/x" and "b/x" can both exist, but
        // not both in the atlas "ui", where each would be "ui[x]".
        claim(source.path, source);
        if (!source.atlas.empty())
            claim(source.atlas + "[" + fs::path(source.path).filename().string() + "]", source);
    }
}

} // namespace

std::vector<SpriteSource> ReadArtFolder(const fs::path& art, const fs::path& only)
{
    std::vector<SpriteSource> sources;
    // Both paths are made canonical so that AreInLine can compare them part by part. If there is
    // no art folder, the list is empty.
    if (fs::is_directory(art))
        ReadFolder(fs::canonical(art), only.empty() ? only : fs::canonical(only), {}, sources);
    RejectTwins(sources);
    return sources;
}

} // namespace Bake
