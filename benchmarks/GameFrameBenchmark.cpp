// The game's own logic for one frame of the main level, with no window and nothing drawn: the
// recorded minibus game played until its four survivors walk to the garage, then every door and
// window set under attack, and one frame of its GameSession timed for frames of 0.05 s while the recording
// goes on giving orders.

#include "HeadlessWindow.h"
#include "ReplayedInput.h"
#include "TraceRedirect.h"

#include "app/HeadlessEngine.h"
#include "app/Paths.h"
#include "app/ReplayFile.h"
#include "app/ResourceList.h"
#include "app/ViewportRegistry.h"
#include "base/Environment.h"
#include "base/SurvivorRoster.h"
#include "characters/PlayableCharacter.h"
#include "siege/Exit.h"
#include "siege/ExitRegistry.h"
#include "game/GameSession.h"
#include "states/GameState.h"

#include <OgreFrameListener.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <variant>

namespace
{
const std::filesystem::path fixtures = QUELLMARK_TEST_FIXTURES;
const char* const mainLevel = "scene.scene";
// The frame after the recording's last order sends all four survivors to the garage.
constexpr long busyFrame = 720;
constexpr float frameStep = 0.05f;
constexpr int framesPerRepetition = 100;
constexpr int survivorCount = 4;

// The main level played by the recorded minibus game up to its busy part, every exit attacked.
class BusySiege
{
public:
    BusySiege()
        : mEngine("quellmark-benchmarks.log", false)
    {
        const TraceRedirect silence(false);
        ResourceList::registerLocations(ResourceList::read(Paths::data("quellmark.cfg")), Paths::dataDir());
        Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();

        auto reading = ReplayFile::read(fixtures / "replays/bus_win.replay");
        if (const auto* problem = std::get_if<ReplayFile::Problem>(&reading))
            throw std::runtime_error(problem->text());
        mRecording = std::make_unique<ReplayFile>(std::move(std::get<ReplayFile>(reading)));
        const ReplayFile::Header& header = mRecording->header;
        if (header.level != mainLevel || !header.fixedStep)
            throw std::runtime_error(mRecording->name + ": not a recording of " + mainLevel + " at a fixed step");

        mWindow = std::make_unique<HeadlessWindow>(header.windowWidth, header.windowHeight);
        mViewports = std::make_unique<ViewportRegistry>(mWindow.get());
        mEnvironment.setViewports(mViewports.get());
        mEnvironment.random().reseed(header.seed);

        mGame = std::make_unique<GameState>(&mEngine.root(), mainLevel);
        mGame->enter();
        mReplayer = std::make_unique<ReplayedInput>(*mRecording, *mGame);
        Ogre::FrameEvent recorded{};
        recorded.timeSinceLastFrame = recorded.timeSinceLastEvent = *header.fixedStep;
        for (long frame = 1; frame < busyFrame; ++frame)
        {
            mReplayer->playFrame(frame);
            if (mGame->update(recorded) != GameState::playing)
                throw std::runtime_error(mRecording->name + ": the game ended before frame " +
                                         std::to_string(busyFrame));
            settle();
        }
        for (Exit* exit : mEnvironment.exits().all())
            mGame->runConsoleCommand("attack " + exit->name());
        mExits = static_cast<int>(mEnvironment.exits().all().size());
        if (busySurvivors() != survivorCount)
            throw std::runtime_error(mRecording->name + ": only " + std::to_string(busySurvivors()) +
                                     " survivors have orders at frame " + std::to_string(busyFrame));
    }

    ~BusySiege()
    {
        const TraceRedirect silence(false);
        mReplayer.reset();
        mGame->exit();
        mGame.reset();
    }

    // The recording's events go on reaching the game, one recorded frame of 0.1 s every two
    // timed frames, so that the survivors keep being given orders.
    void feed()
    {
        const TraceRedirect silence(false);
        if (++mTimedFrames % 2 == 0)
            mReplayer->playFrame(busyFrame - 1 + mTimedFrames / 2);
    }

    // One frame of the game's logic, its session run without the screen; whether the game goes on.
    bool frame()
    {
        Ogre::FrameEvent event{};
        event.timeSinceLastFrame = event.timeSinceLastEvent = frameStep;
        const TraceRedirect silence(false);
        GameSession& session = mGame->session();
        session.frame(event);
        session.setUpWhenDue();
        return !session.isOver();
    }

    // What drawing the frame would do to the nodes, which the next frame's picks read.
    void settle()
    {
        const TraceRedirect silence(false);
        if (Ogre::SceneManager* scene = mGame->sceneManager())
            scene->_updateSceneGraph(nullptr);
    }

    float clock() const { return mGame->clock(); }

    int busySurvivors() const
    {
        int busy = 0;
        for (int index = 0; index < survivorCount; ++index)
            if (const PlayableCharacter* survivor = mEnvironment.roster().survivor(index))
                busy += survivor->isAlive() && !survivor->orders().empty() ? 1 : 0;
        return busy;
    }
    int exits() const { return mExits; }

private:
    HeadlessEngine mEngine;
    Environment mEnvironment;
    std::unique_ptr<ReplayFile> mRecording;
    std::unique_ptr<HeadlessWindow> mWindow;
    std::unique_ptr<ViewportRegistry> mViewports;
    std::unique_ptr<GameState> mGame;
    std::unique_ptr<ReplayedInput> mReplayer;
    long mTimedFrames = 0;
    int mExits = 0;
};

BusySiege* siege = nullptr;

// Each repetition goes on from where the last stopped: the siege moves on as it does in play.
void updateOneFrame(benchmark::State& state)
{
    for (auto _ : state)
    {
        if (!siege->frame())
        {
            state.SkipWithError("the game ended during the timed frames");
            break;
        }
        state.PauseTiming();
        siege->settle();
        siege->feed();
        state.ResumeTiming();
    }
    state.counters["exits_attacked"] = siege->exits();
    state.counters["game_clock_s"] = siege->clock();
    state.counters["survivors_busy"] = siege->busySurvivors();
}
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    try
    {
        siege = new BusySiege; // never destroyed: the engine outlives the benchmarks' reports
    }
    catch (const std::exception& error)
    {
        std::cerr << "quellmark_frame_benchmark: " << error.what() << "\n";
        return 2;
    }
    benchmark::RegisterBenchmark("GameState/UpdateMainLevelBusySiege", updateOneFrame)
        ->Iterations(framesPerRepetition)
        ->Repetitions(10)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
