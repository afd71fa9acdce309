// The six barricade templates: planks nailed over an opening, growing with the pile's level.
// A door's pile node sits at the door's origin (turned to face the room of its side), a
// window's 0.1 above the floor under the window; both piles lie on their local +Z side.
#include "MeshBuilder.h"
#include "Writer.h"

#include <string>

using Ogre::Vector3;

namespace
{
void plank(MeshBuilder& m, const Vector3& centre, float length, float degrees, float width = 0.16f)
{
    m.material("Quellmark/Plank");
    m.uv(UvMode::planar(1));
    m.push(Place::turned(degrees, Vector3::UNIT_Z, centre));
    m.block({0, 0, 0}, {length, width, 0.03f});
    m.material("Quellmark/Metal");
    m.uv(UvMode::planar(4));
    for (const float end : {-1.0f, 1.0f})
        m.block({end * (length / 2 - 0.08f), 0, 0.018f}, {0.025f, 0.025f, 0.012f});
    m.pop();
}

void crate(MeshBuilder& m, const Vector3& base, float size, float degrees)
{
    m.material("Quellmark/Crate");
    m.uv(UvMode::fit());
    m.push(Place::turned(degrees, Vector3::UNIT_Y, base));
    m.box({-size / 2, 0, -size / 2}, {size / 2, size, size / 2});
    m.pop();
}

void doorBarricade(Writer& out, int level)
{
    MeshBuilder m("barricade_door_" + std::to_string(level) + ".mesh");
    plank(m, {0, 1.15f, 0.13f}, 1.5f, 52);
    plank(m, {0, 1.15f, 0.165f}, 1.5f, -52);
    if (level >= 1)
    {
        plank(m, {0, 0.55f, 0.2f}, 1.35f, 0);
        plank(m, {0, 1.75f, 0.2f}, 1.35f, 0);
        plank(m, {0, 1.2f, 0.235f}, 1.35f, 4, 0.22f);
        m.material("Quellmark/Board");
        m.uv(UvMode::planar(1));
        m.box({-0.5f, 0.05f, 0.13f}, {0.5f, 0.95f, 0.15f});
    }
    if (level >= 2)
    {
        // A wardrobe on its back against the door and crates piled on it.
        m.material("Quellmark/FurnitureWood");
        m.uv(UvMode::planar(1));
        m.box({-0.55f, 0, 0.27f}, {0.55f, 0.55f, 0.62f});
        m.material("Quellmark/Board");
        m.box({-0.62f, 0.55f, 0.25f}, {0.62f, 0.58f, 0.64f});
        crate(m, {-0.3f, 0.58f, 0.45f}, 0.42f, 12);
        crate(m, {0.25f, 0.58f, 0.42f}, 0.36f, -20);
        crate(m, {-0.05f, 1.0f, 0.43f}, 0.34f, 35);
        plank(m, {0.0f, 2.0f, 0.2f}, 1.35f, -3);
    }
    out.mesh(m);
}

void windowBarricade(Writer& out, int level)
{
    // The window's opening spans local y 0.83..1.97 here (its sill is 0.93 above the floor).
    MeshBuilder m("barricade_window_" + std::to_string(level) + ".mesh");
    plank(m, {0, 1.1f, 0.13f}, 1.6f, 3);
    plank(m, {0, 1.65f, 0.13f}, 1.6f, -4);
    if (level >= 1)
    {
        plank(m, {0, 1.38f, 0.165f}, 1.7f, 30);
        plank(m, {0, 1.38f, 0.2f}, 1.7f, -30);
        plank(m, {0, 0.9f, 0.165f}, 1.6f, 0);
        plank(m, {0, 1.9f, 0.165f}, 1.6f, 0);
    }
    if (level >= 2)
    {
        m.material("Quellmark/Board");
        m.uv(UvMode::planar(1));
        m.box({-0.68f, 0.8f, 0.235f}, {0.68f, 2.0f, 0.26f});
        plank(m, {0, 1.4f, 0.28f}, 1.7f, 0, 0.22f);
        m.material("Quellmark/FurnitureWood");
        m.box({-0.6f, -0.1f, 0.25f}, {0.6f, 0.7f, 0.65f});
        crate(m, {-0.25f, 0.7f, 0.45f}, 0.3f, 15);
        crate(m, {0.3f, 0.7f, 0.47f}, 0.3f, -10);
    }
    out.mesh(m);
}
}

void makeBarricades(Writer& out)
{
    for (int level = 0; level < 3; ++level)
    {
        doorBarricade(out, level);
        windowBarricade(out, level);
    }
}
