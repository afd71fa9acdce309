/*
 * Frees engine resources that no screen holds any more and reports how many of each kind went.
 * Meshes, skeletons and materials go through each manager's own unreferenced sweep. Textures are
 * judged separately: one counts as unused when, apart from the resource system's own references,
 * only already unloaded materials hold it. Materials must therefore be released before textures
 * are examined.
 */
#include "app/MediaRelease.h"

#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgrePass.h>
#include <OgreResourceGroupManager.h>
#include <OgreSkeletonManager.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreTextureUnitState.h>

#include <map>

namespace
{
int loadedCount(Ogre::ResourceManager& manager)
{
    int count = 0;
    for (const auto& [handle, resource] : manager.getResourceIterator())
        if (resource->isLoaded())
            ++count;
    return count;
}

// The manager reports nothing, so the number unloaded is taken as the drop in loaded resources
// around the sweep. A manager that does not exist yet gives 0. Passing true limits the sweep to
// resources that can reload.
int unloadUnreferenced(Ogre::ResourceManager* manager)
{
    if (!manager)
        return 0;
    const int before = loadedCount(*manager);
    manager->unloadUnreferencedResources(true);
    return before - loadedCount(*manager);
}

// An unloaded material still names its textures by holding them; it loads them again with itself.
std::map<const Ogre::Texture*, long> heldByUnloadedMaterials()
{
    Ogre::TextureManager& textures = Ogre::TextureManager::getSingleton();
    std::map<const Ogre::Texture*, long> holds;
    for (const auto& [handle, resource] : Ogre::MaterialManager::getSingleton().getResourceIterator())
    {
        if (resource->isLoaded())
            continue;
        // Each texture frame of every unit of an unloaded material that still holds a loaded
        // texture adds one hold. Two such units naming one texture give it 2.
        for (const Ogre::Technique* technique : static_cast<const Ogre::Material&>(*resource).getTechniques())
            for (const Ogre::Pass* pass : technique->getPasses())
                for (const Ogre::TextureUnitState* unit : pass->getTextureUnitStates())
                    for (unsigned int frame = 0; frame < unit->getNumFrames(); ++frame)
                    {
                        // Asked for its texture, a unit loads it: only those still loaded are asked about.
                        const Ogre::TexturePtr named = textures.getByName(unit->getFrameTextureName(frame));
                        if (!named || !named->isLoaded())
                            continue;
                        if (const Ogre::TexturePtr& texture = unit->_getTexturePtr(frame))
                            ++holds[texture.get()];
                    }
    }
    return holds;
}

int unloadTexturesOfUnloadedMaterials()
{
    Ogre::TextureManager* textures = Ogre::TextureManager::getSingletonPtr();
    if (!textures || !Ogre::MaterialManager::getSingletonPtr())
        return 0;
    const std::map<const Ogre::Texture*, long> holds = heldByUnloadedMaterials();
    int count = 0;
    for (const auto& [handle, resource] : textures->getResourceIterator())
    {
        const auto held = holds.find(static_cast<const Ogre::Texture*>(resource.get()));
        // Holds from unloaded materials are not counted as uses. For example, with a use count of
        // 5 and 2 such holds, 3 uses remain; the texture is unloaded only if those are exactly the
        // resource system's own references.
        const long otherUses = resource.use_count() - (held == holds.end() ? 0 : held->second);
        if (resource->isLoaded() && resource->isReloadable() &&
            otherUses == Ogre::ResourceGroupManager::RESOURCE_SYSTEM_NUM_REFERENCE_COUNTS)
        {
            resource->unload();
            ++count;
        }
    }
    return count;
}
} // namespace

// Materials go before textures so that textures held only by materials unloaded here can be
// released in the same call.
MediaRelease::Counts MediaRelease::releaseUnused()
{
    Counts counts;
    counts.meshes = unloadUnreferenced(Ogre::MeshManager::getSingletonPtr());
    counts.skeletons = unloadUnreferenced(Ogre::SkeletonManager::getSingletonPtr());
    counts.materials = unloadUnreferenced(Ogre::MaterialManager::getSingletonPtr());
    counts.textures = unloadTexturesOfUnloadedMaterials();
    return counts;
}

std::string MediaRelease::describe(const Counts& counts)
{
    return "Released " + std::to_string(counts.meshes) + " meshes, " + std::to_string(counts.skeletons) +
           " skeletons, " + std::to_string(counts.materials) + " materials and " + std::to_string(counts.textures) +
           " textures no longer in use";
}
