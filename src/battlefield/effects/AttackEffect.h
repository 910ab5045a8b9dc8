#pragma once

#include "framework/pools/IPoolItem.h"
#include "shell/GameFwd.h"
#include "shell/Prelude.h"
#include "ui/IAlphaAjust.h"

namespace Engine {
class Animator;
class SpriteRenderer;
} // namespace Engine

namespace Velmora {

// What the pooled scene objects of attacks share. Each is shown only while it is out of its pool, takes the
// transparency of its node, holds its animator while the game is frozen, and ends when the battle is cleared.
class AttackEffect : public Behaviour, public IPoolItem, public IAlphaAjust {
public:
    bool active = false; // out of the pool
    // The template's sprites, also the hidden ones, and its first animator if it has one.
    std::vector<Ref<SpriteRenderer>> SRs;
    Ref<Engine::Animator> Animator;

    // Returns it to its pool; does nothing when it is already there.
    virtual void End() = 0;
    void SetAlphaEffect() override;

    // Overrides call these first.
    void OnCreate() override;
    void OnGet() override;
    void OnRelease() override;

protected:
    // The node whose transparency it takes.
    virtual const SkillNode* AlphaNode() const = 0;
    virtual void SetColor(const Color& color);
    virtual void OnClearBattleEffect() { End(); }

    void SetSortingOrder(int order);
    void SetSortingLayer(std::string_view layerName);
    void OnGameFreeze(bool freeze);
};

// Whether the item is still in the use that the handle was made in. Ask after every event that can end the battle.
template <class Item>
bool IsStillOut(const PoolHandle<Item>& handle)
{
    return handle && handle.Get()->active;
}

// "<kind>_default" for a name of the form "<kind>_<effect>"; none for any other.
std::optional<std::string> DefaultLookOf(const std::string& name);

} // namespace Velmora
