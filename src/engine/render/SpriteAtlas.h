#pragma once

#include "base/OrderedMap.h"
#include "engine/render/Sprite.h"

#include <string>

namespace Engine {

// A set of sprites that are looked up by name. It says nothing about the pages that they are packed on.
class SpriteAtlas final : public Asset {
public:
    void Add(Ref<Sprite> sprite);
    // None when the atlas has no sprite of that name.
    Sprite* GetSprite(const std::string& spriteName) const;

private:
    OrderedMap<std::string, Ref<Sprite>> m_sprites;
};

} // namespace Engine
