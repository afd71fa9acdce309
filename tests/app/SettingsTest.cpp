/*
 * Tests Settings against a real file in a fresh temporary folder per test. Reading applies the
 * defaults and writes the file when it is missing, and every change is saved at once by replacing
 * the file whole. A damaged file is reported, renamed aside as .bad, .bad.2 and so on, and written
 * anew. Settings::parse checks on its own that what lands on disk reads without problems.
 * CaughtLog collects Ogre log lines so reports can be matched against stderr and the log.
 */
#include "app/Settings.h"

#include <OgreLog.h>
#include <OgreLogManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <stdlib.h>

namespace
{
using Video = Settings::Video;

// A missing or unreadable file gives an empty string.
std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The temporary stream closes at the end of the statement, so the file is complete before the next
// line reads it.
void writeFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// True when any line contains the text as a substring, so tests can match the front of a longer
// report.
bool mentions(const std::vector<std::string>& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Every line ends with a newline, which matches how the captured stderr is compared.
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Ogre.log's lines while it lives: the engine's log when there is one, else a log of its own.
class CaughtLog : public Ogre::LogListener
{
public:
    // Uses the engine's default log if a LogManager exists. Otherwise it makes its own, whose log
    // is the default and writes neither to a debugger nor to a file.
    CaughtLog()
    {
        if (Ogre::LogManager::getSingletonPtr() == nullptr)
        {
            mOwnLogs = std::make_unique<Ogre::LogManager>();
            mOwnLogs->createLog("settings-test.log", true, false, true);
        }
        mLog = Ogre::LogManager::getSingleton().getDefaultLog();
        mLog->addListener(this);
    }

    // The listener is removed in the destructor body, before mOwnLogs is destroyed with the
    // members.
    ~CaughtLog() override { mLog->removeListener(this); }

    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&, bool&) override
    {
        lines.push_back(message);
    }

    std::vector<std::string> lines;

private:
    std::unique_ptr<Ogre::LogManager> mOwnLogs;
    Ogre::Log* mLog = nullptr;
};

// size - 1 drops only the literal's final terminator and keeps embedded zero bytes, which building
// from a const char* would cut off.
template <std::size_t size>
std::string bytes(const char (&text)[size])
{
    return std::string(text, size - 1);
}

class SettingsTest : public ::testing::Test
{
protected:
    SettingsTest()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quellmark-settings-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so the buffer must be writable.
        folder = ::mkdtemp(pattern.data());
        file = folder / Settings::fileName;
    }

    ~SettingsTest() override
    {
        // The error_code overload keeps the destructor from throwing when removal fails.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // The folder's entries but the settings file and the damaged ones kept aside.
    std::vector<std::string> strayFiles() const
    {
        std::vector<std::string> stray;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
        {
            const std::string name = entry.path().filename().string();
            // rfind(prefix, 0) == 0 is a prefix test, so .bad, .bad.2 and any later aside names
            // are all excluded.
            if (name != Settings::fileName && name.rfind(std::string(Settings::fileName) + ".bad", 0) != 0)
                stray.push_back(name);
        }
        return stray;
    }

    // The file on disk reads without a problem or a warning, with these values.
    void expectGoodFile(bool option, const Video& video, const std::string& context) const
    {
        // Parses the text on disk directly instead of through the constructor, which would repair
        // what it finds.
        const Settings::Reading reading = Settings::parse(readFile(file), file.string());
        EXPECT_TRUE(reading.problems.empty()) << context << "\n" << readFile(file);
        EXPECT_TRUE(reading.warnings.empty()) << context << "\n" << readFile(file);
        EXPECT_EQ(reading.option, option) << context;
        EXPECT_EQ(reading.video, video) << context;
    }

    std::filesystem::path folder;
    std::filesystem::path file;
};
}

