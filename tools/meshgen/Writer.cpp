/*
 * Exports each built mesh into one folder, plus its skeleton only the first time that skeleton
 * appears, and records each written file name in order. That list is also what makes a repeated
 * mesh name fail.
 */
#include "Writer.h"

#include "MeshBuilder.h"

#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreMeshSerializer.h>
#include <OgreSkeletonManager.h>
#include <OgreSkeletonSerializer.h>

#include <algorithm>
#include <stdexcept>

Writer::Writer(std::filesystem::path folder) : mFolder(std::move(folder))
{
}

void Writer::mesh(const MeshBuilder& builder, const Ogre::SkeletonPtr& skeleton)
{
    // The check runs before building, so a duplicate throws before anything is exported. Skeleton
    // names share the same list.
    if (std::find(mWritten.begin(), mWritten.end(), builder.name()) != mWritten.end())
        throw std::logic_error(builder.name() + " is made twice");
    Ogre::MeshPtr mesh = builder.build(skeleton);
    Ogre::MeshSerializer().exportMesh(mesh.get(), (mFolder / builder.name()).string());
    mWritten.push_back(builder.name());
    if (skeleton && std::find(mWritten.begin(), mWritten.end(), skeleton->getName()) == mWritten.end())
    {
        Ogre::SkeletonSerializer().exportSkeleton(skeleton.get(), (mFolder / skeleton->getName()).string());
        mWritten.push_back(skeleton->getName());
    }
    Ogre::MeshManager::getSingleton().remove(mesh);
}
