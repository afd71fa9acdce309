#pragma once

#include <OgreAxisAlignedBox.h>
#include <OgreMesh.h>
#include <OgreSkeleton.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// Where a shape's texture coordinates come from.
//  - Planar: the shape's own coordinates in metres times `scale`, one projection per face;
//  - Swatch: a column of a palette picture (column `swatch` of `columns`), the row chosen by
//    how much the vertex faces a fixed key light, so flat-lit bodies still read as volumes;
//  - Fit: 0..1 across each face (doors, signs, pictures).
struct UvMode
{
    enum Kind
    {
        Planar,
        Swatch,
        Fit
    };
    Kind kind = Planar;
    float scale = 1.0f;
    int swatch = 0;
    int columns = 1;

    static UvMode planar(float scale = 1.0f) { return {Planar, scale, 0, 1}; }
    static UvMode fit() { return {Fit, 1.0f, 0, 1}; }
    static UvMode palette(int swatch, int columns) { return {Swatch, 1.0f, swatch, columns}; }
};

// A rigid placement: rotate, then move.
struct Place
{
    Ogre::Quaternion rotation = Ogre::Quaternion::IDENTITY;
    Ogre::Vector3 offset = Ogre::Vector3::ZERO;

    Ogre::Vector3 point(const Ogre::Vector3& p) const { return rotation * p + offset; }
    Ogre::Vector3 normal(const Ogre::Vector3& n) const { return rotation * n; }
    Place then(const Place& inner) const { return {rotation * inner.rotation, point(inner.offset)}; }

    static Place at(float x, float y, float z) { return {Ogre::Quaternion::IDENTITY, {x, y, z}}; }
    static Place turned(float degrees, const Ogre::Vector3& axis, const Ogre::Vector3& offset = Ogre::Vector3::ZERO)
    {
        return {Ogre::Quaternion(Ogre::Degree(degrees), axis), offset};
    }
};

// Collects triangles per material (one sub-mesh each), optionally skinned rigidly to bones,
// and turns them into an engine mesh. Shapes are placed by the current placement stack.
class MeshBuilder
{
public:
    explicit MeshBuilder(std::string name);

    void material(const std::string& name) { mMaterial = name; }
    void uv(const UvMode& mode) { mUv = mode; }
    void bone(unsigned short handle) { mBone = handle; }
    void push(const Place& place);
    void pop();

    // Axis-aligned box in the current placement, from corner `low` to corner `high`.
    void box(const Ogre::Vector3& low, const Ogre::Vector3& high);
    // Box centred on `centre` with full sizes `size`.
    void block(const Ogre::Vector3& centre, const Ogre::Vector3& size);
    // Upright (along +Y) cylinder or cone from `base` up `height`, radii at bottom and top.
    void cylinder(const Ogre::Vector3& base, float height, float bottomRadius, float topRadius, int segments = 12,
                  bool caps = true);
    // Sphere squashed by `radii`.
    void sphere(const Ogre::Vector3& centre, const Ogre::Vector3& radii, int segments = 12, int rings = 8);
    // Flat ring in the XZ plane facing up (and down when `twoSided`).
    void ring(const Ogre::Vector3& centre, float innerRadius, float outerRadius, int segments, bool twoSided);
    // A quad with corners a, b, c, d (counter-clockwise seen from the front), one face.
    void quad(const Ogre::Vector3& a, const Ogre::Vector3& b, const Ogre::Vector3& c, const Ogre::Vector3& d);
    // Triangle fan/prism helpers for wedge shapes: a prism from a convex outline in the XY
    // plane, extruded along Z from z0 to z1.
    void prism(const std::vector<Ogre::Vector2>& outline, float z0, float z1);

    // Raw access for shapes with their own vertex order (book pages).
    struct Vertex
    {
        Ogre::Vector3 position;
        Ogre::Vector3 normal;
        Ogre::Vector2 uv;
        unsigned short bone;
    };
    unsigned addVertex(const Ogre::Vector3& p, const Ogre::Vector3& n, const Ogre::Vector2& uv);
    void addTriangle(unsigned a, unsigned b, unsigned c);

    const std::string& name() const { return mName; }
    Ogre::AxisAlignedBox bounds() const;
    // Widens the stored bounds beyond the geometry (parts that code moves, like turning pages).
    void extendBounds(const Ogre::AxisAlignedBox& box) { mExtraBounds.merge(box); }

    // Builds the engine mesh; a skeleton, when given, is linked and the bone assignments
    // compiled. The mesh is created in the "General" group.
    Ogre::MeshPtr build(Ogre::SkeletonPtr skeleton = Ogre::SkeletonPtr()) const;

private:
    struct Part
    {
        std::vector<Vertex> vertices;
        std::vector<unsigned> indices;
    };

    Part& part();
    Ogre::Vector2 texCoord(const Ogre::Vector3& local, const Ogre::Vector3& localNormal, const Ogre::Vector2& fit) const;
    void face(const std::vector<Ogre::Vector3>& corners, const Ogre::Vector3& normal, const std::vector<Ogre::Vector2>& fit);

    std::string mName;
    std::string mMaterial = "BaseWhite";
    UvMode mUv;
    unsigned short mBone = 0;
    std::vector<Place> mPlaces{Place{}};
    std::vector<std::string> mOrder;
    std::map<std::string, Part> mParts;
    Ogre::AxisAlignedBox mExtraBounds;
};