TEST_F(SettingsTest, AFirstStartWritesTheDefaultsThatLaterStartsRead)
{
    {
        const Settings settings(file);
        EXPECT_TRUE(settings.option());
        EXPECT_EQ(settings.video(), Video::windowed(1280, 720));
        EXPECT_TRUE(settings.reports().empty()) << joined(settings.reports());
    }
    const std::string written = readFile(file);
    EXPECT_EQ(written.rfind("# ", 0), 0u) << "a comment tells what the keys mean:\n" << written;
    EXPECT_NE(written.find("select_on_map_double_click = on\n"), std::string::npos) << written;
    EXPECT_NE(written.find("video = windowed 1280x720\n"), std::string::npos) << written;

    const Settings again(file);
    EXPECT_TRUE(again.reports().empty()) << joined(again.reports());
    EXPECT_EQ(readFile(file), written) << "a good file is read, not rewritten";
}

TEST_F(SettingsTest, ChangesAreSavedAtOnceAndReadAtTheNextStart)
{
    // Includes both ends of the accepted size range, 320x200 and 16384x16384.
    const std::vector<std::pair<bool, Video>> steps = {
        {false, Video::windowed(800, 600)},
        {false, Video::fullScreen()},
        {true, Video::windowed(320, 200)},
        {true, Video::windowed(16384, 16384)},
    };
    for (const auto& [option, video] : steps)
    {
        {
            Settings settings(file);
            settings.setOption(option);
            settings.setVideo(video);
            EXPECT_TRUE(settings.reports().empty()) << joined(settings.reports());
        }
        const Settings next(file);
        EXPECT_EQ(next.option(), option) << video.text();
        EXPECT_EQ(next.video(), video) << video.text();
        expectGoodFile(option, video, video.text());
    }

    Settings settings(file);
    settings.toggle();
    EXPECT_FALSE(Settings(file).option()) << "toggle() saves";
    settings.toggle();
    EXPECT_TRUE(Settings(file).option());
    // gtest streams the message only on failure, so front() is called only when the list is not
    // empty.
    EXPECT_TRUE(strayFiles().empty()) << "no temporary file is left behind: " << strayFiles().front();
}

TEST_F(SettingsTest, SavingReplacesTheFileWholeRatherThanWritingIntoIt)
{
    Settings settings(file);
    const std::string before = readFile(file);
    const auto earlier = folder / "earlier";
    // Both names share one file. Writing into it would change earlier too, while replacing the
    // name leaves earlier with the old text.
    std::filesystem::create_hard_link(file, earlier);
    settings.toggle();
    EXPECT_EQ(readFile(earlier), before) << "the old file is never opened for writing: a crash leaves it whole";
    EXPECT_NE(readFile(file), before);
    EXPECT_FALSE(Settings(file).option());
}

TEST_F(SettingsTest, CommentsAndUnknownKeysOfThePlayerAreKept)
{
    const std::string mine = "# my settings, café\r\n"
                             "\r\n"
                             "video=windowed\t1024x768\r\n"
                             "  # the map option:\r\n"
                             "   select_on_map_double_click   =   off   \r\n"
                             "sound.volume = 7 # louder\r\n";
    writeFile(file, mine);
    Settings settings(file);
    EXPECT_FALSE(settings.option());
    EXPECT_EQ(settings.video(), Video::windowed(1024, 768));
    ASSERT_EQ(settings.reports().size(), 1u) << joined(settings.reports());
    EXPECT_EQ(settings.reports()[0], file.string() + ":6: unknown key 'sound.volume' is ignored");
    EXPECT_EQ(readFile(file), mine) << "read, not rewritten";
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".bad"));

    settings.setVideo(Video::fullScreen());
    // A save turns line ends into LF, writes known keys as key = value and keeps comments, with
    // their indentation, and the unknown key's line as they were.
    EXPECT_EQ(readFile(file), "# my settings, café\n"
                              "\n"
                              "video = fullscreen\n"
                              "  # the map option:\n"
                              "select_on_map_double_click = off\n"
                              "sound.volume = 7 # louder\n");
}

TEST_F(SettingsTest, AFileLackingAKeyGetsItAddedWithItsDefault)
{
    // There is no final newline. The save adds one before appending the missing key.
    writeFile(file, "# only the option\nselect_on_map_double_click = off");
    const Settings settings(file);
    EXPECT_TRUE(settings.reports().empty()) << joined(settings.reports());
    EXPECT_EQ(readFile(file), "# only the option\nselect_on_map_double_click = off\nvideo = windowed 1280x720\n");
}

