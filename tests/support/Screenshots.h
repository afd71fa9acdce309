#pragma once

// Screenshots the game wrote (--screenshot), read back and compared, every fourth pixel of
// every fourth row.

#include "support/HeadlessOgre.h"

#include <OgreColourValue.h>
#include <OgreImage.h>
#include <OgreRoot.h>

#include <cmath>
#include <filesystem>

namespace screenshots
{
inline Ogre::Image load(const std::filesystem::path& file)
{
    HeadlessOgre::loadImageCodecs();
    Ogre::Image picture;
    picture.load(Ogre::Root::openFileStream(file.string()), "png");
    return picture;
}

// 0 for black, 1 for white.
inline double meanBrightness(const Ogre::Image& picture)
{
    double sum = 0.0;
    for (std::uint32_t y = 0; y < picture.getHeight(); y += 4)
        for (std::uint32_t x = 0; x < picture.getWidth(); x += 4)
        {
            const Ogre::ColourValue colour = picture.getColourAt(x, y, 0);
            sum += colour.r + colour.g + colour.b;
        }
    return sum / ((picture.getHeight() / 4) * (picture.getWidth() / 4) * 3.0);
}

// Pictures of one size: 0 for the same, 1 for black against white.
inline double meanDifference(const Ogre::Image& a, const Ogre::Image& b)
{
    double sum = 0.0;
    for (std::uint32_t y = 0; y < a.getHeight(); y += 4)
        for (std::uint32_t x = 0; x < a.getWidth(); x += 4)
        {
            const Ogre::ColourValue difference = a.getColourAt(x, y, 0) - b.getColourAt(x, y, 0);
            sum += std::abs(difference.r) + std::abs(difference.g) + std::abs(difference.b);
        }
    return sum / ((a.getHeight() / 4) * (a.getWidth() / 4) * 3.0);
}
}
