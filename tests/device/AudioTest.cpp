/*
 * Plays generated sounds through cue sheets and cue sources, and checks what the sources and the
 * manager report. A test writes a cue file and usually a wave archive into a temporary package,
 * loads them under a sheet name, and then plays cues through CueSource components that refer to
 * the sheet by that name. Sounds that must end by themselves need real time, which Wait gives
 * them, while fades and delays are moved on with Advance. Broken input is expected to end in a
 * logged error and an error status, not in an exception.
 */
#include "content/ArchiveWriter.h"
#include "device/AudioDevice.h"
#include "device/CueSheet.h"
#include "device/CueSheetManager.h"
#include "device/CueSource.h"
#include "device/SoundFiles.h"
#include "native/TempFolder.h"
#include "scene/Application.h"
#include "scene/SceneObject.h"
#include "support/PlayerFixture.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

namespace Testing
{
namespace
{
using Engine::CueSheet;
using Engine::CueSheetManager;
using Engine::CueSource;

/// A package whose streaming folder holds the sound files; the sound output is SDL's dummy driver, which plays
/// in real time without a device, or no driver at all.
class AudioTest : public PlayerFixture
{
protected:
    // The driver variable has to be set before a test loads or plays anything, since SDL reads it
    // when its audio is opened. The last argument of setenv replaces a value that is already
    // there.
    explicit AudioTest(const char* driver = "dummy")
    {
        setenv("SDL_AUDIODRIVER", driver, 1);
        Engine::Application::SetPaths(package.Path().string(), package / "data", package / "streaming",
                                      package / "cache");
    }
    // The environment belongs to the whole process, so the variable is removed before later tests
    // run.
    ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    /// The cue file "Sound/ui.acb" with a short click, a long tone and a looping one, in the archive
    /// "Sound/ui.awb".
    Engine::Ref<CueSheet> LoadUiSheet()
    {
        package.Write("streaming/Sound/ui.acb", R"({ "cues": [
            { "name": "click", "file": "click.wav" },
            { "name": "tone", "file": "tone.wav", "volume": 0.5 },
            { "name": "music", "file": "tone.wav", "loop": true } ] })");
        // The entry names must equal the "file" values in the cue file. The click lasts 0.1 s and
        // the tone 1 s; "tone" and "music" share one entry and differ in volume and looping.
        Engine::ArchiveWriter::Write(package / "streaming/Sound/ui.awb",
                                     {{"click.wav", SineWav(0.1f)}, {"tone.wav", SineWav(1.0f)}});
        return CueSheetManager::AddCueSheet("ui", "Sound/ui.acb", "Sound/ui.awb");
    }

    // Makes a new scene object on each call, so two sources can sound side by side. The names are
    // stored without a check: the sheet "ui" must be loaded by the time the source plays, and an
    // unknown cue shows up as a logged error at that point.
    CueSource& Source(const std::string& cue)
    {
        auto& source = Engine::SceneObject::Create("Speaker").AddComponent<CueSource>();
        source.cueSheet = "ui";
        source.cueName = cue;
        return source;
    }

    /// Real time for the dummy driver to play, then a frame.
    void Wait(double seconds)
    {
        // The sleep comes first so that the frame takes in what has ended in the meantime.
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        Frame();
    }

    TempFolder package;
};

TEST_F(AudioTest, ASheetFromItsArchiveListsItsCuesAndPlaysThemByName)
{
    const auto sheet = LoadUiSheet();
    ASSERT_EQ(sheet->status(), CueSheet::Status::Complete) << sheet->error();
    ASSERT_TRUE(CueSheetManager::isAudioOpen());
    EXPECT_EQ(CueSheetManager::GetCueNames("ui"), (std::vector<std::string>{"click", "tone", "music"}));
    EXPECT_NEAR(CueSheetManager::GetCueLength("ui", "tone"), 1.0f, 0.01f);
    // No file "other.acb" was written, so this passes because the name is looked up before the
    // paths matter.
    EXPECT_EQ(CueSheetManager::AddCueSheet("ui", "other.acb", ""), sheet) << "a loaded name answers its sheet";

    CueSource& click = Source("click");
    CueSource& music = Source("music");
    click.Play();
    music.Play();
    Frame();
    EXPECT_TRUE(click.isPlaying());
    EXPECT_TRUE(music.isPlaying());

    // Four times the length of the click, so a slow start of the driver does not matter.
    Wait(0.4);
    EXPECT_FALSE(click.isPlaying()) << "a short cue ends by itself";
    EXPECT_TRUE(music.isPlaying()) << "a looping cue goes on";
    EXPECT_GT(music.time(), 0.0f);
    music.Stop();
    EXPECT_FALSE(music.isPlaying());
    // Stop sets the time back to zero, whereas Pause keeps it.
    EXPECT_EQ(music.time(), 0.0f);
}

