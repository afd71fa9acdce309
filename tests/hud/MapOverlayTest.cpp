#include "hud/MapOverlay.h"

#include "hud/HudStage.h"

#include <OgreLog.h>
#include <OgreLogManager.h>
#include <Overlay/OgreOverlayElement.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using hudtest::HudStage;

namespace
{
struct LogLines : Ogre::LogListener
{
    LogLines() { Ogre::LogManager::getSingleton().getDefaultLog()->addListener(this); }
    ~LogLines() override { Ogre::LogManager::getSingleton().getDefaultLog()->removeListener(this); }
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&, bool&) override
    {
        lines.push_back(message);
    }
    std::vector<std::string> lines;
};

class MapOverlayTest : public HudStage
{
protected:
    void run(MapOverlay& map, float seconds)
    {
        Ogre::FrameEvent evt{};
        evt.timeSinceLastFrame = 0.05f;
        for (float t = 0.0f; t < seconds; t += evt.timeSinceLastFrame)
            map.update(evt);
    }
};
}

TEST(MapOverlayForecast, AnExitHoldsItsRemainingResistanceOverItsDamagePerSecond)
{
    const float never = std::numeric_limits<float>::infinity();
    struct Case
    {
        float resistance, damage, perSecond, seconds;
        const char* text;
    };
    const std::vector<Case> cases = {
        {70000.0f, 10000.0f, 1000.0f, 60.0f, "1:00"},
        {70000.0f, 10000.0f, 1500.0f, 40.0f, "40 s"},
        {130000.0f, 4500.0f, 1000.0f, 125.5f, "2:06"},
        {5000.0f, 4999.5f, 1000.0f, 0.0005f, "1 s"},
        {5000.0f, 6000.0f, 1000.0f, 0.0f, "0 s"},
        {70000.0f, 0.0f, 0.0f, never, "\u221e"},
    };
    for (const Case& test : cases)
    {
        const float seconds = MapOverlay::breachSeconds(test.resistance, test.damage, test.perSecond);
        if (std::isinf(test.seconds))
            EXPECT_TRUE(std::isinf(seconds));
        else
            EXPECT_NEAR(seconds, test.seconds, 1e-3f) << test.resistance << " " << test.damage;
        EXPECT_EQ(MapOverlay::forecastText(seconds), test.text) << test.resistance << " " << test.damage;
    }
}

TEST(MapOverlayZoom, TheMainViewGoesFromTheWholeScreenIntoTheRoomAndNeverBeyondTheScreen)
{
    const std::array<float, 4> room = {0.7f, 0.51f, 0.126f, 0.21f};
    EXPECT_EQ(MapOverlay::viewRectangle(0.0f, room), (std::array<float, 4>{0.0f, 0.0f, 1.0f, 1.0f}));
    const auto inside = MapOverlay::viewRectangle(1.0f, room);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(inside[i], room[i]);
    for (float t = 0.0f; t <= 1.0f; t += 0.05f)
    {
        const auto [left, top, width, height] = MapOverlay::viewRectangle(t, room);
        EXPECT_LE(left + width, 1.0f + 1e-6f) << t;
        EXPECT_LE(top + height, 1.0f + 1e-6f) << t;
        EXPECT_GE(width, room[2] - 1e-6f) << t;
    }
}

TEST_F(MapOverlayTest, ShowingAndHidingEachTakeAThirdOfASecondAndAHiddenMapTakesNoClicks)
{
    MapOverlay map(15);
    EXPECT_FALSE(hudtest::isVisible("Overlays/Map"));
    EXPECT_EQ(map.elementAt(0.1f, 0.55f), nullptr);

    map.setDisplayMode(1);
    EXPECT_TRUE(hudtest::isVisible("Overlays/Map/RoomsAttack"));
    run(map, 0.2f);
    EXPECT_GT(map.transition(), 0.5f);
    EXPECT_LT(map.transition(), 1.0f);
    run(map, 0.15f);
    EXPECT_EQ(map.transition(), 1.0f);
    Ogre::OverlayElement* room = map.elementAt(0.06f, 0.6f);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getName(), "Room00");
    Ogre::OverlayElement* icon = map.elementAt(0.06f, 0.7f);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getName(), "Character0") << "icons are searched before rooms";
    map.showEscapeCorner(true);
    ASSERT_NE(map.elementAt(0.9f, 0.7f), nullptr);
    EXPECT_EQ(map.elementAt(0.9f, 0.7f)->getName(), "CornerRight");

    map.setDisplayMode(0);
    EXPECT_EQ(map.elementAt(0.06f, 0.6f), nullptr) << "fading out, the map takes no clicks";
    run(map, 0.35f);
    EXPECT_EQ(map.transition(), 0.0f);
    EXPECT_FALSE(hudtest::isVisible("Overlays/Map"));
    EXPECT_FALSE(hudtest::isVisible("Overlays/Map/RoomsAttack")) << "the attack layer never shows over the view";
    EXPECT_FALSE(hudtest::isVisible("Overlays/Map/CornerRight"));
}

TEST_F(MapOverlayTest, TheSelectedIconPulsesBetweenFourTenthsAndOneWhileTheMapShows)
{
    MapOverlay map(15);
    map.setDisplayMode(1);
    float low = 1.0f;
    float high = 0.0f;
    Ogre::FrameEvent evt{};
    evt.timeSinceLastFrame = 0.01f;
    for (int i = 0; i < 120; ++i)
    {
        map.update(evt);
        low = std::min(low, map.pulse());
        high = std::max(high, map.pulse());
    }
    EXPECT_NEAR(low, 0.4f, 0.03f);
    EXPECT_NEAR(high, 1.0f, 0.03f);
    EXPECT_NEAR(map.shownTime(), 1.2f, 1e-3f);
}

TEST_F(MapOverlayTest, AMissingMaterialIsNamedInTheLogOnce)
{
    const LogLines log;
    MapOverlay map(16);
    map.setDisplayMode(1);
    run(map, 0.4f);
    const auto named = std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& line) {
        return line.find("'Map/Room15'") != std::string::npos;
    });
    EXPECT_EQ(named, 1);
}
