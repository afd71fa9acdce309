#pragma once

#include <OgreQuaternion.h>
#include <OgreSkeleton.h>
#include <OgreVector.h>

#include <functional>
#include <map>
#include <string>

// A skeleton whose bones all start unrotated, placed in model space. Animations are sampled
// from a function of time giving, per bone, a turn and a shift relative to the binding pose.
class Rig
{
public:
    struct Pose
    {
        std::map<unsigned short, Ogre::Quaternion> turns;
        std::map<unsigned short, Ogre::Vector3> shifts;
    };
    using Motion = std::function<Pose(float)>;

    explicit Rig(const std::string& skeletonName);

    unsigned short addBone(const std::string& name, const Ogre::Vector3& modelPosition, const std::string& parent = "");
    unsigned short handle(const std::string& name) const;
    Ogre::Vector3 modelPosition(const std::string& name) const;
    // Call once every bone is added.
    void bind();
    // Samples `keys` + 1 key frames over [0, length] (the last equals the first for loops).
    void animate(const std::string& name, float length, int keys, const Motion& motion);

    Ogre::SkeletonPtr skeleton() const { return mSkeleton; }

private:
    Ogre::SkeletonPtr mSkeleton;
    std::map<std::string, Ogre::Vector3> mModelPositions;
};

// Rotation helpers in degrees about the model axes (the body faces +X, up is +Y, its left -Z).
Ogre::Quaternion aboutX(float degrees);
Ogre::Quaternion aboutY(float degrees);
Ogre::Quaternion aboutZ(float degrees);
