/*
 * Gives attack effects their common life in the pool: OnCreate collects the sprites and the
 * animator and subscribes to the hub, then OnGet and OnRelease switch the object on and off for
 * each use. Events also reach effects that lie in the pool, so handlers that need a running use
 * must ask active.
 */
#include "battlefield/effects/AttackEffect.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/EventHub.h"
#include "ui/UIUtils.h"

namespace Velmora {

void AttackEffect::OnCreate()
{
    SRs = Owner().GetAllInChildren<SpriteRenderer>(true);
    Animator = Owner().GetInChildren<Engine::Animator>(true);

    // The hub holds its listeners weakly, so none of these needs undoing.
    EventHub& hub = EventHub::I();
    hub.OnEffectAlphaUpdated += Handler(this, &AttackEffect::SetAlphaEffect);
    hub.OnClearBattleEffect += Handler(this, &AttackEffect::OnClearBattleEffect);
    if (Animator)
        hub.OnGameFreeze += Handler(this, &AttackEffect::OnGameFreeze);
}

void AttackEffect::OnGet()
{
    active = true;
    Owner().SetActive(true);
    // An effect released during a freeze still has speed 0, so each use starts at normal speed.
    OnGameFreeze(false);
}

void AttackEffect::OnRelease()
{
    active = false;
    Owner().SetActive(false);
}

void AttackEffect::OnGameFreeze(bool freeze)
{
    if (Animator)
        Animator->speed = freeze ? 0 : 1;
}

void AttackEffect::SetAlphaEffect()
{
    // An effect in the pool may have no node any more.
    if (active)
        SetColor(UIUtils::GetAlpha(*this, AlphaNode()));
}

void AttackEffect::SetColor(const Color& color)
{
    for (const Ref<SpriteRenderer>& sprite : SRs)
        sprite->color = color;
}

void AttackEffect::SetSortingOrder(int order)
{
    for (const Ref<SpriteRenderer>& sprite : SRs)
        sprite->sortingOrder = order;
}

void AttackEffect::SetSortingLayer(std::string_view layerName)
{
    for (const Ref<SpriteRenderer>& sprite : SRs)
        sprite->SetSortingLayer(layerName);
}

std::optional<std::string> DefaultLookOf(const std::string& name)
{
    // "fire_ring" gives "fire_default"; "fire" and "fire_ring_big" give none.
    if (std::count(name.begin(), name.end(), '_') != 1)
        return std::nullopt;
    return name.substr(0, name.find('_')) + "_default";
}

} // namespace Velmora
