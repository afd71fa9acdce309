#include "support/GameProcess.h"
#include "support/HeadlessOgre.h"
#include "support/Screenshots.h"

#include <OgreColourValue.h>
#include <OgreImage.h>
#include <OgreRoot.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>

namespace
{
constexpr unsigned width = 640;
constexpr unsigned height = 360;

// The main level with its first objective card clicked away in frame 66, four frames after it showed.
GameProcess::Result play(int frames, const std::filesystem::path& screenshot)
{
    const auto recording = std::filesystem::path(QUELLMARK_TEST_FIXTURES) / "replays" / "first-card.replay";
    return GameProcess::run({"--windowed", std::to_string(width) + "x" + std::to_string(height), "--replay",
                             recording.string(), "--frames", std::to_string(frames), "--screenshot",
                             screenshot.string()});
}

// Mean colour difference over a part of the screen given in fractions of its size.
double difference(const Ogre::Image& a, const Ogre::Image& b, float left, float top, float right, float bottom)
{
    double sum = 0.0;
    int samples = 0;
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

// The level set-up greets the player with "Find a way to escape": the message slides in from
// the left edge below the first survivor's tab and is gone six seconds later.
TEST(CartoucheWindow, TheLevelsFirstMessageSlidesInAndGoes)
{
    const auto folder = std::filesystem::temp_directory_path() / ("quellmark-cartouche-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto during = folder / "during.png";
    const auto after = folder / "after.png";

    const GameProcess::Result shown = play(234, during);
    ASSERT_EQ(shown.exitCode, 0) << shown.errors;
    ASSERT_NE(shown.output.find("CREATE WALK MAP FOR ROOM 14"), std::string::npos) << shown.output;
    ASSERT_NE(shown.output.find("Cartouche shown: Find a way to escape\n"), std::string::npos) << shown.output;
    const GameProcess::Result gone = play(704, after);
    ASSERT_EQ(gone.exitCode, 0) << gone.errors;

    const Ogre::Image withMessage = screenshots::load(during);
    const Ogre::Image withoutMessage = screenshots::load(after);
    ASSERT_EQ(withMessage.getWidth(), width);
    ASSERT_EQ(withoutMessage.getWidth(), width);
    const double band = difference(withMessage, withoutMessage, 0.0f, 0.22f, 0.4f, 0.27f);
    const double floor = difference(withMessage, withoutMessage, 0.55f, 0.6f, 0.95f, 0.75f);
    EXPECT_GT(band, 0.08) << "the message's band on the left";
    EXPECT_GT(band, 4.0 * floor) << "the rest of the room stays as it was (band " << band << ", floor " << floor << ")";
    std::filesystem::remove_all(folder);
}
