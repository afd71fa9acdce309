#pragma once

#include "states/PageTurn.h"

#include <OgreMesh.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ogre
{
class Entity;
class SceneManager;
class SceneNode;
}

// The loose sheets of the menu's book, two page faces each ("book_page_" + n + ".mesh", face
// 2k the back of sheet k and 2k + 1 its front), and which spread lies open: spread s shows the
// back of sheet s - 1 on the left and the front of sheet s on the right. The faces are the
// book's own copies of the shipped meshes, with their vertices kept in memory, so that turning
// a sheet moves its vertices without touching the meshes other screens use.
class BookPages
{
public:
    // The book's spine, about which its sheets turn (tools/meshgen/Book.cpp builds them so).
    static const PageTurn::Hinge spine;

    // Loads the faces from the group holding the shipped meshes and hangs their entities
    // ("entity_page_" + n) under node. Throws naming the mesh that is missing.
    BookPages(Ogre::SceneManager* sceneManager, Ogre::SceneNode* node, int faceCount);
    ~BookPages();
    BookPages(const BookPages&) = delete;
    BookPages& operator=(const BookPages&) = delete;

    int spread() const { return mSpread; }
    int lastSpread() const { return static_cast<int>(mFaces.size()) / 2 - 1; }
    int faceCount() const { return static_cast<int>(mFaces.size()); }
    bool isTurning() const { return mTurn.has_value(); }
    int turnDirection() const { return mTurn ? mTurn->direction() : 0; }

    // Starts turning the open spread's right-hand sheet over (+1), or its left-hand one back
    // (-1). Refused, with nothing changed, while a sheet is turning, forward on the last
    // spread and backward on the first.
    bool turn(int direction);
    // Advances the turn; true in the frame it completes, the new spread open.
    bool update(float dt);

    Ogre::Entity* entity(int face) const { return mFaces.at(static_cast<std::size_t>(face)).entity; }
    // The face's vertex positions as the book shows them now.
    std::vector<Ogre::Vector3> positions(int face) const;

private:
    struct Face
    {
        Ogre::MeshPtr mesh;
        Ogre::Entity* entity = nullptr;
        PageTurn::Face vertices;
    };

    static Ogre::MeshPtr loadCopy(const std::string& file);
    static PageTurn::Face readVertices(const Ogre::MeshPtr& mesh);
    static void writeVertices(const Ogre::MeshPtr& mesh, const PageTurn::Face& vertices);

    Ogre::SceneManager* mSceneManager;
    std::vector<Face> mFaces;
    int mSpread = 0;
    int mTurningSheet = 0;
    std::optional<PageTurn> mTurn;
};
