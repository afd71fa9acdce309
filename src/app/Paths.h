#pragma once

#include <filesystem>

// Where the game finds its shipped files and where it may write.
class Paths
{
public:
    // QUELLMARK_DATA, else share/quellmark beside the executable's bin/, else the install folder.
    static std::filesystem::path dataDir();
    // QUELLMARK_HOME, else $XDG_STATE_HOME/quellmark, else ~/.local/state/quellmark; created on demand.
    static std::filesystem::path userDir();
    // A relative path is taken from the data folder.
    static std::filesystem::path data(const std::filesystem::path& relative);
    static std::filesystem::path user(const std::filesystem::path& relative);
};
