/*
 * Gives the menu's book private copies of its page meshes, named with the prefix "menu_" and
 * filled by a loader that reads the shipped file into dynamic buffers with a shadow copy in
 * memory. Each face's vertices are read once into memory; turn() hands a sheet's two faces to a
 * PageTurn, and update() writes its shape into the copies every frame, keeping it as the faces'
 * rest shape once the turn completes. The destructor removes the copies from the mesh manager.
 */
#include "states/BookPages.h"

#include <OgreEntity.h>
#include <OgreException.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMeshManager.h>
#include <OgreMeshSerializer.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>

#include <map>

namespace
{
// A copy's name is this prefix plus the shipped file's name: "menu_book_page_3.mesh" loads from
// "book_page_3.mesh".
const char* const copyPrefix = "menu_";

std::string shippedName(int face)
{
    return "book_page_" + std::to_string(face) + ".mesh";
}

// Reads a copy's vertices from the shipped file, into buffers kept in memory as well.
class PageCopyLoader : public Ogre::ManualResourceLoader
{
public:
    void loadResource(Ogre::Resource* resource) override
    {
        auto* mesh = static_cast<Ogre::Mesh*>(resource);
        const std::string file = mesh->getName().substr(std::string(copyPrefix).size());
        // Set before the import so the buffers it makes are dynamic and shadowed; the shadow lets
        // the read-only locks below read back a write-only buffer.
        mesh->setVertexBufferPolicy(Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY, true);
        Ogre::DataStreamPtr stream = Ogre::ResourceGroupManager::getSingleton().openResource(file, mesh->getGroup());
        Ogre::MeshSerializer().importMesh(stream, mesh);
    }
};

PageCopyLoader& pageCopyLoader()
{
    // One loader serves every copy and lives as long as the program, since each manual mesh keeps
    // a pointer to it.
    static PageCopyLoader loader;
    return loader;
}

// Each buffer holding one of the elements, locked once while it lives.
class LockedElements
{
public:
    LockedElements(const Ogre::VertexData& data, Ogre::HardwareBuffer::LockOptions options) : mData(data)
    {
        for (const Ogre::VertexElement& element : data.vertexDeclaration->getElements())
        {
            const unsigned short source = element.getSource();
            // Position and normal may share a source; each source's buffer is locked once however
            // many elements it holds.
            if (mBases.count(source) > 0)
                continue;
            Ogre::HardwareVertexBufferSharedPtr buffer = data.vertexBufferBinding->getBuffer(source);
            mBuffers.push_back(buffer);
            mBases[source] = static_cast<unsigned char*>(buffer->lock(options));
        }
    }
    // Unlocking in the destructor also releases the buffers when reading or writing throws.
    ~LockedElements()
    {
        for (const Ogre::HardwareVertexBufferSharedPtr& buffer : mBuffers)
            buffer->unlock();
    }
    LockedElements(const LockedElements&) = delete;
    LockedElements& operator=(const LockedElements&) = delete;

    // The three floats of the element in that vertex, or none when the data lack the element.
    float* at(Ogre::VertexElementSemantic semantic, std::size_t vertex) const
    {
        const Ogre::VertexElement* element = mData.vertexDeclaration->findElementBySemantic(semantic);
        // Only three-float elements are handled; a missing element, or one stored otherwise, gives
        // null.
        if (!element || element->getType() != Ogre::VET_FLOAT3)
            return nullptr;
        const Ogre::HardwareVertexBufferSharedPtr buffer = mData.vertexBufferBinding->getBuffer(element->getSource());
        // Vertex v starts v vertex sizes into its source's buffer; baseVertexPointerToElement then
        // adds the element's offset.
        unsigned char* vertexStart = mBases.at(element->getSource()) + vertex * buffer->getVertexSize();
        float* values = nullptr;
        element->baseVertexPointerToElement(vertexStart, &values);
        return values;
    }

private:
    const Ogre::VertexData& mData;
    std::vector<Ogre::HardwareVertexBufferSharedPtr> mBuffers;
    std::map<unsigned short, unsigned char*> mBases;
};

const Ogre::VertexData& pageVertices(const Ogre::MeshPtr& mesh)
{
    if (mesh->getNumSubMeshes() == 0)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "The book's page " + mesh->getName() + " has no geometry",
                    "BookPages");
    const Ogre::SubMesh* sub = mesh->getSubMesh(0);
    // Only the first submesh is read, from the mesh's shared data when it uses them.
    const Ogre::VertexData* data = sub->useSharedVertices ? mesh->sharedVertexData : sub->vertexData;
    if (!data || !data->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION))
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "The book's page " + mesh->getName() + " has no vertices",
                    "BookPages");
    return *data;
}
}

const PageTurn::Hinge BookPages::spine = {Ogre::Vector3(0.0f, 31.55f, 0.0f), Ogre::Vector3::UNIT_Z};

BookPages::BookPages(Ogre::SceneManager* sceneManager, Ogre::SceneNode* node, int faceCount)
    : mSceneManager(sceneManager)
{
    // Face n comes from "book_page_n.mesh" and is shown by the entity "entity_page_n".
    for (int face = 0; face < faceCount; ++face)
    {
        Face page;
        page.mesh = loadCopy(shippedName(face));
        page.vertices = readVertices(page.mesh);
        page.entity = mSceneManager->createEntity("entity_page_" + std::to_string(face), page.mesh);
        node->attachObject(page.entity);
        mFaces.push_back(std::move(page));
    }
}

