// Any bytes as a text table: loading and every lookup must never crash.
#include "base/Environment.h"
#include "level/TextTable.h"

#include <OgreLogManager.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unistd.h>

// Each input is written over one temporary file and loaded as a table, then every lookup is called
// for survivors -1 to 4 and keys 0 to 2, with the results thrown away, so only a crash counts as a
// failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Made once per process and never deleted, so the engine has a default log, with no debugger
    // output and no log file, before the first load.
    static Ogre::LogManager* logs = [] {
        auto* manager = new Ogre::LogManager();
        manager->createLog("fuzz.log", true, false, true);
        return manager;
    }();
    (void)logs;
    // Lookups draw from the game's random source.
    static const Environment environment;
    // The process id in the name keeps parallel fuzzing processes off each other's file; being
    // static, the path is built once.
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("quellmark-fuzz-texts-" + std::to_string(getpid()) + ".xml");
    // Truncating drops the tail of a longer earlier input, so each load sees exactly this input's
    // bytes.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    TextTable texts;
    texts.load(file.string());
    // Starting at -1 sends a negative survivor to every lookup as well; key % 2 alternates the
    // third argument of beliefSentence between 0 and 1.
    for (int survivor = -1; survivor < 5; ++survivor)
        for (int key = 0; key < 3; ++key)
        {
            (void)texts.autoSentence(survivor, key);
            (void)texts.autoAnswer(survivor, key);
            (void)texts.beliefSentence(survivor, key, key % 2);
            (void)texts.beliefAnswer(survivor, key);
            (void)texts.socialSentence(survivor, key);
            (void)texts.socialAnswer(survivor, key);
        }
    (void)texts.miscText(0, "characterRefusal");
    return 0;
}
