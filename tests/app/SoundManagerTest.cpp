/*
 * Exercises SoundManager against FakeBackend, which writes each request it receives into a Log
 * owned by the fixture, so a test drives the manager and then reads back exactly what reached the
 * sound library. The fixture registers eight categories in a non-alphabetical order, and the
 * manager lays their slots out back to back in name order, from Action at 0 to Speechs at 46.
 * Sample handles are 1-based positions in load order and channels count up from 100, so tests can
 * predict them: the first file loaded is sample 1 and plays on channel 100.
 */
#include "app/SoundManager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace
{
// Records what the sound manager asks of the sound library.
struct FakeBackend : SoundBackend
{
    struct Log
    {
        // Full paths as passed to load; a path's position plus one is the sample handle load
        // returned for it.
        std::vector<std::string> loaded;
        // Sample handles in the order unload was called, so tests can check the order in which
        // slots are emptied.
        std::vector<Sample> unloaded;
        // Per channel, the paused flag given to play, overwritten by any later setPaused.
        std::map<Channel, bool> paused;
        std::map<Channel, bool> looping;
        std::map<Channel, int> volume;
        std::set<Channel> stopped;
        // Paths that load refuses with noSample; a test adds to this set to simulate a file that
        // cannot be read.
        std::set<std::string> unreadable;
        int stopAllCalls = 0;
    };

    explicit FakeBackend(Log& log) : log(log) {}

    Sample load(const std::string& path) override
    {
        // Checked before anything is recorded, so an unreadable path is neither logged nor
        // numbered and later handles stay consecutive.
        if (log.unreadable.count(path))
            return noSample;
        log.loaded.push_back(path);
        // The size after the push, so the first load returns 1, the second 2, and so on.
        return static_cast<Sample>(log.loaded.size());
    }
    void unload(Sample sample) override { log.unloaded.push_back(sample); }
    Channel play(Sample sample, bool paused, bool loop) override
    {
        // A failed load yields no channel, and nothing is logged for it.
        if (sample == noSample)
            return noChannel;
        const Channel channel = nextChannel++;
        log.paused[channel] = paused;
        log.looping[channel] = loop;
        return channel;
    }
    void setPaused(Channel channel, bool paused) override { log.paused[channel] = paused; }
    void setVolume(Channel channel, int volume) override { log.volume[channel] = volume; }
    void stop(Channel channel) override { log.stopped.insert(channel); }
    void stopAll() override { ++log.stopAllCalls; }

    Log& log;
    // The first play gets channel 100, the next 101, and so on.
    Channel nextChannel = 100;
};

class SoundManagerTest : public ::testing::Test
{
protected:
    // The prefix is joined to each file with a slash before load, as the replay test's loaded path
    // shows.
    SoundManagerTest() : sound(std::make_unique<FakeBackend>(log), "assets/sound")
    {
        // Declared in the application's order, which is not name order.
        for (const auto& [category, count] : {std::pair{"Music", 3}, {"Samples", 10}, {"Speechs", 4},
                                              {"Interface", 4}, {"Script", 5}, {"Item", 8}, {"Action", 8},
                                              {"Ambience", 8}})
            sound.addCategory(category, count);
    }

    // Declared before sound, so it is built before the backend that refers to it and destroyed
    // after it.
    FakeBackend::Log log;
    SoundManager sound;
};
}

TEST_F(SoundManagerTest, CategoriesTakeSlotsInNameOrder)
{
    // Interface starts at 16 because Action and Ambience take 8 slots each before it; an
    // unregistered name reports first slot 0 and count 0.
    const std::vector<std::tuple<std::string, int, int>> layout = {
        {"Action", 0, 8},  {"Ambience", 8, 8}, {"Interface", 16, 4}, {"Item", 20, 8},
        {"Music", 28, 3},  {"Samples", 31, 10}, {"Script", 41, 5},   {"Speechs", 46, 4},
        {"Unknown", 0, 0},
    };
    for (const auto& [category, first, count] : layout)
    {
        EXPECT_EQ(sound.firstSlot(category), first) << category;
        EXPECT_EQ(sound.slotCountOf(category), count) << category;
    }
    // Registering an existing category again leaves its slot count as it was.
    sound.addCategory("Music", 7);
    EXPECT_EQ(sound.slotCountOf("Music"), 3);
}

TEST_F(SoundManagerTest, ReplayUsesTheSameSlotAndLoadsOnce)
{
    // Replaying a file already in a slot returns that slot without loading again; the next new
    // file in the category takes the next slot, 17.
    const int first = sound.play("menu/roll_over.ogg", "Interface", true, false);
    const int second = sound.play("menu/roll_over.ogg", "Interface", true, false);
    EXPECT_EQ(first, 16);
    EXPECT_EQ(second, 16);
    ASSERT_EQ(log.loaded.size(), 1u);
    EXPECT_EQ(log.loaded.front(), "assets/sound/menu/roll_over.ogg");
    EXPECT_EQ(sound.fileInSlot(16), "menu/roll_over.ogg");
    EXPECT_EQ(sound.play("menu/click.ogg", "Interface", true, false), 17);
}

