#pragma once

#include "app/SoundBackend.h"

#include <string>
#include <vector>

// A sound library that plays nothing and keeps the path of every file it was asked to load.
struct RecordingSoundBackend : SoundBackend
{
    explicit RecordingSoundBackend(std::vector<std::string>& played) : played(played) {}
    Sample load(const std::string& path) override
    {
        played.push_back(path);
        return static_cast<Sample>(played.size());
    }
    void unload(Sample) override {}
    Channel play(Sample sample, bool, bool) override { return static_cast<Channel>(sample); }
    void setPaused(Channel, bool) override {}
    void setVolume(Channel, int) override {}
    void stop(Channel) override {}
    void stopAll() override {}

    std::vector<std::string>& played;
};