TEST_F(AudioTest, AnAsynchronousSheetIsReadOnAWorkerAndReadyWhenItsCuesAreAskedFor)
{
    package.Write("streaming/Sound/ui.acb", R"({ "cues": [ { "name": "click", "file": "click.wav" } ] })");
    Engine::ArchiveWriter::Write(package / "streaming/Sound/ui.awb", {{"click.wav", SineWav(0.3f)}});
    const auto sheet = CueSheetManager::AddCueSheetAsync("ui", "Sound/ui.acb", "Sound/ui.awb", nullptr, false);
    // The name is known at once, whether or not the worker has finished. The status is not checked
    // here, because at this point it could be either.
    EXPECT_EQ(sheet->name(), "ui");
    CueSource& source = Source("click");
    source.Play();
    EXPECT_EQ(sheet->status(), CueSheet::Status::Complete) << "playing waited for the reading";
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FALSE(CueSheetManager::isLoading());

    package.Write("streaming/Sound/bad.acb", "[]");
    // Expected before the load starts, because the error may be logged in any of the frames that
    // follow.
    log.Expect("bad.acb: not a JSON object");
    const auto bad = CueSheetManager::AddCueSheetAsync("bad", "Sound/bad.acb", "", nullptr, false);
    // At least 200 times 5 ms, so about a second at the shortest limit. The bound lets a reading
    // that hangs fail the status check below instead of blocking the run.
    for (int i = 0; i < 200 && CueSheetManager::isLoading(); ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Frame();
    }
    // One more frame, in case the reading ended after the last frame of the loop.
    Frame();
    EXPECT_EQ(bad->status(), CueSheet::Status::Error) << "the failed reading was taken in and logged";
}

