/*
 * Checks MediaRelease::releaseUnused against a headless Ogre root. Materials, textures and meshes
 * that nothing outside their managers still uses are unloaded. Those reachable from a kept
 * material, or held by a kept pointer, stay loaded. Every resource is made with a manual loader,
 * so Ogre treats it as reloadable and each load is counted. TearDown removes each named resource
 * from its manager after every test.
 */
#include "app/MediaRelease.h"

#include "support/HeadlessOgre.h"

#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>

#include <gtest/gtest.h>

namespace
{
// Stands for a file on disk: makes the resource reloadable.
struct ReloadFromNowhere : Ogre::ManualResourceLoader
{
    // Counts loads, to show later that a released resource is not loaded again just by being
    // inspected.
    void loadResource(Ogre::Resource*) override { ++loads; }

    int loads = 0;
};

class MediaReleaseTest : public ::testing::Test
{
protected:
    // Makes sure the Ogre root exists, so the resource manager singletons used below are there.
    void SetUp() override { HeadlessOgre::root(); }

    // Removes by name every resource the test may have made, loaded or not.
    void TearDown() override
    {
        for (const char* name : {"release/shown", "release/left", "release/held"})
            Ogre::MaterialManager::getSingleton().remove(name, group);
        for (const char* name : {"release/shown.png", "release/left.png", "release/shared.png", "release/held.png"})
            Ogre::TextureManager::getSingleton().remove(name, group);
        for (const char* name : {"release/left.mesh", "release/held.mesh"})
            Ogre::MeshManager::getSingleton().remove(name, group);
    }

    Ogre::TexturePtr texture(const char* name)
    {
        // Passing the loader makes the texture a manual, reloadable resource whose loads the same
        // loader counts.
        Ogre::TexturePtr made = Ogre::TextureManager::getSingleton().create(name, group, true, &loader);
        // With no render system a texture loads only as one drawn into, with no pixels to read.
        made->setUsage(Ogre::TU_RENDERTARGET);
        made->load();
        return made;
    }

    Ogre::MaterialPtr material(const char* name, const std::vector<Ogre::TexturePtr>& textures)
    {
        Ogre::MaterialPtr made = Ogre::MaterialManager::getSingleton().create(name, group);
        for (const Ogre::TexturePtr& picture : textures)
            made->getTechnique(0)->getPass(0)->createTextureUnitState()->setTexture(picture);
        made->load();
        return made;
    }

    const char* const group = "General";
    ReloadFromNowhere loader;
};
}

TEST_F(MediaReleaseTest, WhatNothingShownHoldsIsUnloaded)
{
    // The returned pointer is dropped, so only the manager holds release/left. Its left.png and
    // shared.png are referenced only by material texture units.
    material("release/left", {texture("release/left.png"), texture("release/shared.png")});
    // shown is kept and looks up shared.png again, so that texture is reachable from a kept
    // material.
    const Ogre::MaterialPtr shown =
        material("release/shown", {texture("release/shown.png"),
                                   Ogre::TextureManager::getSingleton().getByName("release/shared.png", group)});
    // The texture pointer is kept, but its material release/held is not.
    const Ogre::TexturePtr held = texture("release/held.png");
    material("release/held", {held});
    // left.mesh is loaded and its pointer dropped; heldMesh keeps a pointer to the other mesh.
    Ogre::MeshManager::getSingleton().createManual("release/left.mesh", group, &loader)->load();
    const Ogre::MeshPtr heldMesh = Ogre::MeshManager::getSingleton().createManual("release/held.mesh", group, &loader);
    heldMesh->load();

    const MediaRelease::Counts counts = MediaRelease::releaseUnused();

    const auto loaded = [this](Ogre::ResourceManager& manager, const char* name) {
        return manager.getResourceByName(name, group)->isLoaded();
    };
    Ogre::TextureManager& textures = Ogre::TextureManager::getSingleton();
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    // Unreferenced materials, textures and meshes are unloaded, even release/held, whose texture
    // is still held.
    EXPECT_FALSE(loaded(materials, "release/left"));
    EXPECT_FALSE(loaded(textures, "release/left.png"));
    EXPECT_FALSE(loaded(materials, "release/held"));
    EXPECT_FALSE(loaded(Ogre::MeshManager::getSingleton(), "release/left.mesh"));
    EXPECT_TRUE(loaded(materials, "release/shown"));
    EXPECT_TRUE(loaded(textures, "release/shown.png"));
    EXPECT_TRUE(loaded(textures, "release/shared.png")) << "a shown material uses it too";
    EXPECT_TRUE(loaded(textures, "release/held.png")) << "held outside any material";
    EXPECT_TRUE(heldMesh->isLoaded());
    // At-least checks: the managers may hold other resources that are released in the same call.
    EXPECT_GE(counts.materials, 2);
    EXPECT_GE(counts.textures, 1);
    EXPECT_GE(counts.meshes, 1);

    // After the first release, a second call finds no texture to release and triggers no load
    // through the loader.
    const int loads = loader.loads;
    EXPECT_EQ(MediaRelease::releaseUnused().textures, 0);
    EXPECT_EQ(loader.loads, loads) << "what was released is not loaded again to be looked at";
}
