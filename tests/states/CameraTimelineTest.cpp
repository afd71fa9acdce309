/*
 * Tests CameraTimeline, which reads a camera script from the assets/scripts folder under
 * QUELLMARK_DATA and moves the camera's parent node along the script's Move key frames. Each call
 * to update returns one Cue. The fixture points QUELLMARK_DATA at a temporary folder and restores
 * the previous value afterwards. It records the file of every sound played instead of playing it,
 * attaches the camera to a node at a start position, and collects log lines that begin with
 * "Camera script". Tests write a script, call load(), start playback with setPlaying(true) and
 * drive frames of a fixed length. They then check which frames, counted from 0, brought Page or
 * Ended, as well as the clock, the current line and the node's position and orientation.
 */
#include "states/CameraTimeline.h"

#include "app/SoundManager.h"
#include "base/Environment.h"
#include "support/HeadlessOgre.h"
#include "support/RecordingSoundBackend.h"

#include <OgreCamera.h>
#include <OgreLog.h>
#include <OgreLogManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

struct LogLines : Ogre::LogListener
{
    // Only messages starting with "Camera script" are kept, so other log output does not disturb
    // the counts the tests assert.
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&, bool&) override
    {
        if (message.rfind("Camera script", 0) == 0)
            lines.push_back(message);
    }
    std::vector<std::string> lines;
};

const std::string menuView = "0 2000 1100 0.76484197 -0.64421803 0 0";

// A data folder of its own whose assets/scripts/ the test writes; a scene with a camera on its
// node; the sounds the timeline plays, recorded.
class CameraTimelineTest : public ::testing::Test
{
protected:
    // The folder name includes the process id, so test processes running at the same time each get
    // their own folder.
    CameraTimelineTest()
        : mData(fs::temp_directory_path() / ("quellmark-timeline-" + std::to_string(::getpid())))
    {
        fs::create_directories(mData / "assets" / "scripts");
        // The old value is saved before setenv, so the destructor can put it back.
        if (const char* previous = std::getenv("QUELLMARK_DATA"))
            mPreviousData = previous;
        ::setenv("QUELLMARK_DATA", mData.c_str(), 1);
        sound.addCategory("Music", 3);
        sound.addCategory("Interface", 4);
        environment.setSound(&sound);
        scene = HeadlessOgre::root().createSceneManager();
        camera = scene->createCamera("EndCamera");
        node = scene->getRootSceneNode()->createChildSceneNode("camera_parent", {0.0f, 2000.0f, 1100.0f});
        node->attachObject(camera);
        // The listener is a member and is removed in the destructor before it is destroyed, so the
        // log never keeps a pointer to a dead listener.
        Ogre::LogManager::getSingleton().getDefaultLog()->addListener(&log);
    }

    ~CameraTimelineTest() override
    {
        Ogre::LogManager::getSingleton().getDefaultLog()->removeListener(&log);
        HeadlessOgre::root().destroySceneManager(scene);
        // An empty saved value is treated as "was not set", so the variable is removed rather than
        // set to "".
        mPreviousData.empty() ? ::unsetenv("QUELLMARK_DATA") : ::setenv("QUELLMARK_DATA", mPreviousData.c_str(), 1);
        fs::remove_all(mData);
    }

    CameraTimeline& load(const std::string& text, const std::string& file = "test_animation.dat")
    {
        // Binary mode keeps "\r\n" in the file as written, which the carriage-return tests depend
        // on.
        std::ofstream(mData / "assets" / "scripts" / file, std::ios::binary) << text;
        // "end/" is prefixed to sound file names, and "Interface" is the sound category they play
        // in, as the wind.ogg test checks.
        timeline = std::make_unique<CameraTimeline>(scene, camera, file, "end/", "Interface");
        timeline->load();
        return *timeline;
    }

    // What each frame of that length brought, frame after frame.
    std::vector<CameraTimeline::Cue> run(int frames, float step, bool skip = false)
    {
        // All frames in a run have the same length, step, and every update passes the same skip
        // flag.
        Ogre::FrameEvent evt{};
        evt.timeSinceLastFrame = step;
        std::vector<CameraTimeline::Cue> cues;
        for (int i = 0; i < frames; ++i)
            cues.push_back(timeline->update(evt, skip));
        return cues;
    }

