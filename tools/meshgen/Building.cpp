// Doors, windows, walls, floors, stairs, roofs and the selection ring: the building kit.
// 1 unit = 1 metre; y = 0 is the floor; openings are centred on x = 0 and their room side
// (side 1 of a door, the inside of a window) is +Z.
#include "MeshBuilder.h"
#include "Writer.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using Ogre::Vector2;
using Ogre::Vector3;

namespace
{
const float wallHeight = 3.0f;
const float wallThickness = 0.2f;

void door(Writer& out)
{
    // The leaf spans x in [-0.48, 0.48]; the hinge of the door's nodes is at x = +0.5.
    MeshBuilder leaf("door_model.mesh");
    leaf.material("Quellmark/Door");
    leaf.uv(UvMode::fit());
    leaf.box({-0.48f, 0.0f, -0.025f}, {0.48f, 2.08f, 0.025f});
    leaf.material("Quellmark/Metal");
    leaf.uv(UvMode::planar(4));
    for (const float side : {-1.0f, 1.0f})
    {
        const float z = side * 0.025f;
        leaf.block({-0.38f, 1.0f, z + side * 0.01f}, {0.05f, 0.12f, 0.02f});
        leaf.block({-0.35f, 1.02f, z + side * 0.045f}, {0.14f, 0.025f, 0.025f});
        leaf.block({-0.42f, 1.02f, z + side * 0.03f}, {0.02f, 0.025f, 0.04f});
    }
    for (const float y : {0.3f, 1.8f})
        leaf.block({0.485f, y, 0}, {0.02f, 0.12f, 0.03f});
    out.mesh(leaf);

    MeshBuilder frame("doorframe_model.mesh");
    frame.material("Quellmark/DoorFrame");
    frame.uv(UvMode::planar(1));
    frame.box({-0.6f, 0.0f, -0.1f}, {-0.5f, 2.3f, 0.1f});
    frame.box({0.5f, 0.0f, -0.1f}, {0.6f, 2.3f, 0.1f});
    frame.box({-0.5f, 2.1f, -0.1f}, {0.5f, 2.3f, 0.1f});
    frame.box({-0.5f, 0.0f, -0.1f}, {0.5f, 0.02f, 0.1f});
    out.mesh(frame);
}

void window(Writer& out)
{
    // Opening 1.24 x 1.14 with its sill 0.93 above the floor; outer frame 1.4 x 1.3.
    MeshBuilder m("window_model_00.mesh");
    m.material("Quellmark/Window");
    m.uv(UvMode::planar(1.5f));
    const float x0 = 0.7f, xi = 0.62f, y0 = 0.85f, yi0 = 0.93f, yi1 = 2.07f, y1 = 2.15f;
    m.box({-x0, y0, -0.1f}, {-xi, y1, 0.1f});
    m.box({xi, y0, -0.1f}, {x0, y1, 0.1f});
    m.box({-xi, y0, -0.1f}, {xi, yi0, 0.1f});
    m.box({-xi, yi1, -0.1f}, {xi, y1, 0.1f});
    m.box({-0.03f, yi0, -0.03f}, {0.03f, yi1, 0.03f});
    m.box({-xi, 1.48f, -0.03f}, {xi, 1.54f, 0.03f});
    m.box({-0.78f, y0 - 0.05f, 0.1f}, {0.78f, y0 + 0.03f, 0.24f});
    m.material("Quellmark/WindowGlass");
    m.uv(UvMode::fit());
    m.quad({-xi, yi0, 0}, {xi, yi0, 0}, {xi, yi1, 0}, {-xi, yi1, 0});
    m.quad({xi, yi0, 0}, {-xi, yi0, 0}, {-xi, yi1, 0}, {xi, yi1, 0});
    out.mesh(m);
}

void wallSegment(Writer& out, const std::string& name, float length, const std::string& material,
                 const std::vector<std::pair<Vector2, Vector2>>& holes)
{
    // Solid pieces around the holes (each hole is x range, y range), centred on x = 0.
    MeshBuilder m(name);
    m.material(material);
    m.uv(UvMode::planar(0.5f));
    const float h = wallThickness / 2, half = length / 2;
    if (holes.empty())
        m.box({-half, 0, -h}, {half, wallHeight, h});
    float x = -half;
    for (const auto& [xs, ys] : holes)
    {
        m.box({x, 0, -h}, {xs.x, wallHeight, h});
        if (ys.x > 0)
            m.box({xs.x, 0, -h}, {xs.y, ys.x, h});
        m.box({xs.x, ys.y, -h}, {xs.y, wallHeight, h});
        x = xs.y;
    }
    if (!holes.empty())
        m.box({x, 0, -h}, {half, wallHeight, h});
    out.mesh(m);
}

void walls(Writer& out)
{
    for (const auto& [kind, material] : {std::pair{"plaster", "Quellmark/WallPlaster"}, {"brick", "Quellmark/WallBrick"}})
    {
        const std::string prefix = std::string("wall_") + kind + "_";
        for (const int length : {1, 2, 3, 4})
            wallSegment(out, prefix + std::to_string(length) + "m.mesh", float(length), material, {});
        wallSegment(out, prefix + "door_3m.mesh", 3.0f, material, {{{-0.6f, 0.6f}, {0.0f, 2.3f}}});
        wallSegment(out, prefix + "window_3m.mesh", 3.0f, material, {{{-0.7f, 0.7f}, {0.85f, 2.15f}}});
    }
    // Low parapet for roof edges, 1 m high.
    MeshBuilder parapet("roof_parapet_4m.mesh");
    parapet.material("Quellmark/WallBrick");
    parapet.uv(UvMode::planar(0.5f));
    parapet.box({-2, 0, -0.1f}, {2, 0.9f, 0.1f});
    parapet.material("Quellmark/Concrete");
    parapet.box({-2.02f, 0.9f, -0.14f}, {2.02f, 1.0f, 0.14f});
    out.mesh(parapet);
}

void floors(Writer& out)
{
    const std::vector<std::pair<int, int>> sizes = {{3, 6}, {4, 4}, {4, 6}, {4, 8}, {6, 6},
                                                    {6, 8}, {8, 8}, {8, 10}, {10, 10}, {12, 8}};
    const std::vector<std::pair<std::string, std::string>> kinds = {{"wood", "Quellmark/FloorWood"},
                                                                    {"tiles", "Quellmark/FloorTiles"},
                                                                    {"carpet", "Quellmark/FloorCarpet"},
                                                                    {"concrete", "Quellmark/Concrete"},
                                                                    {"gravel", "Quellmark/FloorGravel"}};
    for (const auto& [kind, material] : kinds)
        for (const auto& [w, d] : sizes)
        {
            // One flat face at y = 0 centred on the origin: the room's walk grid covers its box.
            MeshBuilder m("floor_" + kind + "_" + std::to_string(w) + "x" + std::to_string(d) + ".mesh");
            m.material(material);
            m.uv(UvMode::planar(0.5f));
            const float hx = w / 2.0f, hz = d / 2.0f;
            m.quad({-hx, 0, hz}, {hx, 0, hz}, {hx, 0, -hz}, {-hx, 0, -hz});
            out.mesh(m);
        }
}

void stairs(Writer& out)
{
    // A flight of 15 steps (0.2 rise, 0.3 going) climbing one storey along +X, 1.2 wide.
    MeshBuilder m("stairs_3m.mesh");
    m.material("Quellmark/FloorWood");
    m.uv(UvMode::planar(0.5f));
    for (int i = 0; i < 15; ++i)
        m.box({0.3f * i, 0, -0.6f}, {0.3f * (i + 1), 0.2f * (i + 1), 0.6f});
    m.material("Quellmark/Metal");
    m.uv(UvMode::planar(2));
    for (const float z : {-0.62f, 0.62f})
    {
        for (const float x : {0.15f, 2.25f, 4.35f})
        {
            const float y = 0.2f * (x / 0.3f + 1);
            m.block({x, y + 0.45f, z}, {0.04f, 0.9f, 0.04f});
        }
        m.push(Place::turned(33.69f, Vector3::UNIT_Z, {2.25f, 2.6f, z}));
        m.block({0, 0, 0}, {5.4f, 0.05f, 0.06f});
        m.pop();
    }
    out.mesh(m);
}

void roof(Writer& out)
{
    // A gabled roof over a 10 x 8 plan: ridge along X, eaves at y = 0, ridge 2.5 up.
    MeshBuilder m("roof_gable_10x8.mesh");
    m.material("Quellmark/RoofTiles");
    m.uv(UvMode::fit());
    const float hx = 5.3f, hz = 4.3f, ridge = 2.5f;
    m.quad({-hx, 0, hz}, {hx, 0, hz}, {hx, ridge, 0}, {-hx, ridge, 0});
    m.quad({hx, 0, -hz}, {-hx, 0, -hz}, {-hx, ridge, 0}, {hx, ridge, 0});
    m.material("Quellmark/WallBrick");
    m.uv(UvMode::planar(0.5f));
    for (const float side : {-1.0f, 1.0f})
    {
        m.push(Place::turned(side > 0 ? 90.0f : -90.0f, Vector3::UNIT_Y, {side * 5.0f, 0, 0}));
        m.prism({{-4.0f, 0}, {4.0f, 0}, {0, 2.35f}}, -0.1f, 0.1f);
        m.pop();
    }
    out.mesh(m);
}

void selectionRing(Writer& out)
{
    // Flat, two-sided, 1.1 across, just above the floor; its dashes show it turning.
    MeshBuilder m("selection_ring.mesh");
    m.material("Quellmark/SelectionRing");
    m.uv(UvMode::fit());
    m.ring({0, 0.03f, 0}, 0.45f, 0.56f, 48, true);
    out.mesh(m);
}
}

void makeBuilding(Writer& out)
{
    door(out);
    window(out);
    walls(out);
    floors(out);
    stairs(out);
    roof(out);
    selectionRing(out);
}
