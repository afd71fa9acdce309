#include "support/GameProcess.h"
#include "support/Screenshots.h"
#include "support/HeadlessOgre.h"

#include <OgreColourValue.h>
#include <OgreImage.h>
#include <OgreRoot.h>

#include <gtest/gtest.h>

#include <array>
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

Ogre::Image screenshot(const std::string& recording, const std::filesystem::path& file, const char* frame = mapShown,
                       const char* size = "320x200")
{
    const GameProcess::Result run = GameProcess::run(
        {"--replay", (recordings / recording).string(), "--windowed", size, "--frames", frame, "--screenshot",
         file.string()});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    return screenshots::load(file);
}

// Pixels of a part of the screen whose three channels are all above 0.75: the map's lettering.
int lightPixels(const Ogre::Image& picture, float left, float top, float right, float bottom)
{
    int light = 0;
    const auto width = static_cast<float>(picture.getWidth());
    const auto height = static_cast<float>(picture.getHeight());
    for (auto y = static_cast<std::uint32_t>(top * height); y < static_cast<std::uint32_t>(bottom * height); ++y)
        for (auto x = static_cast<std::uint32_t>(left * width); x < static_cast<std::uint32_t>(right * width); ++x)
        {
            const Ogre::ColourValue colour = picture.getColourAt(x, y, 0);
            if (colour.r > 0.75f && colour.g > 0.75f && colour.b > 0.75f)
                ++light;
        }
    return light;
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

// The tutorial's map is the cottage's: its five rooms in one row across the middle of the screen,
// each with its name on a label along its top; none of the inn's two rows.
TEST(MapWindow, TheTutorialsMapShowsTheCottagesFiveRoomsEachNamed)
{
    // Written by make-map-replays.py: the map shows from frame 179.
    const char* const shown = "230";
    // The cottage's rooms on the map (tools/levels: 28 metres across 0.82 of the window, one row).
    const float lefts[] = {0.05f, 0.2257f, 0.3429f, 0.5186f, 0.6357f};
    constexpr float rowTop = 0.395f;
    const auto folder = std::filesystem::temp_directory_path() / ("quellmark-tutorial-map-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const Ogre::Image map = screenshot("tutorial-map.replay", folder / "map.png", shown, "960x540");
    const Ogre::Image view = screenshot("tutorial-view.replay", folder / "view.png", shown, "960x540");
    ASSERT_EQ(map.getWidth(), 960u);
    ASSERT_EQ(view.getWidth(), 960u);
    for (std::size_t room = 0; room < std::size(lefts); ++room)
    {
        SCOPED_TRACE("room " + std::to_string(room));
        const float left = lefts[room];
        EXPECT_GT(difference(map, view, left, rowTop, left + 0.05f, rowTop + 0.028f), 0.05) << "a label over the view";
        const std::array<float, 4> lettering = {left + 0.003f, rowTop + 0.007f, left + 0.06f, rowTop + 0.022f};
        const auto [x0, y0, x1, y1] = lettering;
        EXPECT_GT(lightPixels(map, x0, y0, x1, y1), lightPixels(view, x0, y0, x1, y1) + 5) << "lettering on the label";
    }
    EXPECT_GT(difference(map, view, 0.3f, 0.45f, 0.6f, 0.6f), 0.05) << "the map over the rooms the view does not watch";
    EXPECT_EQ(lightPixels(map, 0.1f, 0.281f, 0.8f, 0.37f), 0) << "no room, no name above the cottage's row";
    EXPECT_EQ(lightPixels(map, 0.1f, 0.62f, 0.8f, 0.7f), 0) << "nor below it";
    std::filesystem::remove_all(folder);
}
