#pragma once

#include "base/OrderedMap.h"
#include "engine/assets/Value.h"

namespace Engine {

// Where one document is written.
struct DocumentSource {
    std::string file;    // relative to the library's folder
    std::string member;  // its name under `each:`, if the file holds several
    std::string variant; // its name under `variants:`, if it comes in several
};

// The YAML documents of a folder, by name. It gives every kind of document the same means of saying a thing once:
// `extends`, `params` and `with`, `each` and `variants` (see docs/content.md). Each file is parsed once.
class Documents {
public:
    explicit Documents(std::string folder) : m_folder(std::move(folder)) {}

    // The documents that a file defines, by name: "templates/kit/Button".
    OrderedMap<std::string, DocumentSource> Scan(const std::string& file);
    void Add(const std::string& name, DocumentSource source);

    // The document with its parameters filled in and everything that it extends merged in.
    Value Resolve(const std::string& name);
    // The same for a document that is in no file. Its `extends` are looked up below `topFolder`.
    Value Resolve(const Value& document, const std::string& topFolder);

private:
    const Value& File(const std::string& file);
    Value VariantsOf(const Value& document);
    Value ResolveNamed(const std::string& name, const Value& arguments, int depth);
    Value Expand(const Value& value, const std::string& topFolder, int depth);

    std::string m_folder;
    OrderedMap<std::string, Value> m_files;
    OrderedMap<std::string, DocumentSource> m_sources;
};

} // namespace Engine
