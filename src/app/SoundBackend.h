#pragma once

#include <string>

// The sound library under the SoundManager: samples and the channels that play them.
class SoundBackend
{
public:
    using Sample = int;
    using Channel = int;
    static constexpr Sample noSample = -1;
    static constexpr Channel noChannel = -1;

    virtual ~SoundBackend() = default;

    // noSample when the file cannot be read.
    virtual Sample load(const std::string& path) = 0;
    virtual void unload(Sample sample) = 0;
    // Plays on a free channel, paused when asked, looping forever when asked.
    virtual Channel play(Sample sample, bool paused, bool loop) = 0;
    virtual void setPaused(Channel channel, bool paused) = 0;
    // 0 to 255.
    virtual void setVolume(Channel channel, int volume) = 0;
    virtual void stop(Channel channel) = 0;
    virtual void stopAll() = 0;
};
