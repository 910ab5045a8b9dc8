/*
 * Writes small YAML files into a temporary folder, registers the documents they hold, then
 * resolves them by path-like names and compares the merged values. The fixture's helper does both
 * the writing and the registering, so a document exists for a lookup only after its file went
 * through it.
 */
#include "engine/assets/Documents.h"

#include "base/Files.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class DocumentsTest : public testing::Test {
protected:
    void Write(const std::string& file, const std::string& yaml)
    {
        WriteFileAtomic(folder / file, yaml);
        for (const auto& [name, source] : documents.Scan(file))
            documents.Add(name, source);
    }

    Testing::TempFolder folder;
    Documents documents{folder.Path()};
};

TEST_F(DocumentsTest, ParametersPassThroughTheChainAndMapsMerge)
{
    Write("top/base.yaml", "{params: {size: 1}, box: {size: $size, label: x$(size)y}, extra: 1}");
    Write("top/middle.yaml", "{extends: base, box: {tint: red}}");
    Write("top/user.yaml", "child:\n  extends: middle\n  with: {size: 7}\n  extra: !remove");

    // The 7 is given only at the child; middle, which never mentions size, hands it on to base,
    // where it replaces the default 1.
    const Value child = documents.Resolve("top/user").At("child");
    EXPECT_EQ(child.At("box").At("size").AsInt(), 7);
    EXPECT_EQ(child.At("box").At("label").AsText(), "x7y");
    EXPECT_EQ(child.At("box").At("tint").Where(), "top/middle.yaml:1");
    EXPECT_EQ(child.Find("extra"), nullptr);
}

TEST_F(DocumentsTest, EachAndVariantsMultiply)
{
    Write("top/looks.yaml", "{hot: {tint: red}, cold: {tint: blue}}");
    Write("top/many.yaml", "{variants: top/looks, text: $name $variant $tint, each: {pool: , cloud: {big: true}}}");
    // The name joins an entry and a variant, and $tint comes from the variant's own body.
    EXPECT_EQ(documents.Resolve("top/pool_cold").At("text").AsText(), "pool cold blue");
    EXPECT_TRUE(documents.Resolve("top/cloud_hot").At("big").AsBool());
}

TEST_F(DocumentsTest, ARingOrAMisspeltParameterIsAnError)
{
    Write("top/ring.yaml", "{extends: ring}");
    Write("top/plain.yaml", "{params: {size: 1}}");
    Write("top/typo.yaml", "{extends: plain, with: {sise: 2}}");
    EXPECT_THROW(documents.Resolve("top/ring"), Error);
    EXPECT_THROW(documents.Resolve("top/typo"), Error);
}

} // namespace