TEST_F(SettingsTest, ADamagedFileIsReportedKeptAsideAndReplaced)
{
    struct Case
    {
        std::string text;
        int line;
        std::string reason;
        // What the game plays with: what could be read, the defaults for the rest.
        bool option;
        Video video;
    };
    // The option line, then comments until the text reaches largestFile, then a video line that
    // lies wholly past the limit and is never read. So the option is off and the video stays at
    // its default.
    const std::string longComments = [] {
        std::string text = "select_on_map_double_click = off\n";
        while (text.size() < Settings::largestFile)
            text += "# a comment that goes on and on\n";
        return text + "video = fullscreen\n";
    }();
    // The line holding the first byte past the limit.
    const int longLine =
        static_cast<int>(std::count(longComments.begin(), longComments.begin() + Settings::largestFile, '\n')) + 1;
    const Video standard = Video::windowed(1280, 720);
    // Worked columns: "# old Mac line ends" is 19 bytes, so the lone CR is column 20. "video =
    // full" is 12 bytes, so the zero is column 13. For a repeated key, the first value is kept.
    const std::vector<Case> cases = {
        {"select_on_map_double_click = maybe\nvideo = fullscreen\n", 1, "select_on_map_double_click: 'maybe' is neither 'on' nor 'off'", true,
         Video::fullScreen()},
        {"select_on_map_double_click =\n", 1, "select_on_map_double_click: '' is neither 'on' nor 'off'", true, standard},
        {"select_on_map_double_click = off\nvideo = windowed 99x99\n", 2, "video: 'windowed 99x99' is neither 'fullscreen'",
         false, standard},
        {"video = windowed 1280x\n", 1, "video: 'windowed 1280x' is neither 'fullscreen' nor 'windowed WIDTHxHEIGHT' from 320x200 to 16384x16384", true, standard},
        {"video = windowed 16385x720\n", 1, "video: 'windowed 16385x720' is neither", true, standard},
        {"video = windowed -1280x720\n", 1, "video: 'windowed -1280x720' is neither", true, standard},
        {"video = windowed 1280x720 please\n", 1, "video: 'windowed 1280x720 please' is neither", true, standard},
        {"video = television\n", 1, "video: 'television' is neither", true, standard},
        {"video = FULLSCREEN\n", 1, "video: 'FULLSCREEN' is neither", true, standard},
        {"select_on_map_double_click = off\nselect_on_map_double_click = on\n", 2,
         "select_on_map_double_click is set again (first on line 1, which is kept)", false, standard},
        {"video = fullscreen\n\nvideo = windowed 800x600\n", 3, "video is set again (first on line 1", true,
         Video::fullScreen()},
        {"fullscreen\n", 1, "'fullscreen' is not a 'key = value' line", true, standard},
        {"= on\n", 1, "no key before the '='", true, standard},
        {"select on map = on\n", 1, "'select on map' is not a key", true, standard},
        {bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR"), 1, "byte 0x89 at column 1 is not text", true, standard},
        {bytes("select_on_map_double_click = off\nvideo = full\0screen\n"), 2,
         "byte 0x0 at column 13 is not text", false, standard},
        {"# old Mac line ends\rvideo = fullscreen\r", 1, "byte 0xd at column 20 is not text", true, standard},
        {"video = fullscreen \xc3\xa9\n", 1, "byte 0xc3 at column 20 is not text", true, standard},
        {"# a bell \a in a comment\n", 1, "byte 0x7 at column 10 is not text", true, standard},
        {"video = windowed 800x600\n" + std::string(Settings::largestFile, 'x'), 2,
         "the file goes on past 16384 bytes", true, Video::windowed(800, 600)},
        {longComments, longLine, "the file goes on past 16384 bytes, more than settings take", false, standard},
    };
    for (const Case& damaged : cases)
    {
        // Emptying the folder keeps each case's aside copy at .bad rather than .bad.2.
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            std::filesystem::remove(entry.path());
        writeFile(file, damaged.text);
        const Settings settings(file);
        const std::string where = file.string() + ":" + std::to_string(damaged.line) + ": ";
        EXPECT_TRUE(mentions(settings.reports(), where + damaged.reason))
            << "expected " << where << damaged.reason << ", reported:\n"
            << joined(settings.reports());
        EXPECT_TRUE(mentions(settings.reports(), "kept as " + file.string() + ".bad and a good file is written"))
            << joined(settings.reports());
        EXPECT_EQ(settings.option(), damaged.option) << where << damaged.reason;
        EXPECT_EQ(settings.video(), damaged.video) << where << damaged.reason;
        EXPECT_EQ(readFile(file.string() + ".bad"), damaged.text) << "what the player wrote is kept, byte for byte";
        // The replacement must read cleanly with the same values the game plays with.
        expectGoodFile(damaged.option, damaged.video, where + damaged.reason);
    }
}

// 500 bad lines give at most 12 reports. The checks expect the first problem listed with its line
// and a summary line for the remaining 490 problems.
TEST_F(SettingsTest, AFileFullOfDamageIsToldInAFewLines)
{
    std::string junk;
    for (int i = 0; i < 500; ++i)
        junk += "junk\n";
    writeFile(file, junk);
    const Settings settings(file);
    EXPECT_LE(settings.reports().size(), 12u) << joined(settings.reports());
    EXPECT_TRUE(mentions(settings.reports(), file.string() + ":1: 'junk' is not a 'key = value' line"));
    EXPECT_TRUE(mentions(settings.reports(), file.string() + ": 490 more problems"));
}

TEST_F(SettingsTest, EachDamagedFileIsKeptBesideTheEarlierOnes)
{
    // Three damaged starts produce .bad, then .bad.2, then .bad.3, and no earlier copy is
    // overwritten.
    const std::vector<std::string> damaged = {"video = big\n", "video = bigger\n", "video = biggest\n"};
    for (const std::string& text : damaged)
    {
        writeFile(file, text);
        const Settings settings(file);
        EXPECT_EQ(settings.video(), Video::windowed(1280, 720));
    }
    EXPECT_EQ(readFile(file.string() + ".bad"), damaged[0]);
    EXPECT_EQ(readFile(file.string() + ".bad.2"), damaged[1]);
    EXPECT_EQ(readFile(file.string() + ".bad.3"), damaged[2]);
}

TEST_F(SettingsTest, AnUnreadableFileIsKeptAsideAndReplaced)
{
    // A folder in the file's place is moved aside whole, contents included, as .bad.
    std::filesystem::create_directory(file);
    writeFile(file / "inside", "something of the player's");
    const Settings settings(file);
    EXPECT_TRUE(mentions(settings.reports(), file.string() + ": cannot be read: it is not a file"))
        << joined(settings.reports());
    EXPECT_TRUE(settings.option());
    EXPECT_EQ(readFile(file.string() + ".bad/inside"), "something of the player's");
    expectGoodFile(true, Video::windowed(1280, 720), "in place of a folder");
}

TEST_F(SettingsTest, AFileThatWouldGrowTooLongIsKeptAsideAndWrittenAnew)
{
    // Fills the file to exactly largestFile bytes. The closing comment line is "#", dots and "\n",
    // sized to the remaining bytes. Setting a longer video value then pushes the file past the
    // limit.
    std::string text = "video=fullscreen\nselect_on_map_double_click=on\n";
    while (text.size() + 80 < Settings::largestFile)
        text += "# a long comment of the player's ......\n";
    text += "#" + std::string(Settings::largestFile - text.size() - 2, '.') + "\n";
    ASSERT_EQ(text.size(), Settings::largestFile);
    writeFile(file, text);
    Settings settings(file);
    ASSERT_TRUE(settings.reports().empty()) << joined(settings.reports());
    settings.setVideo(Video::windowed(16384, 16384));
    EXPECT_TRUE(mentions(settings.reports(), "would grow past 16384 bytes")) << joined(settings.reports());
    EXPECT_EQ(readFile(file.string() + ".bad"), text);
    expectGoodFile(true, Video::windowed(16384, 16384), "written anew");
}

TEST_F(SettingsTest, TheCommandLineWinsOverTheFileAndIsRememberedForTheNextStart)
{
    {
        Settings settings(file);
        settings.setVideo(Video::fullScreen());
    }
    struct Case
    {
        std::vector<std::string> arguments;
        Video chosen;
    };
    // The last used command-line choice is remembered by saving it. --skip-intro and --frames
    // leave the video choice alone, so 800x600 carries over and an empty command line brings back
    // 1600x900.
    const std::vector<Case> cases = {
        {{}, Video::fullScreen()},
        {{"--windowed", "800x600"}, Video::windowed(800, 600)},
        {{"--skip-intro"}, Video::windowed(800, 600)},
        {{"--fullscreen"}, Video::fullScreen()},
        {{"--windowed", "1600x900", "--frames", "5"}, Video::windowed(1600, 900)},
        {{}, Video::windowed(1600, 900)},
    };
    for (const Case& start : cases)
    {
        const CommandLine command = CommandLine::parse(start.arguments);
        ASSERT_EQ(command.action, CommandLine::Action::Run) << command.error;
        Settings settings(file);
        const Video chosen = settings.videoFor(command.options);
        EXPECT_EQ(chosen, start.chosen) << chosen.text();
        settings.setVideo(chosen);
        EXPECT_TRUE(settings.reports().empty()) << joined(settings.reports());
    }
}

TEST_F(SettingsTest, AFolderThatCannotBeWrittenIsReportedAndTheGameGoesOn)
{
    // A regular file where the folder should be makes every save fail with "Not a directory".
    // Defaults on construction, toggle and setVideo give three failures.
    const auto blocked = folder / "blocked";
    writeFile(blocked, "a file where the folder should be");
    CaughtLog logged;

    ::testing::internal::CaptureStderr();
    Settings settings(blocked / Settings::fileName);
    settings.toggle();
    settings.setVideo(Video::fullScreen());
    const std::string errors = ::testing::internal::GetCapturedStderr();

    EXPECT_FALSE(settings.option()) << "the change holds for this run";
    EXPECT_EQ(settings.video(), Video::fullScreen());
    const std::string failure = (blocked / Settings::fileName).string() + " cannot be written: Not a directory";
    EXPECT_EQ(settings.reports(), std::vector<std::string>(3, failure)) << joined(settings.reports());
    // Each failure report also goes to stderr and to the Ogre log, line for line.
    EXPECT_EQ(errors, joined(settings.reports()));
    EXPECT_EQ(logged.lines, settings.reports());
    EXPECT_EQ(readFile(blocked), "a file where the folder should be");
}

TEST_F(SettingsTest, ADamagedFileThatCannotBeSetAsideIsNeverWrittenOver)
{
    CaughtLog logged;
    writeFile(file, "video = maybe\n");
    // Every aside name below lastAside holds a file, and .bad.99, the name the report expects, is
    // a non-empty folder that cannot be replaced.
    std::filesystem::create_directory(file.string() + ".bad.99");
    for (int number = 1; number < Settings::lastAside; ++number)
        writeFile(file.string() + (number == 1 ? ".bad" : ".bad." + std::to_string(number)), "earlier");
    writeFile(folder / (std::string(Settings::fileName) + ".bad.99") / "keep", "a full folder cannot be replaced");

    ::testing::internal::CaptureStderr();
    Settings settings(file);
    settings.toggle();
    ::testing::internal::GetCapturedStderr();

    EXPECT_TRUE(mentions(settings.reports(), file.string() + ":1: video: 'maybe' is neither"));
    EXPECT_TRUE(mentions(settings.reports(), "cannot be set aside as " + file.string() + ".bad.99"));
    EXPECT_TRUE(mentions(settings.reports(), "is not saved: it is damaged and could not be set aside"));
    EXPECT_EQ(logged.lines, settings.reports()) << "Ogre.log has every line too";
    EXPECT_FALSE(settings.option());
    // The file is left as it was. The toggle changes only this run's value, since saving would
    // overwrite the damaged file that could not be set aside.
    EXPECT_EQ(readFile(file), "video = maybe\n");
}
