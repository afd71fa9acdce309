#include "app/HeadlessEngine.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreGpuProgramManager.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgreRoot.h>
#include <OgreTextureManager.h>
#include <Overlay/OgreOverlaySystem.h>

HeadlessEngine::HeadlessEngine(const std::string& logFile, bool logCopiedToStandardError)
    : mLogs(std::make_unique<Ogre::LogManager>())
{
    mLogs->createLog(logFile, true, logCopiedToStandardError, true);
    mRoot = std::make_unique<Ogre::Root>("", "", "");
    mBuffers = std::make_unique<Ogre::DefaultHardwareBufferManager>();
    // The game's materials declare shader programs and textures: nothing is ever drawn, so
    // placeholders that never compile nor decode take them.
    mPrograms = std::make_unique<Ogre::GpuProgramManager>();
    mTextures = std::make_unique<Ogre::DefaultTextureManager>();
    mOverlays = std::make_unique<Ogre::OverlaySystem>();
    Ogre::MaterialManager::getSingleton().initialise();
    Ogre::MeshManager::getSingleton()._initialise();
}

// Scenes' cameras and meshes free their buffers while the root shuts down; fonts release
// their textures before the texture manager goes.
HeadlessEngine::~HeadlessEngine()
{
    mOverlays.reset();
    mTextures.reset();
    mPrograms.reset();
    mRoot.reset();
    mBuffers.reset();
}
