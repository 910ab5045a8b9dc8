/*
 * Keeps the sources, stamps and manifest entries of one bake run. The constructor reads the rules
 * and the stamps of earlier runs; after that, steps may call Make, Write and Add from several
 * threads. Finish has to come last, once those threads are done, because it sorts and reads the
 * shared lists without the lock.
 */
#include "bake/Baker.h"

#include "bake/KeyRules.h"
#include "base/Files.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

namespace Bake {
namespace {

namespace Fs = std::filesystem;

constexpr const char* StampsFile = "cache/stamps.tsv";
constexpr const char* DependenciesFile = "cache/sources.d";

std::string EscapedForMake(const std::string& path)
{
    std::string escaped;
    for (const char letter : path)
        escaped += letter == ' ' ? "\\ " : std::string(1, letter);
    return escaped;
}

} // namespace

Baker::Baker(std::string contentFolder, std::string assetFolder)
    : m_contentFolder(std::move(contentFolder)),
      m_assetFolder(std::move(assetFolder)),
      m_rules(Value::Parse(Read("assets.yaml"), "assets.yaml"))
{
    // Without the file there are no stamps and everything is made anew. When an output has several
    // lines, the last one counts.
    std::ifstream stamps(OutputPath(StampsFile));
    for (std::string output, stamp; std::getline(stamps, output, '\t') && std::getline(stamps, stamp);)
        m_stamps.Set(output, stamp);
}

std::string Baker::OutputPath(const std::string& output) const
{
    const Fs::path path = m_assetFolder + "/" + output;
    Fs::create_directories(path.parent_path());
    return path;
}

std::vector<std::string> Baker::Sources(const std::string& folder, std::string_view extension) const
{
    std::vector<std::string> sources;
    if (Fs::is_directory(SourcePath(folder)))
        for (const Fs::directory_entry& file : Fs::recursive_directory_iterator(SourcePath(folder)))
            if (file.is_regular_file() && file.path().extension() == extension)
                sources.push_back(file.path().lexically_relative(m_contentFolder));
    // Folders are walked in no fixed order; sorting makes the result repeatable.
    std::ranges::sort(sources);
    return sources;
}

std::string Baker::Read(const std::string& source) const
{
    return ReadTextFile(SourcePath(source));
}

// Not flushed to disk: whatever is lost can be baked again.
void Baker::Write(const std::string& output, std::string_view bytes) const
{
    const std::string path = OutputPath(output);
    if (FileExists(path) && ReadTextFile(path) == bytes)
        return;
    std::ofstream file(path, std::ios::binary);
    // Flushed here, since an error while the stream closes itself would go unnoticed.
    if (!(file << bytes).flush())
        Fail("cannot write {}", path);
}

void Baker::Make(const std::string& output, std::string_view inputs, const std::function<void()>& make)
{
    const std::string stamp = fmt::format("{:016x}", std::hash<std::string_view>()(inputs));
    std::unique_lock lock(m_mutex);
    if (m_stamps.GetOr(output) == stamp && FileExists(OutputPath(output)))
        return;
    // The mutex is not recursive and make may call Add, so it has to be released; other outputs
    // can be made meanwhile. If make throws, no stamp is noted and the next run tries again.
    lock.unlock();
    make();
    lock.lock();

    // Noted at once, so that a later failure does not lose the work.
    m_stamps.Set(output, stamp);
    std::ofstream(OutputPath(StampsFile), std::ios::app) << output << '\t' << stamp << '\n';
}

void Baker::Add(AssetEntry entry)
{
    const std::lock_guard lock(m_mutex);
    m_entries.push_back(std::move(entry));
}

void Baker::WatchNamesOnly(std::string folder)
{
    const std::lock_guard lock(m_mutex);
    // The slash keeps "art/ui" from matching "art/ui2/heart.svg" as well.
    m_namesOnly.push_back(std::move(folder) + "/");
}

void Baker::Finish()
{
    // Threads add entries in a varying order. Sorting has to come before the pointers below are
    // taken, since it moves the entries.
    std::ranges::stable_sort(m_entries, {}, &AssetEntry::name);
    const KeyRules rules(m_rules);
    OrderedMap<std::string, const AssetEntry*> owners;
    for (AssetEntry& entry : m_entries) {
        rules.Apply(entry);
        std::vector<std::string> keys = entry.keys;
        // Goes into a copy, so the name takes part in the check without becoming a key in the
        // manifest. An entry may repeat its own key; two entries may not share one.
        keys.push_back(entry.name);
        for (const std::string& key : keys)
            if (!owners.TryAdd(key, &entry) && owners.At(key) != &entry)
                Fail("{} and {} are both \"{}\"", owners.At(key)->file, entry.file, key);
    }

    std::string stamps;
    for (const auto& [output, stamp] : m_stamps)
        stamps += fmt::format("{}\t{}\n", output, stamp);
    Write(StampsFile, stamps);
    Write(DependenciesFile, DependencyList());
    // Last, so that a failure before it leaves the old manifest, which is the target of the
    // dependency list.
    WriteFileAtomic(OutputPath(Manifest::FileName), Manifest::Format(m_entries));
}

// Folders are listed too: their times change when a file comes or goes.
std::string Baker::DependencyList() const
{
    // The content folder is named here because the walk below does not yield it.
    std::string list = EscapedForMake(OutputPath(Manifest::FileName)) + ": " + EscapedForMake(m_contentFolder);
    for (const Fs::directory_entry& source : Fs::recursive_directory_iterator(m_contentFolder)) {
        const std::string name = source.path().lexically_relative(m_contentFolder);
        const auto below = [&](const std::string& folder) { return name.starts_with(folder); };
        if (source.is_directory() || std::ranges::none_of(m_namesOnly, below))
            list += " \\\n  " + EscapedForMake(source.path());
    }
    return list + "\n";
}

void Baker::InParallel(size_t count, const std::function<void(size_t)>& job)
{
    std::atomic<size_t> next = 0;
    // One place per job, so workers need no lock, and the error thrown is that of the lowest index
    // whatever the timing.
    std::vector<std::exception_ptr> errors(count);
    const auto work = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (...) {
                errors[index] = std::current_exception();
            }
        }
    };
    std::vector<std::jthread> workers;
    // hardware_concurrency may be 0 when the number is unknown.
    while (workers.size() < std::max(1U, std::thread::hardware_concurrency()))
        workers.emplace_back(work);
    // Joins the threads; the errors may be read only after this.
    workers.clear();

    for (const std::exception_ptr& error : errors)
        if (error)
            std::rethrow_exception(error);
}

} // namespace Bake
