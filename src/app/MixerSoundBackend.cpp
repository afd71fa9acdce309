#include "app/MixerSoundBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <iostream>

MixerSoundBackend::MixerSoundBackend(int channelCount)
{
    mOpen = open();
    if (!mOpen)
    {
        // No usable sound card: keep the game running on the silent driver.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        mOpen = open();
    }
    if (!mOpen)
        std::cerr << "Sound is off: " << Mix_GetError() << '\n';
    else
        Mix_AllocateChannels(channelCount);
    mPlayCounts.assign(channelCount, 0);
}

// A handle carries the channel and how many plays that channel had, like the handles of
// the old sound library: a stale handle never stops or changes a newer sound.
namespace
{
constexpr int channelBits = 8;
}

int MixerSoundBackend::channelOf(Channel handle) const
{
    if (handle == noChannel || !mOpen)
        return -1;
    const int channel = handle & ((1 << channelBits) - 1);
    const int count = handle >> channelBits;
    if (channel >= static_cast<int>(mPlayCounts.size()) || mPlayCounts[channel] != count)
        return -1;
    return channel;
}

MixerSoundBackend::~MixerSoundBackend()
{
    if (!mOpen)
        return;
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : mChunks)
        if (chunk)
            Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerSoundBackend::open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0)
    {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

SoundBackend::Sample MixerSoundBackend::load(const std::string& path)
{
    // With sound off every sample is silent but still counts as loaded.
    Mix_Chunk* chunk = mOpen ? Mix_LoadWAV(path.c_str()) : nullptr;
    if (mOpen && !chunk)
        return noSample;
    mChunks.push_back(chunk);
    return static_cast<Sample>(mChunks.size() - 1);
}

void MixerSoundBackend::unload(Sample sample)
{
    if (!mOpen || sample < 0 || sample >= static_cast<Sample>(mChunks.size()) || !mChunks[sample])
        return;
    // A chunk must not be freed while a channel still plays it.
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
        if (Mix_GetChunk(channel) == mChunks[sample])
            Mix_HaltChannel(channel);
    Mix_FreeChunk(mChunks[sample]);
    mChunks[sample] = nullptr;
}

SoundBackend::Channel MixerSoundBackend::play(Sample sample, bool paused, bool loop)
{
    if (sample < 0 || sample >= static_cast<Sample>(mChunks.size()) || !mChunks[sample])
        return noChannel;
    const int channel = Mix_PlayChannel(-1, mChunks[sample], loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(mPlayCounts.size()))
        return noChannel;
    Mix_Volume(channel, MIX_MAX_VOLUME);
    if (paused)
        Mix_Pause(channel);
    mPlayCounts[channel] = (mPlayCounts[channel] + 1) % (1 << 20);
    return (mPlayCounts[channel] << channelBits) | channel;
}

void MixerSoundBackend::setPaused(Channel handle, bool paused)
{
    const int channel = channelOf(handle);
    if (channel < 0)
        return;
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

void MixerSoundBackend::setVolume(Channel handle, int volume)
{
    const int channel = channelOf(handle);
    if (channel < 0)
        return;
    Mix_Volume(channel, volume * MIX_MAX_VOLUME / 255);
}

void MixerSoundBackend::stop(Channel handle)
{
    if (const int channel = channelOf(handle); channel >= 0)
        Mix_HaltChannel(channel);
}

void MixerSoundBackend::stopAll()
{
    if (mOpen)
        Mix_HaltChannel(-1);
}
