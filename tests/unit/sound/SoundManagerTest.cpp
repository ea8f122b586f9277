/*
 * Drives SoundManager by sound name inside a small scene and checks what reaches the audio back
 * end: which clips start, which voices are stopped and at what volume. A SoundWorld is built for a
 * named scene on top of a recording back end, and requests then go in through PlaySound,
 * StopSound, the skin setters or the slider callbacks. RecordingAudio keeps a record per voice,
 * while NullAudio's list of played clips is enough where only the order matters. Tests that need
 * the start sequence finished call Settle first, and in the main game the sequence must also be
 * requested with SetStartSequence.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "SoundTestSupport.h"

namespace game {
namespace {

using soundtest::RecordingAudio;
using soundtest::SoundWorld;
using P = SoundManager::Player;

// ---- How one sound treats the one before it --------------------------------------------------

struct PairCase {
    const char* first;
    const char* second;
    bool cutsFirst;  // the second sound stops the first one
    // The clips are listed apart from the requested names because the two can differ: AcherDive
    // plays SummerAcherDive.
    const char* firstClip;
    const char* secondClip;
};

class SoundPairs : public ::testing::TestWithParam<PairCase> {};

TEST_P(SoundPairs, ASetSoundCutsItsPlayerAndAOneShotLayers) {
    const PairCase& c = GetParam();
    RecordingAudio audio;
    // The main game starts no music until its start sequence is requested, so the two sounds below
    // are the only ones asked for.
    SoundWorld w("mainGame", audio);
    w.sound->PlaySound(c.first);
    w.sound->PlaySound(c.second);
    // Both voices are looked up after both requests, so the stopped flag already shows what the
    // second sound did to the first.
    const RecordingAudio::Voice* first = audio.Last(c.firstClip);
    const RecordingAudio::Voice* second = audio.Last(c.secondClip);
    ASSERT_NE(first, nullptr) << c.first;
    ASSERT_NE(second, nullptr) << c.second;
    EXPECT_EQ(first->stopped, c.cutsFirst) << c.first << " then " << c.second;
    EXPECT_FALSE(second->stopped);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SoundPairs,
    ::testing::Values(
        // Card movements share one player and replace each other.
        PairCase{"Flip", "Fall", true, "Flip", "Fall"}, PairCase{"Switch", "Flip", true, "Switch", "Flip"},
        // Fanfares and thunder share the second poker player.
        PairCase{"Rare", "Unique", true, "Rare", "Unique"}, PairCase{"Epic", "Thunder", true, "Epic", "Thunder"},
        // Board, reinforcement and speed sounds share the interface player.
        PairCase{"BoardChange", "Reinforce", true, "BoardChange", "Reinforce"},
        PairCase{"ReinforceBoard", "SpeedUp", true, "ReinforceBoard", "SpeedUp"},
        PairCase{"SpeedUp", "SpeedDown", true, "SpeedUp", "SpeedDown"},
        // One-shots layer over what their player plays.
        PairCase{"BoardChange", "Summon", false, "BoardChange", "Summon"},
        PairCase{"SpeedDown", "ParasolOpen", false, "SpeedDown", "ParasolOpen"},
        PairCase{"Reinforce", "AcherDive", false, "Reinforce", "SummerAcherDive"},
        PairCase{"Click", "Click", false, "Click", "Click"}, PairCase{"Click", "Purchase", false, "Click", "Purchase"},
        // Different players never cut each other.
        PairCase{"Flip", "Rare", false, "Flip", "Rare"},
        PairCase{"Legendary", "BoardChange", false, "Legendary", "BoardChange"},
        PairCase{"Thunder", "Fall", false, "Thunder", "Fall"},
        PairCase{"PokerMusic", "Epic", false, "PokerMusic", "Epic"},
        // A set sound does not cut a one-shot layered earlier on its player.
        PairCase{"Summon", "BoardChange", false, "Summon", "BoardChange"}));

TEST(SoundNames, UnknownOrMisspelledNamesDoNothing) {
    RecordingAudio audio;
    SoundWorld w("mainGame", audio);
    w.Settle();
    w.sound->PlaySound("Flip");
    const size_t before = audio.voices.size();
    // Names must match exactly, including case and trailing spaces. BaseMusic0, AcherVoice0 and
    // SummerAcherDive are clips, not request names: the table reaches them through BaseMusic,
    // AcherVoice and AcherDive, and asking for them directly does nothing.
    for (const char* name :
         {"", "flip", "FLIP", "Flip ", "Music", "BaseMusic0", "AcherVoice0", "Coin", "SummerAcherDive"}) {
        w.sound->PlaySound(name);
        w.sound->StopSound(name);
    }
    // An unchanged voice count shows that no name started a clip; the checks after it show that no
    // stop reached the Flip that was playing.
    EXPECT_EQ(audio.voices.size(), before);
    EXPECT_FALSE(audio.Last("Flip")->stopped);
    EXPECT_EQ(w.Player(P::Poker1).clip, "Flip");
}

TEST(SoundNames, StopActsOnlyOnTheVoiceAndTheClick) {
    RecordingAudio audio;
    SoundWorld w("tutorial", audio);
    w.Settle();
    w.sound->PlaySound("AcherVoice");
    // The request picks one of several voice clips, so the name to follow has to be read back from
    // the player.
    const std::string voice = w.Player(P::Ui1).clip;
    w.sound->PlaySound("Click");
    for (const char* other : {"Flip", "BaseMusic", "Summon", "Thunder"}) w.sound->StopSound(other);
    EXPECT_FALSE(audio.Last(voice)->stopped);
    EXPECT_FALSE(audio.Last("BaseMusic0")->stopped) << "only the voice and the click can be stopped";
    w.sound->StopSound("AcherVoice");
    EXPECT_TRUE(audio.Last(voice)->stopped);
    w.sound->StopSound("Click");
    // The click is a one-shot, so its voice plays on to its end even after the player has lost the
    // clip.
    EXPECT_FALSE(audio.Last("Click")->stopped) << "stopping the click only removes the player's clip";
}

// ---- Music --------------------------------------------------------------------------------

struct MusicCase {
    const char* label;
    int mapSkin;
    std::vector<std::string> requests;
    std::vector<std::string> started;  // music clips actually (re)started, in order
};

class MusicRequests : public ::testing::TestWithParam<MusicCase> {};

TEST_P(MusicRequests, SwitchOnlyWhenThePlayerHoldsAnotherClip) {
    const MusicCase& c = GetParam();
    engine::NullAudio audio;
    SoundWorld w("mainGame", audio);
    // The skin is chosen before the start sequence runs, so the sequence already starts that map's
    // base music and a later BaseMusic request finds it playing.
    w.sound->SwapGameSound(c.mapSkin);
    w.sound->SetStartSequence();
    w.Settle();
    // Forgets the base music that the start sequence began; only clips started by the listed
    // requests are compared.
    audio.played.clear();
    for (const std::string& name : c.requests) w.sound->PlaySound(name);
    std::vector<std::string> music;
    // Effects mixed into the requests are filtered out by name. In the whole hand, the PokerMusic
    // requests after Flip and Fall add nothing because that clip is already held; it starts again
    // only once EpicMusic has replaced it.
    for (const std::string& clip : audio.played)
        if (clip.find("Music") != std::string::npos) music.push_back(clip);
    EXPECT_EQ(music, c.started) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Table, MusicRequests,
    ::testing::Values(MusicCase{"base music while it plays does not restart", 0, {"BaseMusic", "BaseMusic"}, {}},
                      // A hand: deal, every card turn asks again, an epic hand, an exchange, then Check.
                      MusicCase{"a whole hand",
                                0,
                                {"PokerMusic", "Flip", "PokerMusic", "Fall", "PokerMusic", "EpicMusic", "Thunder",
                                 "PokerMusic", "PokerMusic", "BaseMusic", "Summon"},
                                {"PokerMusic", "EpicMusic", "PokerMusic", "BaseMusic0"}},
                      MusicCase{"an epic hand played at once",
                                1,
                                {"PokerMusic", "EpicMusic", "EpicMusic", "BaseMusic"},
                                {"PokerMusic", "EpicMusic", "BaseMusic1"}},
                      MusicCase{"the halloween map's base music",
                                2,
                                {"PokerMusic", "BaseMusic", "PokerMusic"},
                                {"PokerMusic", "BaseMusic2", "PokerMusic"}},
                      MusicCase{"map skin 3 keeps the previous base music",
                                3,
                                {"PokerMusic", "BaseMusic"},
                                {"PokerMusic", "BaseMusic0"}}));

// The main game leaves the start to its caller, which lets the map skin be set first: with skin 1
// the sequence begins BaseMusic1. The other scenes need only time to pass.
TEST(StartSequence, StartsTheBaseMusicByItselfExceptInTheMainGame) {
    for (const char* scene : {"opening", "title", "tutorial", "mainGame"}) {
        RecordingAudio audio;
        SoundWorld w(scene, audio);
        w.Settle();
        const bool byItself = std::string(scene) != "mainGame";
        EXPECT_EQ(audio.Last("BaseMusic0") != nullptr, byItself) << scene;
        if (!byItself) {
            w.sound->SwapGameSound(1);
            w.sound->SetStartSequence();
            // Checked before Settle on purpose, as the request alone must not start the music yet.
            EXPECT_EQ(audio.Last("BaseMusic1"), nullptr) << "the sequence waits a moment first";
            w.Settle();
            ASSERT_NE(audio.Last("BaseMusic1"), nullptr);
        }
        EXPECT_TRUE(w.Player(P::Music).loop) << scene;
        EXPECT_TRUE(w.Player(P::Music).IsPlaying()) << scene;
    }
}

TEST(StartSequence, TheMusicEndsWithItsScene) {
    RecordingAudio audio;
    SoundWorld w("title", audio);
    w.Settle();
    w.sound->PlaySound("Thunder");
    // An empty scene is enough here, because leaving the title is what has to stop its voices.
    // Nothing settles after the load, so both must already be stopped when LoadScene returns.
    w.engine->RegisterScene("mainGame", [](engine::Scene&) {});
    w.engine->LoadScene("mainGame");
    EXPECT_TRUE(audio.Last("BaseMusic0")->stopped) << "the title's loop does not play on under the next scene";
    EXPECT_TRUE(audio.Last("Thunder")->stopped);
}

// ---- Skins --------------------------------------------------------------------------------

TEST(CardSoundSets, ChooseTheFlipAndFallClipsAndIgnoreOtherValues) {
    struct Case {
        int set;
        const char* flip;
        const char* fall;
    };
    // Applied in order: an unknown value keeps whatever the previous one chose.
    const Case cases[] = {{1, "Flip1", "Fall1"}, {2, "Flip2", "Fall2"}, {3, "Flip2", "Fall2"}, {0, "Flip", "Fall"},
                          {-1, "Flip", "Fall"},  {1, "Flip1", "Fall1"}, {7, "Flip1", "Fall1"}};
    engine::NullAudio audio;
    SoundWorld w("mainGame", audio);
    // One world serves all cases, since each result depends on the set before it. Value 3 follows
    // set 2 and 7 follows set 1, so falling back to the plain Flip and Fall would be noticed.
    // Switch is the same clip in every set.
    for (const Case& c : cases) {
        w.sound->SwapCardSound(c.set);
        audio.played.clear();
        w.sound->PlaySound("Flip");
        w.sound->PlaySound("Fall");
        w.sound->PlaySound("Switch");
        EXPECT_EQ(audio.played, (std::vector<std::string>{c.flip, c.fall, "Switch"})) << "set " << c.set;
    }
}

// ---- Volumes ------------------------------------------------------------------------------

struct VolumeCase {
    const char* scene;
    // The volume expected on each player after the start sequence. Poker3 takes half the effect
    // volume, so a stored 0.8 gives 0.4. In the opening the stored values are not applied and the
    // players keep the volumes they came with, such as 0.1 for the music.
    float music, poker1, poker2, poker3, ui1, ui2;
};

class StoredVolumes : public ::testing::TestWithParam<VolumeCase> {};

// Stored effect volume 0.8 and music volume 0.6; the scene decides which players take them.
TEST_P(StoredVolumes, AreAppliedByTheStartSequenceExceptInTheOpening) {
    const VolumeCase& c = GetParam();
    RecordingAudio audio;
    SoundWorld w(c.scene, audio, {0.8f, 0.6f});
    // Only the main game has to be asked; the other scenes run their sequence while settling.
    if (std::string(c.scene) == "mainGame") w.sound->SetStartSequence();
    w.Settle();
    EXPECT_FLOAT_EQ(w.Player(P::Music).Volume(), c.music);
    EXPECT_FLOAT_EQ(w.Player(P::Poker1).Volume(), c.poker1);
    EXPECT_FLOAT_EQ(w.Player(P::Poker2).Volume(), c.poker2);
    EXPECT_FLOAT_EQ(w.Player(P::Poker3).Volume(), c.poker3);
    EXPECT_FLOAT_EQ(w.Player(P::Ui1).Volume(), c.ui1);
    EXPECT_FLOAT_EQ(w.Player(P::Ui2).Volume(), c.ui2);
    EXPECT_FLOAT_EQ(audio.Last("BaseMusic0")->volume, c.music) << "the music starts at its volume";
    const bool applied = std::string(c.scene) != "opening";
    EXPECT_FLOAT_EQ(w.soundSlider->value, applied ? 0.8f : 0.0f) << "the sliders show the stored values";
    EXPECT_FLOAT_EQ(w.musicSlider->value, applied ? 0.6f : 0.0f);
    // The units are told the effect volume exactly once, and only in the main game.
    EXPECT_EQ(w.unitVolumes, std::string(c.scene) == "mainGame" ? std::vector<float>{0.8f} : std::vector<float>{});
}

// The scene name becomes the test's suffix, so it must stay unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Scenes, StoredVolumes,
                         ::testing::Values(VolumeCase{"opening", 0.1f, 1, 1, 1, 1, 0.5f},
                                           VolumeCase{"title", 0.6f, 1, 1, 1, 1, 0.8f},
                                           VolumeCase{"tutorial", 0.6f, 0.8f, 0.8f, 0.4f, 0.8f, 0.8f},
                                           VolumeCase{"mainGame", 0.6f, 0.8f, 0.8f, 0.4f, 0.8f, 0.8f}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST(VolumeSliders, StoreOneValueEachAndApplyIt) {
    RecordingAudio audio;
    {
        // The inner block destroys this world before the title's world is built on the same
        // recorder. The stored values are 0.5 for effects and 0.25 for music.
        SoundWorld w("mainGame", audio, {0.5f, 0.25f});
        w.sound->SetStartSequence();
        w.Settle();
        w.sound->PlaySound("Flip");
        // An ASSERT, because calling an empty std::function would throw.
        ASSERT_TRUE(w.soundSlider->onValueChanged && w.musicSlider->onValueChanged) << "both sliders are bound";
        w.musicSlider->onValueChanged(0.7f);
        EXPECT_FLOAT_EQ(w.Info().GetMusicValue(), 0.7f);
        EXPECT_FLOAT_EQ(w.Info().GetSoundValue(), 0.5f) << "moving the music slider keeps the effect volume";
        EXPECT_FLOAT_EQ(audio.Last("BaseMusic0")->volume, 0.7f) << "the playing music follows at once";
        w.soundSlider->onValueChanged(0.3f);
        EXPECT_FLOAT_EQ(w.Info().GetSoundValue(), 0.3f);
        EXPECT_FLOAT_EQ(w.Info().GetMusicValue(), 0.7f);
        // The Flip started before the slider moved, so this shows that a voice already playing is
        // changed too, not just later ones.
        EXPECT_FLOAT_EQ(audio.Last("Flip")->volume, 0.3f);
        // Half of 0.3, the same share this player takes from the stored volume.
        EXPECT_FLOAT_EQ(w.Player(P::Poker3).Volume(), 0.15f);
        EXPECT_FLOAT_EQ(w.unitVolumes.back(), 0.3f) << "the units hear the new volume too";
        w.sound->PlaySound("Rare");
        EXPECT_FLOAT_EQ(audio.Last("Rare")->volume, 0.3f);
    }
    // In the title only the click player takes the effect volume.
    SoundWorld title("title", audio);
    title.Settle();
    title.soundSlider->onValueChanged(0.9f);
    EXPECT_FLOAT_EQ(title.Player(P::Ui2).Volume(), 0.9f);
    EXPECT_FLOAT_EQ(title.Player(P::Ui1).Volume(), 1.0f);
    // The title has no units to inform, so moving the slider reports nothing.
    EXPECT_TRUE(title.unitVolumes.empty());
}

TEST(VoiceLines, PickOneOfThreeClipsAndLeaveTheInterfacePlayerAtItsVolume) {
    RecordingAudio audio;
    SoundWorld w("mainGame", audio);
    const std::string clips[] = {"AcherVoice0", "AcherVoice1", "AcherVoice2"};
    // Matched to the clips by position: AcherVoice1 at index 1 is expected at 1.0, AcherVoice2 at
    // 0.5.
    const float volumes[] = {0.1f, 1.0f, 0.5f};
    std::set<std::string> heard;
    // Forty lines are plenty to hear all three clips: with even odds, one would be absent about
    // three times in ten million runs.
    for (int line = 0; line < 40; ++line) {
        w.sound->PlaySound("AcherVoice");
        const std::string clip = w.Player(P::Ui1).clip;
        const auto* at = std::find(std::begin(clips), std::end(clips), clip);
        ASSERT_NE(at, std::end(clips)) << clip;
        heard.insert(clip);
        const float volume = volumes[at - std::begin(clips)];
        EXPECT_FLOAT_EQ(audio.Last(clip)->volume, volume) << clip;
        // The interface sounds that follow keep the voice's volume.
        w.sound->PlaySound("BoardChange");
        EXPECT_FLOAT_EQ(audio.Last("BoardChange")->volume, volume) << "after " << clip;
        // The board sound is the newest voice, so the one before it is the voice line. This relies
        // on no music being started in this world.
        EXPECT_TRUE(audio.voices[audio.voices.size() - 2].stopped) << "the board sound cuts the voice";
    }
    EXPECT_EQ(heard.size(), 3u) << "all three voice clips are used";
    // Each voice line sets the player's volume anew, and so does this call; the next interface
    // sound then plays at 0.6 whichever clip came last.
    w.sound->SetSoundVolume(0.6f);
    w.sound->PlaySound("Reinforce");
    EXPECT_FLOAT_EQ(audio.Last("Reinforce")->volume, 0.6f) << "a volume change ends the voice's volume";
}

TEST(SoundTableClips, EveryNameTheGameRequestsHasAClip) {
    // The names game code asks for; each must start a clip.
    const char* names[] = {"Click",  "BoardChange", "ReinforceBoard", "Reinforce",    "SpeedUp",     "SpeedDown",
                           "Summon", "AcherVoice",  "AcherDive",      "AssassinDive", "ParasolOpen", "ParasolClose",
                           "Flip",   "Switch",      "Fall",           "Rare",         "Unique",      "Legendary",
                           "Epic",   "Thunder",     "BaseMusic",      "PokerMusic",   "EpicMusic",   "Purchase"};
    const std::vector<std::string> known = SoundManager::ClipNames();
    for (const char* name : names) {
        // A fresh recorder and world for each name, so the count of one and the voice at index 0
        // belong to this request alone.
        RecordingAudio audio;
        SoundWorld w("mainGame", audio);
        w.sound->PlaySound(name);
        ASSERT_EQ(audio.voices.size(), 1u) << name;
        // The generated sound tests look for files only under the names in this list, so a clip
        // absent from it could lack a file without any test noticing.
        EXPECT_NE(std::find(known.begin(), known.end(), audio.voices[0].clip), known.end())
            << name << " plays " << audio.voices[0].clip << ", which the clip list does not name";
    }
}

}  // namespace
}  // namespace game
