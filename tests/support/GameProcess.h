#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// Runs the game executable as players start it, with its own state folder, and reads what
// it printed. Tests drive it with xdotool where they need keys.
class GameProcess
{
public:
    // environment entries are added to (or, with an empty value, removed from) the test's own.
    GameProcess(std::vector<std::string> arguments, std::map<std::string, std::string> environment = {});
    ~GameProcess();

    // Waits for the process to end; kills it and reports -1 past the timeout.
    int wait(std::chrono::seconds timeout);
    // True once a line of standard output contains the text.
    bool waitForOutput(const std::string& text, std::chrono::seconds timeout) const;
    // The X window of the game, found by its title, or 0 after the timeout.
    unsigned long waitForWindow(std::chrono::seconds timeout) const;
    void pressKey(unsigned long window, const std::string& key) const;
    void typeText(unsigned long window, const std::string& text) const;
    // A left click at (x, y), pixels inside the window.
    void click(unsigned long window, int x, int y) const;
    // Closes the objective cards, in the order the game shows them, each by its back button
    // (the window being width x height); false when one does not show or close in time.
    bool closeCards(unsigned long window, int width, int height, const std::vector<int>& objectives,
                    std::chrono::seconds timeout) const;
    // Presses the key every second until the game ends (a window that is not yet mapped drops
    // keys); the exit code, or -1 past the timeout.
    int pressKeyUntilExit(unsigned long window, const std::string& key, std::chrono::seconds timeout);

    std::string output() const;
    std::string errors() const;
    const std::filesystem::path& folder() const { return mFolder; }

    struct Result
    {
        int exitCode = -1;
        std::string output;
        std::string errors;
    };
    // Runs to the end, two minutes at most.
    static Result run(std::vector<std::string> arguments, std::map<std::string, std::string> environment = {});

private:
    std::filesystem::path mFolder;
    int mPid = -1;
    int mExitCode = -1;
};
