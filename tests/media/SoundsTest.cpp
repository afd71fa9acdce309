/*
 * Checks the built sound folder against what the game plays, through the same SDL2_mixer backend
 * the game uses, opened on SDL's dummy audio driver before each test. readCatalogue and soundFiles
 * give two views of the folder: the generator's list and the files on disk. The tests require the
 * two to match. Lengths come from decode(), which converts each file into the mixer's 44100 Hz
 * 16-bit format. Sounds the catalogue marks as loops go through seamFault, and its thresholds are
 * themselves checked on synthetic sine waves in the last test.
 */
#include "app/MixerSoundBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
const fs::path soundFolder = fs::path(QUELLMARK_BUILD_DATA_DIR) / "assets" / "sound";
// The fixture asserts the mixer opened at this rate, so every frame count here, catalogue
// included, is in 44100 Hz output frames.
constexpr int mixRate = 44100;

// One catalogue row; frames is compared with the decoded length at the mixer rate.
struct Listed
{
    std::string category;
    long frames = 0;
    bool loop = false;
};

// catalogue.txt is written by tools/sounds/make_sounds.py beside the sounds it made:
// name, category, frames, "loop" or "once", tab-separated.
std::map<std::string, Listed> readCatalogue()
{
    // A missing catalogue leaves the map empty. A row without a frames field makes stol throw, and
    // a repeated name keeps its last row.
    std::map<std::string, Listed> listed;
    std::ifstream file(soundFolder / "catalogue.txt");
    std::string line;
    while (std::getline(file, line))
    {
        std::istringstream fields(line);
        std::string name, category, frames, mode;
        std::getline(fields, name, '\t');
        std::getline(fields, category, '\t');
        std::getline(fields, frames, '\t');
        std::getline(fields, mode, '\t');
        listed[name] = {category, std::stol(frames), mode == "loop"};
    }
    return listed;
}

