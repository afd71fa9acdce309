#pragma once

#include <OgreSkeleton.h>

#include <filesystem>
#include <string>
#include <vector>

class MeshBuilder;

// Writes meshes and skeletons into the output folder with the engine's serializers and keeps
// the list of every file written.
class Writer
{
public:
    explicit Writer(std::filesystem::path folder);

    void mesh(const MeshBuilder& builder, const Ogre::SkeletonPtr& skeleton = Ogre::SkeletonPtr());
    const std::vector<std::string>& written() const { return mWritten; }

private:
    std::filesystem::path mFolder;
    std::vector<std::string> mWritten;
};

// The families of meshes, one function per source file.
void makeBuilding(Writer& out);
void makeBarricades(Writer& out);
void makeProps(Writer& out);
void makeVehicles(Writer& out);
void makeSurvivors(Writer& out);
void makeBook(Writer& out);
