/*
 * Walks a laid out screen from its root down and collects what makes the texts unreadable. On the
 * way down, lists and panels replace the bounds handed to their children, so a text is judged
 * against the nearest of these around it, or else the screen. It is also compared with the texts
 * placed before it, so one walk covers each pair once.
 */
#include "languages/Proofreader.h"

#include "data/text/Pattern.h"
#include "drive/NodePath.h"
#include "drive/Sight.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace Velmora {

namespace {

// Canvas units. Sideways it covers rounding, and upright also the empty top and bottom of a line.
constexpr Vector2 Slack{1, 5};
constexpr Rect NarrowestView{0, 0, 960, 540};

// What a text must stay inside.
struct Bounds {
    Rect rect = NarrowestView;
    std::string_view name = "the screen";
    const ScrollView* list = nullptr; // the one that it scrolls with
};

struct Placed {
    Text* text;
    Rect ink;
    // Texts are compared only if they share this list, since scrolled content moves against
    // everything else.
    const ScrollView* list;
};

// The part of its rectangle that a text covers, less the slack.
Rect InkOf(Text& text)
{
    const Rect area = Drive::CanvasRectOf(text.Owner());
    const Vector2 room = text.RectTrans().Size();
    // Scales the preferred size to the fitted font. A text that prefers 200 at size 40 but is
    // fitted to 20 wants 100, and in a room of 400 it covers a quarter of the area.
    const Vector2 wanted = text.PreferredSize() * (text.FittedSize() / text.style.size);
    const Vector2 size = area.Size() * Vector2{std::min(wanted.x / room.x, 1.0f), std::min(wanted.y / room.y, 1.0f)};
    // Alignment shares out the free space: 40 units of ink in an area of 100, aligned at 0.5,
    // start 30 units in.
    const Vector2 corner = area.Min() + (area.Size() - size) * text.alignment;
    return Rect::FromMinMax(corner + Slack, corner + size - Slack);
}

bool Inside(const Rect& inner, const Rect& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.XMax() <= outer.XMax() && inner.YMax() <= outer.YMax();
}

class Reading {
public:
    std::vector<std::pair<std::string, std::string>> faults;

    void Visit(SceneObject& node, Bounds bounds)
    {
        // Returning here skips the children too, so nothing below a hidden node or a fully
        // transparent group is read.
        const CanvasGroup* group = EnabledOn<CanvasGroup>(node);
        if (!node.IsActive() || (group && group->alpha <= 0))
            return;
        if (Text* text = EnabledOn<Text>(node); text && !text->Content().empty())
            Read(*text, bounds);

        const Rect rect = Drive::CanvasRectOf(node);
        const Image* picture = EnabledOn<Image>(node);
        const bool isPanel = picture && picture->sprite && picture->sprite->border.left > 0;
        const Bounds outer = bounds;
        if (const ScrollView* list = EnabledOn<ScrollView>(node)) {
            const Rect content = Drive::CanvasRectOf(list->Content().Owner());
            // Sideways the list's own edge is the limit, but upright it is the whole content, so a
            // text that needs scrolling is no fault.
            bounds = {Rect::FromMinMax({rect.x, content.y}, {rect.XMax(), content.YMax()}), "its list", list};
        } else if (isPanel) {
            // Intersected, so that a panel reaching past its surroundings cannot excuse a text
            // that does the same.
            bounds = {rect.Intersection(bounds.rect), "its panel", bounds.list};
        }
        // A caption may hang beside the control that it belongs to.
        for (const Ref<SceneObject>& child : node.Children())
            Visit(*child, isPanel && !Drive::CanvasRectOf(*child).Overlaps(rect) ? outer : bounds);
    }

private:
    void Read(Text& text, const Bounds& bounds)
    {
        // Matches what should have been replaced before display, such as [dmg], [dmg:2], {0} or
        // the start of a term tag.
        static const Pattern Unfilled(R"(\[\w+(:\w+)?\]|\{\d+\}|</?term)");
        const auto expect = [&](bool holds, std::string_view fault) {
            if (!holds)
                faults.emplace_back(fmt::format("{} {}", Drive::PathOf(text.Owner()), fault), text.Content());
        };
        expect(!text.Overflows(), "overflows");
        expect(text.MissingGlyphs().empty(), "lacks a glyph");
        expect(Unfilled.Matches(text.Content()).empty(), "shows a placeholder");
        const Rect ink = InkOf(text);
        expect(Inside(ink, bounds.rect), fmt::format("leaves {}", bounds.name));
        // A selected tab covers its plain label with the same words.
        for (const Placed& other : m_placed)
            if (other.list == bounds.list && other.text->Content() != text.Content() && other.ink.Overlaps(ink))
                expect(false, fmt::format("runs into {}", Drive::PathOf(other.text->Owner())));
        // Joins after its own checks, so the later text of a clashing pair is the one reported.
        m_placed.push_back({&text, ink, bounds.list});
    }

    std::vector<Placed> m_placed;
};

} // namespace

std::vector<std::pair<std::string, std::string>> Proofread(SceneObject& screen)
{
    Reading reading;
    reading.Visit(screen, {});
    return reading.faults;
}

} // namespace Velmora
