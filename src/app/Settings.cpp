/*
 * Reads and writes the settings file of "key = value" lines, keeping its comments and unknown keys
 * across saves. load() reads at most one byte past largestFile without blocking, and Parser
 * collects the two known keys, every line, warnings and problems. A clean file keeps its lines and
 * is written back only when a key was missing; a damaged one is renamed aside and replaced. Every
 * change goes through save(), which rebuilds the text from the kept lines and writes it to a
 * temporary file renamed over the old one, and every message passes through report().
 */
#include "app/Settings.h"

#include <OgreLogManager.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// More problems than this are counted in one line rather than each told.
constexpr std::size_t problemsTold = 10;
// Quoted text longer than this is cut, with "..." inside the quotes, so a message about a long
// line stays short.
constexpr std::size_t longestQuote = 40;

// Written only at the top of a file made anew, that is, when no earlier lines are kept.
const char* const header =
    "# Quellmark's settings, read at each start: one \"key = value\" a line, '#' starts a comment.\n"
    "# select_on_map_double_click = on|off: double-clicking a room on the map also selects a survivor there.\n"
    "# video = windowed WIDTHxHEIGHT|fullscreen: how the game opens; --windowed or --fullscreen changes it.\n";

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// True only for a non-empty key made of ASCII letters, digits, '_', '.' and '-'.
bool isKey(std::string_view key)
{
    for (const char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
              c == '-'))
            return false;
    return !key.empty();
}

// The key of a "key = value" line; empty for a comment or a blank line.
std::string_view keyOf(std::string_view line)
{
    const std::string_view content = trimmed(line);
    if (content.empty() || content.front() == '#')
        return {};
    // With no '=', find gives npos and the whole trimmed line is taken as the key.
    return trimmed(content.substr(0, content.find('=')));
}

std::string quoted(std::string_view text)
{
    if (text.size() > longestQuote)
        return "'" + std::string(text.substr(0, longestQuote)) + "...'";
    return "'" + std::string(text) + "'";
}

std::string byteAt(unsigned char byte, std::size_t column)
{
    std::ostringstream reason;
    // Callers count the column from 0 and it is shown from 1: byte 0x1b at index 4 reads "byte
    // 0x1b at column 5 is not text".
    reason << "byte 0x" << std::hex << static_cast<int>(byte) << std::dec << " at column " << column + 1
           << " is not text";
    return reason.str();
}

std::optional<Settings::Video> videoOf(std::string_view value)
{
    if (value == "fullscreen")
        return Settings::Video::fullScreen();
    // Only the first blank separates the word from the size and the rest is trimmed, so "windowed
    // 800x600" is accepted while "windowed" alone or "windowed800x600" is not.
    const auto blank = value.find_first_of(" \t");
    if (blank == std::string_view::npos || value.substr(0, blank) != "windowed")
        return std::nullopt;
    // The size's syntax and limits are the ones CommandLine::windowSize applies.
    const auto size = CommandLine::windowSize(trimmed(value.substr(blank)));
    if (!size)
        return std::nullopt;
    return Settings::Video::windowed(size->first, size->second);
}

class Parser
{
public:
    Parser(std::string name) : mName(std::move(name)) {}

