/*
 * Files sprites under their own names and answers a lookup of an unknown name with null.
 */
#include "engine/render/SpriteAtlas.h"

namespace Engine {

void SpriteAtlas::Add(Ref<Sprite> sprite)
{
    m_sprites.Add(sprite->name, sprite);
}

Sprite* SpriteAtlas::GetSprite(const std::string& spriteName) const
{
    const Ref<Sprite>* sprite = m_sprites.Find(spriteName);
    return sprite ? sprite->Get() : nullptr;
}

} // namespace Engine
