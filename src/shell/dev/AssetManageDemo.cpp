/*
 * Loads sprites asynchronously into renderers and releases them again, at the click of a button.
 * One pair of buttons serves a fixed sprite, the other an atlas sprite whose number is read from
 * the input field at each click. Loading and releasing build the asset's name from the same
 * constants, so that a release names what the load asked for.
 */
#include "shell/dev/AssetManageDemo.h"

#include "data/assets/AssetManager.h"
#include "data/csv/CsvCells.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"

namespace Velmora {

namespace {

constexpr std::string_view TestName = "test";
constexpr int32_t AtlasSpriteCount = 15;

std::string SpriteName(int32_t index)
{
    return fmt::format("test_{}", index);
}

AssetManager::Callback<Sprite> ShowOn(SpriteRenderer& renderer)
{
    // The load may finish after the renderer is gone, so the callback holds it weakly and then
    // drops the sprite.
    return [renderer = Weak<SpriteRenderer>(&renderer)](Sprite* sprite) {
        if (renderer)
            renderer->sprite = sprite;
    };
}

} // namespace

void AssetManageDemo::Bind(Fields& fields)
{
    fields.Required("SpriteRenderers", SpriteRenderers);
    fields.Required("InputField", InputField);
    fields.Required("LoadBtn", LoadBtn);
    fields.Required("UnloadBtn", UnloadBtn);
    fields.Required("LoadBtn_Single", LoadBtn_Single);
    fields.Required("UnloadBtn_Single", UnloadBtn_Single);
    fields.Required("SpriteRenderer_Single", SpriteRenderer_Single);
}

void AssetManageDemo::OnCreate()
{
    LoadBtn_Single->OnClick() += Handler(this, &AssetManageDemo::LoadSingle);
    UnloadBtn_Single->OnClick() += Handler(this, &AssetManageDemo::UnloadSingle);
    LoadBtn->OnClick() += Handler(this, &AssetManageDemo::LoadTyped);
    UnloadBtn->OnClick() += Handler(this, &AssetManageDemo::UnloadTyped);
}

void AssetManageDemo::LoadSingle()
{
    AssetManager::LoadSpriteAsync(TestName, &SpriteRenderer_Single->Owner(), ShowOn(*SpriteRenderer_Single));
}

void AssetManageDemo::UnloadSingle()
{
    // The renderer lets go of the sprite before the asset is released, so it is not left pointing
    // at a picture that may be unloaded.
    SpriteRenderer_Single->sprite = nullptr;
    AssetManager::Release(AssetManager::GetSpritePath(TestName));
}

void AssetManageDemo::LoadTyped()
{
    if (const std::optional<int32_t> index = TypedIndex()) {
        SpriteRenderer& renderer = *SpriteRenderers[*index];
        AssetManager::LoadSpriteInAtlasAsync(TestName, SpriteName(*index), &renderer.Owner(), ShowOn(renderer));
    }
}

void AssetManageDemo::UnloadTyped()
{
    if (const std::optional<int32_t> index = TypedIndex()) {
        SpriteRenderers[*index]->sprite = nullptr;
        AssetManager::Release(AssetManager::GetSpriteInAtlasPath(TestName, SpriteName(*index)));
    }
}

std::optional<int32_t> AssetManageDemo::TypedIndex() const
{
    const std::optional<int32_t> index = CsvCells::TryParseInt(InputField->Content());
    // The smaller of the two counts is the limit: with 4 renderers, 0 to 3 pass and 4 is refused.
    // Text that is no number gives an empty result too, and the click does nothing.
    const bool inRange = index && *index >= 0 && *index < std::min(AtlasSpriteCount, SizeOf(SpriteRenderers));
    return inRange ? index : std::nullopt;
}

} // namespace Velmora