    Settings::Reading run(std::string_view text)
    {
        // Past largestFile bytes only whole lines are read: a last line cut by the limit is
        // dropped, and one problem, placed on the line after the last line read, says the rest was
        // skipped.
        const bool tooLong = text.size() > Settings::largestFile;
        std::string_view rest = tooLong ? text.substr(0, Settings::largestFile) : text;
        while (!rest.empty())
        {
            const auto end = rest.find('\n');
            if (end == std::string_view::npos && tooLong)
                break;
            std::string_view line = rest.substr(0, end);
            // A last line without a newline is still read, while a trailing newline ends the loop
            // without adding an empty line.
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            ++mLine;
            // CRLF files read like LF files, and the '\r' is dropped from the kept line as well.
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            // Every line read is kept, bad ones included, but load() takes these lines only when
            // no problem was found.
            mReading.lines.emplace_back(line);
            readLine(line);
        }
        if (tooLong)
            problem(mLine + 1, "the file goes on past " + std::to_string(Settings::largestFile) +
                                   " bytes, more than settings take: the rest is not read");
        return std::move(mReading);
    }

private:
    void readLine(std::string_view line)
    {
        for (std::size_t i = 0; i < line.size(); ++i)
        {
            const auto byte = static_cast<unsigned char>(line[i]);
            // Control bytes other than tab, and DEL, make the line a problem even in a comment;
            // only the first such byte is reported.
            if ((byte < 0x20 && byte != '\t') || byte == 0x7F)
                return problem(mLine, byteAt(byte, i));
        }
        const std::string_view content = trimmed(line);
        if (content.empty() || content.front() == '#')
            return;
        // Comments returned above, so bytes of 0x80 and up are allowed in comments alone; the
        // first one found is reported.
        for (std::size_t i = 0; i < line.size(); ++i)
            if (static_cast<unsigned char>(line[i]) >= 0x80)
                return problem(mLine, byteAt(static_cast<unsigned char>(line[i]), i) + " (only comments may hold more than ASCII)");

        // The first '=' splits key from value, so the value may itself hold further '=' signs.
        const auto equals = content.find('=');
        if (equals == std::string_view::npos)
            return problem(mLine, quoted(content) + " is not a 'key = value' line");
        const std::string_view key = trimmed(content.substr(0, equals));
        const std::string_view value = trimmed(content.substr(equals + 1));
        if (key.empty())
            return problem(mLine, "no key before the '='");
        if (!isKey(key))
            return problem(mLine, quoted(key) + " is not a key: keys are letters, digits, '_', '.' and '-'");

        // A known key set twice keeps its first value, and a bad first value still claims the key,
        // so a later good line for it is refused too.
        if (key == Settings::optionKey)
        {
            if (!firstTime(mOptionLine, key))
                return;
            if (value == "on" || value == "off")
                mReading.option = value == "on";
            else
                problem(mLine, std::string(key) + ": " + quoted(value) + " is neither 'on' nor 'off'");
        }
        else if (key == Settings::videoKey)
        {
            if (!firstTime(mVideoLine, key))
                return;
            // A bad value leaves video empty here, which load() then treats as unset.
            mReading.video = videoOf(value);
            if (!mReading.video)
                problem(mLine, std::string(key) + ": " + quoted(value) + " is neither 'fullscreen' nor 'windowed " +
                                   "WIDTHxHEIGHT' from " + std::to_string(CommandLine::smallestWindowWidth) + "x" +
                                   std::to_string(CommandLine::smallestWindowHeight) + " to " +
                                   std::to_string(CommandLine::largestWindowSide) + "x" +
                                   std::to_string(CommandLine::largestWindowSide));
        }
        else
            mReading.warnings.push_back({mName, mLine, "unknown key " + quoted(key) + " is ignored"});
    }

    // False, and a problem, when the key was set on an earlier line.
    bool firstTime(int& line, std::string_view key)
    {
        // line stays 0 until the key is first seen, because mLine is raised before each line is
        // read and so is at least 1 here.
        if (line > 0)
        {
            problem(mLine, std::string(key) + " is set again (first on line " + std::to_string(line) +
                               ", which is kept)");
            return false;
        }
        line = mLine;
        return true;
    }

    void problem(int line, std::string reason)
    {
        mReading.problems.push_back({mName, line, std::move(reason)});
    }

    std::string mName;
    int mLine = 0;
    int mOptionLine = 0;
    int mVideoLine = 0;
    Settings::Reading mReading;
};

// missing means the path, or a folder on it, does not exist; text and failure then stay empty.
struct FileText
{
    bool missing = false;
    std::string text;
    // Why the file cannot be read.
    std::string failure;
};

