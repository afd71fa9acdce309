/*
 * Builds an Ogre skeleton from bones given by model-space positions, then fills it with animations
 * sampled from a function of time. addBone records each bone's model position by name so that a
 * child's local offset can be taken from its parent's, so parents must be added before their
 * children. bind fixes the binding pose. animate samples the motion at evenly spaced times into
 * linear key frames, with one node track for each bone the poses name.
 */
#include "Rig.h"

#include <OgreAnimation.h>
#include <OgreAnimationTrack.h>
#include <OgreBone.h>
#include <OgreKeyFrame.h>
#include <OgreSkeletonManager.h>

#include <stdexcept>

Ogre::Quaternion aboutX(float degrees)
{
    return Ogre::Quaternion(Ogre::Degree(degrees), Ogre::Vector3::UNIT_X);
}

Ogre::Quaternion aboutY(float degrees)
{
    return Ogre::Quaternion(Ogre::Degree(degrees), Ogre::Vector3::UNIT_Y);
}

Ogre::Quaternion aboutZ(float degrees)
{
    return Ogre::Quaternion(Ogre::Degree(degrees), Ogre::Vector3::UNIT_Z);
}

Rig::Rig(const std::string& skeletonName)
    : mSkeleton(Ogre::SkeletonManager::getSingleton().create(skeletonName, "General", true))
{
    // Loaded before anything is made into it, so that unloading frees its bones and animations.
    mSkeleton->load();
}

// A bone's local position is its model position minus its parent's, so the parent must already be
// added. For example, a parent at (0, 0.95, 0) and a child at (0, 1.02, 0) give the child (0,
// 0.07, 0).
unsigned short Rig::addBone(const std::string& name, const Ogre::Vector3& modelPosition, const std::string& parent)
{
    Ogre::Bone* bone = mSkeleton->createBone(name);
    mModelPositions[name] = modelPosition;
    if (parent.empty())
        bone->setPosition(modelPosition);
    else
    {
        mSkeleton->getBone(parent)->addChild(bone);
        bone->setPosition(modelPosition - mModelPositions.at(parent));
    }
    return bone->getHandle();
}

unsigned short Rig::handle(const std::string& name) const
{
    return mSkeleton->getBone(name)->getHandle();
}

Ogre::Vector3 Rig::modelPosition(const std::string& name) const
{
    return mModelPositions.at(name);
}

void Rig::bind()
{
    mSkeleton->setBindingPose();
}

void Rig::animate(const std::string& name, float length, int keys, const Motion& motion)
{
    Ogre::Animation* animation = mSkeleton->createAnimation(name, length);
    animation->setInterpolationMode(Ogre::Animation::IM_LINEAR);
    std::map<unsigned short, Ogre::NodeAnimationTrack*> tracks;
    for (int k = 0; k <= keys; ++k)
    {
        // Key k sits at length * k / keys, so k = 0 and k = keys hit both ends. For example,
        // length 1.2 with 24 keys puts key 12 at 0.6.
        const float time = length * k / keys;
        const Pose pose = motion(time);
        // Tracks live in the map above across all keys and are made the first time a pose names a
        // bone.
        auto track = [&](unsigned short bone) {
            auto found = tracks.find(bone);
            if (found == tracks.end())
                found = tracks.emplace(bone, animation->createNodeTrack(bone, mSkeleton->getBone(bone))).first;
            return found->second;
        };
        // Frames are reset for each key, so a bone named in both turns and shifts shares one key
        // frame at this time.
        std::map<unsigned short, Ogre::TransformKeyFrame*> frames;
        auto frame = [&](unsigned short bone) {
            auto found = frames.find(bone);
            if (found == frames.end())
                found = frames.emplace(bone, track(bone)->createNodeKeyFrame(time)).first;
            return found->second;
        };
        for (const auto& [bone, turn] : pose.turns)
            frame(bone)->setRotation(turn);
        for (const auto& [bone, shift] : pose.shifts)
            frame(bone)->setTranslate(shift);
    }
    // Each track must hold keys + 1 frames. That holds only if every bone a pose names appears in
    // all poses; bones never named get no track.
    for (const auto& [bone, track] : tracks)
        if (track->getNumKeyFrames() != static_cast<unsigned short>(keys + 1))
            throw std::logic_error("animation " + name + " of " + mSkeleton->getName() +
                                   ": a bone is missing from some key frames");
}