TEST_F(AudioTest, PauseHoldsTheSoundAndItsTime)
{
    LoadUiSheet();
    CueSource& source = Source("music");
    source.Play();
    Frames(3);
    source.Pause(true);
    // Taken after the pause, so the time can be compared for exact equality after five more
    // frames.
    const float held = source.time();
    EXPECT_EQ(source.status(), CueSource::Status::Paused);
    Frames(5);
    EXPECT_EQ(source.time(), held);
    source.Pause(false);
    Frame();
    EXPECT_EQ(source.status(), CueSource::Status::Playing);
    EXPECT_GT(source.time(), held);

    CueSheetManager::PauseAll(true);
    EXPECT_TRUE(CueSheetManager::isPaused());
    CueSheetManager::PauseAll(false);
    CueSheetManager::StopAll();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, AFadeRampsTheSourceInRealSecondsAndAFadeOutStopsIt)
{
    LoadUiSheet();
    CueSource& source = Source("music");
    source.FadeIn(0.5f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(source.isFading());
    // The fade lasts 0.5 s: at 0.3 s it is still running, at 0.6 s it is over.
    Advance(0.3);
    EXPECT_TRUE(source.isFading());
    Advance(0.3);
    EXPECT_FALSE(source.isFading()) << "full volume after half a second";

    source.FadeOut(0.2f);
    // The fade lasts 0.2 s, so the source still sounds at 0.1 s and has stopped by 0.25 s.
    Advance(0.1);
    EXPECT_TRUE(source.isPlaying());
    Advance(0.15);
    EXPECT_FALSE(source.isPlaying()) << "silent, so stopped";
    EXPECT_FALSE(source.isFading());

    source.Play();
    // A fade of zero length must stop the sound within the call, as no frame runs before the
    // check.
    source.FadeOut(0.0f);
    EXPECT_FALSE(source.isPlaying()) << "no time to fade: at once";
    // The source is already stopped, so a fade-out must not leave it marked as fading.
    source.FadeOut(1.0f);
    EXPECT_FALSE(source.isFading()) << "nothing to fade";

    CueSource& click = Source("click");
    // The fade is far longer than the 0.1 s click, so the sound ends first. Real time is needed
    // here because the click has to play to its end.
    click.FadeIn(5.0f);
    Wait(0.3);
    EXPECT_FALSE(click.isPlaying());
    EXPECT_FALSE(click.isFading()) << "the short cue ended, and its fade with it";
}

TEST_F(AudioTest, ADelayedPlayStartsAfterItsDelayUnlessStoppedBefore)
{
    LoadUiSheet();
    CueSource& source = Source("music");
    // The checks at 0.2 s and 0.3 s lie on either side of the 0.25 s delay.
    source.PlayDelayed(0.25f);
    Advance(0.2);
    EXPECT_FALSE(source.isPlaying());
    Advance(0.1);
    EXPECT_TRUE(source.isPlaying());

    // The loop from the first delayed play is still sounding here, and the new request silences it
    // before its own delay has passed.
    source.PlayDelayed(0.25f);
    EXPECT_FALSE(source.isPlaying()) << "the sound before stops at once";
    source.Stop();
    // Twice the delay, so a play that was still pending would have started.
    Advance(0.5);
    EXPECT_FALSE(source.isPlaying()) << "the stop cancelled the delayed play";

    // A negative delay counts as none: the cue sounds within the call, without a frame.
    source.PlayDelayed(-1.0f);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioTest, TheManagerAnswersForItsSheetsAndScalesCategories)
{
    package.Write("streaming/Sound/ui.acb", R"({ "cues": [ { "name": "click", "file": "click.wav",
        "category": "se" } ] })");
    Engine::ArchiveWriter::Write(package / "streaming/Sound/ui.awb", {{"click.wav", SineWav(0.1f)}});
    const auto sheet = CueSheetManager::AddCueSheetAsync("ui", "Sound/ui.acb", "Sound/ui.awb", nullptr, false);
    // Blocks until the reading is taken in, so the status can be checked without running frames.
    CueSheetManager::WaitForLoading();
    EXPECT_EQ(sheet->status(), CueSheet::Status::Complete);
    EXPECT_TRUE(CueSheetManager::IsCueSheetLoaded("ui"));
    EXPECT_FALSE(CueSheetManager::IsCueSheetLoaded("music"));

    EXPECT_EQ(CueSheetManager::GetCategoryVolume("se"), 1.0f) << "a category never set is at full volume";
    // Each pair is the volume set and the volume kept. Values are held between 0 and 1, so 3
    // becomes 1 and -1 becomes 0. NAN fails the comparisons of an ordinary clamp and needs its own
    // handling to become 0.
    for (const auto& [set, kept] : {std::pair{0.25f, 0.25f}, {3.0f, 1.0f}, {-1.0f, 0.0f}, {NAN, 0.0f}})
    {
        CueSheetManager::SetCategoryVolume("se", set);
        EXPECT_EQ(CueSheetManager::GetCategoryVolume("se"), kept) << set;
    }

    CueSource& source = Source("click");
    EXPECT_TRUE(source.HasCue());
    source.Play();
    // The category is that of the sound now playing, so it turns empty when the 0.1 s click ends.
    EXPECT_EQ(source.category(), "se");
    Wait(0.3);
    EXPECT_EQ(source.category(), "") << "the click has ended";
    source.Play();
    EXPECT_TRUE(source.PlayOneShot("click")) << "a one-shot of the source's sheet";
    // SetCue changes what the next Play will use; HasCue already answers for the new name while
    // the old click goes on.
    source.SetCue("ui", "bang");
    EXPECT_FALSE(source.HasCue());
    EXPECT_TRUE(source.isPlaying()) << "naming the next cue does not stop the sound";
}

TEST_F(AudioTest, APitchedCueIsShorter)
{
    LoadUiSheet();
    CueSource& normal = Source("tone");
    CueSource& fast = Source("tone");
    // Set before Play. At four times the speed the 1 s tone lasts 0.25 s, so the check at 0.6 s
    // falls between the ends of the two sources.
    fast.pitch = 4.0f;
    normal.Play();
    fast.Play();
    Wait(0.6);
    EXPECT_TRUE(normal.isPlaying());
    EXPECT_FALSE(fast.isPlaying()) << "a quarter of a second at four times the speed";
}

