/*
 * Turns the manifest of a baked folder into assets that are loaded on demand. Open fills the
 * entries, the slots beside them and an index from each key to a position that is good for both. A
 * load follows that index to the entry, runs the loader registered for its kind and leaves only a
 * weak reference in the slot. Queued loads take the same path later, a few per frame, so Open has
 * to come before any key can be found.
 */
#include "engine/assets/AssetStore.h"

#include "base/Clock.h"
#include "base/Lists.h"
#include "base/ScopeExit.h"
#include "engine/assets/BytesAsset.h"
#include "engine/assets/ConfigRecord.h"
#include "engine/scene/Template.h"

namespace Engine {
namespace {

// Checked between loads, not during one, so a single slow load can still run past it.
constexpr double LoadSecondsPerFrame = 0.008;

} // namespace

AssetStore& AssetStore::I()
{
    // Never deleted, so code that runs during static destruction can still reach the store.
    static auto* store = new AssetStore;
    return *store;
}

AssetStore::AssetStore()
{
    AddKind<BytesAsset>("bytes", [this](const AssetEntry& entry) { return Make<BytesAsset>(ReadFile(PathOf(entry))); });
    AddKind<ConfigRecord>("record", [this](const AssetEntry& entry) { return Make<ConfigRecord>(DocumentOf(entry)); });
    AddKind<Template>("template", [this](const AssetEntry& entry) {
        // The template is given the last part of its name: "templates/kit/Button" passes "Button".
        return Make<Template>(entry.name.substr(entry.name.rfind('/') + 1), DocumentOf(entry));
    });
}

void AssetStore::Open(const std::string& folder)
{
    // Parsed before anything else is touched: if this throws, the store keeps what was open
    // before.
    m_entries = Manifest::Parse(ReadTextFile(folder + "/" + Manifest::FileName));
    m_folder = folder;
    m_slots.assign(m_entries.size(), {});
    m_indexByKey.Clear();
    m_documents = Documents(folder);
    for (size_t index = 0; index < m_entries.size(); ++index) {
        const AssetEntry& entry = m_entries[index];
        m_indexByKey.Set(entry.name, index);
        for (const std::string& key : entry.keys)
            m_indexByKey.Set(key, index);
        // Kept with its slash, so that ResolveAs can simply put it in front: "art/ui/heart" gives
        // "art/".
        m_topFolders.Add(entry.name.substr(0, entry.name.find('/') + 1));
        if (entry.file.ends_with(".yaml")) {
            // A document's detail is "member:variant".
            const size_t colon = entry.detail.find(':');
            m_documents.Add(entry.name, {entry.file, entry.detail.substr(0, colon), entry.detail.substr(colon + 1)});
        }
    }
}

const AssetEntry* AssetStore::Find(const std::string& key) const
{
    const size_t* index = m_indexByKey.Find(key);
    return index ? &m_entries[*index] : nullptr;
}

std::vector<std::string> AssetStore::KeysWithLabel(const std::string& label) const
{
    std::vector<std::string> keys;
    for (const AssetEntry& entry : m_entries)
        if (ListContains(entry.labels, label))
            keys.push_back(entry.Key());
    return keys;
}

bool AssetStore::IsOfType(const AssetEntry& entry, const std::type_info& type) const
{
    const Kind* kind = m_kinds.Find(entry.kind);
    return kind && *kind->type == type;
}

Ref<Asset> AssetStore::LoadAny(const std::string& key)
{
    const size_t* index = m_indexByKey.Find(key);
    if (!index)
        return nullptr;
    Slot& slot = m_slots[*index];
    if (slot.asset)
        return slot.asset;

    const AssetEntry& entry = m_entries[*index];
    const Kind* kind = m_kinds.Find(entry.kind);
    if (!kind)
        Fail("{}: nothing loads assets of the kind \"{}\"", entry.name, entry.kind);
    // The flag is still set when a loader asks, directly or through other assets, for the entry
    // being loaded. Without this check the recursion would not end.
    if (slot.loading)
        Fail("{} refers to itself", entry.name);
    slot.loading = true;
    // Runs on a throw as well, so a later try is not mistaken for a self-reference.
    const ScopeExit loaded([&] { slot.loading = false; });
    Ref<Asset> asset = kind->load(entry);
    asset->sourceName = entry.name;
    slot.asset = asset;
    return asset;
}

Ref<Asset> AssetStore::ResolveAs(const Value& name, const std::type_info& type, bool (*fits)(Asset&))
{
    std::vector<std::string> keys{name.AsText()};
    // With the top folders "art/" and "templates/", "ui/heart" is tried as "ui/heart",
    // "art/ui/heart" and "templates/ui/heart".
    for (const std::string& folder : m_topFolders)
        keys.push_back(folder + name.AsText());

    // A sprite and the template that shows it may share a name, so load another kind only when this one has none.
    for (const bool sameType : {true, false}) {
        for (const std::string& key : keys) {
            const size_t* index = m_indexByKey.Find(key);
            // The second pass passes over entries that are being loaded, since LoadAny would fail
            // on them although another key may still fit.
            if (!index || IsOfType(m_entries[*index], type) != sameType || (!sameType && m_slots[*index].loading))
                continue;
            if (Ref<Asset> asset = LoadAny(key); fits(*asset))
                return asset;
        }
    }
    name.Fail(fmt::format("there is no asset \"{}\" of the kind that belongs here", name.AsText()));
}

void AssetStore::LoadAsync(const std::string& key, const Object* owner, std::function<void(Asset*)> done)
{
    m_queue.push_back({key, Lifeline(owner), std::move(done)});
}

void AssetStore::RunQueuedLoads()
{
    const double deadline = Clock::Seconds() + LoadSecondsPerFrame;
    // Loads that a callback queues during this call wait for a later one.
    const size_t due = m_queue.size();
    size_t answered = 0;
    // One load is taken even when the time is up, so the queue keeps moving.
    while (answered < due && (answered == 0 || Clock::Seconds() < deadline)) {
        // Moved out first, because a callback may call LoadAsync and make the vector reallocate.
        const QueuedLoad load = std::move(m_queue[answered++]);
        if (load.owner.IsCut())
            continue;
        Ref<Asset> asset;
        // Guarded apart from the callback, which is thus still called, with none, after a failed
        // load.
        Guarded(load.key, [&] { asset = LoadAny(load.key); });
        Guarded(load.key, [&] { load.done(asset); });
    }
    m_queue.erase(m_queue.begin(), m_queue.begin() + static_cast<ptrdiff_t>(answered));
}

} // namespace Engine
