// The escape vehicles: a minibus (broken and repaired) and a helicopter whose rotors turn in
// the animation "fly". 1 unit = 1 metre; wheels and skids on y = 0, nose toward +X.
#include "MeshBuilder.h"
#include "Rig.h"
#include "Writer.h"

#include <string>

using Ogre::Vector3;

namespace
{
void bus(Writer& out, const std::string& name, const std::string& bodyMaterial, bool broken)
{
    // Body first: the game puts the loading pictures on the first sub-mesh's material. The
    // sides show the whole picture (rear on the left seen from +Z), the roof and ends a patch.
    MeshBuilder m(name);
    const float hx = 3.2f, hz = 1.15f, y0 = 0.45f, y1 = 2.7f;
    m.material(bodyMaterial);
    m.uv(UvMode::fit());
    m.quad({-hx, y0, hz}, {hx, y0, hz}, {hx, y1, hz}, {-hx, y1, hz});
    m.quad({hx, y0, -hz}, {-hx, y0, -hz}, {-hx, y1, -hz}, {hx, y1, -hz});
    m.uv(UvMode::planar(0.08f));
    m.quad({-hx, y1, hz}, {hx, y1, hz}, {hx, y1, -hz}, {-hx, y1, -hz});
    m.quad({hx, y0, hz}, {hx, y0, -hz}, {hx, y1, -hz}, {hx, y1, hz});
    m.quad({-hx, y0, -hz}, {-hx, y0, hz}, {-hx, y1, hz}, {-hx, y1, -hz});
    m.quad({-hx, y0, -hz}, {hx, y0, -hz}, {hx, y0, hz}, {-hx, y0, hz});

    m.material("Quellmark/BusGlass");
    m.uv(UvMode::fit());
    m.quad({hx + 0.01f, 1.45f, hz - 0.1f}, {hx + 0.01f, 1.45f, -hz + 0.1f}, {hx + 0.01f, 2.5f, -hz + 0.1f},
           {hx + 0.01f, 2.5f, hz - 0.1f});
    m.quad({-hx - 0.01f, 1.6f, -hz + 0.15f}, {-hx - 0.01f, 1.6f, hz - 0.15f}, {-hx - 0.01f, 2.45f, hz - 0.15f},
           {-hx - 0.01f, 2.45f, -hz + 0.15f});

    m.material("Quellmark/PlasticDark");
    m.uv(UvMode::planar(1));
    for (const float x : {-hx - 0.08f, hx})
        m.box({x, 0.35f, -hz - 0.02f}, {x + 0.08f, 0.65f, hz + 0.02f});
    m.material("Quellmark/FlareGlow");
    m.uv(UvMode::fit());
    for (const float z : {-0.8f, 0.8f})
        m.block({hx + 0.02f, 0.9f, z}, {0.04f, 0.16f, 0.22f});

    m.material("Quellmark/Rubber");
    m.uv(UvMode::planar(2));
    for (const float x : {-2.1f, 2.1f})
        for (const float side : {-1.0f, 1.0f})
        {
            if (broken && x > 0 && side > 0)
                continue;
            const float z = side * (hz - 0.25f);
            m.push(Place::turned(90, Vector3::UNIT_X, {x, 0.45f, z - 0.14f}));
            m.cylinder({0, 0, 0}, 0.28f, 0.45f, 0.45f, 18);
            m.pop();
        }
    if (broken)
    {
        // A wheel missing: the front corner rests on bricks, the bonnet's dent.
        m.material("Quellmark/WallBrick");
        m.uv(UvMode::planar(0.5f));
        m.block({2.1f, 0.2f, hz - 0.35f}, {0.4f, 0.4f, 0.25f});
        m.material("Quellmark/Metal");
        m.uv(UvMode::planar(1));
        m.push(Place::turned(-12, Vector3::UNIT_Z, {hx - 0.4f, 2.72f, 0}));
        m.block({0, 0, 0}, {0.9f, 0.04f, 1.6f});
        m.pop();
    }
    out.mesh(m);
}

void helicopter(Writer& out)
{
    Rig rig("helicopter.skeleton");
    const unsigned short body = rig.addBone("Body", {0, 0, 0});
    const unsigned short mainRotor = rig.addBone("MainRotor", {0.3f, 2.78f, 0}, "Body");
    const unsigned short tailRotor = rig.addBone("TailRotor", {-5.6f, 2.05f, 0.28f}, "Body");
    rig.bind();
    // The game advances "fly" a hundred times faster than the clock: one main rotor turn per
    // 20 units is five turns a second on screen.
    rig.animate("fly", 20.0f, 16, [&](float t) {
        Rig::Pose pose;
        const float a = 360.0f * t / 20.0f;
        pose.turns[mainRotor] = aboutY(a);
        pose.turns[tailRotor] = aboutZ(-2 * a);
        return pose;
    });

    MeshBuilder m("helicopter.mesh");
    m.bone(body);
    m.material("Quellmark/HeliBody");
    m.uv(UvMode::planar(0.25f));
    m.sphere({0.4f, 1.55f, 0}, {1.9f, 1.05f, 1.05f}, 18, 12);
    m.push(Place::turned(90, Vector3::UNIT_Z, {-1.2f, 1.75f, 0}));
    m.cylinder({0, 0, 0}, 4.5f, 0.38f, 0.12f, 12);
    m.pop();
    m.prism({{-5.9f, 1.6f}, {-5.2f, 1.7f}, {-5.5f, 2.9f}, {-6.0f, 2.9f}}, -0.04f, 0.04f);
    m.box({-5.0f, 1.78f, -0.7f}, {-4.6f, 1.82f, 0.7f});
    m.material("Quellmark/HeliGlass");
    m.uv(UvMode::fit());
    m.sphere({1.25f, 1.75f, 0}, {1.1f, 0.75f, 0.9f}, 16, 10);
    m.material("Quellmark/Metal");
    m.uv(UvMode::planar(2));
    m.block({0.3f, 2.6f, 0}, {0.9f, 0.3f, 0.6f});
    for (const float side : {-1.0f, 1.0f})
    {
        m.box({-1.4f, 0, side * 0.95f - 0.05f}, {2.2f, 0.08f, side * 0.95f + 0.05f});
        for (const float x : {-0.8f, 1.4f})
        {
            m.push(Place::turned(side * 20.0f, Vector3::UNIT_X, {x, 0.04f, side * 0.95f}));
            m.cylinder({0, 0, 0}, 0.65f, 0.035f, 0.035f, 8);
            m.pop();
        }
    }
    m.bone(mainRotor);
    m.cylinder(Vector3(0.3f, 2.6f, 0), 0.25f, 0.08f, 0.06f, 10);
    m.material("Quellmark/RotorBlade");
    m.uv(UvMode::planar(1));
    m.block({0.3f, 2.82f, 0}, {9.0f, 0.04f, 0.28f});
    m.block({0.3f, 2.84f, 0}, {0.35f, 0.06f, 0.35f});
    m.bone(tailRotor);
    m.block({-5.6f, 2.05f, 0.28f}, {0.12f, 1.5f, 0.02f});
    out.mesh(m, rig.skeleton());
}
}

void makeVehicles(Writer& out)
{
    bus(out, "bus_broken.mesh", "Quellmark/BusBroken", true);
    bus(out, "bus.mesh", "Quellmark/Bus", false);
    helicopter(out);
}
