/*
 * Joins the lit and the unlit names into one list, back to front, so that a name's index is also
 * its depth. The first call of I() loads the table from content. Define and Load can replace it
 * later, and an index taken before that may then mean another layer.
 */
#include "engine/render/SortingLayers.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ConfigRecord.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr const char* TableName = "config/sorting-layers";
constexpr const char* DefaultName = "Default";

struct Table {
    std::vector<std::string> lit{DefaultName};
    std::vector<std::string> unlit;

    void Bind(Fields& fields)
    {
        fields.Required("lit", lit);
        fields.Required("unlit", unlit);
    }
};

} // namespace

SortingLayers& SortingLayers::I()
{
    static auto& layers = *new SortingLayers;
    return layers;
}

SortingLayers::SortingLayers()
{
    Load();
}

void SortingLayers::Load()
{
    Table table;
    if (const Ref<ConfigRecord> record = AssetStore::I().Load<ConfigRecord>(TableName))
        record->ReadInto(table);
    Define(std::move(table.lit), table.unlit);
}

void SortingLayers::Define(std::vector<std::string> lit, const std::vector<std::string>& unlit)
{
    // Counted before the move below takes the names away. With 2 lit and 3 unlit names this is 2:
    // indices 0 and 1 are lit, 2 to 4 are not.
    m_firstUnlit = static_cast<int>(lit.size());
    m_names = std::move(lit);
    m_names.insert(m_names.end(), unlit.begin(), unlit.end());
    m_default = IndexOf(DefaultName);
}

int SortingLayers::IndexOf(std::string_view name) const
{
    const auto found = std::find(m_names.begin(), m_names.end(), name);
    if (found == m_names.end())
        Fail("there is no sorting layer \"{}\"", name);
    return static_cast<int>(found - m_names.begin());
}

} // namespace Engine
