/*
 * Runs the sound classes and the launch music as scripts see them, on a package and a dummy driver
 * that the fixture prepares before the scripts start. The tests act through Lua chunks or engine
 * calls, let frames pass where the sound has to move on, and read the outcome back through Eval,
 * the log or the engine objects. Beats reach the script callbacks either from a playing source or
 * from RaiseBeat called directly. The launch music tests share one scene setup and steer PlayMusic
 * through a preference, so the key has to be written before the call that reads it.
 */
#include "client/ClientFixture.h"
#include "client/utilities/LaunchMusic.h"
#include "device/CueSheetManager.h"
#include "device/CueSource.h"
#include "device/Preferences.h"
#include "device/SoundFiles.h"
#include "scene/SceneObject.h"
#include "scene/World.h"

#include <cstdlib>
#include <optional>

namespace Testing
{
namespace
{
/// A package with the cue sheet "launch" (a looping "bgm" beside its cue file) on SDL's dummy sound driver.
class SoundScriptsTest : public ClientFixture
{
protected:
    // The driver variable, the cue sheet and the wave are all in place before StartScripts, so
    // nothing the scripts start can miss them. The wave lasts 0.5 s, and the loop of "bgm", as
    // well as the timings of the "drum" test, rest on that length.
    SoundScriptsTest()
    {
        // The last argument makes this value replace one that the environment already has.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        package.Write("streaming/Sound/launch.acb",
                      R"({ "cues": [ { "name": "bgm", "file": "bgm.wav", "loop": true } ] })");
        package.Write("streaming/Sound/bgm.wav", SineWav(0.5f));
        StartScripts();
    }
    ~SoundScriptsTest() override
    {
        // This body runs before the destructor of ClientFixture, so the preferences are saved
        // while the base fixture still stands. Removing the variable afterwards keeps the dummy
        // driver from reaching tests that run later in the same process.
        Engine::Preferences::Save();
        unsetenv("SDL_AUDIODRIVER");
    }

    /// The launch music of the sample's start screen: the component on "Music", its source on "MusicRoot",
    /// which starts inactive.
    void MakeLaunchMusic()
    {
        // The source below names its sheet by this text alone, so the sheet has to be registered
        // under exactly "launch".
        Lua("CueSheetHelper.AddCueSheetAsync('launch', 'Sound/launch.acb', '')");
        Engine::SceneObject& root = Engine::SceneObject::Create("MusicRoot");
        musicRoot = &root;
        auto& source = root.AddComponent<Engine::CueSource>();
        source.cueSheet = "launch";
        source.cueName = "bgm";
        // With the root inactive from the outset, an active root later on shows that the music was
        // switched on.
        root.SetActive(false);
        auto& music = Engine::SceneObject::Create("Music").AddComponent<LaunchMusic>();
        music.m_AudioSrc = &source;
        music.m_AudioRoot = &root;
    }

    // Not owned by the fixture, and null until MakeLaunchMusic has run, so a test that reads it
    // must call that first.
    Engine::SceneObject* musicRoot = nullptr;

