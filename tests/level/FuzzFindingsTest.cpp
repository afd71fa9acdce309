#include "LevelTestSupport.h"

#include <OgreException.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

// Scene files that once crashed the checker or the game, kept in tests/fixtures/level/fuzz/ as
// the fuzzers (tools/fuzz/) found them. Each must now be read with its problems named.
namespace
{
const std::filesystem::path findings = QUELLMARK_TEST_FIXTURES "/level/fuzz";

std::vector<std::string> findingFiles()
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(findings))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

std::string testName(const testing::TestParamInfo<std::string>& info)
{
    std::string name = info.param;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}
}

class FuzzFinding : public testing::TestWithParam<std::string>
{
};

TEST_P(FuzzFinding, TheCheckerListsTheProblemsAndExits)
{
    const LevelTest::CheckerRun run = LevelTest::runLevelCheck(
        "'" + GetParam() + "' --no-game-media --media '" + LevelTest::meshFolder() + "'", findings.string());
    // -1: the checker died on a signal.
    EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 1) << "exit code " << run.exitCode << "\n" << run.output;
    EXPECT_NE(run.output.find("Problems ("), std::string::npos) << run.output;
}

TEST_P(FuzzFinding, TheGameLoaderReportsTheProblem)
{
    LevelTest::RecordingSink sink;
    DotSceneLoader loader(sink);
    std::string stopped;
    try
    {
        loader.loadScene(GetParam(), Ogre::RGN_DEFAULT, LevelTest::freshSceneManager());
    }
    catch (const Ogre::Exception& error)
    {
        stopped = error.getDescription();
    }
    EXPECT_TRUE(!sink.problems.empty() || !stopped.empty());
    for (const LevelProblem& problem : sink.problems)
        EXPECT_EQ(problem.file, GetParam()) << problem.message;
    // Tearing the scene down reads every object the load left behind.
    LevelTest::freshSceneManager();
}

INSTANTIATE_TEST_SUITE_P(Fuzz, FuzzFinding, testing::ValuesIn(findingFiles()), testName);