FileText readFile(const std::filesystem::path& path)
{
    FileText result;
    // Not blocking: a pipe in the file's place must not hold the game up.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0)
    {
        // Only an absent file counts as missing; any other open failure, such as a permission
        // error, is a read failure.
        if (errno == ENOENT || errno == ENOTDIR)
            result.missing = true;
        else
            result.failure = std::string("cannot be read: ") + std::strerror(errno);
        return result;
    }
    struct stat status{};
    // A folder, pipe or device in the file's place is refused before anything is read.
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode))
        result.failure = "cannot be read: it is not a file";
    else
    {
        // One byte beyond largestFile is read so that run() can tell a file over the limit from
        // one exactly at it.
        result.text.resize(Settings::largestFile + 1);
        std::size_t size = 0;
        while (size < result.text.size())
        {
            const ssize_t got = ::read(file, result.text.data() + size, result.text.size() - size);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
            {
                result.failure = std::string("cannot be read: ") + std::strerror(errno);
                break;
            }
            if (got == 0)
                break;
            size += static_cast<std::size_t>(got);
        }
        // After a failed read the bytes got so far remain in text, but load() parses nothing when
        // failure is set.
        result.text.resize(size);
    }
    ::close(file);
    return result;
}
}

std::string Settings::Video::text() const
{
    if (fullscreen)
        return "fullscreen";
    return "windowed " + std::to_string(width) + "x" + std::to_string(height);
}

std::string Settings::Problem::text() const
{
    // A line of 0 means the problem concerns the file as a whole.
    return line > 0 ? file + ":" + std::to_string(line) + ": " + reason : file + ": " + reason;
}

Settings::Reading Settings::parse(std::string_view text, const std::string& name)
{
    return Parser(name).run(text);
}

std::string Settings::text(const std::vector<std::string>& lines, bool option, const Video& video)
{
    const std::string optionLine = std::string(optionKey) + " = " + (option ? "on" : "off") + "\n";
    const std::string videoLine = std::string(videoKey) + " = " + video.text() + "\n";
    // Lines are copied in order; the first line of each known key is replaced by its current
    // value, later ones are dropped, and a key never seen is appended. For example, "a = 1",
    // "video = fullscreen", "video = windowed 800x600" with the video at 640x360 give "a = 1",
    // "video = windowed 640x360", then the option line.
    std::string text = lines.empty() ? header : "";
    bool optionWritten = false;
    bool videoWritten = false;
    for (const std::string& line : lines)
    {
        const std::string_view key = keyOf(line);
        if (key == optionKey || key == videoKey)
        {
            bool& written = key == optionKey ? optionWritten : videoWritten;
            if (!written)
                text += key == optionKey ? optionLine : videoLine;
            written = true;
        }
        else
            text += line + "\n";
    }
    if (!optionWritten)
        text += optionLine;
    if (!videoWritten)
        text += videoLine;
    return text;
}

Settings::Settings(std::filesystem::path file) : mFile(std::move(file))
{
    // Loading happens at once, so a constructed Settings already holds what the file gave.
    load();
}

void Settings::setOption(bool on)
{
    // An unchanged value causes no write.
    if (on == mOption)
        return;
    mOption = on;
    save();
}

void Settings::toggle()
{
    setOption(!mOption);
}

void Settings::setVideo(const Video& video)
{
    if (video == mVideo)
        return;
    mVideo = video;
    save();
}

// Launch options override the saved video for this start without changing it: fullscreen first,
// then a window size given in both dimensions.
Settings::Video Settings::videoFor(const LaunchOptions& options) const
{
    if (options.fullscreen)
        return Video::fullScreen();
    if (options.windowWidth && options.windowHeight)
        return Video::windowed(*options.windowWidth, *options.windowHeight);
    return mVideo;
}

void Settings::load()
{
    const FileText file = readFile(mFile);
    // A missing file is created from the current values, with the header, since no lines are kept.
    if (file.missing)
    {
        save();
        return;
    }
    Reading reading;
    // A read failure becomes one file-wide problem, handled below like a damaged file.
    if (file.failure.empty())
        reading = parse(file.text, mFile.string());
    else
        reading.problems.push_back({mFile.string(), 0, file.failure});
    // Values that were read well are kept even from a damaged file.
    if (reading.option)
        mOption = *reading.option;
    if (reading.video)
        mVideo = *reading.video;
    for (const Problem& warning : reading.warnings)
        report(warning.text());
    if (reading.problems.empty())
    {
        mLines = std::move(reading.lines);
        // A clean file is rewritten only to add a key it lacks.
        if (!reading.option || !reading.video)
            save();
        return;
    }

    for (std::size_t i = 0; i < reading.problems.size() && i < problemsTold; ++i)
        report(reading.problems[i].text());
    if (reading.problems.size() > problemsTold)
        report(mFile.string() + ": " + std::to_string(reading.problems.size() - problemsTold) + " more problems");
    // The damaged file is moved rather than overwritten; if the move fails, mWritable stays false
    // for the run, so every later save leaves the file alone.
    const auto aside = setAside();
    if (!aside)
    {
        mWritable = false;
        report(mFile.string() + " is damaged: the defaults stand for what could not be read, and the settings "
                                "are not saved this run so that the file stays as it is");
        return;
    }
    report(mFile.string() + " is damaged: the defaults stand for what could not be read; it is kept as " +
           aside->string() + " and a good file is written in its place");
    // mLines was not taken from the damaged file, so the new file holds the header and the two
    // keys only.
    save();
}