    CameraTimeline::Cue frame(float step, bool skip = false) { return run(1, step, skip).front(); }

    // The frames, counted from 0, that brought a cue of that kind.
    static std::vector<int> framesWith(const std::vector<CameraTimeline::Cue>& cues, CameraTimeline::Cue kind)
    {
        std::vector<int> found;
        for (std::size_t i = 0; i < cues.size(); ++i)
            if (cues[i] == kind)
                found.push_back(static_cast<int>(i));
        return found;
    }

    Environment environment;
    std::vector<std::string> played;
    // played is declared before sound because the recording backend writes into it; members are
    // built in declaration order and destroyed in reverse, so the vector outlives the backend.
    SoundManager sound{std::make_unique<RecordingSoundBackend>(played), "sounds"};
    Ogre::SceneManager* scene = nullptr;
    Ogre::Camera* camera = nullptr;
    Ogre::SceneNode* node = nullptr;
    LogLines log;
    std::unique_ptr<CameraTimeline> timeline;

private:
    fs::path mData;
    std::string mPreviousData;
};

using Cue = CameraTimeline::Cue;
}

TEST_F(CameraTimelineTest, APageCueComesOnTheFirstFrameAfterItsTime)
{
    load("Move 0 0 0 0 1 0 0 0\nPage 5\nMove 10 100 0 0 1 0 0 0\n").setPlaying(true);
    // The first frame starts the clock at 0; frames of 0.25 s reach exactly 5 s on frame 20.
    const auto cues = run(23, 0.25f);
    // Move 0 is passed on frame 0, then Page 5 on frame 21. After 23 frames the clock stands at 22
    // × 0.25 = 5.5.
    EXPECT_EQ(framesWith(cues, Cue::Page), std::vector<int>{21});
    EXPECT_FLOAT_EQ(timeline->time(), 5.5f);
    EXPECT_EQ(timeline->currentLine(), 1u);
}

TEST_F(CameraTimelineTest, CuesOfOneTimeComeOnConsecutiveFramesInLineOrder)
{
    load("Move 0 0 0 0 1 0 0 0\nPage 2\nSound 2 wind.ogg\nPage 2\nMove 8 0 0 0 1 0 0 0\n").setPlaying(true);
    const auto cues = run(13, 0.25f);
    // The three cues due at 2 s come on frames 9, 10 and 11, one per frame, and the sound takes
    // the middle frame.
    EXPECT_EQ(framesWith(cues, Cue::Page), (std::vector<int>{9, 11}));
    ASSERT_EQ(played.size(), 1u) << "the sound plays between the two pages, on frame 10";
    // The played path joins the SoundManager's folder "sounds" with the timeline's prefix "end/".
    EXPECT_EQ(played.front(), (fs::path("sounds") / "end/wind.ogg").string());
    EXPECT_EQ(sound.fileInSlot(sound.firstSlot("Interface")), "end/wind.ogg");
}

TEST_F(CameraTimelineTest, TheCameraNodeFollowsTheKeyFramesInStepWithTheClock)
{
    load("Move 0 0 100 0 1 0 0 0\nMove 4 400 100 0 0.70710678 0 0.70710678 0\n").setPlaying(true);
    // Nine frames bring the clock to 2 s, halfway between the key frames. The node is therefore at
    // x = 200 and turned 45° of the 90° about Y between the two orientations.
    run(9, 0.25f);
    EXPECT_FLOAT_EQ(timeline->time(), 2.0f);
    EXPECT_NEAR(node->getPosition().x, 200.0f, 1e-3f);
    EXPECT_NEAR(node->getPosition().y, 100.0f, 1e-3f);
    const Ogre::Quaternion half(Ogre::Degree(45), Ogre::Vector3::UNIT_Y);
    EXPECT_TRUE(node->getOrientation().equals(half, Ogre::Degree(0.5f))) << node->getOrientation();
}