BookPages::~BookPages()
{
    for (Face& face : mFaces)
    {
        // The entity goes before its mesh, and the pointer is dropped before the manager removes
        // the copy by name.
        mSceneManager->destroyEntity(face.entity);
        const std::string name = face.mesh->getName();
        face.mesh.reset();
        Ogre::MeshManager::getSingleton().remove(name);
    }
}

Ogre::MeshPtr BookPages::loadCopy(const std::string& file)
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    if (!groups.resourceExistsInAnyGroup(file))
        OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND, "The book's page " + file + " is missing from the game's media",
                    "BookPages");
    Ogre::MeshManager& meshes = Ogre::MeshManager::getSingleton();
    const std::string name = copyPrefix + file;
    // A copy left by an earlier book is removed first, as the manager refuses a second resource of
    // the same name.
    if (meshes.resourceExists(name))
        meshes.remove(name);
    // The copy takes the shipped file's group, so the loader's openResource finds the file there.
    Ogre::MeshPtr mesh = meshes.createManual(name, groups.findGroupContainingResource(file), &pageCopyLoader());
    mesh->load();
    return mesh;
}

PageTurn::Face BookPages::readVertices(const Ogre::MeshPtr& mesh)
{
    const Ogre::VertexData& data = pageVertices(mesh);
    const LockedElements locked(data, Ogre::HardwareBuffer::HBL_READ_ONLY);
    PageTurn::Face face;
    for (std::size_t v = 0; v < data.vertexCount; ++v)
    {
        const float* position = locked.at(Ogre::VES_POSITION, v);
        const float* normal = locked.at(Ogre::VES_NORMAL, v);
        face.positions.emplace_back(position[0], position[1], position[2]);
        face.normals.push_back(normal ? Ogre::Vector3(normal[0], normal[1], normal[2]) : Ogre::Vector3::ZERO);
    }
    return face;
}

void BookPages::writeVertices(const Ogre::MeshPtr& mesh, const PageTurn::Face& vertices)
{
    const Ogre::VertexData& data = pageVertices(mesh);
    const LockedElements locked(data, Ogre::HardwareBuffer::HBL_NORMAL);
    // Stops at the shorter of the mesh's vertices and the given ones; normals are written only
    // where the mesh has them.
    for (std::size_t v = 0; v < data.vertexCount && v < vertices.positions.size(); ++v)
    {
        float* position = locked.at(Ogre::VES_POSITION, v);
        for (int axis = 0; axis < 3; ++axis)
            position[axis] = vertices.positions[v][static_cast<std::size_t>(axis)];
        if (float* normal = locked.at(Ogre::VES_NORMAL, v))
            for (int axis = 0; axis < 3; ++axis)
                normal[axis] = vertices.normals[v][static_cast<std::size_t>(axis)];
    }
}

bool BookPages::turn(int direction)
{
    if (mTurn)
        return false;
    // On spread 2, forward turns sheet 2 (faces 4 and 5) and backward sheet 1 (faces 2 and 3).
    // With eight faces lastSpread is 3, so forward is refused there, and backward on spread 0.
    const int sheet = direction > 0 ? mSpread : mSpread - 1;
    if (direction > 0 ? mSpread >= lastSpread() : mSpread <= 0)
        return false;
    mTurningSheet = sheet;
    std::vector<PageTurn::Face> faces;
    for (const int face : {2 * sheet, 2 * sheet + 1})
        faces.push_back(mFaces.at(static_cast<std::size_t>(face)).vertices);
    // The turn works on copies of the faces' rest vertices, which stay as they were until it
    // completes.
    mTurn.emplace(spine, direction > 0 ? 1 : -1, std::move(faces));
    return true;
}

bool BookPages::update(float dt)
{
    if (!mTurn)
        return false;
    mTurn->advance(dt);
    for (std::size_t i = 0; i < 2; ++i)
    {
        Face& face = mFaces.at(static_cast<std::size_t>(2 * mTurningSheet) + i);
        // Both faces are written every frame; in the frame the turn completes, their shape also
        // becomes the rest shape the next turn starts from.
        writeVertices(face.mesh, mTurn->faces()[i]);
        if (mTurn->isComplete())
            face.vertices = mTurn->faces()[i];
    }
    if (!mTurn->isComplete())
        return false;
    // The open spread moves only when the turn completes, by its direction.
    mSpread += mTurn->direction();
    mTurn.reset();
    return true;
}

std::vector<Ogre::Vector3> BookPages::positions(int face) const
{
    // Read back from the copy's buffers, so a turn in progress shows its current shape.
    const Ogre::VertexData& data = pageVertices(mFaces.at(static_cast<std::size_t>(face)).mesh);
    const LockedElements locked(data, Ogre::HardwareBuffer::HBL_READ_ONLY);
    std::vector<Ogre::Vector3> result;
    for (std::size_t v = 0; v < data.vertexCount; ++v)
    {
        const float* position = locked.at(Ogre::VES_POSITION, v);
        result.emplace_back(position[0], position[1], position[2]);
    }
    return result;
}
