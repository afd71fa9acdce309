#pragma once

#include "app/SoundBackend.h"

#include <vector>

struct Mix_Chunk;

// Plays through SDL2_mixer. Without a sound card it runs on SDL's dummy driver.
class MixerSoundBackend : public SoundBackend
{
public:
    explicit MixerSoundBackend(int channelCount);
    ~MixerSoundBackend() override;

    Sample load(const std::string& path) override;
    void unload(Sample sample) override;
    Channel play(Sample sample, bool paused, bool loop) override;
    void setPaused(Channel channel, bool paused) override;
    void setVolume(Channel channel, int volume) override;
    void stop(Channel channel) override;
    void stopAll() override;

    bool isOpen() const { return mOpen; }

private:
    bool open();
    // The mixer channel a handle names, or -1 once that channel has been taken by a newer play.
    int channelOf(Channel handle) const;

    bool mOpen = false;
    std::vector<Mix_Chunk*> mChunks;
    std::vector<int> mPlayCounts;
};