std::vector<std::string> soundFiles()
{
    std::vector<std::string> names;
    // An absent folder gives an empty list, which the fixture turns into a failure with a build
    // hint.
    if (!fs::is_directory(soundFolder))
        return names;
    for (const auto& entry : fs::recursive_directory_iterator(soundFolder))
    {
        const std::string extension = entry.path().extension().string();
        // Paths are relative with forward slashes, e.g. "music/game_0.mp3", the same form as
        // catalogue keys and the names the game plays.
        if (entry.is_regular_file() && (extension == ".ogg" || extension == ".mp3"))
            names.push_back(fs::relative(entry.path(), soundFolder).generic_string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct Decoded
{
    std::vector<std::int16_t> pcm;
    int channels = 0;
    // pcm holds interleaved samples, so frames is samples divided by channels. Zero channels, as
    // after a failed decode, gives 0 frames.
    long frames() const { return channels ? static_cast<long>(pcm.size()) / channels : 0; }
};

// Decodes a file the way the game's mixer does, into the mixer's 16-bit output format.
Decoded decode(const std::string& name)
{
    Decoded decoded;
    int rate = 0;
    Uint16 format = 0;
    // The channel count is the mixer's, because Mix_LoadWAV converts the file to the open mixer's
    // format. Rate and format are queried here but only checked in the fixture.
    Mix_QuerySpec(&rate, &format, &decoded.channels);
    Mix_Chunk* chunk = Mix_LoadWAV((soundFolder / name).c_str());
    if (!chunk)
        return {};
    const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    // alen counts bytes: one second of stereo is 176400 bytes, which is 88200 samples or 44100
    // frames.
    decoded.pcm.assign(samples, samples + chunk->alen / sizeof(std::int16_t));
    Mix_FreeChunk(chunk);
    return decoded;
}

// A loop is seamless when its last frame runs on into its first the way neighbouring frames
// do: the step across the seam and its change of slope stay within what the few milliseconds
// on either side show, and the level does not jump (a gap of silence or a fade at either end
// is a seam too). The allowance covers the lossy codecs' noise. Returns what is wrong, or "".
std::string seamFault(const std::vector<std::int16_t>& pcm, int channels, int rate)
{
    const long frames = static_cast<long>(pcm.size()) / channels;
    // At 44100 Hz the seam window is 220 frames (5 ms) and the level window 882 frames (20 ms), so
    // anything under 1764 frames is refused.
    const long window = rate * 5 / 1000;
    const long levelWindow = rate * 20 / 1000;
    const double codecNoise = 300.0;
    if (frames < 2 * levelWindow)
        return "too short to loop";
    for (int channel = 0; channel < channels; ++channel)
    {
        // run holds the channel's last 220 frames followed by its first 220. Index 220 (seam) is
        // therefore the sound's first frame, and run[seam] - run[seam - 1] is the wrap-around
        // step.
        std::vector<double> run;
        for (long frame = frames - window; frame < frames; ++frame)
            run.push_back(pcm[frame * channels + channel]);
        for (long frame = 0; frame < window; ++frame)
            run.push_back(pcm[frame * channels + channel]);
        const long seam = window;
        double step = 0.0;
        double bend = 0.0;
        // step is the largest neighbour difference anywhere in run except across the seam.
        for (long i = 1; i < static_cast<long>(run.size()); ++i)
            if (i != seam)
                step = std::max(step, std::abs(run[i] - run[i - 1]));
        // bend is the largest second difference, skipping the two centred at seam - 1 and seam,
        // which slopeError measures instead.
        for (long i = 1; i + 1 < static_cast<long>(run.size()); ++i)
            if (i != seam && i + 1 != seam)
                bend = std::max(bend, std::abs(run[i + 1] - 2 * run[i] + run[i - 1]));
        const double jump = std::abs(run[seam] - run[seam - 1]);
        const double slopeError = std::max(std::abs(run[seam] - 2 * run[seam - 1] + run[seam - 2]),
                                           std::abs(run[seam + 1] - 2 * run[seam] + run[seam - 1]));
        std::ostringstream fault;
        fault << "channel " << channel << ": ";
        // If neighbours step at most 600, only a jump above 1500 is a fault. The 300 of codec
        // noise lets a quiet loop through small jumps.
        if (jump > 2 * step + codecNoise)
        {
            fault << "jumps by " << jump << " across the seam, neighbours step at most " << step;
            return fault.str();
        }
        if (slopeError > 2 * bend + codecNoise)
        {
            fault << "slope breaks by " << slopeError << " at the seam, elsewhere it bends at most " << bend;
            return fault.str();
        }
        // Compares the root-mean-square level over the last 20 ms with that over the first 20 ms.
        double endEnergy = 0.0;
        double startEnergy = 0.0;
        for (long frame = 0; frame < levelWindow; ++frame)
        {
            const double end = pcm[(frames - levelWindow + frame) * channels + channel];
            const double start = pcm[frame * channels + channel];
            endEnergy += end * end;
            startEnergy += start * start;
        }
        const double endLevel = std::sqrt(endEnergy / levelWindow);
        const double startLevel = std::sqrt(startEnergy / levelWindow);
        const double louder = std::max(endLevel, startLevel);
        // Fails when the louder end is above the noise floor and the quieter end is under 30% of
        // it, as with a silent tail (level 0) against a full start. Two quiet ends pass.
        if (louder > codecNoise && std::min(endLevel, startLevel) < 0.3 * louder)
        {
            fault << "level " << endLevel << " at the end against " << startLevel << " at the start";
            return fault.str();
        }
    }
    // Every channel passed; the empty string means seamless.
    return {};
}

class Sounds : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before the backend opens so SDL picks the dummy driver and needs no sound device.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        mBackend = std::make_unique<MixerSoundBackend>(8);
        // A closed mixer counts every file as loaded: the checks below would prove nothing.
        ASSERT_TRUE(mBackend->isOpen()) << "SDL2_mixer did not open on the dummy driver";
        int rate = 0;
        Uint16 format = 0;
        int channels = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        ASSERT_EQ(rate, mixRate);
        // decode reinterprets mixer buffers as native 16-bit samples, which holds only for
        // AUDIO_S16SYS.
        ASSERT_EQ(format, AUDIO_S16SYS);
        ASSERT_FALSE(soundFiles().empty()) << "no sound in " << soundFolder
                                           << ": build the target quellmark_media first";
    }

    // A new backend is made for each test.
    std::unique_ptr<MixerSoundBackend> mBackend;
};
}

TEST_F(Sounds, EveryFileTheBuildMadeLoadsThroughTheMixer)
{
    int oggs = 0;
    int mp3s = 0;
    for (const std::string& name : soundFiles())
    {
        // Mix_GetError explains why a load returned noSample.
        EXPECT_NE(mBackend->load((soundFolder / name).string()), SoundBackend::noSample)
            << name << ": " << Mix_GetError();
        (fs::path(name).extension() == ".mp3" ? mp3s : oggs) += 1;
    }
    // Both counters must be positive, so neither the Ogg Vorbis nor the MP3 decoder goes untested.
    EXPECT_GT(oggs, 0) << "no Ogg Vorbis file was decoded";
    EXPECT_GT(mp3s, 0) << "no MP3 file was decoded";
    // A missing file must also give noSample.
    EXPECT_EQ(mBackend->load((soundFolder / "interface/no_such_sound.ogg").string()), SoundBackend::noSample);
}

TEST_F(Sounds, FolderHoldsExactlyTheCatalogueAtItsLengths)
{
    const auto listed = readCatalogue();
    const auto files = soundFiles();
    ASSERT_FALSE(listed.empty()) << "no catalogue.txt in " << soundFolder;
    // Every catalogue name must decode to exactly its listed frame count; a listed but absent file
    // fails here as undecodable.
    for (const auto& [name, entry] : listed)
    {
        const Decoded decoded = decode(name);
        ASSERT_FALSE(decoded.pcm.empty()) << name << " is listed but cannot be decoded";
        EXPECT_EQ(decoded.frames(), entry.frames) << name;
    }
    // Every file on disk must also be listed, so the folder and the catalogue hold the same set.
    for (const std::string& name : files)
        EXPECT_TRUE(listed.count(name)) << name << " is in the sound folder but not in the catalogue";
}

