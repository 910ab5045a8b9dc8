/*
 * Checks how long loaded assets live and who keeps them. The fixture writes a small asset folder
 * with a picture, a picture that fails to load, an atlas and a template. Tests load these on
 * behalf of two scene objects, destroy the objects and read the reference counts. Queued loads are
 * answered only when frames run, so tests that use callbacks call RunFrames before they look at
 * the answers.
 */
#include "data/assets/AssetManager.h"
#include "data/AssetFolder.h"
#include "data/assets/AssetRefData.h"
#include "engine/Loop.h"
#include "engine/render/SpriteAtlas.h"
#include "support/ExpectedErrors.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

const std::string Heart = "Assets/Sprites/heart.png";
const std::string Bullets = "Assets/SpriteAtlases/bullet_icon.spriteatlas";

class Assets : public AssetFolder {
protected:
    Assets()
    {
        AssetStore& store = AssetStore::I();
        store.AddKind<Sprite>("picture", [](const AssetEntry& entry) { return NewSprite(entry.name); });
        // The return type is spelled out because the body only fails and gives the compiler
        // nothing to deduce it from.
        store.AddKind<Sprite>("broken", [](const AssetEntry&) -> Ref<Asset> { Fail("unreadable"); });
        store.AddKind<SpriteAtlas>("sheet", [](const AssetEntry&) {
            const Ref<SpriteAtlas> atlas = Make<SpriteAtlas>();
            atlas->Add(NewSprite("arrow_default"));
            atlas->Add(NewSprite("arrow_ice"));
            return atlas;
        });
        Put(Heart, "picture");
        Put("Assets/Sprites/broken.png", "broken");
        Put(Bullets, "sheet");
        Put("Assets/Prefabs/Actors/slime.prefab", "template", "position: [1, 2]");
        // Writes the manifest from the entries put so far, so it has to follow them.
        Open();
    }

    static Ref<Sprite> NewSprite(std::string name)
    {
        const Ref<Sprite> sprite = Make<Sprite>(Make<Texture>("", 8, 8), PixelRect{0, 0, 8, 8});
        sprite->name = std::move(name);
        return sprite;
    }

    // Long enough for every queued load, however few a slow frame takes on.
    static void RunFrames()
    {
        for (int frame = 0; frame < 4; ++frame)
            Loop::RunFrame(0.01f);
    }

    static int32_t Count(const std::string& key) { return AssetManager::I().RefCount(key); }
    // The callback writes into this fixture, so it must not be called after the test. A null
    // sprite is noted as "none", which keeps failed loads visible in the order of answers.
    AssetManager::Callback<Sprite> Note()
    {
        return [this](Sprite* sprite) { answers.push_back(sprite ? sprite->name : "none"); };
    }

    Ref<SceneObject> first = SceneObject::Create("first");
    Ref<SceneObject> second = SceneObject::Create("second");
    std::vector<std::string> answers;
};

TEST_F(Assets, GoWithTheirLastHolder)
{
    // A weak reference lets the test watch the sprite without keeping it alive.
    const Weak<Sprite> sprite = AssetManager::LoadSprite("heart", first.Get());
    AssetManager::LoadSprite("heart", first.Get());
    EXPECT_EQ(AssetManager::LoadSprite("heart", second.Get()), sprite.Get());
    EXPECT_EQ(AssetManager::LoadSprite("missing", first.Get()), nullptr);
    // Two loads of the same sprite for one holder make one entry, and the missing sprite makes
    // none.
    EXPECT_EQ(first->Get<AssetRefData>()->AssetRefList.Size(), 1u);

    first->DestroyNow();
    EXPECT_EQ(Count(Heart), 1);
    second->DestroyNow();
    RunFrames();
    EXPECT_EQ(AssetManager::I().LoadedCount(), 0u);
    EXPECT_FALSE(sprite);
}

TEST_F(Assets, GoWithAHolderThatWasNeverActive)
{
    first->SetActive(false);
    AssetManager::LoadSprite("heart", first.Get());
    first->DestroyNow();
    // Drops the test's own reference too, so nothing keeps the holder.
    first = nullptr;
    RunFrames();
    EXPECT_EQ(Count(Heart), 0);
}

