// The mesh kit as the game and the level designers rely on it: every mesh and skeleton loads
// without an engine error, survivors carry their animations and hand bone, the building
// pieces keep the placements the doors, windows, barricades and walk map assume, and the
// book's pages can be read back and turned.
#include "support/HeadlessOgre.h"

#include <OgreAnimation.h>
#include <OgreBone.h>
#include <OgreHardwareBufferManager.h>
#include <OgreLogManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreMaterialManager.h>
#include <OgreSkeleton.h>
#include <OgreSkeletonManager.h>
#include <OgreSubMesh.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
// Every path in these tests hangs off the data folder the build names; once meshDir is a resource
// location, meshes are looked up by bare file name.
const std::filesystem::path dataDir = QUELLMARK_BUILD_DATA_DIR;
const std::filesystem::path meshDir = dataDir / "media" / "meshes";

// Each survivor skeleton must hold all eleven of these animations, and each one must visibly move
// the body part way through.
const char* const survivorAnimations[] = {"idle",       "walk",     "walk_with_object", "push_object",
                                          "turn_left",  "get_object", "lay_down",        "barricade",
                                          "demolish_barricade", "speak", "panic"};

// Gathers engine log lines that look like failures so TearDown can turn each into a test failure.
// Searching for "rror" catches both "Error" and "error" in one search, and critical messages count
// whatever their text.
class EngineErrors : public Ogre::LogListener
{
public:
    // Only the message text and level decide; the debug flag, log name and skip flag are ignored.
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel level, bool, const Ogre::String&, bool&) override
    {
        if (level == Ogre::LML_CRITICAL || message.find("rror") != Ogre::String::npos ||
            message.find("Can't") != Ogre::String::npos || message.find("EXCEPTION") != Ogre::String::npos)
            lines.push_back(message);
    }
    std::vector<std::string> lines;
};

class MeshKit : public ::testing::Test
{
protected:
    // Runs once for the suite. HeadlessOgre::root() is called before the log manager singleton is
    // used, and the listener is attached before any mesh loads, so load-time errors are caught. If
    // a material script is missing, the ASSERT returns from this setup and the scripts after it
    // are not read.
    static void SetUpTestSuite()
    {
        HeadlessOgre::root();
        Ogre::LogManager::getSingleton().getDefaultLog()->addListener(&errors());
        HeadlessOgre::addLocation(meshDir.c_str());
        // With no renderer the scripts cannot be compiled: stand-ins named after the kit's
        // material definitions let a mesh keep a material name only when a script defines it.
        for (const char* script : {"kit.material", "book.material"})
        {
            // Reads the script word by word: each word "material" followed by another word creates
            // an empty material named after that next word, so "material Crate {" creates "Crate".
            std::ifstream file(dataDir / "media" / "materials" / script);
            ASSERT_TRUE(file) << script << " is missing from the data folder";
            std::string word;
            while (file >> word)
                if (word == "material" && file >> word)
                    Ogre::MaterialManager::getSingleton().create(word, Ogre::RGN_DEFAULT);
        }
    }

    // A function-local static, so the one listener outlives every test and the log that points to
    // it.
    static EngineErrors& errors()
    {
        static EngineErrors instance;
        return instance;
    }

    // Cleared per test so a line is blamed only on the test during which it was logged.
    void SetUp() override { errors().lines.clear(); }

    // Runs after the test body, so each line logged during it becomes a non-fatal failure of that
    // test.
    void TearDown() override
    {
        for (const std::string& line : errors().lines)
            ADD_FAILURE() << "engine reported: " << line;
    }

    // With readable set, the vertex and index buffers get shadow copies in system memory (the last
    // two arguments). These copies let positions() lock the buffers for reading; otherwise the
    // buffers are write-only.
    static Ogre::MeshPtr mesh(const std::string& name, bool readable = false)
    {
        Ogre::MeshManager& meshes = Ogre::MeshManager::getSingleton();
        if (readable)
            return meshes.load(name, Ogre::RGN_DEFAULT, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true, true);
        return meshes.load(name, Ogre::RGN_DEFAULT);
    }

