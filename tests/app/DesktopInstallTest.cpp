/*
 * Installs the desktop component once per suite into a fresh temporary prefix with cmake
 * --install, then checks the installed files. The desktop entry's keys are checked, each hicolor
 * icon's PNG size must match its folder's name, and the manual page's OPTIONS must equal the
 * option entries of CommandLine::usage(). The helpers read a file whole, fold whitespace, pull
 * option entries out of the help text and out of roff, parse key=value lines and read a PNG
 * header. Every test depends on the install that SetUpTestSuite runs.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// The desktop entry, icons and manual page, installed into a folder of their own as
// `cmake --install` installs them with everything else.
class DesktopInstallTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The process id in the folder name keeps parallel runs apart, and remove_all clears
        // anything left from an earlier run first.
        prefix = fs::temp_directory_path() / ("quellmark-desktop-" + std::to_string(::getpid()));
        fs::remove_all(prefix);
        const fs::path build = fs::path(QUELLMARK_BUILD_DATA_DIR).parent_path().parent_path();
        // 2>&1 sends cmake's error output into the pipe as well, so installLog holds everything
        // that is shown when the install fails.
        const std::string command = "cmake --install '" + build.string() + "' --prefix '" + prefix.string() +
                                    "' --component desktop 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::array<char, 4096> buffer{};
        while (fgets(buffer.data(), buffer.size(), pipe) != nullptr)
            installLog += buffer.data();
        const int status = pclose(pipe);
        // pclose returns the wait status; only a normal exit with code 0 counts as installed.
        installed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    static void TearDownTestSuite() { fs::remove_all(prefix); }

    // Each test stops at once and prints the install's output when the install failed.
    void SetUp() override { ASSERT_TRUE(installed) << installLog; }

    static std::string read(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static inline fs::path prefix;
    static inline std::string installLog;
    static inline bool installed = false;
};

// Each option's entry, the option with its arguments and its description, whitespace folded,
// in the order listed.
using Options = std::vector<std::string>;

std::string folded(const std::string& text)
{
    std::istringstream words(text);
    std::string word;
    std::string out;
    while (words >> word)
        out += (out.empty() ? "" : " ") + word;
    return out;
}

Options helpOptions(const std::string& usage)
{
    Options options;
    std::istringstream lines(usage);
    std::string line;
    while (std::getline(lines, line))
    {
        // An entry starts at a line beginning with two spaces and a dash. Lines indented twenty
        // spaces continue the last entry, and the first blank line after any entry ends the list.
        if (line.starts_with("  -"))
            options.push_back(line);
        else if (!options.empty() && line.starts_with("                    "))
            options.back() += " " + line;
        else if (line.empty() && !options.empty())
            break;
    }
    for (std::string& option : options)
        option = folded(option);
    return options;
}

// roff's minus signs and escaped backslashes as the help prints them.
std::string plain(std::string text)
{
    // \- becomes -, \e becomes a backslash and \& is dropped, so the roff text matches the help's
    // plain text.
    text = std::regex_replace(text, std::regex(R"(\\-)"), "-");
    text = std::regex_replace(text, std::regex(R"(\\e)"), "\\");
    return std::regex_replace(text, std::regex(R"(\\&)"), "");
}

Options manualOptions(const std::string& page)
{
    Options options;
    std::istringstream lines(page);
    std::string line;
    bool inOptions = false;
    while (std::getline(lines, line))
    {
        if (line.starts_with(".SH"))
            inOptions = line == ".SH OPTIONS";
        else if (inOptions && line == ".TP" && std::getline(lines, line))
        {
            if (!line.starts_with(".B ") && !line.starts_with(".BI "))
                ADD_FAILURE() << "an option entry without its option: " << line;
            // The macro is dropped with its quotes: `.BI "--seed " N` becomes "--seed  N", which
            // folding turns into "--seed N".
            std::string entry = line.substr(line.find(' ') + 1);
            std::erase(entry, '"');
            // Lines that don't start with a macro are the option's description and are joined to
            // its entry.
            while (lines.peek() != '.' && std::getline(lines, line))
                entry += " " + line;
            options.push_back(folded(plain(entry)));
        }
    }
    return options;
}

std::map<std::string, std::string> desktopKeys(const std::string& entry)
{
    std::map<std::string, std::string> keys;
    std::istringstream lines(entry);
    std::string line;
    // The first line must be the group header. Later lines without '=' and # comments are skipped,
    // and a repeated key keeps its last value.
    std::getline(lines, line);
    EXPECT_EQ(line, "[Desktop Entry]");
    while (std::getline(lines, line))
        if (const auto equals = line.find('='); equals != std::string::npos && !line.starts_with("#"))
            keys[line.substr(0, equals)] = line.substr(equals + 1);
    return keys;
}

// Width and height from a PNG file's header.
std::pair<unsigned, unsigned> pngSize(const std::string& data)
{
    // Bytes 1 to 3 must be "PNG" and bytes 12 to 15 "IHDR". The width and height are big-endian at
    // 16 and 20, so bytes 00 00 01 00 read as 256. A short or foreign file gives 0 by 0, which
    // fails the size check.
    if (data.size() < 24 || data.compare(1, 3, "PNG") != 0 || data.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    const auto big = [&](std::size_t at) {
        unsigned value = 0;
        for (std::size_t i = at; i < at + 4; ++i)
            value = value << 8 | static_cast<unsigned char>(data[i]);
        return value;
    };
    return {big(16), big(20)};
}
}

TEST_F(DesktopInstallTest, TheDesktopEntryStartsTheInstalledGameWithItsIcon)
{
    const std::map<std::string, std::string> keys = desktopKeys(read(prefix / "share/applications/quellmark.desktop"));
    EXPECT_EQ(keys.at("Type"), "Application");
    EXPECT_EQ(keys.at("Name"), "Quellmark");
    EXPECT_EQ(keys.at("Icon"), "quellmark");
    EXPECT_EQ(keys.at("Terminal"), "false");
    // Exec must name the prefix configured at build time, not the temporary --prefix the files
    // were copied into.
    const fs::path configuredPrefix = fs::path(QUELLMARK_INSTALL_DATA_DIR).parent_path().parent_path();
    EXPECT_EQ(keys.at("Exec"), (configuredPrefix / "bin/quellmark").string());
    EXPECT_TRUE(keys.at("Categories").starts_with("Game;")) << keys.at("Categories");
    EXPECT_TRUE(keys.at("Categories").ends_with(";"));
}

TEST_F(DesktopInstallTest, TheIconComesInTheHicolorSizesItsFoldersName)
{
    const fs::path hicolor = prefix / "share/icons/hicolor";
    for (const unsigned size : {16u, 32u, 48u, 128u, 256u})
    {
        const fs::path icon = hicolor / (std::to_string(size) + "x" + std::to_string(size)) / "apps/quellmark.png";
        EXPECT_EQ(pngSize(read(icon)), std::make_pair(size, size)) << icon;
    }
}

TEST_F(DesktopInstallTest, TheManualPageListsTheOptionsOfHelpWordForWord)
{
    const std::string page = read(prefix / "share/man/man6/quellmark.6");
    EXPECT_TRUE(page.starts_with(".TH QUELLMARK 6 ")) << page.substr(0, 80);
    EXPECT_NE(page.find("\"Quellmark " QUELLMARK_VERSION "\""), std::string::npos);
    const Options help = helpOptions(CommandLine::usage());
    // Requiring at least ten entries shows the help was actually parsed, so two empty lists can't
    // pass as equal.
    ASSERT_GE(help.size(), 10u) << "the help's options are not read";
    EXPECT_EQ(manualOptions(page), help);
}
