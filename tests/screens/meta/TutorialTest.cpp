/*
 * Checks when lessons pop up by themselves and pages through every lesson by hand. AutoShowUI
 * opens a lesson that has not been seen, and browsing to one in the list counts as seeing it.
 * Table order and list order must agree, because the tests move through both in step.
 */
#include "screens/ScreenTest.h"

#include "data/CsvManager.h"
#include "data/rows/MetaRows.h"
#include "engine/ui/Image.h"
#include "screens/tutorial/UITutorial.h"

namespace Velmora {
namespace {

using TutorialTest = ScreenTest;

TEST_F(TutorialTest, PopsUpOnceAndNotAfterItWasBrowsed)
{
    ForgetTutorials();
    UITutorial::AutoShowUI(2);
    EXPECT_EQ(Read("UITutorial/ArrowBtnSet"), "1/2");
    // The index counts from 0, so this is lesson 4. It is viewed by hand here and must therefore
    // stay silent below, as lesson 2 does.
    Tap("UITutorial/List/Content/[3]");
    Tap("UITutorial/MobileReturn");

    for (const int32_t seen : {2, 4}) {
        UITutorial::AutoShowUI(seen);
        EXPECT_FALSE(Shown("UITutorial")) << seen;
    }
    // Lesson 7 has a single page, so there is nowhere to turn and both arrows are hidden.
    UITutorial::AutoShowUI(7);
    EXPECT_EQ(Read("UITutorial/ArrowBtnSet"), "1/1");
    EXPECT_FALSE(Shown("UITutorial/LeftArrow") || Shown("UITutorial/RightArrow"));
}

TEST_F(TutorialTest, AMissingLessonOpensNothing)
{
    ExpectError("no tutorial 99", [] { UITutorial::AutoShowUI(99); });
    EXPECT_FALSE(Shown("UITutorial"));
}

TEST_F(TutorialTest, EveryPageHasItsPictureAndFits)
{
    Tap("UIStartGame/TutorialBtn");
    for (const auto& [id, lesson] : CsvManager::I().GetCsvTutorials()) {
        for (const int32_t page : lesson->mobile_pages) {
            ExpectTidy("UITutorial", std::to_string(page));
            const CsvTutorialContent& content = CsvManager::I().GetCsvTutorialContents().At(page);
            // An image page needs a loaded sprite, any other page exactly one child under Ani; a
            // second would be left from an earlier page.
            if (content.type == CsvTutorialContent::Type::Image)
                EXPECT_TRUE(Session().Await("UITutorial/Stage/Image", 1).Get<Image>()->sprite) << page;
            else
                EXPECT_TRUE(Shown("UITutorial/Ani/[0]") && !Shown("UITutorial/Ani/[1]")) << page;
            if (page != lesson->mobile_pages.back())
                Tap("UITutorial/RightArrow");
        }
        EXPECT_FALSE(Shown("UITutorial/RightArrow")) << id;
        // Goes on to the next lesson, so that the screen shows the one the loop takes next.
        Press(HotkeyDefine::MoveDown);
    }
}

} // namespace
} // namespace Velmora
