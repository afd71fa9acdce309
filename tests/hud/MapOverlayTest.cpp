/*
 * Checks the building map overlay. It tests the static maths for breach forecasts, zooming and
 * icon slots. On a stage of rooms and exits, it tests how the map fades in and out and answers
 * clicks, and how it draws each room with its name, stairs and attack layer. It also tests that
 * map places with no room are logged, and that a marker shows for each door pile that holds items.
 * Each map builds its elements from the rooms as they stand and takes them away when destroyed,
 * leaving the rooms without a view.
 */
#include "hud/MapOverlay.h"

#include "app/MaterialPass.h"
#include "hud/MapBarricades.h"
#include "hud/MapRooms.h"
#include "hud/MapStage.h"
#include "level/GameStatistics.h"

#include <OgreLog.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTextureUnitState.h>
#include <Overlay/OgreOverlayElement.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using hudtest::MapStage;

namespace
{
// Collects every message of the default Ogre log while it lives, adding itself as a listener on
// construction and removing itself on destruction.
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

// Name of the first texture of a material's first pass, or an empty string when the material has
// no pass or the pass has no texture unit.
std::string pictureOf(const std::string& material)
{
    const Ogre::Pass* pass = MaterialPass::first(Ogre::MaterialManager::getSingleton().getByName(material));
    return pass == nullptr || pass->getNumTextureUnitStates() == 0 ? "" : pass->getTextureUnitState(0)->getTextureName();
}

// The tutorial's cottage: five rooms in a row, one storey, the hall with stairs.
const std::vector<std::pair<std::string, std::array<float, 4>>> cottage = {
    {"Living room", {0.05f, 0.395f, 0.1757f, 0.21f}}, {"Hallway", {0.2257f, 0.395f, 0.1171f, 0.21f}},
    {"Kitchen", {0.3429f, 0.395f, 0.1757f, 0.21f}},   {"Workshop", {0.5186f, 0.395f, 0.1171f, 0.21f}},
    {"Garage", {0.6357f, 0.395f, 0.2343f, 0.21f}}};

class MapOverlayTest : public MapStage
{
protected:
    // Places the five cottage rooms with ids 0 to 4. Only the hallway (id 1) gets stairs, at
    // (0.26, 0.35), and room N's lost picture is named 0N_taken.jpg, e.g. 02_taken.jpg for the
    // kitchen.
    void placeCottage()
    {
        for (std::size_t i = 0; i < cottage.size(); ++i)
        {
            const int id = static_cast<int>(i);
            placeRoom(id, cottage[i].first, cottage[i].second,
                      id == 1 ? std::optional<Ogre::Vector2>(Ogre::Vector2(0.26f, 0.35f)) : std::nullopt,
                      "0" + std::to_string(id) + "_taken.jpg");
        }
        // The way out's top, 0.505, is where the CornerRight element is expected to sit.
        rooms.map().setWayOut({0.895f, 0.505f, 0.09f, 0.16f});
    }

    // Feeds the map fixed 0.05 s frames until the accumulated time reaches seconds, so 0.2 s is
    // about four updates.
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
    // Each case is the remaining resistance over the damage per second, shown rounded up. (70000 -
    // 10000) / 1000 = 60 gives 1:00, and 60000 / 1500 = 40 stays in seconds as 40 s. 125.5 s shows
    // as 2:06 and 0.0005 s as 1 s. Damage past resistance gives 0, and no damage per second gives
    // infinity.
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
        // Infinity is checked by kind, as EXPECT_NEAR on two infinities would compare a NaN
        // difference.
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
    // Step 0 is the whole screen and step 1 the room's own rectangle; between them the view stays
    // on screen and is never narrower than the room.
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
    placeRoom(0, "Entrance hall", {0.05f, 0.51f, 0.0946f, 0.21f});
    MapOverlay map;
    EXPECT_FALSE(hudtest::isVisible("Overlays/Map"));
    EXPECT_EQ(map.elementAt(0.1f, 0.55f), nullptr);

    // Mode 1 starts showing; at a third of a second per transition, 0.2 s brings it to about 0.6
    // and 0.35 s to 1.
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
    // The point (0.06, 0.7) also lies inside room 0's rectangle, which spans 0.51 to 0.72 in
    // height, so the icon must be hit first.
    Ogre::OverlayElement* icon = map.elementAt(0.06f, 0.7f);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getName(), "Character0") << "icons are searched before rooms";
    map.showEscapeCorner(true);
    ASSERT_NE(map.elementAt(0.9f, 0.7f), nullptr);
    EXPECT_EQ(map.elementAt(0.9f, 0.7f)->getName(), "CornerRight");

