/*
 * Gathers shapes into per-material vertex and index lists and turns them into an Ogre mesh. Each
 * shape method (box, quad, cylinder, sphere, ring, prism) emits vertices through addVertex, which
 * moves each local point and normal by the top of the placement stack and files it under the
 * current material with the current bone. texCoord picks each texture coordinate from the current
 * UV mode. Material, UV mode, bone and placement are state read at the moment a shape is added, so
 * they must be set before that shape. build comes last: one sub-mesh per material in first-use
 * order, then bounds, the optional skeleton, and loading.
 */
#include "MeshBuilder.h"

#include <OgreHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgreMath.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSkeleton.h>
#include <OgreSubMesh.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

using Ogre::Vector2;
using Ogre::Vector3;

namespace
{
// Swatch rows darken as a normal turns away from this direction; it is normalised once so the dot
// product in texCoord stays within -1..1.
const Vector3 keyLight = Vector3(0.4f, 0.8f, 0.45f).normalisedCopy();
}

MeshBuilder::MeshBuilder(std::string name) : mName(std::move(name))
{
}

void MeshBuilder::push(const Place& place)
{
    // The new placement is composed with the current top, so nested pushes apply the innermost
    // placement first and the outer ones after it.
    mPlaces.push_back(mPlaces.back().then(place));
}

void MeshBuilder::pop()
{
    // The identity placement at the bottom must stay, because push and addVertex both read
    // mPlaces.back(), which needs a non-empty stack.
    if (mPlaces.size() == 1)
        throw std::logic_error(mName + ": placement stack popped past its base");
    mPlaces.pop_back();
}

MeshBuilder::Part& MeshBuilder::part()
{
    // A material is appended to mOrder the first time anything is added under it, so build emits
    // sub-meshes in first-use order rather than the map's alphabetical order; returning to an
    // earlier material extends its existing part.
    auto found = mParts.find(mMaterial);
    if (found == mParts.end())
    {
        mOrder.push_back(mMaterial);
        found = mParts.emplace(mMaterial, Part{}).first;
    }
    return found->second;
}

// Planar and Fit work from the shape's own coordinates before placement, so the texture travels
// with a turned shape; Swatch uses the placed normal, so its shading follows the final
// orientation.
Vector2 MeshBuilder::texCoord(const Vector3& local, const Vector3& localNormal, const Vector2& fit) const
{
    switch (mUv.kind)
    {
    case UvMode::Fit:
        return fit;
    case UvMode::Swatch:
    {
        const Vector3 n = mPlaces.back().normal(localNormal).normalisedCopy();
        // The dot product's -1..1 range becomes light 0..1, and v runs from 0.08 (facing the
        // light) to 0.92 (facing away). u is the column centre: swatch 2 of 4 gives 0.625.
        const float light = std::clamp(0.5f + 0.5f * n.dotProduct(keyLight), 0.0f, 1.0f);
        return {(mUv.swatch + 0.5f) / mUv.columns, 0.08f + 0.84f * (1.0f - light)};
    }
    case UvMode::Planar:
    default:
    {
        const Vector3 a(std::abs(localNormal.x), std::abs(localNormal.y), std::abs(localNormal.z));
        Vector2 uv;
        // Projects onto the plane across the normal's largest component, with ties going to Y,
        // then X. v is the negated height, so it grows downward. For example, with scale 0.5 the
        // point (1, 2, 0) on a +Z face maps to (0.5, -1).
        if (a.y >= a.x && a.y >= a.z)
            uv = {local.x, local.z};
        else if (a.x >= a.z)
            uv = {local.z, -local.y};
        else
            uv = {local.x, -local.y};
        return uv * mUv.scale;
    }
    }
}

