/*
 * Tests BookPages, which builds the sixteen page faces of the book in its own scene and animates
 * turning one sheet at a time. Each test gets a fresh scene manager and BookPages, and
 * menuscreen::prepare() runs once for the whole suite beforehand. A turn is asked for with
 * turn(±1), and update(dt) is then called frame after frame until it returns true. The tests check
 * the faces' entity and material names and their vertex positions against the mesh resources read
 * back by shipped(). They also check the spread index, where a sheet comes to rest after a turn,
 * and that turning leaves the loaded mesh resources untouched.
 */
#include "states/BookPages.h"

#include "states/MenuScreen.h"
#include "support/HeadlessOgre.h"

#include <OgreEntity.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMeshManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace
{
// With 16 faces the tests expect spreads 0 to 7. Spread s turns the sheet made of faces 2s and
// 2s+1.
constexpr int faceCount = 16;

// The book's pages as the build made them, in a scene of their own.
class BookPagesTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, so whatever menuscreen::prepare sets up is in
    // place before any BookPages is built.
    static void SetUpTestSuite() { menuscreen::prepare(); }

    BookPagesTest()
    {
        scene = HeadlessOgre::root().createSceneManager();
        // Every test makes its own scene, so the node name "book_pages" is unique within it.
        pages = std::make_unique<BookPages>(scene, scene->getRootSceneNode()->createChildSceneNode("book_pages"),
                                            faceCount);
    }

    ~BookPagesTest() override
    {
        // BookPages is destroyed while the scene and node it was given still exist; reversing
        // these two steps would destroy them under it.
        pages.reset();
        HeadlessOgre::root().destroySceneManager(scene);
    }

    // Frames of dt until the turn completes; the number of frames, or -1 if it never does.
    int turnThrough(float dt)
    {
        // The count is 1-based: a turn that finishes on its third update returns 3. After 5000
        // frames it gives up with -1, which the callers reject with ASSERT_GT(…, 0).
        for (int frame = 1; frame <= 5000; ++frame)
            if (pages->update(dt))
                return frame;
        return -1;
    }

    static std::vector<Ogre::Vector3> shipped(int face)
    {
        // The last two arguments of MeshManager::load ask for shadow copies of the vertex and
        // index buffers, which is what lets a read-only lock on a write-only static buffer hand
        // back the data.
        const Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().load(
            "book_page_" + std::to_string(face) + ".mesh", Ogre::RGN_DEFAULT, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY,
            Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true, true);
        const Ogre::VertexData* data = mesh->getSubMesh(0)->vertexData;
        const Ogre::VertexElement* element = data->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
        Ogre::HardwareVertexBufferSharedPtr buffer = data->vertexBufferBinding->getBuffer(element->getSource());
        std::vector<Ogre::Vector3> result;
        // Vertex i starts at base + i × stride (getVertexSize). baseVertexPointerToElement then
        // adds the position element's offset within the vertex.
        auto* base = static_cast<unsigned char*>(buffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
        for (std::size_t i = 0; i < data->vertexCount; ++i)
        {
            float* p = nullptr;
            element->baseVertexPointerToElement(base + i * buffer->getVertexSize(), &p);
            // Reads three floats, so the position element is taken to be a float triple.
            result.emplace_back(p[0], p[1], p[2]);
        }
        // The buffer is unlocked before the vector is returned; the lock is not held between
        // calls.
        buffer->unlock();
        return result;
    }

    Ogre::SceneManager* scene = nullptr;
    std::unique_ptr<BookPages> pages;
};
}

TEST_F(BookPagesTest, FacesAreTheShippedPagesUnderTheirNamesAndMaterials)
{
    EXPECT_EQ(pages->faceCount(), faceCount);
    EXPECT_EQ(pages->lastSpread(), 7);
    EXPECT_EQ(pages->spread(), 0);
    for (int face = 0; face < faceCount; ++face)
    {
        SCOPED_TRACE(face);
        EXPECT_EQ(pages->entity(face)->getName(), "entity_page_" + std::to_string(face));
        EXPECT_EQ(pages->entity(face)->getSubEntity(0)->getMaterialName(), "material_page_" + std::to_string(face));
        // Exact equality: before any turn each face holds the mesh's vertices, unchanged and in
        // the same order.
        EXPECT_EQ(pages->positions(face), shipped(face));
    }
}

