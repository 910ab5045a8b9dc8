#pragma once

#include "base/OrderedMap.h"
#include "engine/assets/Manifest.h"
#include "engine/assets/Value.h"

#include <functional>
#include <mutex>

namespace Bake {

using namespace Engine;

// What the steps of the bake share: the sources, the asset folder, the manifest, and the stamps that spare work which
// was done before. Source paths are relative to the content folder and output paths to the asset folder. A step fails
// by throwing, with the file and the line. Any thread may call the methods.
class Baker {
public:
    Baker(std::string contentFolder, std::string assetFolder);

    std::string SourcePath(const std::string& source) const { return m_contentFolder + "/" + source; }
    // Makes the file's folder.
    std::string OutputPath(const std::string& output) const;
    // content/assets.yaml.
    const Value& Rules() const { return m_rules; }

    // The files below a folder that have the extension (".svg"), sorted.
    std::vector<std::string> Sources(const std::string& folder, std::string_view extension) const;
    std::string Read(const std::string& source) const;
    void Write(const std::string& output, std::string_view bytes) const;

    // Calls `make`, which writes the output, unless the output is there and was made from the same `inputs`: all that
    // decides it, such as the source's text and the step's own version.
    void Make(const std::string& output, std::string_view inputs, const std::function<void()>& make);

    // Enters an asset. Its keys and labels come from the rules, after any that it has.
    void Add(AssetEntry entry);

    // Leaves the files below the folder out of the sources that the build re-runs the bake for, for assets that another
    // step makes from them. The folders still count, so a file that comes or goes is listed anew.
    void WatchNamesOnly(std::string folder);

    // Writes the manifest, the stamps, and the list of sources for the build.
    void Finish();

    // "art/ui/heart.svg" gives "art/ui/heart".
    static std::string NameOf(const std::string& source) { return source.substr(0, source.rfind('.')); }

    // Runs job(0) to job(count - 1) on all cores, and throws the first error after all have ended.
    static void InParallel(size_t count, const std::function<void(size_t)>& job);

private:
    std::string DependencyList() const;

    std::string m_contentFolder;
    std::string m_assetFolder;
    Value m_rules;
    std::mutex m_mutex;
    OrderedMap<std::string, std::string> m_stamps;
    std::vector<AssetEntry> m_entries;
    std::vector<std::string> m_namesOnly;
};

} // namespace Bake
