#include "support/GameProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace
{
// Survivors talking in the tutorial's living room, written by make-talk-replays.py.
const std::filesystem::path recordings = std::filesystem::path(QUELLMARK_TEST_FIXTURES) / "replays";

std::string replay(const std::string& recording)
{
    const GameProcess::Result run =
        GameProcess::run({"--replay", (recordings / recording).string(), "--windowed", "640x360"});
    EXPECT_EQ(run.exitCode, 0) << recording << "\n" << run.errors;
    return run.output;
}

struct Answer
{
    float stressBefore;
    float stressAfter;
    int stateBefore;
    int stateAfter;
    int beliefBefore;
    int beliefAfter;
};

// What each talk's answer did to that survivor, in the order they came.
std::vector<Answer> answersBy(const std::string& trace, const std::string& who)
{
    const std::regex line("Talk answered by " + who +
                          ": stress ([0-9.]+) -> ([0-9.]+), stress state ([0-9-]+) -> ([0-9-]+), belief ([0-9-]+) -> "
                          "([0-9-]+)");
    std::vector<Answer> answers;
    for (auto match = std::sregex_iterator(trace.begin(), trace.end(), line); match != std::sregex_iterator(); ++match)
        answers.push_back({std::stof((*match)[1]), std::stof((*match)[2]), std::stoi((*match)[3]),
                           std::stoi((*match)[4]), std::stoi((*match)[5]), std::stoi((*match)[6])});
    return answers;
}

const std::string maren = "Survivor 0 \\(Maren Holt\\)";
const std::string tobias = "Survivor 1 \\(Tobias Brandt\\)";
}

// Tobias talks harshly to Maren, then she wins him over to getting out; meanwhile the two,
// sharing the living room from the start, begin talking on their own between 30 and 34 s of play.
TEST(TalkReplay, AHarshWordUpsetsAFriendlyPersuasionWinsOverAndSharingARoomStartsATalk)
{
    const std::string trace = replay("talk-persuade.replay");
    const std::vector<Answer> hers = answersBy(trace, maren);
    ASSERT_FALSE(hers.empty()) << trace;
    EXPECT_GT(hers[0].stressAfter, hers[0].stressBefore) << "the harsh dialogue raised her stress";
    EXPECT_LT(hers[0].stateBefore, 3) << "she was calm";
    const std::vector<Answer> his = answersBy(trace, tobias);
    ASSERT_FALSE(his.empty()) << trace;
    EXPECT_EQ(his[0].beliefBefore, 0);
    EXPECT_EQ(his[0].beliefAfter, 1) << "won over to Maren's belief";

    const auto launch = trace.find("Launch conversation in room 0");
    const auto firstMark = trace.find("Locate character0");
    const auto secondMark = trace.find("Locate character0", firstMark + 1);
    ASSERT_NE(launch, std::string::npos) << trace;
    ASSERT_NE(secondMark, std::string::npos) << trace;
    EXPECT_LT(firstMark, launch) << "not before 29.9 s of play";
    EXPECT_LT(launch, secondMark) << "by 34.1 s of play";
    EXPECT_EQ(trace.find("Launch conversation in room 0", launch + 1), std::string::npos) << "one only";
}

// Maren panics; Tobias's friendly words bring her down, the second time out of panic.
TEST(TalkReplay, FriendlyDialoguesTakeAPanickingSurvivorOutOfPanic)
{
    const std::string trace = replay("talk-calm-panic.replay");
    const std::vector<Answer> answers = answersBy(trace, maren);
    ASSERT_GE(answers.size(), 2u) << trace;
    EXPECT_EQ(answers[0].stateBefore, 3);
    EXPECT_LT(answers[0].stressAfter, answers[0].stressBefore);
    EXPECT_EQ(answers[1].stateBefore, 3);
    EXPECT_LT(answers[1].stateAfter, 3) << "out of panic";
    EXPECT_EQ(trace.find("Survivor 1 (Tobias Brandt) refuses"), std::string::npos) << trace;
}
