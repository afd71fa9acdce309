/*
 * Tests Environment, one instance of which at a time is reachable through Environment::get().
 * Services are set as pointers, asking for one that is unset throws logic_error naming it, and
 * absentServices lists the unset ones by name. ClosedMap is an inert MapDisplay used only to fill
 * the map slot.
 */
#include "base/Environment.h"

#include "base/MapDisplay.h"
#include "level/TuningTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace
{
struct ClosedMap : MapDisplay
{
    void update(const Ogre::FrameEvent&) override {}
    void setDisplayMode(int) override {}
    bool isShown() const override { return false; }
    void showEscapeCorner(bool) override {}
};

bool mentions(const std::vector<std::string>& lines, const std::string& word)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(word) != std::string::npos; });
}
}

TEST(Environment, AServiceNotSetIsAnErrorNamingIt)
{
    const Environment environment;
    try
    {
        // rooms() on an unset service throws rather than returning null; hasRooms is the check
        // that does not throw.
        environment.rooms();
        FAIL() << "no room registry was set";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_NE(std::string(error.what()).find("room registry"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(environment.hasRooms());
}

TEST(Environment, ServicesAreReachedFromAnywhereWhileSet)
{
    Environment environment;
    TuningTable tuning;
    environment.setTuning(&tuning);
    tuning.setInteger("lives", 3);
    EXPECT_EQ(&Environment::get().tuning(), &tuning);
    EXPECT_EQ(Environment::get().tuning().integer("lives"), 3);
    // Setting nullptr clears the service again.
    environment.setTuning(nullptr);
    EXPECT_FALSE(Environment::get().hasTuning());
}

TEST(Environment, OneAtATime)
{
    {
        const Environment first;
        // Building a second Environment while the first lives throws and leaves get() pointing at
        // the first.
        EXPECT_THROW(Environment second, std::logic_error);
        EXPECT_EQ(&Environment::get(), &first);
    }
    EXPECT_THROW(Environment::get(), std::logic_error) << "the environment went with its owner";
    // Once the first is destroyed, a new one can take its place.
    const Environment next;
    EXPECT_EQ(&Environment::get(), &next);
}

TEST(Environment, AbsentServicesAreListedByName)
{
    Environment environment;
    const std::vector<std::string> everything = environment.absentServices();
    EXPECT_TRUE(mentions(everything, "script registry"));
    EXPECT_TRUE(mentions(everything, "map overlay"));

    ClosedMap map;
    environment.setMap(&map);
    const std::vector<std::string> withMap = environment.absentServices();
    EXPECT_FALSE(mentions(withMap, "map overlay"));
    // Setting one service removes exactly one name from the list.
    EXPECT_EQ(withMap.size() + 1, everything.size());
}
