#pragma once

#include "app/Boot.h"
#include "base/Files.h"
#include "data/assets/AssetInfo.h"
#include "engine/assets/AssetStore.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace Velmora {

// A small asset folder that a test writes for itself. What the test loaded from it goes with the test.
class AssetFolder : public testing::Test {
protected:
    // Before the pool of records: the asset manager, its records and whatever else the test started.
    ~AssetFolder() override { Shutdown(); }

    // Adds the asset, or replaces the one with that key.
    void Put(const std::string& key, const std::string& kind, std::string_view content = "")
    {
        const bool isDocument = kind == "record" || kind == "template";
        const std::string name = key.substr(key.find('/') + 1);
        const std::string file = isDocument ? name + ".yaml" : name;
        WriteFileAtomic(folder / file, content);
        m_entries.Set(key, {.name = name, .kind = kind, .file = file, .detail = isDocument ? ":" : "", .keys = {key}});
    }

    void PutTable(const std::string& name, std::string_view csv) { Put("Assets/Configs/" + name, "bytes", csv); }
    void Drop(const std::string& key) { m_entries.Remove(key); }

    void Open()
    {
        WriteFileAtomic(folder / Manifest::FileName, Manifest::Format(m_entries.Values()));
        AssetStore::I().Open(folder.Path());
    }

    Testing::TempFolder folder;

private:
    std::unique_ptr<AssetInfo::Pool> m_pool = MakePool<AssetInfo::Pool>();
    OrderedMap<std::string, AssetEntry> m_entries;
};

inline auto FailsWith(const std::string& text)
{
    return testing::ThrowsMessage<Error>(testing::HasSubstr(text));
}

} // namespace Velmora
