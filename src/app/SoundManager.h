#pragma once

#include "app/SoundBackend.h"


#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

// Fifty sound slots shared out among named categories. A file is loaded once into a slot
// of its category and replayed from there.
class SoundManager
{
public:
    static constexpr int slotCount = 50;

    // Sound files are read from soundFolder + file.
    SoundManager(std::unique_ptr<SoundBackend> backend, std::filesystem::path soundFolder);
    ~SoundManager();

    void addCategory(const std::string& name, int count);
    // The slot used, or -1 when the category owns none.
    int play(const std::string& file, const std::string& category, bool start, bool loop);
    void setVolume(const std::string& file, const std::string& category, int volume);
    // False when the new volume had to be clamped to 0..255.
    bool addVolume(const std::string& file, const std::string& category, int delta);
    void stop(const std::string& file, const std::string& category);
    void stopCategory(const std::string& category);
    void stopAll();
    // Stops every sound and empties every slot: the next play of a file reads it again.
    void unloadAll();

    int firstSlot(const std::string& category) const;
    int slotCountOf(const std::string& category) const;

    const std::filesystem::path& soundFolder() const { return mSoundFolder; }
    const std::string& fileInSlot(int slot) const { return mFileNames.at(slot); }
    int volumeInSlot(int slot) const { return mVolumes.at(slot); }

private:
    int foundSlot(const std::string& file, const std::string& category) const;
    // The slot to load a new file into: a free one, else the least recently played, emptied.
    int slotForNewFile(const std::string& category);

    std::unique_ptr<SoundBackend> mBackend;
    std::filesystem::path mSoundFolder;
    std::array<SoundBackend::Channel, slotCount> mChannels;
    std::array<SoundBackend::Sample, slotCount> mSamples;
    std::array<std::string, slotCount> mFileNames;
    std::array<int, slotCount> mVolumes;
    std::array<std::uint64_t, slotCount> mLastPlayed;
    std::uint64_t mPlayCount = 0;
    std::map<std::string, int> mCategories;
};