TEST_F(SoundManagerTest, UnloadAllEmptiesEverySlotAndTheNextPlayReadsTheFileAgain)
{
    sound.play("music/game_0.mp3", "Music", true, true);
    sound.play("menu/roll_over.ogg", "Interface", true, false);
    // Music's slot 28 holds sample 1 and Interface's slot 16 holds sample 2, so unloadAll, walking
    // the slots upward, unloads sample 2 first.
    sound.setVolume("music/game_0.mp3", "Music", 120);
    sound.unloadAll();
    EXPECT_EQ(log.stopAllCalls, 1);
    EXPECT_EQ(log.unloaded, (std::vector<SoundBackend::Sample>{2, 1})) << "slot order: Interface before Music";
    EXPECT_EQ(sound.fileInSlot(28), "");
    sound.setVolume("music/game_0.mp3", "Music", 80);
    // Slot 28 reads 255 although 120 was set before unloading, because emptying a slot resets its
    // volume and the later setVolume found no slot for the file.
    EXPECT_EQ(sound.volumeInSlot(28), 255) << "a file no longer loaded is not found";

    // Reading the file again is the third load; the second unloadAll has only slot 28 to empty.
    EXPECT_EQ(sound.play("music/game_0.mp3", "Music", true, true), 28);
    EXPECT_EQ(log.loaded.size(), 3u);
    sound.unloadAll();
    EXPECT_EQ(log.unloaded.size(), 3u) << "a slot emptied once is not unloaded again";
}

TEST_F(SoundManagerTest, PausedLoopingMusicStartsOnLaterPlay)
{
    // With the third argument false the backend is asked to play paused, on channel 100.
    const int slot = sound.play("music/layer1.ogg", "Music", false, true);
    const SoundBackend::Channel paused = 100;
    EXPECT_EQ(slot, 28);
    EXPECT_TRUE(log.paused.at(paused));
    EXPECT_TRUE(log.looping.at(paused));
    sound.setVolume("music/layer1.ogg", "Music", 0);
    EXPECT_EQ(log.volume.at(paused), 0);

    // Playing the loaded file again with the third argument true opens a new channel, 101,
    // unpaused and still looping, without another load.
    sound.play("music/layer1.ogg", "Music", true, true);
    const SoundBackend::Channel started = 101;
    EXPECT_FALSE(log.paused.at(started));
    EXPECT_TRUE(log.looping.at(started));
    EXPECT_EQ(log.loaded.size(), 1u);
}

TEST_F(SoundManagerTest, AddVolumeClampsAndTellsWhenItHadTo)
{
    // addVolume returns false when the sum leaves 0..255 and had to be clamped, true when it fits,
    // and false for a file in no slot: 250+10 stops at 255, 5-10 at 0, and 0+100 lands on 100.
    sound.play("a.ogg", "Action", true, false);
    sound.setVolume("a.ogg", "Action", 250);
    EXPECT_FALSE(sound.addVolume("a.ogg", "Action", 10));
    EXPECT_EQ(sound.volumeInSlot(0), 255);
    sound.setVolume("a.ogg", "Action", 5);
    EXPECT_FALSE(sound.addVolume("a.ogg", "Action", -10));
    EXPECT_EQ(sound.volumeInSlot(0), 0);
    EXPECT_TRUE(sound.addVolume("a.ogg", "Action", 100));
    EXPECT_EQ(sound.volumeInSlot(0), 100);
    EXPECT_FALSE(sound.addVolume("missing.ogg", "Action", 1));
}

TEST_F(SoundManagerTest, FullCategoryReusesItsLeastRecentlyPlayedSlot)
{
    // Music has three slots, 28 to 30, which m1, m2 and m3 fill as samples 1 to 3; replaying m1
    // makes it the most recent.
    for (const char* file : {"m1.ogg", "m2.ogg", "m3.ogg"})
        sound.play(file, "Music", true, false);
    sound.play("m1.ogg", "Music", true, false);

    // With the category full, m4 takes m2's slot 29 and m2's sample 2 is unloaded, while m1 keeps
    // slot 28.
    const int reused = sound.play("m4.ogg", "Music", true, false);
    EXPECT_EQ(reused, 29) << "m2 was played longest ago";
    EXPECT_EQ(sound.fileInSlot(29), "m4.ogg");
    EXPECT_EQ(log.unloaded, std::vector<SoundBackend::Sample>{2});
    EXPECT_EQ(sound.fileInSlot(0), "") << "no other category's slot is touched";
    EXPECT_EQ(sound.play("m1.ogg", "Music", true, false), 28);
}

TEST_F(SoundManagerTest, StopActsOnTheNewestChannelOfTheFileOnly)
{
    // Door plays on channels 100 and 101, and step plays on 102.
    sound.play("door.ogg", "Action", true, false);
    sound.play("door.ogg", "Action", true, false);
    sound.play("step.ogg", "Action", true, false);
    sound.stop("door.ogg", "Action");
    EXPECT_EQ(log.stopped, std::set<SoundBackend::Channel>{101});
    // stopCategory stops the newest channel of each slot, 101 and 102; channel 100 is left alone,
    // and the set absorbs 101 being stopped twice.
    sound.stopCategory("Action");
    EXPECT_EQ(log.stopped, (std::set<SoundBackend::Channel>{101, 102}));
    // stopAll is passed to the backend as a single stopAll call, not stopped channel by channel.
    sound.stopAll();
    EXPECT_EQ(log.stopAllCalls, 1);
}

TEST_F(SoundManagerTest, UnknownCategoryAndUnreadableFileAreHarmless)
{
    // An unknown category gives slot -1, and setVolume and stop on it must not fail.
    EXPECT_EQ(sound.play("x.ogg", "Nowhere", true, false), -1);
    sound.setVolume("x.ogg", "Nowhere", 10);
    sound.stop("x.ogg", "Nowhere");

    log.unreadable.insert("assets/sound/missing.ogg");
    // An unreadable file still reports Item's first slot, 20, but the slot is not kept for it.
    const int slot = sound.play("missing.ogg", "Item", true, false);
    EXPECT_EQ(slot, 20);
    EXPECT_EQ(sound.play("present.ogg", "Item", true, false), 20) << "a silent slot stays free";
}
