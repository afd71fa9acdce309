#pragma once

#include <OgreVector.h>

#include <cstddef>
#include <vector>

// One sheet of a book turning over about its spine. Each vertex of the sheet's faces swings
// about the hinge at a fixed speed, the first vertices of each face first (a wave that sets
// more of them going every frame), and comes to rest at its mirror image across the spine,
// never beyond it. The turn is complete once every vertex has come to rest.
class PageTurn
{
public:
    static constexpr float radiansPerSecond = 2.0f;
    static constexpr std::size_t waveStep = 15;

    // The line the sheet turns about: a point on it and its direction.
    struct Hinge
    {
        Ogre::Vector3 point;
        Ogre::Vector3 axis;
    };

    struct Face
    {
        std::vector<Ogre::Vector3> positions;
        std::vector<Ogre::Vector3> normals;
    };

    // faces: as they lie before the turn. direction +1 turns the sheet positively about the
    // hinge's axis, -1 the other way.
    PageTurn(const Hinge& hinge, int direction, std::vector<Face> faces);

    // One frame: the vertices already going turn on by dt at the turning speed, then the wave
    // sets the next ones going.
    void advance(float dt);
    bool isComplete() const { return mResting == mVertexCount; }
    int direction() const { return mDirection; }

    const std::vector<Face>& faces() const { return mFaces; }
    // How far the vertex has turned, 0 to pi.
    float angle(std::size_t face, std::size_t vertex) const { return mAngles.at(face).at(vertex); }
    // Where a point comes to rest once turned: its mirror image across the hinge.
    Ogre::Vector3 restingPoint(const Ogre::Vector3& point) const;
    Ogre::Vector3 restingDirection(const Ogre::Vector3& direction) const;

private:
    Hinge mHinge;
    int mDirection;
    std::vector<Face> mStart;
    std::vector<Face> mFaces;
    std::vector<std::vector<float>> mAngles;
    std::size_t mActive = 0;
    std::size_t mVertexCount = 0;
    std::size_t mResting = 0;
};
