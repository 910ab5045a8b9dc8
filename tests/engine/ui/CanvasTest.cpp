#include "WidgetTest.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Engine {
namespace {

class CanvasTest : public WidgetTest {
protected:
    // Each batch that the canvas draws: the height of its clip in pixels, then the alpha of each of its quads.
    std::vector<std::string> Drawn()
    {
        DrawList list;
        list.Begin({0, 0, 960, 540}, Camera::Main()->View(), Color::Black);
        canvas->Get<Canvas>()->Draw(list);
        std::vector<std::string> batches;
        for (const DrawBatch& batch : list.Batches()) {
            std::string drawn = fmt::format("{}:", batch.clip.height);
            for (int vertex = batch.firstVertex; vertex < batch.firstVertex + batch.vertexCount; vertex += 4)
                drawn += fmt::format(" {}", list.Vertices()[vertex].color.a);
            batches.push_back(drawn);
        }
        return batches;
    }
};

TEST_F(CanvasTest, GroupsAndMasksReachTheGraphicsBelowButNotANestedCanvas)
{
    Show(R"(
        Rect: {anchor: bottom-left, size: [200, 100]}
        children:
          Faded:
            Rect: {anchor: bottom-left, size: [40, 40]}
            CanvasGroup: {alpha: 0.5}
            Image: {color: "#FFFFFF"}
            children:
              Clipped:
                Rect: {anchor: bottom-left, size: [20, 20]}
                Mask: {}
                children: {Inner: {Rect: {size: [300, 300]}, Image: {color: "#FFFFFF"}}}
              Gone: {Rect: {}, CanvasGroup: {alpha: 0}, Image: {color: "#FFFFFF"}}
              Apart: {Rect: {}, Canvas: {}, Image: {color: "#FFFFFF"}}
          Ignored:
            Rect: {anchor: bottom-left, size: [40, 40]}
            CanvasGroup: {alpha: 0.5, enabled: false}
            Image: {color: "#FFFFFF"}
            Text: {text: "I", size: 20})");
    // Only the first group of an object counts, and only while it is enabled; every graphic of an object is drawn.
    Node("Ignored").Add<CanvasGroup>().alpha = 0.25f;

    EXPECT_THAT(Drawn(), testing::ElementsAre("540: 128", "20: 128", "540: 255", "540: 255"));
}

} // namespace
} // namespace Engine
