/*
 * Checks the sound manager by what can be observed: the number of active effect players in their
 * pool, the current music row, and the clip and volume of the music source. Effects are tested
 * against their limit, the freeze and the guard against rapid repeats, music against the end of a
 * track and against missing table rows. Tests that remove rows from the shared audio table have it
 * restored when they end.
 */
#include "InterfaceTest.h"

#include "data/CsvManager.h"
#include "data/rows/MetaRows.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "progress/saves/GameData.h"
#include "shell/GameDriver.h"
#include "support/game/TableRows.h"
#include "ui/audio/BGMPlayer.h"
#include "ui/audio/SoundEffectPlayer.h"
#include "ui/audio/SoundManager.h"

namespace Velmora {

namespace {

class SoundTest : public InterfaceTest {
protected:
    static int Playing() { return ObjectPool<SoundEffectPlayer>::I().countActive(); }

    SoundManager& sound = SoundManager::I();
};

TEST_F(SoundTest, TheTwentySixthEffectIsDroppedAndOnlyGameSoundsWaitOutAFreeze)
{
    sound.PlaySE("no such sound");
    sound.PlaySE("hurt", true);
    // With "hurt" already playing, 24 of these 30 clicks fit under the limit of 25. After three
    // frozen seconds the clicks are finished and "hurt", started as a game sound, is the one that
    // remains.
    for (int i = 0; i < 30; ++i)
        sound.PlaySE("buttonclick", false);
    EXPECT_EQ(Playing(), 25);
    GameDriver::I().SetTimeFreeze(true);
    Play(3);
    EXPECT_EQ(Playing(), 1);
    GameDriver::I().SetTimeFreeze(false);
    Play(3);
    EXPECT_EQ(Playing(), 0);
}

TEST_F(SoundTest, AGuardedSoundWaitsATenthOfASecondOfGameTime)
{
    // The manager's clock is moved by hand. The calls come at 0, 0.06 and 0.12 seconds: the second
    // is less than a tenth after the first and is dropped, the third plays.
    for (const int expected : {1, 1, 2}) {
        sound.PlaySEWithCountLimited("enemydeath");
        EXPECT_EQ(Playing(), expected);
        sound.OnUpdate(0.06f);
    }
}

TEST_F(SoundTest, BattleTracksChainWithoutRepeatsAndStayAsQuietAsTheyWere)
{
    GameData::I().MusicVolume = 0.8f;
    BGMPlayer& music = *sound.BGMPlayer;
    const AudioSource& source = Require(music.Owner().Get<AudioSource>());
    sound.PlayStartBgm();
    // Stopping battle music must leave the title track alone, which still loops.
    sound.StopBattleBgm();
    EXPECT_TRUE(source.Loop());

    sound.PlayBattleBgm();
    sound.SetBgmVolumeLow();
    for (int track = 0; track < 3; ++track) {
        const CsvAudio* before = music.CurBgm;
        // Asking for battle music while it plays keeps the current track; the change comes when
        // the clip has run out, hence the extra 0.1 seconds.
        sound.PlayBattleBgm();
        EXPECT_EQ(music.CurBgm, before);
        Play(source.clip->Length() + 0.1f);
        EXPECT_NE(music.CurBgm, before);
        // Low means half of the chosen volume, 0.8 to 0.4, and the next track must not reset it.
        // The title track brings the full volume back.
        EXPECT_FLOAT_EQ(source.Volume(), 0.4f);
    }
    sound.PlayStartBgm();
    EXPECT_FLOAT_EQ(source.Volume(), 0.8f);
}

TEST_F(SoundTest, OneBattleTrackRepeatsAndWithoutOneNothingPlays)
{
    CsvManager& tables = CsvManager::I();
    const CsvDic<int32_t, CsvAudio> rows = tables.CsvAudioDic;
    RestoreAtTestEnd(tables.CsvAudioDic);
    BGMPlayer& music = *sound.BGMPlayer;
    const AudioSource& source = Require(music.Owner().Get<AudioSource>());
    std::vector<int32_t> battle;
    for (const auto& [id, row] : rows)
        if (row->type == AudioType::BattleBgm)
            battle.push_back(id);
    ASSERT_FALSE(battle.empty());
    for (size_t i = 1; i < battle.size(); ++i)
        tables.CsvAudioDic.Remove(battle[i]);

    // A battle track that is still playing would be kept, so the music is stopped before the
    // shortened table is tried.
    sound.StopBgm();
    sound.PlayBattleBgm();
    const CsvAudio* only = music.CurBgm;
    ASSERT_TRUE(only && source.clip);
    Play(source.clip->Length() + 0.1f);
    EXPECT_EQ(music.CurBgm, only);
    EXPECT_TRUE(source.clip);

    tables.CsvAudioDic.Remove(battle[0]);
    sound.StopBgm();
    sound.PlayBattleBgm();
    Play(1);
    EXPECT_FALSE(music.CurBgm || source.clip);
}

TEST_F(SoundTest, WithoutATitleTrackNothingPlays)
{
    CsvManager& tables = CsvManager::I();
    // The loop below walks this copy, because removing rows from the table being walked would
    // upset the iteration.
    const CsvDic<int32_t, CsvAudio> rows = tables.CsvAudioDic;
    RestoreAtTestEnd(tables.CsvAudioDic);
    for (const auto& [id, row] : rows)
        if (row->type == AudioType::StartBgm)
            tables.CsvAudioDic.Remove(id);
    const BGMPlayer& music = *sound.BGMPlayer;
    sound.StopBgm();
    sound.PlayStartBgm();
    EXPECT_FALSE(music.CurBgm || Require(music.Owner().Get<AudioSource>()).clip);
}

TEST_F(SoundTest, LosingFocusMutes)
{
    EventHub::I().NotifyApplicationFocus(false);
    EXPECT_EQ(AudioListener::Volume(), 0);
    // Also gives the sound back to the tests that follow, since the listener's volume is global.
    EventHub::I().NotifyApplicationFocus(true);
    EXPECT_EQ(AudioListener::Volume(), 1);
}

} // namespace

} // namespace Velmora