    // Copies each vertex's position as three floats, in vertex order, from the buffer the position
    // element is bound to. It expects the submesh to have its own vertex data and a position
    // element, and the mesh to be loaded with readable set.
    static std::vector<Ogre::Vector3> positions(const Ogre::SubMesh* sub)
    {
        const Ogre::VertexElement* element =
            sub->vertexData->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
        Ogre::HardwareVertexBufferSharedPtr buffer = sub->vertexData->vertexBufferBinding->getBuffer(element->getSource());
        std::vector<Ogre::Vector3> result;
        const auto* base = static_cast<const unsigned char*>(buffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
        for (size_t i = 0; i < sub->vertexData->vertexCount; ++i)
        {
            float* p = nullptr;
            // Vertex i starts i vertex sizes into the buffer; baseVertexPointerToElement then adds
            // the element's offset within that vertex.
            element->baseVertexPointerToElement(const_cast<unsigned char*>(base) + i * buffer->getVertexSize(), &p);
            result.emplace_back(p[0], p[1], p[2]);
        }
        // The lock is released before returning so the next call can lock the buffer again.
        buffer->unlock();
        return result;
    }
};

// A name must be strictly longer than the suffix. "crate.mesh" (10 characters) matches ".mesh" by
// comparing from index 5, while a bare ".mesh" does not. Names come in directory order, which is
// unspecified.
std::vector<std::string> filesEndingWith(const std::string& suffix)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(meshDir))
    {
        const std::string name = entry.path().filename().string();
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            names.push_back(name);
    }
    return names;
}

TEST_F(MeshKit, EveryMeshLoadsWithNormalsTextureCoordinatesAndNamedMaterials)
{
    const std::vector<std::string> names = filesEndingWith(".mesh");
    // Guards against an empty or wrong folder, where the loop below would pass without checking
    // anything.
    ASSERT_GT(names.size(), 100u);
    for (const std::string& name : names)
    {
        SCOPED_TRACE(name);
        const Ogre::MeshPtr loaded = mesh(name);
        ASSERT_GT(loaded->getNumSubMeshes(), 0u);
        EXPECT_FALSE(loaded->getBounds().isNull());
        for (const Ogre::SubMesh* sub : loaded->getSubMeshes())
        {
            const Ogre::VertexDeclaration* declaration = sub->vertexData->vertexDeclaration;
            EXPECT_NE(declaration->findElementBySemantic(Ogre::VES_NORMAL), nullptr);
            EXPECT_NE(declaration->findElementBySemantic(Ogre::VES_TEXTURE_COORDINATES), nullptr);
            EXPECT_GT(sub->indexData->indexCount, 0u);
            EXPECT_FALSE(sub->getMaterialName().empty());
        }
    }
}

TEST_F(MeshKit, EverySkeletonLoadsAndIsLinkedFromItsMesh)
{
    for (const std::string& name : filesEndingWith(".skeleton"))
    {
        SCOPED_TRACE(name);
        // Drops the nine characters of ".skeleton", so "helicopter.skeleton" is checked through
        // "helicopter.mesh". Each skeleton must sit beside a mesh with the same stem that links to
        // it by exact file name.
        const std::string meshName = name.substr(0, name.size() - 9) + ".mesh";
        const Ogre::MeshPtr loaded = mesh(meshName);
        ASSERT_TRUE(loaded->hasSkeleton());
        EXPECT_EQ(loaded->getSkeletonName(), name);
        EXPECT_GT(loaded->getSkeleton()->getNumAnimations(), 0u);
    }
}

TEST_F(MeshKit, EachSurvivorHasEveryAnimationAndItsOwnLeftHandBone)
{
    for (int index = 0; index < 4; ++index)
    {
        SCOPED_TRACE("survivor " + std::to_string(index));
        // Skeletons are shared resources, so the posing below acts on the same skeleton any later
        // test gets.
        const Ogre::SkeletonPtr skeleton = mesh("survivor" + std::to_string(index) + ".mesh")->getSkeleton();
        ASSERT_TRUE(skeleton);
        // Each survivor's hand bone carries its own index: survivor 2 must have "Bip01 L Hand2"
        // and none of Hand0, Hand1 or Hand3.
        EXPECT_TRUE(skeleton->hasBone("Bip01 L Hand" + std::to_string(index)));
        for (int other = 0; other < 4; ++other)
            if (other != index)
                EXPECT_FALSE(skeleton->hasBone("Bip01 L Hand" + std::to_string(other)));

        const Ogre::Bone* hand = skeleton->getBone("Bip01 L Hand" + std::to_string(index));
        for (const char* name : survivorAnimations)
        {
            SCOPED_TRACE(name);
            ASSERT_TRUE(skeleton->hasAnimation(name));
            Ogre::Animation* animation = skeleton->getAnimation(name);
            // An animation shorter than 0.3 seconds fails, and the pose is sampled at 40% of its
            // length.
            EXPECT_GT(animation->getLength(), 0.3f);
            // Halfway through, the body is not in its binding pose.
            skeleton->reset();
            // Read after reset, so the rest position is the binding pose and not whatever the
            // previous animation left.
            const Ogre::Vector3 rest = hand->_getDerivedPosition();
            animation->apply(skeleton.get(), animation->getLength() * 0.4f);
            skeleton->_updateTransforms();
            // Movement is the larger of two measures: the hand's world displacement, and for every
            // bone the squared length Ogre's Quaternion::Norm gives for the change in local
            // orientation. An animation that only turns bones therefore still counts.
            float moved = (hand->_getDerivedPosition() - rest).length();
            for (unsigned short b = 0; b < skeleton->getNumBones(); ++b)
                moved = std::max(moved, (skeleton->getBone(b)->getOrientation() - skeleton->getBone(b)->getInitialOrientation()).Norm());
            EXPECT_GT(moved, 0.01f);
            // Reset again so the shared skeleton leaves this loop in its binding pose.
            skeleton->reset();
        }
    }
}