TEST_F(Sounds, NamesTheGamePlaysAreMadeForTheirCategories)
{
    std::vector<std::pair<std::string, std::string>> played = {
        {"music/game_0.mp3", "Music"},
        {"music/game_1.mp3", "Music"},
        {"music/game_2.mp3", "Music"},
        {"menu/music_menu.ogg", "Music"},
        {"menu/turn_page.ogg", "Interface"},
        {"menu/roll_over.ogg", "Interface"},
        {"menu/detective_message.ogg", "Interface"},
        {"menu/validate.ogg", "Samples"},
        {"interface/lose_room_map.ogg", "Interface"},
        {"interface/drop_character_map.ogg", "Interface"},
        {"interface/cartouche_appears.ogg", "Interface"},
        {"interface/zoom_out.ogg", "Interface"},
        {"interface/zoom_in.ogg", "Interface"},
        {"items/use/101.ogg", "Item"},
        {"items/use/171.ogg", "Item"},
    };
    // Adds the three barricade levels, then the heartbeats for both sexes at states -1 to 3: three
    // names plus ten.
    for (int level = 0; level <= 2; ++level)
        played.push_back({"actions/barricade_" + std::to_string(level) + ".ogg", "Action"});
    for (const std::string sex : {"female", "male"})
        for (int state = -1; state <= 3; ++state)
            played.push_back({"interface/pulsing_heart_" + sex + "_" + std::to_string(state) + ".ogg", "Interface"});

    const auto listed = readCatalogue();
    for (const auto& [name, category] : played)
    {
        const auto found = listed.find(name);
        // Each name must be both catalogued under the category the game expects and present as a
        // file.
        ASSERT_NE(found, listed.end()) << name << " is not made";
        EXPECT_EQ(found->second.category, category) << name;
        EXPECT_TRUE(fs::is_regular_file(soundFolder / name)) << name;
    }
}

TEST_F(Sounds, LoopsRunFromTheirLastFrameIntoTheirFirstWithoutASeam)
{
    int loops = 0;
    for (const auto& [name, entry] : readCatalogue())
    {
        if (!entry.loop)
            continue;
        ++loops;
        const Decoded decoded = decode(name);
        ASSERT_FALSE(decoded.pcm.empty()) << name;
        EXPECT_EQ(seamFault(decoded.pcm, decoded.channels, mixRate), "") << name;
    }
    // Requires at least four loops, which the message names as the three music layers and the menu
    // music.
    EXPECT_GE(loops, 4) << "the three music layers and the menu music loop";
}

TEST_F(Sounds, MusicLayersKeepInStepBecauseTheyAreEquallyLong)
{
    const long calm = decode("music/game_0.mp3").frames();
    // The calm layer lasts between 60 and 90 seconds, i.e. 2,646,000 to 3,969,000 frames.
    ASSERT_GT(calm, 60L * mixRate);
    EXPECT_LE(calm, 90L * mixRate);
    // The other two layers must match its frame count exactly.
    EXPECT_EQ(decode("music/game_1.mp3").frames(), calm);
    EXPECT_EQ(decode("music/game_2.mp3").frames(), calm);
}

TEST(SoundSeam, FindsJumpsBrokenSlopesAndGapsButPassesAWholeCycle)
{
    struct Case
    {
        const char* what;
        double cycles;      // over one second
        long silentTail;    // frames of silence at the end
        bool seamless;
    };
    // With amplitude 10000 and 441 cycles, neighbours step about 628 and bend about 39. Cut a
    // quarter cycle early, the last frame is near 9980 while the first is 0, far over 2 * 628 +
    // 300. At 440.5 cycles the jump is only about 627, but the bend at the seam is about 1254
    // against a limit of 378. A 30 ms silent tail gives an end level of 0 against about 7071.
    const Case cases[] = {
        {"whole number of cycles", 441.0, 0, true},
        {"cut a quarter cycle early", 441.25, 0, false},
        {"cut at a zero crossing going the wrong way", 440.5, 0, false},
        {"ends in 30 ms of silence", 441.0, mixRate * 30 / 1000, false},
    };
    for (const Case& c : cases)
    {
        std::vector<std::int16_t> pcm;
        for (long frame = 0; frame < mixRate; ++frame)
        {
            // Both channels get the same sample, and the silent tail replaces the last frames with
            // 0.
            const double value = frame >= mixRate - c.silentTail
                                     ? 0.0
                                     : 10000.0 * std::sin(2 * M_PI * c.cycles * frame / mixRate);
            pcm.push_back(static_cast<std::int16_t>(std::lround(value)));
            pcm.push_back(static_cast<std::int16_t>(std::lround(value)));
        }
        // seamFault is called a second time only to print the fault it found.
        EXPECT_EQ(seamFault(pcm, 2, mixRate).empty(), c.seamless) << c.what << ": " << seamFault(pcm, 2, mixRate);
    }
}