TEST_F(CameraTimelineTest, ALongFrameMovesNeitherTheClockNorTheCamera)
{
    load("Move 0 0 0 0 1 0 0 0\nPage 3\nMove 6 600 0 0 1 0 0 0\n").setPlaying(true);
    run(12, 0.25f);
    // 12 frames give 11 × 0.25 = 2.75, since the first frame only starts the clock.
    ASSERT_FLOAT_EQ(timeline->time(), 2.75f);
    const Ogre::Vector3 before = node->getPosition();
    for (const float stall : {0.4f, 2.0f, 7.0f})
    {
        // Frames of 0.4, 2 and 7 s are all dropped, so a frame of 0.4 s is already too long to
        // count.
        EXPECT_EQ(frame(stall), Cue::None) << stall;
        EXPECT_FLOAT_EQ(timeline->time(), 2.75f) << "the frame of " << stall << " s is dropped";
        EXPECT_EQ(node->getPosition(), before);
    }
    // The clock goes on from where it stood: the cue at 3 s comes with the camera at 300.
    EXPECT_EQ(frame(0.25f), Cue::None);
    EXPECT_EQ(frame(0.25f), Cue::Page);
    // Key frames at 0 and 6 s with x 0 and 600 put the node at 100 × time, which is 325 at 3.25 s.
    EXPECT_NEAR(node->getPosition().x, 100.0f * timeline->time(), 1e-3f);
    EXPECT_EQ(frame(0.25f), Cue::None) << "a cue passed is not passed again";
}

TEST_F(CameraTimelineTest, TheFlightEndsOnceTheLastKeyFrameAndEveryCueArePassed)
{
    load("Move 0 0 0 0 1 0 0 0\nMove 2 50 0 0 1 0 0 0\nPage 2\nPage 2\n").setPlaying(true);
    const auto cues = run(13, 0.25f);
    // At 2 s (frame 8) the camera is at the last key frame, but the cues at 2 s are still due:
    // the key frame's line on frame 9, then the pages.
    EXPECT_EQ(framesWith(cues, Cue::Page), (std::vector<int>{10, 11}));
    // Ended comes only after every line, including the two pages at the same time as the last key
    // frame, has been passed.
    EXPECT_EQ(framesWith(cues, Cue::Ended), (std::vector<int>{12}));
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(frame(0.25f), Cue::Ended) << "an ended flight says so every frame";
    EXPECT_NEAR(node->getPosition().x, 50.0f, 1e-3f);
}

TEST_F(CameraTimelineTest, AStoppedTimelinePassesNoCueAndResumesWhereItStood)
{
    load("Move 0 0 0 0 1 0 0 0\nPage 1\nMove 4 0 0 0 1 0 0 0\n").setPlaying(true);
    run(3, 0.25f);
    timeline->setPlaying(false);
    // While stopped, eight frames pass no cue and do not move the clock.
    EXPECT_EQ(framesWith(run(8, 0.25f), Cue::Page), std::vector<int>{});
    EXPECT_FLOAT_EQ(timeline->time(), 0.5f);
    timeline->setPlaying(true);
    // Playback resumes from 0.5 s: the next two frames bring the clock to 1 s, and the page comes
    // on the third, index 2.
    EXPECT_EQ(framesWith(run(4, 0.25f), Cue::Page), std::vector<int>{2});
}

