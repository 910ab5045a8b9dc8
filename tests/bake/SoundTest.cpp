/*
 * Renders sound recipes and ABC scores in a temporary folder, loads the written file back as an
 * AudioClip and checks its length, its bytes or the error thrown.
 */
#include "bake/sound/Recipe.h"
#include "bake/sound/Score.h"
#include "base/Files.h"
#include "engine/audio/AudioClip.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace Bake {
namespace {

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SoundTest : public testing::Test {
protected:
    Ref<AudioClip> Cook(const std::string& yaml) const
    {
        Recipe(Value::Parse(yaml, "sounds.yaml")).Render(m_folder / "out.wav", m_folder / "scratch");
        return Make<AudioClip>("out", ReadTextFile(m_folder / "out.wav"));
    }

    Ref<AudioClip> Perform(const std::string& bars) const
    {
        WriteFileAtomic(m_folder / "tune.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 80\n" + bars + "\n");
        RenderScore(m_folder / "tune.abc", m_folder / "out.ogg", m_folder / "scratch");
        return Make<AudioClip>("out", ReadTextFile(m_folder / "out.ogg"));
    }

private:
    Testing::TempFolder m_folder;
};

TEST_F(SoundTest, ARecipeGivesTheSameSoundEveryTime)
{
    const std::string yaml = "{mix: [0.18 square 900-140 decay lowpass 2400, 0.2 whitenoise swell pad 0.1],"
                             " then: pad 0 0.2 reverb 30}";
    const Ref<AudioClip> clip = Cook(yaml);
    // The longer voice lasts 0.2 s plus 0.1 s of padding, and the closing pad adds 0.2 s, which
    // makes 0.5 s.
    EXPECT_NEAR(clip->Length(), 0.5f, 0.001f);
    EXPECT_TRUE(clip->Bytes() == Cook(yaml)->Bytes());
}

TEST_F(SoundTest, ABrokenRecipeFailsWithItsLine)
{
    for (const std::string voice : {"0.1 kazoo 440", "sine 440", "0.1 sine 440 gain 40", "0.1 sine 440 lowpass"})
        EXPECT_THAT([&] { Cook("peak: -3\nmix: " + voice); }, ThrowsMessage<Error>(HasSubstr("sounds.yaml:2")))
            << voice;
    EXPECT_THAT([&] { Cook("mix: 0.1 sine 440 vol 0"); }, ThrowsMessage<Error>(HasSubstr("silent")));
}

TEST_F(SoundTest, AScoreEndsSoonAfterItsLastNoteAndAShortBarFails)
{
    // Eight quarter notes at 120 a minute take 4 s; the tolerance accepts 3.9 to 4.7 s, which
    // leaves room for the last note to ring out.
    EXPECT_NEAR(Perform("CDEF|GABc|")->Length(), 4.3f, 0.4f);
    EXPECT_THAT([&] { Perform("CDEF|GAB|cdef|"); }, ThrowsMessage<Error>(HasSubstr("tune.abc:7")));
}

} // namespace
} // namespace Bake
