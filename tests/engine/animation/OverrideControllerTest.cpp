/*
 * Writes an animation file and its manifest to a temporary folder, opens it as the asset store and
 * plays an override controller from it. The slug takes its states from actor and replaces only the
 * clip of idle, with one that extends bob.
 */
#include "engine/animation/OverrideController.h"

#include "base/Files.h"
#include "engine/EngineBehaviours.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/Template.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(OverrideController, ListsItsOwnClipsAndPlaysThemInTheStatesOfItsBase)
{
    const Testing::TempFolder folder;
    WriteFileAtomic(folder / "animations/all.yaml", R"(
each:
  actor:
    states: {born: {next: idle}, idle: {loop: true}, death: {name: base_ground_death}}
  bob: {params: {height: 1}, length: 2, y: $height}
  slug:
    base: actor
    clips:
      idle: {extends: bob, with: {height: 3}}
  typo: {base: actor, clips: {idel: {length: 1}}}
)");
    std::vector<AssetEntry> entries;
    for (const std::string name : {"actor", "bob", "slug", "typo"}) {
        entries.push_back({"animations/" + name, "animation", "animations/all.yaml", name + ":"});
    }
    WriteFileAtomic(folder / Manifest::FileName, Manifest::Format(entries));
    // The template below names an Animator, so the engine's behaviours are registered before it is
    // parsed.
    RegisterEngine();
    AssetStore::I().Open(folder.Path());

    const Ref<SceneObject> slug = Template::Parse("Animator: {controller: slug}")->Instantiate();
    Animator& animator = *slug->Get<Animator>();
    const OverrideController& controller = Require(animator.Controller()->As<OverrideController>());
    ASSERT_EQ(controller.Overrides().size(), 3U);
    EXPECT_FALSE(controller.Overrides()[0].replacement);
    EXPECT_EQ(controller.Overrides()[1].replacement->Name(), "idle");
    EXPECT_FALSE(controller.FindClip("born"));
    EXPECT_TRUE(controller.FindClip("base_ground_death"));

    // Born has no length, so an update of 0 already passes through it to idle. There the loop
    // comes from the base state, the length of 2 from bob, and y from the height of 3 that slug
    // passes in.
    animator.Update(0);
    EXPECT_TRUE(animator.CurrentState().loop);
    EXPECT_EQ(animator.CurrentState().length, 2);
    EXPECT_EQ(slug->LocalPosition().y, 3);
    // The base has no clip called idel, and loading fails instead of dropping the replacement.
    EXPECT_THROW(AssetStore::I().Load("animations/typo"), Error);
    slug->DestroyNow();
}

} // namespace
} // namespace Engine
