/*
 * Slides a tile to a new x, straight there if that lies in the direction of the move, otherwise by
 * way of one edge in two halves of the same total time.
 */
#include "screens/newrun/CarouselUnit.h"

#include "engine/animation/Tween.h"

namespace Velmora {

void CarouselUnit::SetPosition(float x)
{
    Owner().SetLocalPosition({x, 0});
}

void CarouselUnit::MoveTo(float x, bool left)
{
    nextX = x;
    const float from = Owner().LocalPosition().x;
    // A move left from -200 to 300 wraps: with an EdgeDistance of 400 the tile goes to 400 first
    // and then to 300.
    const bool wraps = left ? from < x : from > x;
    OnCrossing(wraps);
    if (!wraps)
        return Slide(x, duration());

    Slide(left ? EdgeDistance() : -EdgeDistance(), duration() / 2, [this, x] {
        OnCrossing(false);
        Slide(x, duration() / 2);
    });
}

void CarouselUnit::Slide(float x, float seconds, std::function<void()> then)
{
    if (curTween)
        curTween->Kill();
    curTween = Tween::Start(*this, Owner().LocalPosition().x, x, seconds, Ease::OutCirc, [this](float at) {
        Owner().SetLocalPosition({at, Owner().LocalPosition().y});
    });
    curTween->OnComplete([this, then = std::move(then)] {
        // Cleared before the follow-up runs, because that may start the second half and store its
        // tween here.
        curTween = nullptr;
        if (then)
            then();
    });
}

} // namespace Velmora