unsigned MeshBuilder::addVertex(const Vector3& p, const Vector3& n, const Vector2& uv)
{
    Part& target = part();
    const Place& place = mPlaces.back();
    // The returned index counts within the current material's part only, so addTriangle must be
    // called under the same material as the vertices it joins.
    target.vertices.push_back({place.point(p), place.normal(n).normalisedCopy(), uv, mBone});
    return static_cast<unsigned>(target.vertices.size() - 1);
}

void MeshBuilder::addTriangle(unsigned a, unsigned b, unsigned c)
{
    Part& target = part();
    target.indices.insert(target.indices.end(), {a, b, c});
}

void MeshBuilder::face(const std::vector<Vector3>& corners, const Vector3& normal, const std::vector<Vector2>& fit)
{
    std::vector<unsigned> ids;
    // fit needs at least one entry per corner. The fan from corner 0 turns n corners into n-2
    // triangles, which covers the outline only when the outline is convex.
    for (size_t i = 0; i < corners.size(); ++i)
        ids.push_back(addVertex(corners[i], normal, texCoord(corners[i], normal, fit[i])));
    for (size_t i = 1; i + 1 < ids.size(); ++i)
        addTriangle(ids[0], ids[i], ids[i + 1]);
}

void MeshBuilder::quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d)
{
    // The front is the side from which a, b, c run counter-clockwise: a=(0,0,0), b=(1,0,0),
    // c=(1,1,0) give the normal (0,0,1).
    const Vector3 normal = (b - a).crossProduct(c - a).normalisedCopy();
    // Corner a gets (0,1) and c gets (1,0), so v grows downward, matching the planar mode.
    face({a, b, c, d}, normal, {{0, 1}, {1, 1}, {1, 0}, {0, 0}});
}

void MeshBuilder::box(const Vector3& low, const Vector3& high)
{
    const Vector3& l = low;
    const Vector3& h = high;
    // Each face counter-clockwise seen from outside; fit coordinates read upright.
    quad({l.x, l.y, h.z}, {h.x, l.y, h.z}, {h.x, h.y, h.z}, {l.x, h.y, h.z}); // +Z
    quad({h.x, l.y, l.z}, {l.x, l.y, l.z}, {l.x, h.y, l.z}, {h.x, h.y, l.z}); // -Z
    quad({h.x, l.y, h.z}, {h.x, l.y, l.z}, {h.x, h.y, l.z}, {h.x, h.y, h.z}); // +X
    quad({l.x, l.y, l.z}, {l.x, l.y, h.z}, {l.x, h.y, h.z}, {l.x, h.y, l.z}); // -X
    quad({l.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, l.z}, {l.x, h.y, l.z}); // +Y
    quad({l.x, l.y, l.z}, {h.x, l.y, l.z}, {h.x, l.y, h.z}, {l.x, l.y, h.z}); // -Y
}

void MeshBuilder::block(const Vector3& centre, const Vector3& size)
{
    box(centre - size * 0.5f, centre + size * 0.5f);
}