TEST_F(CameraTimelineTest, MissingEmptyAndUnreadableScriptsEndTheFlightAtOnce)
{
    struct Case
    {
        const char* what;
        bool write;
        const char* text;
        const char* logged;
    };
    const Case cases[] = {
        {"missing", false, "", "cannot be read"},
        {"empty", true, "", "is empty"},
        {"a folder", false, nullptr, "cannot be read"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        log.lines.clear();
        // Named after the first letter of the case, giving case_m.dat, case_e.dat and case_a.dat.
        const std::string file = std::string("case_") + c.what[0] + ".dat";
        const fs::path path = fs::path(std::getenv("QUELLMARK_DATA")) / "assets" / "scripts" / file;
        // For the folder case a directory takes the script's place. The missing case writes
        // nothing, so no file exists.
        if (!c.text)
            fs::create_directories(path);
        if (c.write)
            load(c.text, file);
        else
        {
            timeline = std::make_unique<CameraTimeline>(scene, camera, file, "end/", "Interface");
            timeline->load();
        }
        const Ogre::Vector3 before = node->getPosition();
        timeline->setPlaying(true);
        // Ended comes on the very first frame and on every frame after it.
        EXPECT_EQ(frame(0.02f), Cue::Ended);
        EXPECT_EQ(frame(0.02f), Cue::Ended);
        EXPECT_FALSE(timeline->isPlaying());
        EXPECT_EQ(node->getPosition(), before) << "no key frame moves the camera";
        // Exactly one log line each, holding the full path and the reason.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines.front().find(path.string()), std::string::npos) << log.lines.front();
        EXPECT_NE(log.lines.front().find(c.logged), std::string::npos) << log.lines.front();
    }
}

TEST_F(CameraTimelineTest, ADamagedScriptIsReadLineByLineAndEachFaultLoggedWithItsLine)
{
    load("Move 0 0 0 0 1 0 0 0\nPage five\n\x01\xff garbage\nSound 1\nMove 2 10 x\r\nPage 2\n");
    timeline->setPlaying(true);
    const auto cues = run(16, 0.25f);
    // "Page five" is a page at 0 s, the garbage line and the nameless sound do nothing.
    EXPECT_EQ(framesWith(cues, Cue::Page), (std::vector<int>{1, 10}));
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(timeline->lines().size(), 6u);
    EXPECT_EQ(timeline->lines()[4], "Move 2 10 x") << "a carriage return before the new line is not part of it";
    // "Move 2 10 x" still makes a key frame at 2 s, with x 10 and a y of 0, and the clock at 3.75
    // s is past it.
    EXPECT_NEAR(node->getPosition().x, 10.0f, 1e-3f);
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_NE(log.lines[0].find("test_animation.dat:2: the time 'five'"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[1].find("test_animation.dat:4: the Sound cue names no file"), std::string::npos) << log.lines[1];
    // Faults are logged in line order, one per faulty line. The unreadable line and the blank-free
    // garbage produce none.
    EXPECT_NE(log.lines[2].find("test_animation.dat:5: the y 'x' is not a number"), std::string::npos) << log.lines[2];
}

TEST_F(CameraTimelineTest, TheSkipPointIsLineTwentyAtSeventyFourSecondsAndNeverBeyondTheScript)
{
    std::string longScript;
    for (int line = 0; line < 20; ++line)
        longScript += "Sound " + std::to_string(line * 3) + " clock.ogg\n";
    longScript += "Move 74 " + menuView + "\nPage 75\nMove 80 " + menuView + "\n";
    load(longScript).setPlaying(true);
    // The jump, then the frame's own step.
    EXPECT_EQ(frame(0.03f, true), Cue::None);
    EXPECT_EQ(timeline->currentLine(), 20u);
    EXPECT_FLOAT_EQ(timeline->time(), 74.031f);
    EXPECT_TRUE(node->getPosition().positionEquals({0.0f, 2000.0f, 1100.0f}, 0.01f)) << node->getPosition();
    EXPECT_TRUE(played.empty()) << "the cues skipped over are not played";
    // 75 s is passed on the 33rd frame after the jump.
    const auto after = run(40, 0.03f);
    EXPECT_EQ(framesWith(after, Cue::Page), std::vector<int>{32});

    for (const char* shortScript : {"", "Move 0 0 0 0 1 0 0 0\n", "Move 0 0 0 0 1 0 0 0\nPage 3\nMove 5 0 0 0 1 0 0 0\n"})
    {
        SCOPED_TRACE(shortScript);
        load(shortScript).setPlaying(true);
        EXPECT_EQ(frame(0.02f, true), Cue::Ended);
        // The max with 1 covers the empty script, whose only valid line index is 0.
        EXPECT_LT(timeline->currentLine(), std::max<std::size_t>(timeline->lines().size(), 1u));
        EXPECT_EQ(frame(0.02f, false), Cue::Ended);
    }
}

TEST_F(CameraTimelineTest, ReturningToTheDefaultViewMovesTheNodeTheScriptMoves)
{
    load("Move 0 500 300 -200 0.70710678 0 0.70710678 0\nPage 30\nMove 60 900 300 -200 1 0 0 0\n").setPlaying(true);
    run(10, 0.1f);
    ASSERT_GT(node->getPosition().x, 500.0f);
    // Stops playback and brings the node back to the default view over the following frames.
    timeline->returnToDefault();
    EXPECT_FALSE(timeline->isPlaying());
    const auto cues = run(12, 0.1f);
    EXPECT_EQ(framesWith(cues, Cue::Page), std::vector<int>{});
    // Stopping through returnToDefault never reports Ended.
    EXPECT_EQ(framesWith(cues, Cue::Ended), std::vector<int>{}) << "the script has not ended, it was stopped";
    EXPECT_TRUE(node->getPosition().positionEquals(CameraTimeline::defaultPosition, 0.01f)) << node->getPosition();
    EXPECT_TRUE(node->getOrientation().equals(CameraTimeline::defaultOrientation, Ogre::Degree(0.1f)));
    // The camera is still on the node it started on, and no extra "camera_node" has been made.
    EXPECT_EQ(camera->getParentSceneNode(), node);
    EXPECT_FALSE(scene->hasSceneNode("camera_node"));

    timeline->returnToDefault();
    // With skip set, a second return still leaves the node at the default view.
    run(3, 0.1f, true);
    EXPECT_TRUE(node->getPosition().positionEquals(CameraTimeline::defaultPosition, 0.01f))
        << "a second return from the default view stays there, skip or not";
}

TEST_F(CameraTimelineTest, ACameraWithoutANodeIsGivenOne)
{
    Ogre::Camera* loose = scene->createCamera("LooseCamera");
    std::ofstream(fs::path(std::getenv("QUELLMARK_DATA")) / "assets" / "scripts" / "loose.dat")
        << "Move 0 7 8 9 1 0 0 0\nMove 1 7 8 9 1 0 0 0\n";
    CameraTimeline loosely(scene, loose, "loose.dat", "menu/", "Samples");
    loosely.load();
    loosely.setPlaying(true);
    Ogre::FrameEvent evt{};
    evt.timeSinceLastFrame = 0.1f;
    loosely.update(evt, false);
    ASSERT_NE(loose->getParentSceneNode(), nullptr);
    // The new parent node takes the first key frame's position, (7, 8, 9), on the first update.
    EXPECT_EQ(loose->getParentSceneNode()->getPosition(), Ogre::Vector3(7, 8, 9));
}

TEST_F(CameraTimelineTest, EveryShippedEndScriptTurnsToTheMapThenToTheOutcome)
{
    const char* previous = std::getenv("QUELLMARK_DATA");
    // Saves the fixture's own data folder before pointing QUELLMARK_DATA at the build's data.
    const std::string mine = previous ? previous : "";
    ::setenv("QUELLMARK_DATA", QUELLMARK_BUILD_DATA_DIR, 1);
    for (const char* flags : {"1000", "1010", "1111"})
    {
        SCOPED_TRACE(flags);
        log.lines.clear();
        timeline = std::make_unique<CameraTimeline>(scene, camera, std::string("end_animation_") + flags + ".dat",
                                                    "end/", "Interface");
        timeline->load();
        timeline->setPlaying(true);
        // Sixty seconds at 60 frames per second, so frame index / 60 is the time in seconds.
        const auto cues = run(60 * 60, 1.0f / 60);
        const auto pages = framesWith(cues, Cue::Page);
        ASSERT_EQ(pages.size(), 2u);
        // Within 0.05 s, the two pages must come about 20 and 26 s into the flight.
        EXPECT_NEAR(pages[0] / 60.0, 20.0, 0.05);
        EXPECT_NEAR(pages[1] / 60.0, 26.0, 0.05);
        ASSERT_FALSE(framesWith(cues, Cue::Ended).empty());
        EXPECT_TRUE(node->getPosition().positionEquals(CameraTimeline::defaultPosition, 0.01f))
            << "the flight ends on the menu's view";
        // The scripts that ship must load without a single logged fault and must play at least one
        // sound.
        EXPECT_TRUE(log.lines.empty()) << log.lines.front();
        EXPECT_FALSE(played.empty());
    }
    ::setenv("QUELLMARK_DATA", mine.c_str(), 1);
}
