#pragma once

#include "app/CommandLine.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The player's settings, kept from one run to the next in a text file of the user's folder
// (settings.cfg beside ogre.cfg): one "key = value" per line, blank lines and lines starting
// with '#' are comments.
//
//     select_on_map_double_click = on
//     video = windowed 1280x720
//
// Saving keeps the file's comments and the lines of keys this game does not know as they
// were, and replaces the file at once (a temporary file renamed over it). A file that cannot
// be read in full is reported on standard error and in Ogre.log, file, line and what is wrong;
// what could be read is used, the defaults stand for the rest, the file is kept aside as
// settings.cfg.bad (settings.cfg.bad.2 when that exists...) and a good file is written.
class Settings
{
public:
    static constexpr const char* fileName = "settings.cfg";
    static constexpr const char* optionKey = "select_on_map_double_click";
    static constexpr const char* videoKey = "video";
    // What lies past this many bytes is not read: no settings file is that long.
    static constexpr std::size_t largestFile = 16384;
    // The damaged files kept aside: settings.cfg.bad, then .bad.2 up to this, which is reused.
    static constexpr int lastAside = 99;

    struct Video
    {
        bool fullscreen = false;
        // The window's size; 0 full screen, which takes ogre.cfg's video mode.
        int width = 1280;
        int height = 720;

        static Video windowed(int width, int height) { return {false, width, height}; }
        static Video fullScreen() { return {true, 0, 0}; }
        // "windowed 1280x720" or "fullscreen", as the file holds it.
        std::string text() const;
        bool operator==(const Video&) const = default;
    };

    struct Problem
    {
        std::string file;
        int line = 0;
        std::string reason;

        // "FILE:LINE: reason", or "FILE: reason" for a file that cannot be read (line 0).
        std::string text() const;
    };

    // What a settings text holds.
    struct Reading
    {
        // None where the text gives no usable value.
        std::optional<bool> option;
        std::optional<Video> video;
        // Damage: a file with any is kept aside and written anew.
        std::vector<Problem> problems;
        // Keys this game does not know: ignored, and kept when the file is saved.
        std::vector<Problem> warnings;
        // The lines read, without their ends.
        std::vector<std::string> lines;
    };

    // name is the file named in problems.
    static Reading parse(std::string_view text, const std::string& name);
    // The text save() writes: lines as they were, but those of the known keys, which get these
    // values, and the keys they lack added at the end; with no lines, a comment header and the keys.
    static std::string text(const std::vector<std::string>& lines, bool option, const Video& video);

    // The defaults, in memory only: nothing is read or saved.
    Settings() = default;
    // Reads the file, or writes it with the defaults when there is none.
    explicit Settings(std::filesystem::path file);

    // Double-clicking a room on the map also selects a survivor there. On by default.
    bool option() const { return mOption; }
    // Each saves the file when the value changes.
    void setOption(bool on);
    void toggle();
    const Video& video() const { return mVideo; }
    void setVideo(const Video& video);
    // --windowed or --fullscreen when given, else the saved choice.
    Video videoFor(const LaunchOptions& options) const;

    // False when the file cannot be written; what went wrong is reported.
    bool save();

    const std::filesystem::path& file() const { return mFile; }
    // Every line reported on standard error and in Ogre.log, in order.
    const std::vector<std::string>& reports() const { return mReports; }

private:
    void load();
    // Renames the file out of the way, to the first free name of settings.cfg.bad, .bad.2...
    std::optional<std::filesystem::path> setAside();
    bool write(const std::string& text);
    void report(const std::string& line);

    std::filesystem::path mFile;
    bool mOption = true;
    Video mVideo;
    // The file's lines as last read or written, for the comments and unknown keys they hold.
    std::vector<std::string> mLines;
    // A damaged file that could not be set aside is never written over.
    bool mWritable = true;
    std::vector<std::string> mReports;
};
