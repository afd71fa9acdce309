#pragma once

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

// The random players' draws, made from the engine's raw numbers alone, so that a seed makes the
// same game with any standard library. The game's own draws come from its own source: these
// never shift them.
class RandomDraw
{
public:
    using Point = std::pair<double, double>;

    explicit RandomDraw(unsigned int seed) : mEngine(seed) {}

    double fraction() { return static_cast<double>(mEngine()) / 4294967296.0; }
    int below(int count) { return static_cast<int>(fraction() * count); }
    long frames(long fewest, long most)
    {
        return fewest + static_cast<long>(fraction() * static_cast<double>(most - fewest + 1));
    }
    // A point a little off at, inside the window.
    Point near(const Point& at)
    {
        const double x = at.first + (fraction() - 0.5) * 0.03;
        const double y = at.second + (fraction() - 0.5) * 0.03;
        return {std::clamp(x, 0.0, 1.0), std::clamp(y, 0.0, 1.0)};
    }
    Point anywhere() { return {fraction(), fraction()}; }
    // One of the list, none when it is empty.
    template <typename T>
    T* oneOf(const std::vector<T*>& list)
    {
        return list.empty() ? nullptr : list[static_cast<std::size_t>(below(static_cast<int>(list.size())))];
    }

private:
    std::mt19937 mEngine;
};