TEST_F(MeshKit, SurvivorsAreDistinctBodiesOfHumanSizeFacingPlusX)
{
    std::vector<Ogre::Vector3> sizes;
    for (int index = 0; index < 4; ++index)
    {
        // Loaded readable because positions() reads its vertices below.
        const Ogre::MeshPtr body = mesh("survivor" + std::to_string(index) + ".mesh", true);
        const Ogre::AxisAlignedBox box = body->getBounds();
        // Feet stand on y = 0 within 1 cm, and the top lies between 1.55 and 2.0 units.
        EXPECT_NEAR(box.getMinimum().y, 0.0f, 0.01f);
        EXPECT_GT(box.getMaximum().y, 1.55f);
        EXPECT_LT(box.getMaximum().y, 2.0f);
        // Toes point ahead: the body faces +X, the way the game measures its facing.
        float toes = 0, heels = 0;
        // Only vertices of the first submesh lower than 5 cm count. toes and heels start at 0, so
        // a foot lying entirely on one side leaves the other value at 0.
        for (const Ogre::Vector3& p : positions(body->getSubMesh(0)))
            if (p.y < 0.05f)
            {
                toes = std::max(toes, p.x);
                heels = std::min(heels, p.x);
            }
        // Toes at 0.25 and heels at -0.1 pass because 0.25 > 0.2. A body facing -X has its long
        // side negative and fails.
        EXPECT_GT(toes, 2 * -heels);
        sizes.push_back(box.getSize());
        // Each body's box size is compared with every earlier one; two sizes equal within 0.01 on
        // every axis fail as the same body.
        for (int other = 0; other < index; ++other)
            EXPECT_FALSE(sizes[other].positionEquals(sizes[index], 0.01f)) << index << " looks like " << other;
    }
}

TEST_F(MeshKit, DoorLeafSwingsInsideItsFrameAboutTheHingeHalfAUnitAside)
{
    const Ogre::AxisAlignedBox leaf = mesh("door_model.mesh")->getBounds();
    const Ogre::AxisAlignedBox frame = mesh("doorframe_model.mesh")->getBounds();
    // The door's pivot node is at x = +0.5: the leaf ends just short of it and starts at -0.5.
    EXPECT_LE(leaf.getMaximum().x, 0.5f);
    // The leaf reaches within 5 cm of the pivot.
    EXPECT_GT(leaf.getMaximum().x, 0.45f);
    EXPECT_GE(leaf.getMinimum().x, -0.5f);
    EXPECT_NEAR(leaf.getMinimum().y, 0.0f, 0.01f);
    // The frame must rise above the leaf and extend past it on both sides in x.
    EXPECT_LT(leaf.getMaximum().y, frame.getMaximum().y);
    EXPECT_LT(frame.getMinimum().x, leaf.getMinimum().x);
    EXPECT_GT(frame.getMaximum().x, 0.5f);
    // Stand nodes at z = +-0.8 are clear of the frame.
    EXPECT_LT(frame.getMaximum().z, 0.8f);
    EXPECT_GT(frame.getMinimum().z, -0.8f);
}

TEST_F(MeshKit, BarricadesGrowWithTheirLevelAndLieOnTheRoomSide)
{
    // kind is built as a string from each literal so it can be joined into the mesh name, e.g.
    // "barricade_window_1.mesh".
    for (const std::string kind : {"door", "window"})
    {
        float previous = 0;
        for (int level = 0; level < 3; ++level)
        {
            SCOPED_TRACE(kind + std::to_string(level));
            const Ogre::AxisAlignedBox box = mesh("barricade_" + kind + "_" + std::to_string(level) + ".mesh")->getBounds();
            // Every level sits between z = 0.1 and 0.8, on the room side of the opening.
            EXPECT_GT(box.getMinimum().z, 0.1f);
            EXPECT_LT(box.getMaximum().z, 0.8f);
            const float volume = box.volume();
            // previous starts at 0, so level 0 needs any positive volume, and levels 1 and 2 must
            // each be strictly larger than the one before.
            EXPECT_GT(volume, previous);
            previous = volume;
        }
    }
}