TEST_F(AudioTest, ASourceStopsWithItsObjectItsSheetOrAnotherPlay)
{
    LoadUiSheet();
    CueSource& first = Source("music");
    first.Play();
    // Deactivating the object stops its sound within the call; for the removed sheet below, the
    // stop is checked after a frame.
    first.sceneObject().SetActive(false);
    EXPECT_FALSE(first.isPlaying()) << "disabled";

    CueSource& second = Source("music");
    second.Play();
    CueSheetManager::RemoveCueSheet("ui");
    Frame();
    EXPECT_FALSE(second.isPlaying()) << "its sheet was released";
    EXPECT_EQ(CueSheetManager::GetCueSheet("ui"), nullptr);

    // The name is free again after the removal, so this reads the files anew.
    LoadUiSheet();
    CueSource& third = Source("music");
    third.Play();
    // The loop would still be sounding after 0.4 s, so silence shows that the click took its place
    // instead of joining it.
    third.Play("click");
    Wait(0.4);
    EXPECT_FALSE(third.isPlaying()) << "playing again replaced the loop with the click";
}

TEST_F(AudioTest, SoundsBesideTheCueFileWhenThereIsNoArchive)
{
    package.Write("streaming/Loose/fx.acb", R"({ "cues": [ { "name": "pop", "file": "wav/pop.wav" } ] })");
    package.Write("streaming/Loose/wav/pop.wav", SineWav(0.2f));
    // With an empty archive name, "wav/pop.wav" is looked up from the folder of the cue file, not
    // from the streaming folder.
    const auto sheet = CueSheetManager::AddCueSheet("fx", package / "streaming/Loose/fx.acb", "");
    ASSERT_EQ(sheet->status(), CueSheet::Status::Complete) << sheet->error();
    EXPECT_TRUE(CueSheetManager::PlayOneShot("fx", "pop"));
    EXPECT_TRUE(CueSheetManager::ExistsCue("fx", "pop"));
    EXPECT_FALSE(CueSheetManager::ExistsCue("fx", "bang"));
}

