#pragma once

#include <OgreVector.h>

#include <cstdint>
#include <string>

namespace Ogre
{
class SceneManager;
class SceneNode;
}

// A stand point: where a survivor stands to handle the item at a location
// ("ItemLocationCharacterNode_RR_NN_K"). Heavy items need one survivor on each of their
// location's stand points.
class ItemLocationCharacterNode
{
public:
    enum State : std::uint16_t
    {
        Free = 0,
        // Booked by an order on its way.
        Reserved = 1,
        // A survivor stands there.
        Taken = 2
    };

    // The node takes the stand point's name, under the scene root at position.
    ItemLocationCharacterNode(Ogre::SceneManager* sceneManager, const std::string& name, const Ogre::Vector3& position,
                              std::uint16_t number, std::uint16_t index);

    const std::string& name() const { return mName; }
    std::uint16_t number() const { return mNumber; }
    std::uint16_t index() const { return mIndex; }
    Ogre::SceneNode* node() const { return mNode; }
    Ogre::Vector3 position() const;

    std::uint16_t state() const { return mState; }
    // Free also forgets the occupant.
    void setState(std::uint16_t state);
    // The index of the survivor standing there, -1 for none.
    int occupant() const { return mOccupant; }
    void setOccupant(int survivor) { mOccupant = survivor; }

private:
    std::string mName;
    std::uint16_t mNumber;
    std::uint16_t mIndex;
    Ogre::SceneNode* mNode;
    std::uint16_t mState = Free;
    int mOccupant = -1;
};
