/*
 * Turns a sheet over about a hinge line, one vertex at a time. Each vertex turns by a rotation
 * about the hinge until it reaches pi, where it is snapped to its mirror image; each advance()
 * call lets waveStep (15) more vertices of every face start moving. The turn is complete once
 * every vertex counts as resting.
 */
#include "states/PageTurn.h"

#include <OgreMath.h>
#include <OgreQuaternion.h>

#include <algorithm>

// The axis is normalised, any direction becomes ±1, and missing normals are padded with zero
// vectors so normals match positions one to one.
PageTurn::PageTurn(const Hinge& hinge, int direction, std::vector<Face> faces)
    : mHinge{hinge.point, hinge.axis.normalisedCopy()}, mDirection(direction < 0 ? -1 : 1), mStart(std::move(faces))
{
    for (Face& face : mStart)
        face.normals.resize(face.positions.size(), Ogre::Vector3::ZERO);
    mFaces = mStart;
    for (const Face& face : mStart)
    {
        mAngles.emplace_back(face.positions.size(), 0.0f);
        mVertexCount += face.positions.size();
    }
}

// Turning by pi about the axis: e.g. axis (0,1,0) and direction (1,0,0) give (−1,0,0).
Ogre::Vector3 PageTurn::restingDirection(const Ogre::Vector3& direction) const
{
    return 2.0f * direction.dotProduct(mHinge.axis) * mHinge.axis - direction;
}

Ogre::Vector3 PageTurn::restingPoint(const Ogre::Vector3& point) const
{
    return mHinge.point + restingDirection(point - mHinge.point);
}

void PageTurn::advance(float dt)
{
    // Negative dt is treated as zero; at 2 rad/s each vertex takes about 1.57 s to turn over.
    const float step = std::max(dt, 0.0f) * radiansPerSecond;
    for (std::size_t f = 0; f < mFaces.size(); ++f)
    {
        const Face& start = mStart[f];
        Face& face = mFaces[f];
        std::vector<float>& angles = mAngles[f];
        const std::size_t going = std::min(mActive, angles.size());
        for (std::size_t v = 0; v < going; ++v)
        {
            if (angles[v] >= Ogre::Math::PI)
                continue;
            angles[v] = std::min(angles[v] + step, Ogre::Math::PI);
            // A vertex reaching pi is set exactly to its resting place and counted once, since
            // resting vertices are skipped on later calls.
            if (angles[v] >= Ogre::Math::PI)
            {
                face.positions[v] = restingPoint(start.positions[v]);
                face.normals[v] = restingDirection(start.normals[v]);
                ++mResting;
                continue;
            }
            const Ogre::Quaternion turn(Ogre::Radian(mDirection * angles[v]), mHinge.axis);
            face.positions[v] = mHinge.point + turn * (start.positions[v] - mHinge.point);
            face.normals[v] = turn * start.normals[v];
        }
    }
    // The first call moves no vertex because mActive starts at 0; vertex v first moves on call
    // v/15 + 2, counting from 1.
    mActive += waveStep;
}