void MeshBuilder::cylinder(const Vector3& base, float height, float bottomRadius, float topRadius, int segments,
                           bool caps)
{
    // The side normal leans up by the radius lost per unit of height: for bottom 0.025, top 0.02
    // and height 0.1, the slope is 0.05.
    const float slope = (bottomRadius - topRadius) / height;
    std::vector<unsigned> bottom, top;
    // Runs to segments inclusive, so the seam vertex is duplicated and u can reach 1 without
    // wrapping back to 0.
    for (int i = 0; i <= segments; ++i)
    {
        const float a = Ogre::Math::TWO_PI * i / segments;
        const float c = std::cos(a), s = std::sin(a);
        const Vector3 n = Vector3(c, slope, s).normalisedCopy();
        const Vector3 pb = base + Vector3(c * bottomRadius, 0, s * bottomRadius);
        const Vector3 pt = base + Vector3(c * topRadius, height, s * topRadius);
        const float u = float(i) / segments;
        Vector2 uvb = texCoord(pb, n, {u, 1}), uvt = texCoord(pt, n, {u, 0});
        if (mUv.kind == UvMode::Planar)
        {
            // Planar mode replaces the per-face projection: u is the distance in metres around the
            // widest circumference, and v is the negated height. For example, radius 0.33, scale 2
            // and u 0.5 give about 2.07.
            const float around = Ogre::Math::TWO_PI * std::max(bottomRadius, topRadius) * u * mUv.scale;
            uvb = {around, -pb.y * mUv.scale};
            uvt = {around, -pt.y * mUv.scale};
        }
        bottom.push_back(addVertex(pb, n, uvb));
        top.push_back(addVertex(pt, n, uvt));
    }
    for (int i = 0; i < segments; ++i)
    {
        // With this winding the outside of the wall is the front.
        addTriangle(bottom[i], top[i + 1], bottom[i + 1]);
        addTriangle(bottom[i], top[i], top[i + 1]);
    }
    if (!caps)
        return;
    for (const bool upper : {false, true})
    {
        const float r = upper ? topRadius : bottomRadius;
        // An end that narrows to a point (radius 0) gets no cap.
        if (r <= 0)
            continue;
        const Vector3 n = upper ? Vector3::UNIT_Y : Vector3::NEGATIVE_UNIT_Y;
        const Vector3 centre = base + Vector3(0, upper ? height : 0, 0);
        const unsigned middle = addVertex(centre, n, texCoord(centre, n, {0.5f, 0.5f}));
        std::vector<unsigned> rim;
        for (int i = 0; i <= segments; ++i)
        {
            const float a = Ogre::Math::TWO_PI * i / segments;
            const Vector3 p = centre + Vector3(std::cos(a) * r, 0, std::sin(a) * r);
            rim.push_back(addVertex(p, n, texCoord(p, n, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)})));
        }
        for (int i = 0; i < segments; ++i)
        {
            // The two caps wind in opposite directions so that each faces away from the body.
            if (upper)
                addTriangle(middle, rim[i + 1], rim[i]);
            else
                addTriangle(middle, rim[i], rim[i + 1]);
        }
    }
}