    // Mode 0 starts hiding, and from that moment elementAt answers nothing.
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
    MapOverlay map;
    map.setDisplayMode(1);
    float low = 1.0f;
    float high = 0.0f;
    Ogre::FrameEvent evt{};
    evt.timeSinceLastFrame = 0.01f;
    // 120 frames of 0.01 s add up to the 1.2 s of shown time checked below.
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

TEST_F(MapOverlayTest, TheMapShowsTheLevelsRoomsEachNamedWithItsStairsAndWayOut)
{
    placeCottage();
    const MapOverlay map;
    for (std::size_t i = 0; i < cottage.size(); ++i)
    {
        // Elements are named with a two-digit id, e.g. Room02, MapRoomName02/Text, MapStairs01.
        const std::string nn = "0" + std::to_string(i);
        SCOPED_TRACE(nn);
        ASSERT_TRUE(exists("Room" + nn));
        const auto& [name, rectangle] = cottage[i];
        Ogre::OverlayElement& room = element("Room" + nn);
        EXPECT_FLOAT_EQ(room.getLeft(), rectangle[0]);
        EXPECT_FLOAT_EQ(room.getTop(), rectangle[1]);
        EXPECT_FLOAT_EQ(room.getWidth(), rectangle[2]);
        EXPECT_FLOAT_EQ(room.getHeight(), rectangle[3]);
        EXPECT_EQ(room.getMaterialName(), "Map/Room" + nn);
        EXPECT_TRUE(room.isVisible()) << "every room shows its mark at first";
        EXPECT_FALSE(element("RoomAttack" + nn).isVisible());
        EXPECT_EQ(map.rooms().nameCaption(static_cast<int>(i)), name);
        EXPECT_EQ(element("MapRoomName" + nn + "/Text").getCaption(), name);
        // Name labels sit 0.001 to the left of their room.
        EXPECT_FLOAT_EQ(element("MapRoomName" + nn).getLeft(), rectangle[0] - 0.001f);
        EXPECT_EQ(exists("MapStairs" + nn), i == 1);
    }
    // Room05 would be a sixth room; the cottage has ids 0 to 4 only.
    EXPECT_FALSE(exists("Room05")) << "the map shows this level's rooms and no other";
    EXPECT_FLOAT_EQ(element("MapStairs01").getLeft(), 0.26f);
    EXPECT_FLOAT_EQ(element("MapStairs01").getHeight(), MapRooms::stairsHeight);
    EXPECT_FLOAT_EQ(element("CornerRight").getTop(), 0.505f);
}

TEST_F(MapOverlayTest, AttackedAndLostRoomsShowTheirLayerAndTheLostPictureLastsOneGame)
{
    placeCottage();
    {
        const MapOverlay map;
        // Setting a room's state updates a map that already exists, without any frame.
        rooms.findRoom(2)->setState(Room::Attacked);
        EXPECT_TRUE(element("RoomAttack02").isVisible());
        EXPECT_EQ(pictureOf("Map/RoomAttack02"), "mapkit_room_attack.png") << "hatched while attacked";
        rooms.findRoom(2)->setState(Room::Lost);
        EXPECT_TRUE(element("RoomAttack02").isVisible());
        EXPECT_EQ(pictureOf("Map/RoomAttack02"), "02_taken.jpg");
        EXPECT_TRUE(MaterialPass::first(Ogre::MaterialManager::getSingleton().getByName("Map/RoomAttack02"))
                        ->isTransparent());
        // A room taken off the map hides its mark.
        rooms.findRoom(3)->showOnMap(false);
        EXPECT_FALSE(element("Room03").isVisible());
    }
    // With the map destroyed, its elements are removed and rooms.view() is null again.
    EXPECT_FALSE(exists("RoomAttack02")) << "the map's elements go with it";
    EXPECT_EQ(rooms.view(), nullptr);
    rooms.findRoom(1)->setState(Room::Attacked);

    // A second map starts from the current states: room 1 was attacked after the first map went,
    // room 2 is still lost and room 3 still hidden.
    const MapOverlay next;
    EXPECT_TRUE(element("RoomAttack01").isVisible()) << "a new map shows the rooms as they stand";
    EXPECT_TRUE(element("RoomAttack02").isVisible());
    EXPECT_FALSE(element("Room03").isVisible());
    EXPECT_EQ(pictureOf("Map/RoomAttack02"), "02_taken.jpg");
    EXPECT_EQ(pictureOf("Map/RoomAttack01"), "mapkit_room_attack.png") << "each room has its own material";
}

TEST_F(MapOverlayTest, APlaceWithoutARoomIsNamedInTheLogAndLeftOut)
{
    placeRoom(0, "Hall", {0.05f, 0.51f, 0.0946f, 0.21f});
    // Room 16 gets a place on the map but is never created as a room.
    MapRoom stray;
    stray.room = 16;
    stray.rectangle = {0.5f, 0.5f, 0.1f, 0.1f};
    rooms.map().addRoom(stray);
    // The listener exists before the map is built, so it catches what the map logs while building.
    const LogLines log;
    MapOverlay map;
    map.setDisplayMode(1);
    run(map, 0.4f);
    EXPECT_FALSE(exists("Room16"));
    const auto named = std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& line) {
        return line.find("room 16") != std::string::npos;
    });
    // Exactly one line names room 16 across building and the whole 0.4 s run.
    EXPECT_EQ(named, 1);
    ASSERT_NE(map.elementAt(0.06f, 0.6f), nullptr);
    EXPECT_EQ(map.elementAt(0.06f, 0.6f)->getName(), "Room00") << "the rooms that have a floor show";
}

