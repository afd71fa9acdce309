#pragma once

// A command run through the shell, and what it printed on standard output.

#include <array>
#include <cstdio>
#include <string>

#include <sys/wait.h>

struct ShellRun
{
    int exitCode = -1;
    std::string output;
};

inline ShellRun runShell(const std::string& command)
{
    ShellRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr)
        run.output += buffer.data();
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