TEST_F(AudioTest, ABrokenSheetSaysWhichFileAndWhy)
{
    package.Write("streaming/notzip.awb", "plain text");
    // Holds a valid "a.wav", so the rows that use it fail through the fault in their cue file and
    // not through a missing sound.
    Engine::ArchiveWriter::Write(package / "streaming/one.awb", {{"a.wav", SineWav(0.1f)}});
    struct Case
    {
        const char* acb; // null: no cue file
        const char* awb;
        // A part of the message, looked for both in the log and in the error of the sheet.
        const char* error;
        const char* file; // the file that the error names
    };
    // A fault in the JSON names the cue file, while a missing entry or an unreadable archive names
    // the archive. In the last row the cue file names itself as its sound: the file exists but
    // holds no sound.
    const Case cases[] = {
        {nullptr, "", "the file cannot be opened", "sheet.acb"},
        {"{ nope", "", "not a JSON object", "sheet.acb"},
        {R"({ "sounds": [] })", "", "\"cues\" is missing", "sheet.acb"},
        {R"({ "cues": [ { "name": "a" } ] })", "one.awb", "cue 0: \"file\" is missing", "sheet.acb"},
        {R"({ "cues": [ { "name": "a", "file": "a.wav", "loop": 1 } ] })", "one.awb", "\"loop\" is not a boolean",
         "sheet.acb"},
        {R"({ "cues": [ { "name": "a", "file": "a.wav" }, { "name": "a", "file": "a.wav" } ] })", "one.awb",
         "a second cue \"a\"", "sheet.acb"},
        {R"({ "cues": [ { "name": "a", "file": "a.wav", "bpm": "fast" } ] })", "one.awb",
         "\"bpm\" is not a number from 0 to 6000", "sheet.acb"},
        {R"({ "cues": [ { "name": "a", "file": "a.wav", "beatsPerBar": 0 } ] })", "one.awb",
         "\"beatsPerBar\" is not a whole number from 1 to 64", "sheet.acb"},
        {R"({ "cues": [ { "name": "a", "file": "a.wav", "category": 3 } ] })", "one.awb",
         "\"category\" is not a string", "sheet.acb"},
        {R"({ "cues": [ { "name": "a", "file": "a.wav", "events": {} } ] })", "one.awb", "\"events\" is not an array",
         "sheet.acb"},
        {R"({ "cues": [ { "name": "a", "file": "a.wav", "events": [ { "name": "x" } ] } ] })", "one.awb",
         "cue 0: event 0: \"time\" is missing", "sheet.acb"},
        {R"({ "cues": [ { "name": "a", "file": "a.wav", "events": [ { "time": -1, "name": "x" } ] } ] })", "one.awb",
         "\"time\" is not a number of seconds", "sheet.acb"},
        {R"({ "cues": [ { "name": "a", "file": "b.wav" } ] })", "one.awb", "no entry \"b.wav\"", "one.awb"},
        {R"({ "cues": [ { "name": "a", "file": "a.wav" } ] })", "notzip.awb", "not a wave archive", "notzip.awb"},
        {R"({ "cues": [ { "name": "a", "file": "sheet.acb" } ] })", "", "not a sound file", "sheet.acb"},
    };
    int index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.error);
        // Each case needs a name of its own ("broken0", "broken1" and so on), because a name in
        // use could be answered with the sheet of an earlier case.
        const std::string name = "broken" + std::to_string(index++);
        // For the null case nothing is written, so the cue file is really absent.
        if (c.acb)
            package.Write("streaming/" + name + "/sheet.acb", c.acb);
        // An empty name has to stay empty to mean "no archive"; joined to the path it would name
        // the streaming folder.
        const std::string awb = *c.awb ? package / ("streaming/" + std::string(c.awb)) : "";
        log.Expect(c.error);
        const auto sheet = CueSheetManager::AddCueSheet(name, package / ("streaming/" + name + "/sheet.acb"), awb);
        EXPECT_EQ(sheet->status(), CueSheet::Status::Error);
        EXPECT_NE(sheet->error().find(c.error), std::string::npos) << sheet->error();
        EXPECT_NE(sheet->error().find(c.file), std::string::npos) << sheet->error();
        // No cues are kept from a broken sheet, not even the valid first one in the row with the
        // duplicate.
        EXPECT_TRUE(sheet->cueNames().empty());
    }
}

TEST_F(AudioTest, ACueThatIsNotThereIsAnErrorNamingBothNames)
{
    LoadUiSheet();
    log.Expect(R"(no cue "bang" in a loaded cue sheet "ui")");
    log.Expect(R"(no cue "click" in a loaded cue sheet "none")");
    CueSource& source = Source("bang");
    source.Play();
    source.cueSheet = "none";
    // "click" exists in "ui", so the error shows that the sheet name is read at the time of the
    // play.
    source.Play("click");
    EXPECT_FALSE(source.isPlaying());
}

// Names a driver that SDL does not have, so the sound output cannot be opened.
class SilentAudioTest : public AudioTest
{
protected:
    SilentAudioTest() : AudioTest("no-such-driver") {}
};

TEST_F(SilentAudioTest, WithoutASoundDeviceEverythingWorksAndNothingSounds)
{
    const auto sheet = LoadUiSheet();
    EXPECT_EQ(sheet->status(), CueSheet::Status::Complete);
    EXPECT_FALSE(CueSheetManager::isAudioOpen());
    EXPECT_EQ(CueSheetManager::GetCueNames("ui").size(), 3u);
    CueSource& source = Source("music");
    source.Play();
    // Play has started nothing, and pausing or setting a volume must still be accepted without an
    // error.
    source.Pause(true);
    source.SetVolume(0.3f);
    Frame();
    EXPECT_FALSE(source.isPlaying());
    // The cue exists, so false here means that nothing could sound.
    EXPECT_FALSE(CueSheetManager::PlayOneShot("ui", "click"));
    CueSheetManager::SetMasterVolume(2.0f);
    // The volume is limited to 1 and remembered even without an output.
    EXPECT_EQ(CueSheetManager::masterVolume(), 1.0f);
    CueSheetManager::StopAll();
}

} // namespace
} // namespace Testing
