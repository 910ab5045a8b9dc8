/*
 * Copies the YAML files of each folder named in the rules to the assets, enters the documents
 * found in them, and resolves them at the end.
 */
#include "bake/DocumentStep.h"

#include "engine/assets/Documents.h"

namespace Bake {

void BakeDocuments(Baker& baker)
{
    Documents documents(baker.SourcePath("."));
    std::vector<std::string> names;
    for (const auto& [folder, kind] : baker.Rules().At("documents").Entries()) {
        for (const std::string& file : baker.Sources(folder, ".yaml")) {
            baker.Write(file, baker.Read(file));
            for (const auto& [name, source] : documents.Scan(file)) {
                documents.Add(name, source);
                names.push_back(name);
                baker.Add({name, kind.AsText(), file, source.member + ":" + source.variant});
            }
        }
    }
    // Only now are the documents of all folders known, so the order of the files does not matter.
    for (const std::string& name : names)
        documents.Resolve(name);
}

} // namespace Bake
