#include "support/GameProcess.h"
#include "support/Screenshots.h"
#include "support/HeadlessOgre.h"

#include <OgreColourValue.h>
#include <OgreImage.h>
#include <OgreRoot.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <unistd.h>

namespace
{
// Written by make-map-replays.py: the main level's cards clicked away, and the map looked at.
const std::filesystem::path recordings = std::filesystem::path(QUELLMARK_TEST_FIXTURES) / "replays";
// The hall's rectangle on the map (media/overlays/map.overlay), which Camera00 looks into.
constexpr float hallLeft = 0.05f, hallTop = 0.51f, hallWidth = 0.0946f, hallHeight = 0.21f;
// A frame in which the map of main-level-map.replay has shown for a while.
const char* const mapShown = "1072";

struct Place
{
    float x = -1.0f;
    float y = -1.0f;
};

// Every "Locate character0" line of the trace, in order.
std::vector<Place> located(const std::string& trace)
{
    std::vector<Place> places;
    const std::regex line("Locate character0: ([-0-9.e]+) ([-0-9.e]+) in Camera00");
    for (auto match = std::sregex_iterator(trace.begin(), trace.end(), line); match != std::sregex_iterator(); ++match)
        places.push_back({std::stof((*match)[1]), std::stof((*match)[2])});
    return places;
}

std::size_t at(const std::string& trace, const std::string& line)
{
    return trace.find(line);
}

Ogre::Image screenshot(const std::string& recording, const std::filesystem::path& file)
{
    const GameProcess::Result run = GameProcess::run(
        {"--replay", (recordings / recording).string(), "--windowed", "320x200", "--frames", mapShown, "--screenshot",
         file.string()});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    return screenshots::load(file);
}

// Mean colour difference over a part of the screen given in fractions of its size.
double difference(const Ogre::Image& a, const Ogre::Image& b, float left, float top, float right, float bottom)
{
    double sum = 0.0;
    int samples = 0;
    const auto width = static_cast<float>(a.getWidth());
    const auto height = static_cast<float>(a.getHeight());
    for (auto y = static_cast<std::uint32_t>(top * height); y < static_cast<std::uint32_t>(bottom * height); y += 2)
        for (auto x = static_cast<std::uint32_t>(left * width); x < static_cast<std::uint32_t>(right * width); x += 2)
        {
            const Ogre::ColourValue d = a.getColourAt(x, y, 0) - b.getColourAt(x, y, 0);
            sum += std::abs(d.r) + std::abs(d.g) + std::abs(d.b);
            ++samples;
        }
    return sum / (samples * 3.0);
}
}

// The first card holds the main level until it is clicked away; the level's clock then drives its
// scripts; the right button shows the map, the main view shrinking into the hall's rectangle, and
// hides it again, the view back on the whole screen.
TEST(MapWindow, TheMainLevelWaitsForItsFirstCardThenTheMapTakesTheMainViewIntoTheWatchedRoom)
{
    const GameProcess::Result run =
        GameProcess::run({"--replay", (recordings / "main-level-map.replay").string(), "--windowed", "320x200"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::string& trace = run.output;
    const std::vector<std::string> inOrder = {"Objective 1 shown",
                                              "Objective card at 1\n",
                                              "Objective 1 closed",
                                              "Cartouche shown: The dead are at the taproom and laundry!",
                                              "Objective 2 shown",
                                              "Objective 2 closed",
                                              "Map shown",
                                              "Map hidden"};
    for (std::size_t i = 0; i < inOrder.size(); ++i)
    {
        ASSERT_NE(at(trace, inOrder[i]), std::string::npos) << inOrder[i] << "\n" << trace;
        if (i > 0)
            EXPECT_LT(at(trace, inOrder[i - 1]), at(trace, inOrder[i])) << inOrder[i];
    }
    const auto card = std::regex_search(trace, std::regex("Objective card at 45\\.[0-9]+"));
    EXPECT_TRUE(card) << "the second card comes at 45 s of play, the first card's wait not counted";

    const std::vector<Place> places = located(trace);
    ASSERT_EQ(places.size(), 3u) << trace;
    const auto [x, y] = places[0];
    EXPECT_NEAR(places[1].x, hallLeft + hallWidth * x, 1e-3f) << "with the map, inside the hall's rectangle";
    EXPECT_NEAR(places[1].y, hallTop + hallHeight * y, 1e-3f);
    EXPECT_NEAR(places[2].x, x, 1e-4f) << "without it, on the whole screen again";
    EXPECT_NEAR(places[2].y, y, 1e-4f);
}

TEST(MapWindow, TheShownMapCoversTheScreenAroundTheWatchedRoom)
{
    const auto folder = std::filesystem::temp_directory_path() / ("quellmark-map-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const Ogre::Image map = screenshot("main-level-map.replay", folder / "map.png");
    const Ogre::Image view = screenshot("main-level-cards.replay", folder / "view.png");
    ASSERT_EQ(map.getWidth(), 320u);
    ASSERT_EQ(view.getWidth(), 320u);
    EXPECT_GT(difference(map, view, 0.3f, 0.3f, 0.6f, 0.45f), 0.05) << "the map over the upper floor";
    EXPECT_GT(difference(map, view, 0.3f, 0.52f, 0.6f, 0.7f), 0.05) << "the map over the ground floor";
    std::filesystem::remove_all(folder);
}