void MeshBuilder::sphere(const Vector3& centre, const Vector3& radii, int segments, int rings)
{
    // rings+1 rows from the top pole (phi 0, +Y) to the bottom pole, each with segments+1 columns
    // including the duplicated seam; every vertex of a pole row lies at the same point.
    std::vector<std::vector<unsigned>> grid(rings + 1);
    for (int r = 0; r <= rings; ++r)
    {
        const float phi = Ogre::Math::PI * r / rings;
        for (int s = 0; s <= segments; ++s)
        {
            const float theta = Ogre::Math::TWO_PI * s / segments;
            const Vector3 unit(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            const Vector3 p = centre + unit * radii;
            // Dividing by the radii, rather than multiplying, gives the surface normal of the
            // stretched sphere, so a squashed sphere still shades along its real surface.
            const Vector3 n = (unit / radii).normalisedCopy();
            Vector2 uv = texCoord(p, n, {float(s) / segments, float(r) / rings});
            if (mUv.kind == UvMode::Planar)
                uv = Vector2(float(s) / segments, float(r) / rings) * (mUv.scale * Ogre::Math::PI * radii.x);
            grid[r].push_back(addVertex(p, n, uv));
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s)
        {
            addTriangle(grid[r][s], grid[r][s + 1], grid[r + 1][s + 1]);
            addTriangle(grid[r][s], grid[r + 1][s + 1], grid[r + 1][s]);
        }
}

void MeshBuilder::ring(const Vector3& centre, float innerRadius, float outerRadius, int segments, bool twoSided)
{
    // The second pass runs only when twoSided is set; it builds its own vertices with the down
    // normal and reversed winding rather than reusing the upper ones.
    for (const bool down : {false, true})
    {
        if (down && !twoSided)
            break;
        const Vector3 n = down ? Vector3::NEGATIVE_UNIT_Y : Vector3::UNIT_Y;
        std::vector<unsigned> inner, outer;
        for (int i = 0; i <= segments; ++i)
        {
            const float a = Ogre::Math::TWO_PI * i / segments;
            const Vector3 dir(std::cos(a), 0, std::sin(a));
            const float u = float(i) / segments;
            const Vector3 pi = centre + dir * innerRadius, po = centre + dir * outerRadius;
            inner.push_back(addVertex(pi, n, texCoord(pi, n, {u, 0})));
            outer.push_back(addVertex(po, n, texCoord(po, n, {u, 1})));
        }
        for (int i = 0; i < segments; ++i)
        {
            if (down)
            {
                addTriangle(inner[i], outer[i], outer[i + 1]);
                addTriangle(inner[i], outer[i + 1], inner[i + 1]);
            }
            else
            {
                addTriangle(inner[i], outer[i + 1], outer[i]);
                addTriangle(inner[i], inner[i + 1], outer[i + 1]);
            }
        }
    }
}

void MeshBuilder::prism(const std::vector<Vector2>& outline, float z0, float z1)
{
    const size_t count = outline.size();
    std::vector<Vector3> front, back;
    std::vector<Vector2> fitFront, fitBack;
    // The outline's extent maps fit coordinates into 0..1; the 1e-4 floor keeps an outline with no
    // width or height from dividing by zero.
    float minX = outline[0].x, maxX = minX, minY = outline[0].y, maxY = minY;
    for (const Vector2& p : outline)
    {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    for (size_t i = 0; i < count; ++i)
    {
        const Vector2& p = outline[i];
        const Vector2 fit((p.x - minX) / std::max(1e-4f, maxX - minX), 1 - (p.y - minY) / std::max(1e-4f, maxY - minY));
        front.emplace_back(p.x, p.y, z1);
        fitFront.push_back(fit);
        // The back face walks the outline in reverse so that it winds toward -Z, and its u is
        // mirrored so the picture reads the same from behind.
        const Vector2& q = outline[count - 1 - i];
        back.emplace_back(q.x, q.y, z0);
        fitBack.emplace_back(1 - (q.x - minX) / std::max(1e-4f, maxX - minX), 1 - (q.y - minY) / std::max(1e-4f, maxY - minY));
    }
    face(front, Vector3::UNIT_Z, fitFront);
    face(back, Vector3::NEGATIVE_UNIT_Z, fitBack);
    for (size_t i = 0; i < count; ++i)
    {
        const Vector2& a = outline[i];
        const Vector2& b = outline[(i + 1) % count];
        const Vector2 edge = b - a;
        // (edge.y, -edge.x) lies to the right of each edge, which is outward for a
        // counter-clockwise outline: the edge (-4,0)→(4,0) gives (0,-1), pointing down.
        const Vector3 n = Vector3(edge.y, -edge.x, 0).normalisedCopy();
        face({{a.x, a.y, z1}, {a.x, a.y, z0}, {b.x, b.y, z0}, {b.x, b.y, z1}}, n, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    }
}

Ogre::AxisAlignedBox MeshBuilder::bounds() const
{
    Ogre::AxisAlignedBox box;
    // Positions are already placed, so the box covers the final geometry; mExtraBounds adds
    // whatever extendBounds merged in.
    for (const auto& [material, piece] : mParts)
        for (const Vertex& v : piece.vertices)
            box.merge(v.position);
    box.merge(mExtraBounds);
    return box;
}

Ogre::MeshPtr MeshBuilder::build(Ogre::SkeletonPtr skeleton) const
{
    // An empty builder throws before any engine resource is created.
    if (mParts.empty())
        throw std::logic_error(mName + ": no geometry");
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(mName, "General");
    Ogre::HardwareBufferManager& buffers = Ogre::HardwareBufferManager::getSingleton();
    // This is the largest distance from the mesh origin, not from the box centre.
    float radius = 0;
    for (const std::string& materialName : mOrder)
    {
        const Part& piece = mParts.at(materialName);
        Ogre::SubMesh* sub = mesh->createSubMesh();
        sub->useSharedVertices = false;
        // A sub-mesh keeps its material by handle: a stand-in makes the name reach the file.
        if (!Ogre::MaterialManager::getSingleton().resourceExists(materialName, "General"))
            Ogre::MaterialManager::getSingleton().create(materialName, "General");
        sub->setMaterialName(materialName);
        sub->vertexData = new Ogre::VertexData();
        sub->vertexData->vertexCount = piece.vertices.size();
        Ogre::VertexDeclaration* declaration = sub->vertexData->vertexDeclaration;
        size_t offset = 0;
        // Position (12 bytes), normal (12) and texture coordinate (8) give a 32-byte stride,
        // matching the 8 floats written for each vertex below.
        offset += declaration->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_POSITION).getSize();
        offset += declaration->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_NORMAL).getSize();
        offset += declaration->addElement(0, offset, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 0).getSize();
        Ogre::HardwareVertexBufferSharedPtr vertexBuffer =
            buffers.createVertexBuffer(offset, piece.vertices.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
        std::vector<float> data;
        data.reserve(piece.vertices.size() * 8);
        for (const Vertex& v : piece.vertices)
        {
            data.insert(data.end(), {v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z,
                                     v.uv.x, v.uv.y});
            radius = std::max(radius, v.position.length());
        }
        vertexBuffer->writeData(0, data.size() * sizeof(float), data.data(), true);
        sub->vertexData->vertexBufferBinding->setBinding(0, vertexBuffer);
        // The engine's own layout: skinned meshes keep positions and normals apart from the
        // texture coordinates, which software skinning would otherwise leave behind.
        sub->vertexData->reorganiseBuffers(declaration->getAutoOrganisedDeclaration(bool(skeleton), false, false));

        // A 16-bit index holds at most 65535, so a part with more vertices switches to 32-bit
        // indices. The choice is made per part, since each sub-mesh has its own vertex data.
        const bool wide = piece.vertices.size() > 65535;
        Ogre::HardwareIndexBufferSharedPtr indexBuffer = buffers.createIndexBuffer(
            wide ? Ogre::HardwareIndexBuffer::IT_32BIT : Ogre::HardwareIndexBuffer::IT_16BIT, piece.indices.size(),
            Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
        if (wide)
            indexBuffer->writeData(0, piece.indices.size() * 4, piece.indices.data(), true);
        else
        {
            // Copying narrows each unsigned index to 16 bits; this is reached only when the vertex
            // count fits.
            std::vector<Ogre::uint16> narrow(piece.indices.begin(), piece.indices.end());
            indexBuffer->writeData(0, narrow.size() * 2, narrow.data(), true);
        }
        sub->indexData->indexBuffer = indexBuffer;
        sub->indexData->indexCount = piece.indices.size();
        sub->indexData->indexStart = 0;

        // Each vertex gets one bone at full weight, so every vertex moves rigidly with a single
        // bone.
        if (skeleton)
            for (size_t i = 0; i < piece.vertices.size(); ++i)
                sub->addBoneAssignment(Ogre::VertexBoneAssignment{static_cast<unsigned>(i), piece.vertices[i].bone, 1.0f});
    }
    // Bounds and radius are set only after every part has been written.
    mesh->_setBounds(bounds(), false);
    mesh->_setBoundingSphereRadius(radius);
    if (skeleton)
    {
        // The skeleton has to be linked before the assignments are compiled.
        mesh->_notifySkeleton(skeleton);
        mesh->_compileBoneAssignments();
    }
    // A mesh made by hand owns its sub-meshes only once it counts as loaded: unloading it, as
    // its manager and its destructor do, frees nothing of a mesh that was never loaded.
    mesh->load();
    return mesh;
}
