/*
 * Reads tables, texts and assets on demand and keeps them, so that the checks share one copy.
 * Table and Texts build a file name for Read, which caches sheets; Find caches assets, and the
 * Need functions add a fault when Find comes back with nothing. The sheet references handed out
 * stay valid as long as the Content does.
 */
#include "check/Content.h"

#include "data/assets/AssetManagerBase.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Template.h"

namespace Velmora::Check {

const Sheet& Content::Table(std::string_view name)
{
    return Read(fmt::format("tables/{}.csv", name));
}

const Sheet& Content::Texts(std::string_view name, std::string_view language)
{
    return Read(fmt::format("text/{}/{}.csv", language, name));
}

const Sheet& Content::Read(const std::string& file)
{
    // For a new file this inserts an empty pointer, which marks the sheet as not read yet. The
    // sheet lives behind the pointer, so references to it survive when the map grows.
    std::unique_ptr<Sheet>& sheet = m_sheets[file];
    if (!sheet)
        sheet = std::make_unique<Sheet>(m_folder, file, report);
    return *sheet;
}

Asset* Content::Find(const std::string& key)
{
    if (AssetManagerBase::IsInAtlas(key)) {
        // A sprite is reached through its atlas, which this same function loads and caches once
        // for all its sprites.
        const auto* atlas = dynamic_cast<SpriteAtlas*>(Find(AssetManagerBase::GetAtlasPath(key)));
        return atlas ? atlas->GetSprite(AssetManagerBase::GetSpriteName(key)) : nullptr;
    }
    const AssetEntry* entry = AssetStore::I().Find(key);
    if (!entry)
        return nullptr;
    if (!m_assets.contains(entry->name)) {
        Ref<Asset> asset;
        report.Attempt(entry->name, [&] { asset = AssetStore::I().Load(entry->name); });
        // A load that yields nothing is stored as null too, so later calls do not try it again.
        m_assets[entry->name] = asset;
    }
    return m_assets[entry->name].Get();
}

Asset* Content::Need(const std::string& key, std::string_view place)
{
    Asset* asset = Find(key);
    report.Expect(asset, place, fmt::format("there is no asset {}", key));
    return asset;
}

SceneObject* Content::NeedTemplate(const std::string& key, std::string_view place)
{
    const auto* found = dynamic_cast<Template*>(Need(key, place));
    return found ? &found->Root() : nullptr;
}

AnimatorController* Content::NeedController(const std::string& key, std::string_view place)
{
    return dynamic_cast<AnimatorController*>(Need(key, place));
}

std::vector<std::string> Content::EffectNames()
{
    std::vector<std::string> names;
    for (const Row& buff : Table("ActorBuff"))
        if (buff.Has("buff_effect"))
            names.push_back(buff.Text("buff_effect"));
    return names;
}

bool Raises(const AnimatorController& controller, std::string_view event)
{
    for (const Ref<AnimationClip>& clip : controller.Clips())
        for (const AnimationClip::Event& raised : clip->Events())
            if (raised.name == event)
                return true;
    return false;
}

} // namespace Velmora::Check
