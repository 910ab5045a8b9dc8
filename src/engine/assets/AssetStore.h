#pragma once

#include "base/OrderedMap.h"
#include "engine/assets/Documents.h"
#include "engine/assets/Manifest.h"

#include <functional>
#include <optional>

namespace Engine {

// The baked assets, by key. A Ref is the load handle: loading a key again gives the same asset while somebody holds
// it, and dropping the last Ref releases it.
class AssetStore {
public:
    using Loader = std::function<Ref<Asset>(const AssetEntry&)>;

    static AssetStore& I();

    // Reads the folder's manifest, in place of what was open before. Throws when there is none.
    void Open(const std::string& folder);

    // Says how the entries of one kind become assets of class T, or of its subclasses.
    template <class T>
    void AddKind(const std::string& kind, Loader loader)
    {
        m_kinds.Set(kind, {&typeid(T), std::move(loader)});
    }

    // None when the key is unknown or names no T. Broken content throws.
    template <class T = Asset>
    Ref<T> Load(const std::string& key)
    {
        return dynamic_cast<T*>(LoadAny(key).Get());
    }

    // Answers in a later frame, with none when the key is unknown or the load failed (which is logged). Queued loads
    // share a few milliseconds of each frame. The callback is dropped with `owner`, which may be null.
    void LoadAsync(const std::string& key, const Object* owner, std::function<void(Asset*)> done);
    // The loop's turn for those loads.
    void RunQueuedLoads();
    // Forgets the loads that have not been answered yet; their callbacks are never called.
    void DropQueuedLoads() { m_queue.clear(); }

    template <class T = Asset>
    bool Has(const std::string& key)
    {
        const AssetEntry* entry = Find(key);
        return entry && (std::is_same_v<T, Asset> || IsOfType(*entry, typeid(T)) || Load<T>(key));
    }

    // What content means by an asset's name: a key, or a source name without its top folder ("ui/heart").
    // Throws, naming the place, when there is no such T.
    template <class T>
    Ref<T> Resolve(const Value& name)
    {
        return static_cast<T*>(ResolveAs(name, typeid(T), [](Asset& asset) { return asset.Is<T>(); }).Get());
    }
    Ref<Asset> ResolveAs(const Value& name, const std::type_info& type, bool (*fits)(Asset&));

    const AssetEntry* Find(const std::string& key) const;
    const std::vector<AssetEntry>& Entries() const { return m_entries; }
    std::vector<std::string> KeysWithLabel(const std::string& label) const;

    // For loaders: the entry's file, and the resolved document of an entry that was written in YAML.
    std::string PathOf(const AssetEntry& entry) const { return m_folder + "/" + entry.file; }
    const std::string& Folder() const { return m_folder; }
    Value DocumentOf(const AssetEntry& entry) { return m_documents.Resolve(entry.name); }
    Documents& AllDocuments() { return m_documents; }

private:
    struct Kind {
        const std::type_info* type;
        Loader load;
    };
    struct Slot {
        Weak<Asset> asset;
        bool loading = false;
    };
    struct QueuedLoad {
        std::string key;
        Lifeline owner;
        std::function<void(Asset*)> done;
    };

    AssetStore();
    Ref<Asset> LoadAny(const std::string& key);
    bool IsOfType(const AssetEntry& entry, const std::type_info& type) const;

    std::string m_folder;
    std::vector<AssetEntry> m_entries;
    std::vector<Slot> m_slots; // beside m_entries
    OrderedMap<std::string, size_t> m_indexByKey;
    OrderedSet<std::string> m_topFolders;
    OrderedMap<std::string, Kind> m_kinds;
    Documents m_documents{""};
    std::vector<QueuedLoad> m_queue;
};

} // namespace Engine
