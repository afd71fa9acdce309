#pragma once

#include <memory>
#include <string>

namespace Ogre
{
class DefaultHardwareBufferManager;
class DefaultTextureManager;
class GpuProgramManager;
class LogManager;
class OverlaySystem;
class Root;
}

// An engine root with no render system, for the tools and the tests: scene managers, nodes,
// entities, materials and overlays work; nothing is drawn.
class HeadlessEngine
{
public:
    // The log keeps no file; logCopiedToStandardError also sends it to standard error.
    HeadlessEngine(const std::string& logFile, bool logCopiedToStandardError);
    ~HeadlessEngine();

    Ogre::Root& root() { return *mRoot; }

private:
    std::unique_ptr<Ogre::LogManager> mLogs;
    std::unique_ptr<Ogre::Root> mRoot;
    std::unique_ptr<Ogre::DefaultHardwareBufferManager> mBuffers;
    std::unique_ptr<Ogre::GpuProgramManager> mPrograms;
    std::unique_ptr<Ogre::DefaultTextureManager> mTextures;
    std::unique_ptr<Ogre::OverlaySystem> mOverlays;
};
