/*
 * Finds the game's read-only data folder and its writable user folder from environment variables,
 * SDL's executable location and fixed fallbacks. It also joins relative names onto those folders.
 * userDir creates its folder on every call, so every user() call does too. data() returns absolute
 * paths unchanged.
 */
#include "app/Paths.h"

#include <SDL.h>

#include <cstdlib>

namespace
{
std::filesystem::path fromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable and one set to an empty string both give an empty path, which the callers
    // test with empty().
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path executableDir()
{
    char* base = SDL_GetBasePath();
    // Without a base path the result is empty, and the data folder candidate becomes
    // ../share/quellmark relative to the working directory.
    if (base == nullptr)
        return {};
    const std::filesystem::path dir(base);
    SDL_free(base);
    return dir;
}
}

std::filesystem::path Paths::dataDir()
{
    if (const auto fromEnv = fromEnvironment("QUELLMARK_DATA"); !fromEnv.empty())
        return fromEnv;
    // This candidate is taken only when it holds quellmark.cfg. For example, an executable in
    // /opt/game/bin/ gives /opt/game/bin/../share/quellmark, which weakly_canonical turns into
    // /opt/game/share/quellmark.
    const auto besideExecutable = executableDir() / ".." / "share" / "quellmark";
    if (std::filesystem::exists(besideExecutable / "quellmark.cfg"))
        return std::filesystem::weakly_canonical(besideExecutable);
    return QUELLMARK_INSTALL_DATA_DIR;
}

std::filesystem::path Paths::userDir()
{
    auto dir = fromEnvironment("QUELLMARK_HOME");
    if (dir.empty())
    {
        if (const auto state = fromEnvironment("XDG_STATE_HOME"); !state.empty())
            dir = state / "quellmark";
        else if (const auto home = fromEnvironment("HOME"); !home.empty())
            dir = home / ".local" / "state" / "quellmark";
        else
            dir = std::filesystem::temp_directory_path() / "quellmark";
    }
    // Creation errors are ignored, and the path is returned either way.
    std::error_code ignored;
    std::filesystem::create_directories(dir, ignored);
    return dir;
}

std::filesystem::path Paths::data(const std::filesystem::path& relative)
{
    return relative.is_absolute() ? relative : dataDir() / relative;
}

std::filesystem::path Paths::user(const std::filesystem::path& relative)
{
    return userDir() / relative;
}