    int Logged(const std::string& text) const
    {
        // Compares whole lines of the Log kind: a line that merely contains the text is not
        // counted, nor are messages of other kinds.
        int count = 0;
        for (const std::string& line : log.Of(Engine::LogKind::Log))
            count += line == text ? 1 : 0;
        return count;
    }
};

TEST_F(SoundScriptsTest, ScriptsLoadASheetAndPlayItsCuesOnASource)
{
    Lua(R"(
        sheet = CueSheetHelper.AddCueSheetAsync("launch", "Sound/launch.acb", "")
        local speaker = Engine.SceneObject("Speaker")
        source = speaker:AddComponent(CueSource)
        source.cueSheet = "launch"
        source:Play("bgm")
    )");
    // The sheet reads as complete without a frame having passed, and the number is compared with
    // the named constant as well, since scripts may use either.
    EXPECT_EQ(Eval("sheet.name .. ' ' .. sheet.status .. ' ' .. CueSheetManager.Status.Complete"), "launch 1 1");
    EXPECT_EQ(Eval("CueSheetManager.GetCueNames('launch'):getItem(0)"), "bgm");
    EXPECT_EQ(Eval("CueSheetManager.GetCueSheet('launch') == sheet"), "true");
    EXPECT_EQ(Eval("source.isPlaying and source.status == CueSource.Status.Playing"), "true");
    Lua("source:Pause(true)");
    EXPECT_EQ(Eval("source.status"), "2");
    // The source is paused, not stopped, when its sheet goes. One frame later it must no longer
    // count as playing.
    Lua("CueSheetManager.RemoveCueSheet('launch')");
    Frame();
    EXPECT_EQ(Eval("source.isPlaying"), "false");

    // The five-argument form takes binders as its fourth argument; nil is accepted, while the
    // table given further down raises an error that names them. The cue names are asked for ahead
    // of the status in one expression, so the status already reads 1 with no frame in between.
    Lua("again = CueSheetManager.AddCueSheetAsync('launch', 'Sound/launch.acb', '', nil, false)");
    EXPECT_EQ(Eval("again:GetCueNames():getItem(0) .. ' ' .. again.status"), "bgm 1")
        << "asking for the cues waits for the reading";
    EXPECT_NE(ErrorOf("CueSheetManager.AddCueSheetAsync('x', 'a.acb', '', {}, false)").find("binders"),
              std::string::npos);
    // Script objects refuse writes to the status with an error instead of ignoring them.
    EXPECT_NE(ErrorOf("sheet.status = 2").find("read only"), std::string::npos);
}

// "drum" has a tempo of four beats a second, two to a bar, and two events; it loops every half second.
TEST_F(SoundScriptsTest, ASourceReportsBeatsAndEventsToTheScriptsInTheOrderOfTheSound)
{
    package.Write("streaming/Sound/drum.acb", R"({ "cues": [ { "name": "drum", "file": "bgm.wav", "loop": true,
        "bpm": 240, "beatsPerBar": 2, "category": "bgm",
        "events": [ { "time": 0.3, "name": "hit" }, { "time": 0, "name": "start" } ] } ] })");
    // The sheet lists "hit" at 0.3 before "start" at 0, so the expected order below proves that
    // events are reported by time and not by their place in the list.
    Lua(R"(
        CueSheetManager.AddCueSheet("drum", "Sound/drum.acb", "")
        heard = {}
        CueSheetManager.SetBeatSyncCallback(function(info)
            heard[#heard + 1] = string.format("beat %d bar %d.%d of %s", info.beatCount, info.barCount,
                                              info.beatInBar, info.cueName)
        end)
        CueSheetManager.SetSequenceCallback(function(name) heard[#heard + 1] = name end)
        source = Engine.SceneObject("Drummer"):AddComponent(CueSource)
        source:SetCue("drum", "drum")
        source:Play()
    )");
    Frames(40); // two thirds of a second: past the loop's restart at a half
    // At 240 beats a minute a beat falls every 0.25 s: beat 0 at 0, beat 1 at 0.25 and beat 2 at
    // 0.5, with "hit" at 0.3 between the last two. The count runs on through the loop's restart at
    // 0.5 while the event "start" comes again. With two beats to a bar, beat 2 is bar 1, beat 0
    // within it.
    EXPECT_EQ(Eval("table.concat(heard, ', ')"),
              "beat 0 bar 0.0 of drum, start, beat 1 bar 0.1 of drum, hit, beat 2 bar 1.0 of drum, start");
    // The source reads 3 after the beats at 0, 0.25 and 0.5, although the last beatCount reported
    // was 2.
    EXPECT_EQ(Eval("source.beat .. ' ' .. source.category"), "3 bgm");

    // A callback that stops its source ends the reports of that frame; none comes after.
    Lua(R"(
        heard = {}
        CueSheetManager.SetSequenceCallback(function(name) heard[#heard + 1] = name; source:Stop() end)
        source:Play()
    )");
    // The jump of 0.4 s also covers beat 1 at 0.25 and "hit" at 0.3, so their absence shows that
    // the stop cut the reports short. The beat function set earlier is still in place and writes
    // to the new table, because `heard` is a global looked up at each call.
    Advance(0.4);
    Frames(30);
    EXPECT_EQ(Eval("table.concat(heard, ', ')"), "beat 0 bar 0.0 of drum, start");
    EXPECT_EQ(Eval("source.isPlaying"), "false");

    Lua("CueSheetManager.SetBeatSyncCallback(nil); CueSheetManager.SetSequenceCallback(nil); heard = {}");
    Lua("source:Play()");
    // Twenty frames are a third of a second, enough for two beats and both events to be heard if a
    // callback were still set.
    Frames(20);
    EXPECT_EQ(Eval("#heard"), "0") << "cleared";
}

// The host hands a beat to the script by reference: what the function returns comes back, anything else leaves
// the beat as it was.
TEST_F(SoundScriptsTest, ABeatSyncFunctionMayHandTheBeatBackChanged)
{
    using Info = Engine::CueSheetManager::BeatSyncInfo;
    struct Case
    {
        const char* function;
        float bpm;
    };
    // Each case starts from a tempo of 120. Returning the changed beat gives 90; changing it
    // without returning it leaves 120, as do returning a number and failing. The last function
    // returns a fresh BeatSyncInfo, whose tempo of 0 replaces the old one.
    const Case cases[] = {
        {"function(info) info.bpm = 90; return info end", 90.0f},
        {"function(info) info.bpm = 90 end", 120.0f},
        {"function(info) return 7 end", 120.0f},
        {"function(info) error('no beat today') end", 120.0f},
        {"function(info) return CueSheetManager.BeatSyncInfo() end", 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.function);
        // The script's failure goes to the log and not to the caller of RaiseBeat, so it has to be
        // announced before the beat is raised.
        if (std::string(c.function).find("error") != std::string::npos)
            log.Expect("no beat today");
        Lua(std::string("CueSheetManager.SetBeatSyncCallback(") + c.function + ")");
        // Built anew for each case, since RaiseBeat may overwrite it and the next case counts on
        // 120.
        Info info{"drum", 3, 1, 1, 2, 120.0f};
        Engine::CueSheetManager::RaiseBeat(info);
        EXPECT_EQ(info.bpm, c.bpm);
    }
}

TEST_F(SoundScriptsTest, TheUtilityClassesAreConstructibleOrNotAndComponentsAnswerAsComponents)
{
    struct Case
    {
        const char* path;
        bool constructible;
    };
    // The flag tells whether a script may call the class like a function. Most classes refused
    // here are added below through AddComponent, which works all the same.
    const Case cases[] = {
        {"CueSheetManager", false}, {"CueSource", false},   {"CaptureScreenUtil", false}, {"ColorManager", true},
        {"CueSheetHelper", false},  {"DateUtil", false},    {"PkgCollector", true},       {"GetUrlContent", true},
        {"LaunchMusic", false},     {"ShakeEffect", false}, {"VideoManager", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        // ErrorOf answers "<no error>" when the chunk runs through, so that text is what a
        // constructible class has to give.
        const std::string error = ErrorOf(std::string("local made = ") + c.path + "()");
        if (c.constructible)
            EXPECT_EQ(error, "<no error>");
        else
            EXPECT_NE(error.find("Can't new this object"), std::string::npos) << error;
    }
    Lua(R"(
        local object = Engine.SceneObject("Speaker")
        source, shake, music = object:AddComponent(CueSource), object:AddComponent(ShakeEffect), object:AddComponent(LaunchMusic)
        capture, manager = object:AddComponent(CaptureScreenUtil), object:AddComponent(CueSheetManager)
    )");
    EXPECT_EQ(Eval("source.sceneObject.name .. shake.sceneObject.name .. music.sceneObject.name"),
              "SpeakerSpeakerSpeaker");
    // Adding the manager as a component also makes it what CueSheetManager.instance returns.
    EXPECT_EQ(Eval("capture.enabled and manager.enabled and CueSheetManager.instance == manager"), "true");
}

TEST_F(SoundScriptsTest, LaunchMusicHonoursTheMusicSwitch)
{
    MakeLaunchMusic();
    Frame();
    struct Case
    {
        std::optional<std::string> setting;
        bool plays;
        bool error;
    };
    // The twelfth entry of the comma-separated setting is the switch: 1 and 3 play, 0 and -1 do
    // not. Spaces around it and entries after it do not matter, as " 3 ,9" shows. An unset or
    // empty setting plays without complaint, while a list of eleven entries plays too but logs an
    // error.
    const Case cases[] = {
        {std::nullopt, true, false},
        {"", true, false},
        {"1,1,1,1,1,1,1,1,1,1,1", true, true},
        {"1,1,1,1,1,1,1,1,1,1,1,0", false, false},
        {"0,0,0,0,0,0,0,0,0,0,0,1", true, false},
        {"0,0,0,0,0,0,0,0,0,0,0, 3 ,9", true, false},
        {"1,1,1,1,1,1,1,1,1,1,1,-1", false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.setting.value_or("<none>"));
        // An empty optional stands for a key that does not exist, which is a different case from a
        // key holding an empty string.
        if (c.setting)
            Engine::Preferences::SetString(LaunchMusic::kSettingKey, *c.setting);
        else
            Engine::Preferences::DeleteKey(LaunchMusic::kSettingKey);
        if (c.error)
            log.Expect("读取zorbelSettingV02 音乐开关设置失败");
        // Each case starts from stopped music, so a source left playing by the case before cannot
        // pass for this one's. The log is cleared after the stop, so the count below covers what
        // PlayMusic writes.
        Lua("LaunchMusic.instance:StopMusic()");
        log.Clear();
        Lua("LaunchMusic.instance:PlayMusic()");
        EXPECT_EQ(musicRoot->activeSelf(), c.plays) << "the root is active";
        EXPECT_EQ(Logged("Play Music"), c.plays ? 1 : 0);
        EXPECT_EQ(Eval("LaunchMusic.instance.m_AudioSrc.isPlaying"), c.plays ? "true" : "false");
    }
}

TEST_F(SoundScriptsTest, StopMusicWorksWithTheSwitchOffAndNothingPlaying)
{
    MakeLaunchMusic();
    // Stopping does not depend on the switch: with the twelfth entry at 0 and nothing playing,
    // StopMusic still writes its line once.
    Engine::Preferences::SetString(LaunchMusic::kSettingKey, "0,0,0,0,0,0,0,0,0,0,0,0");
    Frame();
    Lua("LaunchMusic.instance:StopMusic()");
    EXPECT_EQ(Logged("Stop Music"), 1);
    EXPECT_EQ(Eval("LaunchMusic.instance.m_AudioRoot.activeSelf"), "false");

    // An entry that is no number raises an error in the calling script, unlike a list that is too
    // short, which is logged and played.
    Engine::Preferences::SetString(LaunchMusic::kSettingKey, "0,0,0,0,0,0,0,0,0,0,0,on");
    EXPECT_NE(ErrorOf("LaunchMusic.instance:PlayMusic()").find("not a decimal integer"), std::string::npos);

    // The setting has to go together with the two references, because its "on" would still make
    // PlayMusic fail before the missing objects matter.
    Lua("LaunchMusic.instance.m_AudioSrc = nil; LaunchMusic.instance.m_AudioRoot = nil");
    Engine::Preferences::DeleteKey(LaunchMusic::kSettingKey);
    log.Clear();
    Lua("LaunchMusic.instance:PlayMusic(); LaunchMusic.instance:StopMusic()");
    // Neither count can be negative, so a sum of zero means that neither line was written.
    EXPECT_EQ(Logged("Play Music") + Logged("Stop Music"), 0) << "missing objects are skipped";
}

// No frame passes between adding the components and the checks, so both the instance and the move
// to the kept scene must be settled by AddComponent itself. The second component takes over the
// instance, yet the first stays alive in the kept scene.
TEST_F(SoundScriptsTest, TheLastLaunchMusicAwakeIsTheInstanceAndOutlivesSceneLoads)
{
    auto& first = Engine::SceneObject::Create("First").AddComponent<LaunchMusic>();
    auto& second = Engine::SceneObject::Create("Second").AddComponent<LaunchMusic>();
    EXPECT_EQ(LaunchMusic::instance(), &second);
    EXPECT_EQ(first.sceneObject().scene(), &Engine::World::Current().keptScene());
    EXPECT_EQ(second.sceneObject().scene(), &Engine::World::Current().keptScene());
    EXPECT_EQ(Eval("LaunchMusic.instance.sceneObject.name"), "Second");
}

} // namespace
} // namespace Testing