TEST_F(BookPagesTest, ATurnLaysTheSheetFlatOnTheLeftWhateverTheFrameLength)
{
    // The spread advances on each pass, so the three frame lengths turn spreads 0, 1 and 2 in turn
    // and the book ends at spread 3.
    for (const float dt : {1.0f / 60.0f, 0.25f, 1.5f})
    {
        SCOPED_TRACE(dt);
        const int spread = pages->spread();
        const std::vector<Ogre::Vector3> before = pages->positions(2 * spread + 1);
        ASSERT_TRUE(pages->turn(1));
        EXPECT_FALSE(pages->update(dt)) << "the wave has not started in the turn's first frame";
        const int frames = turnThrough(dt);
        ASSERT_GT(frames, 0);
        // Example: a sheet of 100 vertices with a waveStep of 10 must take at least 9 frames, even
        // at 1.5 s per frame.
        EXPECT_GE(frames, static_cast<int>(before.size() / PageTurn::waveStep) - 1)
            << "every vertex of the sheet must have started";
        EXPECT_EQ(pages->spread(), spread + 1);
        EXPECT_FALSE(pages->isTurning());
        // Both faces of the turned sheet are compared with the mirror of face 2s+1's starting
        // positions, so the two faces must end on the same points.
        for (const int face : {2 * spread, 2 * spread + 1})
        {
            const std::vector<Ogre::Vector3> after = pages->positions(face);
            ASSERT_EQ(after.size(), before.size());
            for (std::size_t v = 0; v < after.size(); ++v)
            {
                // Each vertex is mirrored through the spine point in x and y, with z kept. With
                // the spine at x = 0, a vertex at x = 300 comes to rest at x = −300.
                const Ogre::Vector3 rest(2.0f * BookPages::spine.point.x - before[v].x,
                                         2.0f * BookPages::spine.point.y - before[v].y, before[v].z);
                ASSERT_TRUE(after[v].positionEquals(rest, 1e-3f)) << "face " << face << " vertex " << v;
                ASSERT_LT(after[v].x, 0.0f);
            }
        }
    }
}

TEST_F(BookPagesTest, TheShippedMeshesStayAsTheyWere)
{
    const std::vector<Ogre::Vector3> before = shipped(1);
    ASSERT_TRUE(pages->turn(1));
    ASSERT_GT(turnThrough(0.1f), 0);
    // BookPages changed its own vertices, yet reading the resource again gives the old ones, so it
    // animates a copy rather than the shared mesh.
    EXPECT_NE(pages->positions(1), before);
    EXPECT_EQ(shipped(1), before) << "the end screen's book lies closed whatever the menu's did";
}

TEST_F(BookPagesTest, NoTurnStartsWhileOneRunsNorGoesPastEitherEnd)
{
    // Turning back on spread 0, and starting any turn while one runs, must be refused without
    // changing turnDirection().
    EXPECT_FALSE(pages->turn(-1)) << "nothing to turn back on the first spread";
    ASSERT_TRUE(pages->turn(1));
    EXPECT_FALSE(pages->turn(1)) << "a sheet is turning";
    EXPECT_FALSE(pages->turn(-1));
    EXPECT_EQ(pages->turnDirection(), 1);
    ASSERT_GT(turnThrough(0.2f), 0);
    EXPECT_EQ(pages->spread(), 1);

    // Walks forward one spread per turn until lastSpread(), where a forward turn is refused.
    while (pages->spread() < pages->lastSpread())
    {
        ASSERT_TRUE(pages->turn(1));
        ASSERT_GT(turnThrough(0.3f), 0);
    }
    EXPECT_EQ(pages->spread(), 7);
    EXPECT_FALSE(pages->turn(1)) << "the last spread has nothing to turn over";
    EXPECT_FALSE(pages->isTurning());
    // With no turn running, update returns false and leaves the spread where it is.
    EXPECT_FALSE(pages->update(0.1f));
    EXPECT_EQ(pages->spread(), 7);
}

TEST_F(BookPagesTest, TurningBackPutsTheSheetWhereItWas)
{
    const std::vector<Ogre::Vector3> back = pages->positions(0);
    const std::vector<Ogre::Vector3> front = pages->positions(1);
    ASSERT_TRUE(pages->turn(1));
    ASSERT_GT(turnThrough(0.05f), 0);
    const std::vector<Ogre::Vector3> onTheLeft = pages->positions(1);
    ASSERT_TRUE(pages->turn(-1));
    // Two short frames into the backward turn, vertex 0 must already be more than 100 units above
    // its resting height while still left of x = 0.
    pages->update(0.05f);
    pages->update(0.05f);
    EXPECT_GT(pages->positions(1)[0].y, onTheLeft[0].y + 100.0f) << "the sheet's outer edge rises off the left page";
    EXPECT_LT(pages->positions(1)[0].x, 0.0f);
    ASSERT_GT(turnThrough(0.05f), 0);
    EXPECT_EQ(pages->spread(), 0);
    const std::vector<Ogre::Vector3> backAgain = pages->positions(0);
    const std::vector<Ogre::Vector3> frontAgain = pages->positions(1);
    for (std::size_t v = 0; v < back.size(); ++v)
    {
        // The tolerance is ten times looser than the mirror check, since these positions have been
        // through two turns.
        ASSERT_TRUE(backAgain[v].positionEquals(back[v], 1e-2f)) << v;
        ASSERT_TRUE(frontAgain[v].positionEquals(front[v], 1e-2f)) << v;
    }
}
