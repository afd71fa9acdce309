/*
 * Casts a ray against an entity's real triangles. triangles() reads the triangle-list submeshes of
 * a mesh from their hardware buffers into one flat list of corners, three per triangle. That list
 * is cached in mTriangles under the mesh's name, so entities with the same mesh name share it.
 * hitDistance() moves every corner into world space with the parent node's full transform and
 * keeps the nearest hit that lies ahead of the ray.
 */
#include "app/EntityRayCast.h"

#include <OgreEntity.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMath.h>
#include <OgreMesh.h>
#include <OgreNode.h>
#include <OgreSubMesh.h>

namespace
{
// Appends the corners of one submesh to out. Vertex data without positions, and any operation
// other than a triangle list, add nothing.
void appendTriangles(const Ogre::VertexData& vertices, const Ogre::IndexData& indices,
                     Ogre::RenderOperation::OperationType operation, std::vector<Ogre::Vector3>& out)
{
    const Ogre::VertexElement* position = vertices.vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
    if (position == nullptr || operation != Ogre::RenderOperation::OT_TRIANGLE_LIST)
        return;
    const Ogre::HardwareVertexBufferSharedPtr buffer = vertices.vertexBufferBinding->getBuffer(position->getSource());
    const auto* base = static_cast<const unsigned char*>(buffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
    // corners[v] holds vertex vertexStart + v. It is read through the position element's offset
    // inside each vertex of getVertexSize() bytes, and the buffer is unlocked before the indices
    // are read.
    std::vector<Ogre::Vector3> corners(vertices.vertexCount);
    for (std::size_t v = 0; v < vertices.vertexCount; ++v)
    {
        float* coordinates = nullptr;
        position->baseVertexPointerToElement(
            const_cast<unsigned char*>(base + (vertices.vertexStart + v) * buffer->getVertexSize()), &coordinates);
        corners[v] = Ogre::Vector3(coordinates[0], coordinates[1], coordinates[2]);
    }
    buffer->unlock();

    const Ogre::HardwareIndexBufferSharedPtr& indexBuffer = indices.indexBuffer;
    // Without an index buffer the vertices are taken in order, three at a time. One or two
    // trailing vertices that make no whole triangle are dropped.
    if (!indexBuffer)
    {
        for (std::size_t v = 0; v + 2 < corners.size(); v += 3)
            out.insert(out.end(), {corners[v], corners[v + 1], corners[v + 2]});
        return;
    }
    const void* data = indexBuffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY);
    // Each index entry is read as 32 or 16 bits, depending on the buffer's type.
    const bool wide = indexBuffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT;
    for (std::size_t i = 0; i + 2 < indices.indexCount; i += 3)
        for (std::size_t k = 0; k < 3; ++k)
        {
            const std::size_t at = indices.indexStart + i + k;
            const std::size_t index = wide ? static_cast<const Ogre::uint32*>(data)[at]
                                           : static_cast<const Ogre::uint16*>(data)[at];
            // An index past the vertices read becomes the origin. Each triangle still gets three
            // corners, so the triangles after it stay aligned.
            out.push_back(index < corners.size() ? corners[index] : Ogre::Vector3::ZERO);
        }
    indexBuffer->unlock();
}
}

const std::vector<Ogre::Vector3>& EntityRayCast::triangles(const Ogre::Entity& entity)
{
    const Ogre::MeshPtr& mesh = entity.getMesh();
    // A mesh already read is returned at once. This includes an empty list for a mesh with no
    // usable triangles, which is never read again.
    const auto found = mTriangles.find(mesh->getName());
    if (found != mTriangles.end())
        return found->second;
    // The map entry is created before it is filled, so the reference returned points into the
    // cache.
    std::vector<Ogre::Vector3>& corners = mTriangles[mesh->getName()];
    for (const Ogre::SubMesh* part : mesh->getSubMeshes())
    {
        // Submeshes that use shared vertices read the mesh's vertex data. A submesh lacking vertex
        // or index data is skipped.
        const Ogre::VertexData* vertices = part->useSharedVertices ? mesh->sharedVertexData : part->vertexData;
        if (vertices != nullptr && part->indexData != nullptr)
            appendTriangles(*vertices, *part->indexData, part->operationType, corners);
    }
    return corners;
}

std::optional<float> EntityRayCast::hitDistance(const Ogre::Entity& entity, const Ogre::Ray& ray)
{
    const Ogre::Node* node = entity.getParentNode();
    // An entity attached to no node has no place in the world, so nothing can be hit.
    if (node == nullptr)
        return std::nullopt;
    const Ogre::Affine3 transform = node->_getFullTransform();
    const std::vector<Ogre::Vector3>& corners = triangles(entity);
    std::optional<float> nearest;
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
    {
        // The two true flags let a hit on either side of a triangle count.
        const auto [hit, distance] = Ogre::Math::intersects(ray, transform * corners[i], transform * corners[i + 1],
                                                            transform * corners[i + 2], true, true);
        // Only hits at or ahead of the ray's origin count, and the smallest one wins: hits at 7.5
        // and 3.2 give 3.2.
        if (hit && distance >= 0.0f && (!nearest || distance < *nearest))
            nearest = distance;
    }
    return nearest;
}