bool Settings::save()
{
    // An empty path turns saving off and counts as success.
    if (mFile.empty())
        return true;
    if (!mWritable)
    {
        report(mFile.string() + " is not saved: it is damaged and could not be set aside");
        return false;
    }
    std::string content = text(mLines, mOption, mVideo);
    // Text past largestFile would be cut off on the next read, so the old file is set aside and
    // rewritten from the keys alone; with no kept lines there is nothing to drop.
    if (content.size() > largestFile && !mLines.empty())
    {
        // Its comments and unknown keys would carry the file past what is read back.
        const auto aside = setAside();
        if (!aside)
            return false;
        report(mFile.string() + " would grow past " + std::to_string(largestFile) +
               " bytes with its comments and unknown keys: it is kept as " + aside->string() +
               " and written anew without them");
        mLines.clear();
        content = text(mLines, mOption, mVideo);
    }
    return write(content);
}

std::optional<std::filesystem::path> Settings::setAside()
{
    std::filesystem::path aside;
    // Picks the first name among .bad, .bad.2 and onward to .bad.<lastAside> that does not exist,
    // without following symlinks; when all exist, the last one is taken and the rename replaces
    // it.
    for (int number = 1; number <= lastAside; ++number)
    {
        aside = mFile.string() + (number == 1 ? std::string(".bad") : ".bad." + std::to_string(number));
        std::error_code ignored;
        if (!std::filesystem::exists(std::filesystem::symlink_status(aside, ignored)))
            break;
    }
    std::error_code error;
    std::filesystem::rename(mFile, aside, error);
    if (error)
    {
        report(mFile.string() + " cannot be set aside as " + aside.string() + ": " + error.message());
        return std::nullopt;
    }
    return aside;
}

bool Settings::write(const std::string& text)
{
    // mkstemp replaces the six X's with a unique suffix and creates the file beside the settings
    // file, so the final rename stays within one file system and swaps the whole file.
    std::string temporary = mFile.string() + ".XXXXXX";
    const int file = ::mkstemp(temporary.data());
    if (file < 0)
    {
        report(mFile.string() + " cannot be written: " + std::strerror(errno));
        return false;
    }
    std::size_t done = 0;
    int failure = 0;
    while (done < text.size() && failure == 0)
    {
        // A short write continues from where it stopped, and a write cut by a signal is retried.
        const ssize_t wrote = ::write(file, text.data() + done, text.size() - done);
        if (wrote < 0 && errno != EINTR)
            failure = errno;
        else if (wrote > 0)
            done += static_cast<std::size_t>(wrote);
    }
    // Synced so that the data reaches the disk before the rename makes it the settings file.
    if (failure == 0 && ::fsync(file) != 0)
        failure = errno;
    if (::close(file) != 0 && failure == 0)
        failure = errno;
    if (failure == 0 && ::rename(temporary.c_str(), mFile.c_str()) != 0)
        failure = errno;
    // On any failure the temporary file is removed and the old settings file stays as it was.
    if (failure != 0)
    {
        ::unlink(temporary.c_str());
        report(mFile.string() + " cannot be written: " + std::strerror(failure));
        return false;
    }
    return true;
}

void Settings::report(const std::string& line)
{
    // Each message goes to stderr, to Ogre's log once one exists, and into mReports.
    std::cerr << line << '\n';
    if (auto* logs = Ogre::LogManager::getSingletonPtr())
        logs->logMessage(line);
    mReports.push_back(line);
}
