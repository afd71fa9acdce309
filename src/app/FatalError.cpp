/*
 * Reports a fatal error on standard error. It also opens an SDL error box, but only when the
 * caller asks for interaction and DISPLAY or WAYLAND_DISPLAY is set to something non-empty.
 */
#include "app/FatalError.h"

#include <SDL.h>

#include <cstdlib>
#include <iostream>

namespace
{
bool hasDisplay()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}
}

void FatalError::show(const std::string& description, bool interactive)
{
    std::cerr << title << '\n' << description << std::endl;
    if (interactive && hasDisplay())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, description.c_str(), nullptr);
}
