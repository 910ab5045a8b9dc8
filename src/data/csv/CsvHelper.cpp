/*
 * Loads table files from the asset store, cuts them into lines and fills row objects or
 * localisation tables from them. Data tables go through ForEachDataLine, which builds one binder
 * from the header and hands it each later line; Parse makes new rows with it, while Reload binds
 * onto rows that exist. Localisation files skip the binder and store every field after the key
 * under its header name. Errors are wrapped on the way out: first the line number, then the parse
 * message, then, for files read by name, the name.
 */
#include "data/csv/CsvHelper.h"

#include "data/text/LocalizeRows.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/BytesAsset.h"

namespace Velmora::CsvHelper {

namespace {

Ref<BytesAsset> LoadFile(std::string_view name)
{
    const std::string key = GetCfgPath(name);
    Ref<BytesAsset> file = AssetStore::I().Load<BytesAsset>(key);
    // A failed load becomes an exception here, so callers can use the result without a test.
    if (!file)
        Fail("there is no asset {}", key);
    return file;
}

[[noreturn]] void FailParse(const std::exception& error)
{
    Fail("解析csv文件出错: {}", error.what());
}

// Calls visit(binder, line) for each data line.
template <class Visit>
void ForEachDataLine(std::string_view bytes, std::vector<CsvRemark>* remarks, Visit visit)
{
    try {
        const std::vector<CsvLine> lines = ReadCsvLines(bytes);
        // Without a header there is nothing to bind to, so a file of comments alone visits no line
        // and is no error.
        if (lines.empty())
            return;
        CsvBinder binder(lines.front(), remarks);
        for (size_t i = 1; i < lines.size(); ++i)
            visit(binder, lines[i]);
    } catch (const std::exception& error) {
        FailParse(error);
    }
}

// For what goes wrong outside the binder, which names the line by itself.
template <class Step>
void AtLine(const CsvLine& line, Step step)
{
    try {
        step();
    } catch (const std::exception& error) {
        Fail("line {}: {}", line.number, error.what());
    }
}

template <class Key, class Row>
void AddTexts(CsvDic<Key, Row>& table, std::string_view name, const CsvLine& header, CsvLine& line)
{
    // Tested before the resize, which would silently drop the surplus. With the header
    // "id,name,desc", the line "5,Foo" gets an empty third field, and a line of four fields fails.
    if (line.fields.size() > header.fields.size())
        Fail("it has {} fields, but the header only {}", line.fields.size(), header.fields.size());
    line.fields.resize(header.fields.size());

    const auto row = std::make_shared<Row>();
    row->content_name = name;
    if constexpr (std::is_same_v<Key, int32_t>)
        row->id = CsvCells::ParseInt(line.fields.front());
    else
        row->id = line.fields.front();
    // Field 0 is the key and was used above. The texts are moved out, so the line's fields are
    // spent afterwards.
    for (size_t i = 1; i < line.fields.size(); ++i)
        row->AddContent(header.fields[i], std::move(line.fields[i]));
    table.Set(row->id, row);
}

template <class Key, class Row>
CsvDic<Key, Row> ReadTexts(std::string_view name)
{
    const std::string path = fmt::format("Localize/{}", name);
    try {
        const Ref<BytesAsset> file = LoadFile(path);
        std::vector<CsvLine> lines = ReadCsvLines(file->Text());
        CsvDic<Key, Row> table;
        // With no lines at all the loop does not run, so lines.front() is not reached on an empty
        // list.
        for (size_t i = 1; i < lines.size(); ++i)
            AtLine(lines[i], [&] { AddTexts(table, name, lines.front(), lines[i]); });
        return table;
    } catch (const std::exception& error) {
        const std::string message = fmt::format("{}: {}", path, error.what());
        Log::Error("{}", message);
        Fail("{}{}", std::is_same_v<Key, int32_t> ? "" : "解析csv文件出错: ", message);
    }
}

} // namespace

std::string GetCfgPath(std::string_view fileName)
{
    return fmt::format("Assets/{}/{}", CFG_Dir, fileName);
}

bool Detail::Parse(std::string_view bytes, MakeRow make, const AddRow& add, std::vector<CsvRemark>* remarks)
{
    ForEachDataLine(bytes, remarks, [&](CsvBinder& binder, const CsvLine& line) {
        const std::shared_ptr<CsvBase> row = make();
        // Outside AtLine, because the binder already puts the line number in its errors.
        binder.Bind(*row, line);
        AtLine(line, [&] {
            // Init needs the bound members, and a key function called by add may read what Init
            // derives, so the order is Bind, Init, add.
            row->Init();
            if (!add(line.fields.front(), row))
                Fail("an earlier row has the same key as \"{}\"", line.fields.front());
        });
    });
    // This tells only whether there were bytes. A header alone, or nothing but comments, still
    // returns true with no rows added.
    return !bytes.empty();
}

bool Detail::ParseFile(std::string_view name, MakeRow make, const AddRow& add)
{
    std::vector<CsvRemark> remarks;
    bool hasBytes = false;
    try {
        // The loaded asset is a temporary that lives until this statement ends, so its text stays
        // valid throughout Parse. Remarks are collected only when somebody listens.
        hasBytes = Parse(LoadFile(name)->Text(), make, add, OnRemark ? &remarks : nullptr);
    } catch (const std::exception& error) {
        FailFile(name, error.what());
    }
    // Reached only after a successful parse, so a failing file reports no remarks. It is outside
    // the try, so that an exception from the listener is not taken for a parse error.
    for (const CsvRemark& remark : remarks)
        OnRemark(name, remark);
    return hasBytes;
}

void Detail::FailFile(std::string_view name, std::string_view reason)
{
    Fail("解析csv配置表{}出错，{}", name, reason);
}

void Detail::Reload(std::string_view name, const FindRow& find)
{
    Ref<BytesAsset> file;
    try {
        file = LoadFile(name);
    } catch (const std::exception& error) {
        Log::Error("重载csv配置表{}出错，可能是因为没有对应的表资源，{}。", name, error.what());
        return;
    }
    // Only loading is forgiven above; a line that fails to bind still throws.
    ForEachDataLine(file->Text(), nullptr, [&](CsvBinder& binder, const CsvLine& line) {
        const std::string& key = line.fields.front();
        CsvBase* row = find(key);
        if (!row) {
            Log::Error("reload error: {} not existed in provide dictionary. content {}", key, line.text);
            return;
        }
        // The row still has its extra values, and the same keys a second time would be refused.
        row->any = {};
        binder.Bind(*row, line);
    });
}

CsvDic<int32_t, CsvLocalizeContent> ReadCsvLocalizeContent(std::string_view name)
{
    return ReadTexts<int32_t, CsvLocalizeContent>(name);
}

CsvDic<std::string, CsvLocalizeContentStringKey> ReadStringCsvLocalizeContent(std::string_view name)
{
    return ReadTexts<std::string, CsvLocalizeContentStringKey>(name);
}

} // namespace Velmora::CsvHelper