TEST_F(MapOverlayTest, SurvivorIconsLineTheFootOfAWideRoomAndSquareUpInANarrowOne)
{
    // The game's survivor icons are 0.022 x 0.039.
    placeRoom(2, "Narrow", {0.2f, 0.5f, 0.05f, 0.2f});
    placeRoom(14, "Wide", {0.6f, 0.5f, 0.3f, 0.2f});
    // The narrow room is 0.05 wide, room for two 0.022 icons. So slots 0 and 1 sit at x 0.2 and
    // 0.222 on the row at 0.622, and slots 2 and 3 sit on the bottom row at 0.661, the room's foot
    // 0.7 less 0.039. The wide room puts every slot on 0.661, with slot 3 at 0.6 + 3 × 0.022 =
    // 0.666. Room 9 was never placed and gives (0, 0).
    const std::vector<std::tuple<int, int, float, float>> slots = {
        {2, 0, 0.2f, 0.622f},   {2, 1, 0.222f, 0.622f},  {2, 2, 0.2f, 0.661f},
        {2, 3, 0.222f, 0.661f}, {14, 0, 0.6f, 0.661f},   {14, 3, 0.666f, 0.661f},
        {9, 0, 0.0f, 0.0f}};
    for (const auto& [room, slot, x, y] : slots)
    {
        const Ogre::Vector2 at = MapRooms::iconSlot(room, slot);
        EXPECT_NEAR(at.x, x, 1e-5f) << room << " slot " << slot;
        EXPECT_NEAR(at.y, y, 1e-5f) << room << " slot " << slot;
    }
}

TEST_F(MapOverlayTest, DoorPilesShowTheirMarkerWhileTheyHoldItems)
{
    for (int id = 0; id < 3; ++id)
        placeRoom(id, "Room", {0.1f + 0.2f * static_cast<float>(id), 0.5f, 0.2f, 0.2f});
    // The door joins rooms 1 and 2; its side 2 marker is expected at its mapCoords2, (0.75, 0.6).
    DoorRecord between = siegetest::doorRecord(1, 2, 0, Ogre::Vector3::ZERO);
    between.mapCoords1[0] = 0.25f;
    between.mapCoords1[1] = 0.5f;
    between.mapCoords2[0] = 0.75f;
    between.mapCoords2[1] = 0.6f;
    ExitDoor& door = addDoor(between);
    // A window's barricade is placed too, to check that windows get no marker.
    ExitWindowOneSide& window = addWindow(siegetest::windowRecord(0, 1, Ogre::Vector3(5.0f, 1.0f, 0.0f), 0.0f, false));
    {
        const MapOverlay map;
        const std::string side2 = door.barricadeOfSide(2).name();
        Ogre::OverlayElement* marker = map.barricades().marker(side2);
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->getName(), "ExitBarricade_" + side2);
        EXPECT_FLOAT_EQ(marker->getLeft(), 0.75f);
        EXPECT_FLOAT_EQ(marker->getTop(), 0.6f);
        EXPECT_EQ(marker->getParent(), nullptr) << "a top-level element of the barricades overlay";
        EXPECT_FALSE(marker->isVisible());
        EXPECT_EQ(map.barricades().marker(window.barricade().name()), nullptr) << "windows have no marker";

        EXPECT_EQ(door.barricadeOfSide(2).view(), &map.barricades());
        const bool temporaryHome = siegetest::useTemporaryHome();
        ASSERT_TRUE(temporaryHome);
        GameStatistics statistics;
        // The piles get statistics only while items go in and out, and the pointer is cleared
        // before the local statistics object is destroyed at the end of the scope.
        environment.setStatistics(&statistics);
        // The marker follows the pile's contents: shown from the first item, still shown with one
        // left, hidden when empty.
        siegetest::PileItem plank(5, 50), board(6, 50);
        door.barricadeOfSide(2).addItem(plank);
        EXPECT_TRUE(marker->isVisible());
        door.barricadeOfSide(2).addItem(board);
        door.barricadeOfSide(2).removeLastItem();
        EXPECT_TRUE(marker->isVisible()) << "the pile still holds the plank";
        door.barricadeOfSide(2).removeLastItem();
        EXPECT_FALSE(marker->isVisible());
        EXPECT_FALSE(map.barricades().marker(door.barricadeOfSide(1).name())->isVisible());
        environment.setStatistics(nullptr);
    }
    // Destroying the map detaches the door's piles from it and removes their markers.
    EXPECT_EQ(door.barricadeOfSide(1).view(), nullptr);
    EXPECT_FALSE(exists("ExitBarricade_" + door.barricadeOfSide(1).name()));
}