TEST_F(MeshKit, FloorsAreFlatAndCentredSoTheWalkGridCoversThem)
{
    const std::vector<std::string> names = filesEndingWith(".mesh");
    int floors = 0;
    for (const std::string& name : names)
    {
        // rfind with position 0 only looks for the prefix at the start of the name.
        if (name.rfind("floor_", 0) != 0)
            continue;
        SCOPED_TRACE(name);
        ++floors;
        const Ogre::AxisAlignedBox box = mesh(name)->getBounds();
        // The size is read from the text after the last underscore. For "floor_4x6.mesh" that text
        // is "4x6.mesh", giving width 4 from "4" and depth 6 from "6.mesh", where stof stops at
        // the first character it cannot read.
        const std::string size = name.substr(name.rfind('_') + 1);
        const float width = std::stof(size.substr(0, size.find('x')));
        const float depth = std::stof(size.substr(size.find('x') + 1));
        // Bounds must match the named size exactly in x and z, have zero thickness, and be centred
        // on the origin within 1e-4.
        EXPECT_FLOAT_EQ(box.getSize().x, width);
        EXPECT_FLOAT_EQ(box.getSize().z, depth);
        EXPECT_FLOAT_EQ(box.getSize().y, 0.0f);
        EXPECT_TRUE(box.getCenter().positionEquals(Ogre::Vector3::ZERO, 1e-4f));
    }
    // At least twenty floors, so a renamed set cannot leave the loop empty and still pass.
    EXPECT_GE(floors, 20);
}

TEST_F(MeshKit, HelicopterRotorsTurnInFly)
{
    const Ogre::SkeletonPtr skeleton = mesh("helicopter.mesh")->getSkeleton();
    ASSERT_TRUE(skeleton && skeleton->hasAnimation("fly"));
    // Only local orientation is compared, so no transform update is needed after applying the
    // animation.
    Ogre::Bone* rotor = skeleton->getBone("MainRotor");
    skeleton->reset();
    // Five seconds into fly, the main rotor must be turned more than 10 degrees away from its
    // binding orientation.
    skeleton->getAnimation("fly")->apply(skeleton.get(), 5.0f);
    EXPECT_FALSE(rotor->getOrientation().equals(rotor->getInitialOrientation(), Ogre::Degree(10)));
    // reset leaves the shared skeleton unposed for later use.
    skeleton->reset();
}

TEST_F(MeshKit, BookOpensAndItsPageFacesTurnTogetherFromTheOuterEdge)
{
    const Ogre::SkeletonPtr skeleton = mesh("book.mesh")->getSkeleton();
    ASSERT_TRUE(skeleton && skeleton->hasAnimation("open"));
    // Sheet s pairs page 2s with page 2s+1, so sheet 3 is pages 6 and 7; eight sheets cover pages
    // 0 to 15.
    for (int sheet = 0; sheet < 8; ++sheet)
    {
        SCOPED_TRACE("sheet " + std::to_string(sheet));
        const Ogre::MeshPtr back = mesh("book_page_" + std::to_string(2 * sheet) + ".mesh", true);
        const Ogre::MeshPtr front = mesh("book_page_" + std::to_string(2 * sheet + 1) + ".mesh", true);
        // Only the second page of each sheet has its material name checked.
        EXPECT_EQ(front->getSubMesh(0)->getMaterialName(), "material_page_" + std::to_string(2 * sheet + 1));
        const std::vector<Ogre::Vector3> a = positions(back->getSubMesh(0));
        const std::vector<Ogre::Vector3> b = positions(front->getSubMesh(0));
        ASSERT_EQ(a.size(), b.size());
        ASSERT_GT(a.size(), 200u);
        // Both faces must share every vertex position, in the same order, so the two meshes bend
        // identically when the sheet turns.
        for (size_t i = 0; i < a.size(); ++i)
            ASSERT_TRUE(a[i].positionEquals(b[i], 1e-3f)) << "vertex " << i;
        // The first vertex lies further along +x than the last. With a first vertex at x = 0.8,
        // the bounds check below needs the front page's minimum x to be under 0.2.
        EXPECT_GT(a.front().x, a.back().x);
        // Bounds already hold the whole turn to the left-hand side.
        EXPECT_LT(front->getBounds().getMinimum().x, -a.front().x + 1);
    }
}
}
