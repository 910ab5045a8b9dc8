#pragma once

#include "engine/render/Texture.h"

#include <vector>

namespace Engine {

class AssetStore;
class BehaviourRegistry;

// Lets content name the renderers, lights and cameras.
void RegisterRenderBehaviours(BehaviourRegistry& registry);
// The kinds "sprite", "atlas", "material", "font" and "map".
void RegisterRenderAssets(AssetStore& store);

// Every page of sprites in the store. Pages stay for as long as the process, whatever becomes of their sprites.
std::vector<Ref<Texture>> SpritePages(AssetStore& store);

} // namespace Engine
