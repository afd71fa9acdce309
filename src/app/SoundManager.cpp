/*
 * Plays sound files through a SoundBackend from a fixed table of slots, each category owning a
 * contiguous run of them. Parallel arrays hold, per slot, the loaded sample, its last channel, the
 * file name, the volume and a play stamp. play() looks a file up in its category's run, or else
 * loads it into a free or least recently played slot there. Categories must be added before their
 * files are played, since a category with no run gets no slot and play() returns -1.
 */
#include "app/SoundManager.h"

#include "app/Trace.h"

#include <algorithm>
#include <iostream>

namespace
{
constexpr int fullVolume = 255;
}

SoundManager::SoundManager(std::unique_ptr<SoundBackend> backend, std::filesystem::path soundFolder)
    : mBackend(std::move(backend)), mSoundFolder(std::move(soundFolder))
{
    // Every slot starts empty, at full volume and never played; unloadAll() puts each slot back in
    // this state.
    mChannels.fill(SoundBackend::noChannel);
    mSamples.fill(SoundBackend::noSample);
    mVolumes.fill(fullVolume);
    mLastPlayed.fill(0);
    trace("SoundManager loaded");
}

SoundManager::~SoundManager()
{
    // Channels are stopped before their samples are unloaded.
    mBackend->stopAll();
    for (const SoundBackend::Sample sample : mSamples)
        if (sample != SoundBackend::noSample)
            mBackend->unload(sample);
}

void SoundManager::addCategory(const std::string& name, int count)
{
    // std::map keeps the first count when a name is added twice, and lays the runs out in name
    // order, not in the order of adding.
    mCategories.emplace(name, count);
}

int SoundManager::firstSlot(const std::string& category) const
{
    // Sums the counts of the names that sort before this one: with effects = 10 and music = 4,
    // effects takes slots 0 to 9 and music 10 to 13. An unknown category gives 0, but its slot
    // count is 0 too, so loops over its run do nothing.
    int first = 0;
    for (const auto& [name, count] : mCategories)
    {
        if (name == category)
            return first;
        first += count;
    }
    return 0;
}

int SoundManager::slotCountOf(const std::string& category) const
{
    const auto found = mCategories.find(category);
    if (found == mCategories.end())
        return 0;
    // Categories declared past the fiftieth slot own only what is left of the table.
    return std::clamp(slotCount - firstSlot(category), 0, found->second);
}

int SoundManager::foundSlot(const std::string& file, const std::string& category) const
{
    const int first = firstSlot(category);
    int found = -1;
    // When the same file sits in two slots of the run, the later slot is returned.
    for (int slot = first; slot < first + slotCountOf(category); ++slot)
        if (mFileNames[slot] == file)
            found = slot;
    return found;
}

int SoundManager::slotForNewFile(const std::string& category)
{
    const int first = firstSlot(category);
    const int end = first + slotCountOf(category);
    if (first == end)
        return -1;
    for (int slot = first; slot < end; ++slot)
        if (mSamples[slot] == SoundBackend::noSample)
            return slot;
    // Stamps only grow, so the smallest belongs to the slot played longest ago; on a tie the
    // lowest slot is taken.
    const int oldest = static_cast<int>(
        std::min_element(mLastPlayed.begin() + first, mLastPlayed.begin() + end) - mLastPlayed.begin());
    mBackend->stop(mChannels[oldest]);
    mBackend->unload(mSamples[oldest]);
    mSamples[oldest] = SoundBackend::noSample;
    mChannels[oldest] = SoundBackend::noChannel;
    mFileNames[oldest].clear();
    return oldest;
}

int SoundManager::play(const std::string& file, const std::string& category, bool start, bool loop)
{
    const int first = firstSlot(category);
    std::string scanned;
    // Traces the slot numbers of the category's run, as "10 11 12 13 ".
    for (int slot = first; slot < first + slotCountOf(category); ++slot)
        scanned += std::to_string(slot) + " ";
    if (!scanned.empty())
        trace(scanned);

    int slot = foundSlot(file, category);
    if (slot < 0)
    {
        slot = slotForNewFile(category);
        if (slot < 0)
            return -1;
        const auto path = (mSoundFolder / file).string();
        mSamples[slot] = mBackend->load(path);
        mFileNames[slot] = file;
        // The slot keeps the name, silent, and stays free for the next file to load.
        if (mSamples[slot] == SoundBackend::noSample)
            std::cerr << "Sound file cannot be played: " << path << '\n';
    }
    // start false leaves the sound paused. Each play resets the slot's volume to full and stamps
    // it most recent.
    mChannels[slot] = mBackend->play(mSamples[slot], !start, loop);
    mVolumes[slot] = fullVolume;
    mLastPlayed[slot] = ++mPlayCount;
    return slot;
}

void SoundManager::setVolume(const std::string& file, const std::string& category, int volume)
{
    const int slot = foundSlot(file, category);
    if (slot < 0)
        return;
    mVolumes[slot] = std::clamp(volume, 0, fullVolume);
    mBackend->setVolume(mChannels[slot], mVolumes[slot]);
}

bool SoundManager::addVolume(const std::string& file, const std::string& category, int delta)
{
    const int slot = foundSlot(file, category);
    if (slot < 0)
        return false;
    // Volume 250 plus 10 is clamped to 255, and the result is false.
    const int wanted = mVolumes[slot] + delta;
    mVolumes[slot] = std::clamp(wanted, 0, fullVolume);
    mBackend->setVolume(mChannels[slot], mVolumes[slot]);
    return mVolumes[slot] == wanted;
}

void SoundManager::stop(const std::string& file, const std::string& category)
{
    const int first = firstSlot(category);
    for (int slot = first; slot < first + slotCountOf(category); ++slot)
        if (mFileNames[slot] == file)
            mBackend->stop(mChannels[slot]);
}

void SoundManager::stopCategory(const std::string& category)
{
    const int first = firstSlot(category);
    for (int slot = first; slot < first + slotCountOf(category); ++slot)
        if (mChannels[slot] != SoundBackend::noChannel)
            mBackend->stop(mChannels[slot]);
}

void SoundManager::stopAll()
{
    mBackend->stopAll();
}

void SoundManager::unloadAll()
{
    mBackend->stopAll();
    // Category runs stay as they are; only their contents are emptied.
    for (int slot = 0; slot < slotCount; ++slot)
    {
        if (mSamples[slot] != SoundBackend::noSample)
            mBackend->unload(mSamples[slot]);
        mSamples[slot] = SoundBackend::noSample;
        mChannels[slot] = SoundBackend::noChannel;
        mFileNames[slot].clear();
        mVolumes[slot] = fullVolume;
        mLastPlayed[slot] = 0;
    }
}