TEST_F(Assets, OfAnAtlasKeepItUntilTheLastIsReleased)
{
    // The atlas has no arrow_fire, so the default icon stands in for it.
    EXPECT_EQ(AssetManager::LoadBulletIcon("arrow", "fire", first.Get())->name, "arrow_default");
    AssetManager::LoadBulletIcon("arrow", "fire", first.Get());
    EXPECT_EQ(AssetManager::LoadBulletIcon("arrow", "ice", second.Get())->name, "arrow_ice");
    // Three loads count as two: the first holder's repeated request for the same icon adds
    // nothing.
    EXPECT_EQ(Count(Bullets), 2);

    first->DestroyNow();
    EXPECT_EQ(Count(Bullets), 1);
    second->DestroyNow();
    EXPECT_EQ(AssetManager::I().LoadedCount(), 0u);
    EXPECT_EQ(AssetInfo::Pool::I().countActive(), 0);
}

TEST_F(Assets, RequestedTogetherShareOneRecord)
{
    AssetManager::LoadSpriteAsync("heart", first.Get(), Note());
    AssetManager::LoadSpriteAsync("heart", second.Get(), Note());
    AssetManager::LoadSprite("heart", second.Get());
    // The direct load above has already fetched the sprite, yet the queued requests still wait for
    // a frame.
    EXPECT_TRUE(answers.empty());
    RunFrames();
    EXPECT_EQ(answers.size(), 2u);
    // Each of the three requests counts here, though two are for the same holder. Destroying that
    // holder must give back all of its share, which leaves 1 at the end.
    EXPECT_EQ(Count(Heart), 3);

    // Once it is loaded, the answer comes inside the call.
    AssetManager::LoadSpriteAsync("heart", second.Get(), Note());
    EXPECT_EQ(answers.size(), 3u);
    second->DestroyNow();
    EXPECT_EQ(Count(Heart), 1);
}

TEST_F(Assets, AreNotHeldAfterAFailureOrByAHolderThatIsGone)
{
    AssetManager::LoadSpriteAsync("missing", first.Get(), Note());
    AssetManager::LoadSpriteAsync("broken", first.Get(), Note());
    AssetManager::LoadSpriteAsync("heart", second.Get(), Note());
    // The holder goes while its request is still queued. The callback is answered with the sprite
    // all the same, but nothing is held for it.
    second->DestroyNow();
    // Has to be in place before the frames run, as the broken loader fails there and not in the
    // request.
    Testing::ExpectedErrors broken("unreadable");
    RunFrames();
    EXPECT_THAT(answers, ElementsAre("none", "none", "Sprites/heart.png"));
    // Failed loads do not even leave an empty list of references on the holder.
    EXPECT_EQ(first->Get<AssetRefData>(), nullptr);
    EXPECT_EQ(AssetManager::I().LoadedCount(), 0u);
}

TEST_F(Assets, OfAnAtlasLoadedByCallbackStayAndSurviveAThrowingCallback)
{
    AssetManager::LoadBulletIconAsync("arrow", "ice", first.Get(), [](Sprite*) { Fail("clumsy"); });
    AssetManager::LoadBulletIconAsync("arrow", "fire", first.Get(), Note());
    AssetManager::LoadBulletIconAsync("bolt", "fire", first.Get(), Note());
    // The error names the atlas and the sprite whose callback threw. The requests after it must
    // still be answered.
    Testing::ExpectedErrors thrown("error after success load asset async:" + Bullets + "[arrow_ice]");
    RunFrames();
    // The atlas has no icon for bolt, so its answer is none. It comes before that of arrow, though
    // it was requested later.
    EXPECT_THAT(answers, ElementsAre("none", "arrow_default"));
    first->DestroyNow();
    // Unlike the direct loads above, these still count after their holder is destroyed.
    EXPECT_EQ(Count(Bullets), 2);
}

TEST_F(Assets, ThatAreTemplatesAreSharedOrCopiedUnderAParent)
{
    first->SetLocalPosition({10, 0});
    Ref<SceneObject> late;
    AssetManager::LoadActorAsync(
        "slime", [&](SceneObject* copy) { late = copy; }, true, first.Get());
    SceneObject* shared = AssetManager::LoadActor("slime", false, nullptr);
    SceneObject* copy = AssetManager::LoadActor("slime", true, first.Get());
    EXPECT_NE(copy, shared);
    // The template's position is local to the parent: (10, 0) plus (1, 2) gives (11, 2).
    EXPECT_EQ(copy->Position(), (Vector2{11, 2}));
    RunFrames();
    // The parent given with the request also applies to a copy that is made frames later.
    EXPECT_EQ(late->Parent(), first.Get());

    first->DestroyNow();
    RunFrames();
    // The same pointer comes back, so destroying the copies and their parent left the shared
    // template loaded.
    EXPECT_EQ(AssetManager::LoadActor("slime", false, nullptr), shared);
    EXPECT_EQ(AssetManager::LoadBeam("laser", true, nullptr), nullptr);
}

} // namespace
} // namespace Velmora
