/*
 * Starts the game executable in a forked child whose home is a fresh temporary folder, sends its
 * standard output and error into files in that folder, and lets tests poll those files, drive its
 * window through xdotool and collect its exit code. wait and pressKeyUntilExit reap the child and
 * set mPid to -1, so later calls just return the stored mExitCode. The destructor kills and reaps
 * a child still running, then deletes the folder with everything the game wrote. output and errors
 * reread their file whole on each call.
 */
#include "support/GameProcess.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
// A file that does not exist yet gives an empty string.
std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the line through the shell and returns all it printed on standard output, read in pieces of
// up to 255 characters; the exit status is dropped, and a failed popen gives an empty string.
std::string command(const std::string& line)
{
    std::string result;
    if (FILE* pipe = popen(line.c_str(), "r"))
    {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe))
            result += buffer;
        pclose(pipe);
    }
    return result;
}

// mkdtemp replaces the six X's in place with a unique suffix and creates the directory, so the
// pattern must be a writable buffer.
std::filesystem::path freshFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quellmark-test-XXXXXX").string();
    return mkdtemp(pattern.data());
}
}

GameProcess::GameProcess(std::vector<std::string> arguments, std::map<std::string, std::string> environment)
    : mFolder(freshFolder())
{
    // emplace never overwrites, so a caller's own QUELLMARK_HOME or SDL_AUDIODRIVER wins over
    // these defaults.
    environment.emplace("QUELLMARK_HOME", mFolder.string());
    environment.emplace("SDL_AUDIODRIVER", "dummy");
    const std::string out = (mFolder / "stdout.txt").string();
    const std::string err = (mFolder / "stderr.txt").string();

    // The child (fork returned 0) sets up and replaces itself; the parent only keeps the pid.
    mPid = fork();
    if (mPid == 0)
    {
        for (const auto& [name, value] : environment)
            value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), 1);
        const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // From here the child's standard output and error go to the files that output() and
        // errors() read.
        dup2(outFd, STDOUT_FILENO);
        dup2(errFd, STDERR_FILENO);
        std::vector<char*> argv;
        std::string executable = QUELLMARK_GAME_EXECUTABLE;
        // argv[0] is the executable path; the pointers stay valid because these strings live until
        // execv replaces the process.
        argv.push_back(executable.data());
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(executable.c_str(), argv.data());
        // Reached only when execv fails; _exit skips the destructors and exit handlers of the
        // forked copy of the test process.
        _exit(127);
    }
}

GameProcess::~GameProcess()
{
    // A zero timeout kills and reaps a game still running, so no child outlives its object.
    if (mPid > 0)
        wait(std::chrono::seconds(0));
    std::error_code ignored;
    std::filesystem::remove_all(mFolder, ignored);
}

int GameProcess::wait(std::chrono::seconds timeout)
{
    if (mPid <= 0)
        return mExitCode;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child runs; it is polled every 50 ms.
    while (waitpid(mPid, &status, WNOHANG) == 0)
    {
        if (std::chrono::steady_clock::now() >= deadline)
        {
            kill(mPid, SIGKILL);
            // The blocking waitpid after SIGKILL reaps the killed child.
            waitpid(mPid, &status, 0);
            mPid = -1;
            return mExitCode = -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    mPid = -1;
    // A normal exit gives its status; death by a signal gives 128 plus the signal number, so
    // SIGKILL (9) gives 137.
    mExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return mExitCode;
}

bool GameProcess::waitForOutput(const std::string& text, std::chrono::seconds timeout) const
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline)
    {
        // The text may sit anywhere in the file, not only within one line.
        if (output().find(text) != std::string::npos)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

unsigned long GameProcess::waitForWindow(std::chrono::seconds timeout) const
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline)
    {
        // The first visible window titled exactly Quellmark; head keeps one id.
        const std::string found = command("xdotool search --onlyvisible --name '^Quellmark$' 2>/dev/null | head -n 1");
        if (!found.empty())
            return std::strtoul(found.c_str(), nullptr, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return 0;
}

void GameProcess::pressKey(unsigned long window, const std::string& key) const
{
    const std::string id = std::to_string(window);
    // Focus comes first so the key reaches the game window.
    command("xdotool windowfocus " + id + " 2>/dev/null; xdotool key " + key);
}

void GameProcess::click(unsigned long window, int x, int y) const
{
    command("xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(x) + " " +
            std::to_string(y) + " mousedown 1 mouseup 1");
}

bool GameProcess::closeCards(unsigned long window, int width, int height, const std::vector<int>& objectives,
                             std::chrono::seconds timeout) const
{
    for (const int objective : objectives)
    {
        const std::string card = "Objective " + std::to_string(objective);
        if (!waitForOutput(card + " shown", timeout))
            return false;
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        // A click before the window takes the pointer is lost: click again until the card closes.
        do
            click(window, width / 2, height * 85 / 100);
        while (!waitForOutput(card + " closed", std::chrono::seconds(2)) && std::chrono::steady_clock::now() < deadline);
        // The loop also ends at the deadline, so the closing line is checked once more.
        if (output().find(card + " closed") == std::string::npos)
            return false;
    }
    return true;
}

void GameProcess::typeText(unsigned long window, const std::string& text) const
{
    command("xdotool windowfocus " + std::to_string(window) + " 2>/dev/null; xdotool type --delay 100 '" + text + "'");
}

int GameProcess::pressKeyUntilExit(unsigned long window, const std::string& key, std::chrono::seconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline)
    {
        pressKey(window, key);
        int status = 0;
        // Ten 100 ms polls after each press: about one press per second.
        for (int tick = 0; tick < 10; ++tick)
        {
            if (waitpid(mPid, &status, WNOHANG) == mPid)
            {
                mPid = -1;
                mExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                return mExitCode;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    // Past the deadline a zero-timeout wait kills the game and returns -1.
    return wait(std::chrono::seconds(0));
}

std::string GameProcess::output() const
{
    return readFile(mFolder / "stdout.txt");
}

std::string GameProcess::errors() const
{
    return readFile(mFolder / "stderr.txt");
}

GameProcess::Result GameProcess::run(std::vector<std::string> arguments, std::map<std::string, std::string> environment)
{
    GameProcess game(std::move(arguments), std::move(environment));
    const int code = game.wait(std::chrono::seconds(120));
    return {code, game.output(), game.errors()};
}
