// Items and furniture: everything a survivor can lift, nail, combine or use, and the rest of
// a room's furnishings. 1 unit = 1 metre; each stands on y = 0, centred on its origin, its
// front (drawers, doors, dial) toward +X. Every material carries a texture: items draw it
// through the cel shading material's fourth texture unit.
#include "MeshBuilder.h"
#include "Writer.h"

#include <string>

using Ogre::Vector3;

namespace
{
// A cylinder lying along +X from `start`.
void rodX(MeshBuilder& m, const Vector3& start, float length, float radius, int segments = 10)
{
    // Turning -90° about Z carries the cylinder's +Y axis onto +X, so the upright cylinder lies
    // along +X from start. For example, a rod starting at x = -0.15 with length 0.28 ends at x =
    // 0.13. pop restores the placement for the shapes that follow.
    m.push(Place::turned(-90, Vector3::UNIT_Z, start));
    m.cylinder({0, 0, 0}, length, radius, radius, segments);
    m.pop();
}

// Setting material and UV mode together keeps a shape from inheriting the previous material's UV
// scale; planar(1) is one texture repeat per metre.
void use(MeshBuilder& m, const char* material, UvMode uv = UvMode::planar(1))
{
    m.material(material);
    m.uv(uv);
}

void building(Writer& out)
{
    {
        MeshBuilder m("plank.mesh");
        use(m, "Quellmark/Plank");
        // The plank is 2 m long, 0.2 m wide and 0.04 m thick, lying flat.
        m.box({-1.0f, 0, -0.1f}, {1.0f, 0.04f, 0.1f});
        out.mesh(m);
    }
    {
        MeshBuilder m("planks_bundle.mesh");
        use(m, "Quellmark/Plank");
        // Each plank steps 0.04 along x and up and 0.21 along z. The third plank (i = 2) spans x
        // -0.92..1.08, y 0.08..0.12 and z 0.1..0.3.
        for (int i = 0; i < 3; ++i)
            m.box({-1.0f + 0.04f * i, 0.04f * i, -0.32f + 0.21f * i}, {1.0f + 0.04f * i, 0.04f * (i + 1), -0.12f + 0.21f * i});
        m.box({-0.95f, 0.12f, -0.3f}, {1.05f, 0.16f, -0.1f});
        m.box({-1.02f, 0.12f, 0.1f}, {0.98f, 0.16f, 0.3f});
        use(m, "Quellmark/Metal", UvMode::planar(4));
        for (const float x : {-0.6f, 0.6f})
            m.box({x - 0.02f, -0.005f, -0.36f}, {x + 0.02f, 0.165f, 0.36f});
        out.mesh(m);
    }
    {
        MeshBuilder m("board.mesh");
        use(m, "Quellmark/Board");
        m.box({-0.6f, 0, -0.45f}, {0.6f, 0.02f, 0.45f});
        out.mesh(m);
    }
    {
        MeshBuilder m("beam.mesh");
        use(m, "Quellmark/Plank", UvMode::planar(0.8f));
        m.box({-1.2f, 0, -0.075f}, {1.2f, 0.15f, 0.075f});
        out.mesh(m);
    }
    {
        MeshBuilder m("metal_sheet.mesh");
        use(m, "Quellmark/Metal");
        for (int i = 0; i < 8; ++i)
            m.box({-0.6f, 0.012f * (i % 2), -0.4f + 0.1f * i}, {0.6f, 0.012f * (i % 2) + 0.01f, -0.3f + 0.1f * i});
        out.mesh(m);
    }
    {
        MeshBuilder m("crate.mesh");
        // In fit mode every face of the crate shows the whole texture once.
        use(m, "Quellmark/Crate", UvMode::fit());
        m.box({-0.3f, 0, -0.3f}, {0.3f, 0.6f, 0.3f});
        out.mesh(m);
    }
}

void furniture(Writer& out)
{
    {
        MeshBuilder m("kitchen_table.mesh");
        use(m, "Quellmark/FurnitureWood");
        m.box({-0.7f, 0.72f, -0.4f}, {0.7f, 0.77f, 0.4f});
        for (const float x : {-0.62f, 0.62f})
            for (const float z : {-0.32f, 0.32f})
                m.block({x, 0.36f, z}, {0.06f, 0.72f, 0.06f});
        out.mesh(m);
    }
    {
        MeshBuilder m("chair.mesh");
        use(m, "Quellmark/FurnitureWood");
        m.box({-0.22f, 0.43f, -0.22f}, {0.22f, 0.48f, 0.22f});
        for (const float x : {-0.19f, 0.19f})
            for (const float z : {-0.19f, 0.19f})
                m.block({x, 0.215f, z}, {0.04f, 0.43f, 0.04f});
        // The backrest stands on the -X edge, behind a sitter facing the +X front.
        m.box({-0.22f, 0.48f, -0.22f}, {-0.18f, 0.98f, 0.22f});
        use(m, "Quellmark/Fabric");
        m.box({-0.2f, 0.48f, -0.2f}, {0.2f, 0.51f, 0.2f});
        out.mesh(m);
    }
    {
        MeshBuilder m("wardrobe.mesh");
        use(m, "Quellmark/FurnitureWood");
        m.box({-0.27f, 0.05f, -0.5f}, {0.27f, 2.0f, 0.5f});
        m.box({-0.29f, 2.0f, -0.52f}, {0.29f, 2.06f, 0.52f});
        for (const float z : {-0.25f, 0.25f})
            m.box({0.27f, 0.12f, z - 0.23f}, {0.29f, 1.92f, z + 0.23f});
        use(m, "Quellmark/Metal", UvMode::planar(4));
        for (const float z : {-0.04f, 0.04f})
            m.block({0.305f, 1.05f, z}, {0.02f, 0.16f, 0.02f});
        use(m, "Quellmark/PlasticDark");
        // The dark plinth fills the 0.05 gap between the floor and the raised body.
        m.box({-0.25f, 0, -0.48f}, {0.25f, 0.05f, 0.48f});
        out.mesh(m);
    }
    {
        MeshBuilder m("sofa.mesh");
        use(m, "Quellmark/Fabric");
        m.box({-0.45f, 0.1f, -1.0f}, {0.45f, 0.42f, 1.0f});
        m.box({-0.45f, 0.42f, -1.0f}, {-0.22f, 0.88f, 1.0f});
        // The arms take the two 0.18 m ends of the seat; the two cushions lie between them.
        for (const float z : {-1.0f, 0.82f})
            m.box({-0.45f, 0.42f, z}, {0.45f, 0.62f, z + 0.18f});
        for (const float z : {-0.82f, 0.0f})
            m.box({-0.22f, 0.42f, z + 0.01f}, {0.43f, 0.52f, z + 0.81f});
        use(m, "Quellmark/FurnitureWood");
        for (const float x : {-0.4f, 0.4f})
            for (const float z : {-0.95f, 0.95f})
                m.block({x, 0.05f, z}, {0.06f, 0.1f, 0.06f});
        out.mesh(m);
    }
    {
        MeshBuilder m("bookcase.mesh");
        use(m, "Quellmark/FurnitureWood");
        m.box({-0.175f, 0, -0.5f}, {-0.155f, 1.9f, 0.5f});
        for (const float z : {-0.5f, 0.48f})
            m.box({-0.175f, 0, z}, {0.175f, 1.9f, z + 0.02f});
        for (int shelf = 0; shelf < 5; ++shelf)
        {
            // Shelf tops sit at 0.05, 0.5, 0.95, 1.4 and 1.85, each board 0.02 thick below its y.
            const float y = 0.05f + shelf * 0.45f;
            m.box({-0.155f, y - 0.02f, -0.48f}, {0.175f, y, 0.48f});
        }
        use(m, "Quellmark/Books", UvMode::fit());
        for (int shelf = 0; shelf < 4; ++shelf)
        {
            const float y = 0.05f + shelf * 0.45f;
            // Only the lower four shelves hold books, and each row is shifted and resized by its
            // index. Shelf 3, for example, spans z -0.31..0.39 and stands 0.24 high.
            m.box({-0.14f, y, -0.46f + 0.05f * shelf}, {0.14f, y + 0.3f - 0.02f * shelf, 0.3f + 0.03f * shelf});
        }
        out.mesh(m);
    }
    {
        MeshBuilder m("mattress.mesh");
        use(m, "Quellmark/Mattress");
        m.box({-0.95f, 0, -0.45f}, {0.95f, 0.2f, 0.45f});
        out.mesh(m);
    }
    {
        MeshBuilder m("fridge.mesh");
        use(m, "Quellmark/Enamel");
        m.box({-0.32f, 0.04f, -0.32f}, {0.32f, 1.7f, 0.32f});
        use(m, "Quellmark/Metal", UvMode::planar(4));
        m.block({0.34f, 1.25f, 0.24f}, {0.03f, 0.35f, 0.03f});
        m.block({0.34f, 0.6f, 0.24f}, {0.03f, 0.25f, 0.03f});
        use(m, "Quellmark/PlasticDark");
        m.box({-0.3f, 0, -0.3f}, {0.3f, 0.04f, 0.3f});
        // A thin dark strip 0.01 deep runs across the whole front face at 0.95..0.97.
        m.box({0.32f, 0.95f, -0.32f}, {0.33f, 0.97f, 0.32f});
        out.mesh(m);
    }
}

void tools(Writer& out)
{
    {
        MeshBuilder m("hammer.mesh");
        use(m, "Quellmark/FurnitureWood", UvMode::planar(3));
        rodX(m, {-0.15f, 0.02f, 0}, 0.28f, 0.015f);
        use(m, "Quellmark/Metal", UvMode::planar(4));
        // The head overlaps the last 0.03 m of the handle, which ends at x = 0.13.
        m.box({0.1f, 0, -0.06f}, {0.14f, 0.04f, 0.06f});
        out.mesh(m);
    }
    {
        MeshBuilder m("toolbox.mesh");
        use(m, "Quellmark/PaintRed");
        m.box({-0.25f, 0, -0.11f}, {0.25f, 0.2f, 0.11f});
        m.box({-0.26f, 0.2f, -0.115f}, {0.26f, 0.24f, 0.115f});
        use(m, "Quellmark/Metal", UvMode::planar(4));
        for (const float x : {-0.12f, 0.12f})
            m.block({x, 0.28f, 0}, {0.02f, 0.08f, 0.02f});
        // Two posts and a bar form the handle; the small block on the +Z face sits at mid-height.
        m.block({0, 0.31f, 0}, {0.26f, 0.02f, 0.025f});
        m.block({0.0f, 0.15f, 0.115f}, {0.06f, 0.03f, 0.01f});
        out.mesh(m);
    }
    {
        MeshBuilder m("wrench.mesh");
        use(m, "Quellmark/Metal", UvMode::planar(4));
        m.box({-0.16f, 0, -0.015f}, {0.1f, 0.012f, 0.015f});
        // The two jaws leave a 0.024 gap across the shaft's end, and the wider block closes the
        // other end.
        m.box({0.1f, 0, -0.035f}, {0.15f, 0.014f, -0.012f});
        m.box({0.1f, 0, 0.012f}, {0.15f, 0.014f, 0.035f});
        m.box({-0.2f, 0, -0.03f}, {-0.16f, 0.014f, 0.03f});
        out.mesh(m);
    }
    {
        MeshBuilder m("jerrycan.mesh");
        use(m, "Quellmark/PaintOlive");
        m.box({-0.17f, 0, -0.085f}, {0.17f, 0.42f, 0.085f});
        m.box({-0.17f, 0.42f, -0.06f}, {0.05f, 0.47f, 0.06f});
        use(m, "Quellmark/PlasticDark");
        // The -35° turn about Z tilts the spout from +Y toward +X, starting on the top at x =
        // 0.11.
        m.push(Place::turned(-35, Vector3::UNIT_Z, {0.11f, 0.42f, 0}));
        m.cylinder({0, 0, 0}, 0.1f, 0.025f, 0.02f, 10);
        m.pop();
        out.mesh(m);
    }
    {
        MeshBuilder m("crowbar.mesh");
        use(m, "Quellmark/PaintRed", UvMode::planar(4));
        m.box({-0.35f, 0, -0.012f}, {0.3f, 0.024f, 0.012f});
        // The positive turn about Z lifts the 0.1 m claw from +X toward +Y, by 40° at the bar's
        // end.
        m.push(Place::turned(40, Vector3::UNIT_Z, {0.3f, 0.0f, 0}));
        m.box({0, 0, -0.012f}, {0.1f, 0.024f, 0.012f});
        m.pop();
        out.mesh(m);
    }
    {
        MeshBuilder m("saw.mesh");
        use(m, "Quellmark/Metal", UvMode::planar(2));
        // The outline runs counter-clockwise, as prism's side normals expect, and the blade is 4
        // mm thick.
        m.prism({{-0.3f, 0}, {0.2f, 0}, {0.2f, 0.12f}, {-0.3f, 0.05f}}, -0.002f, 0.002f);
        use(m, "Quellmark/FurnitureWood", UvMode::planar(4));
        m.box({0.2f, 0, -0.015f}, {0.34f, 0.13f, 0.015f});
        out.mesh(m);
    }
    {
        MeshBuilder m("car_battery.mesh");
        use(m, "Quellmark/PlasticDark");
        m.box({-0.15f, 0, -0.09f}, {0.15f, 0.19f, 0.09f});
        use(m, "Quellmark/Metal", UvMode::planar(4));
        for (const float x : {-0.1f, 0.1f})
            m.cylinder({x, 0.19f, 0.04f}, 0.025f, 0.012f, 0.01f, 8);
        use(m, "Quellmark/PaintRed");
        m.box({-0.12f, 0.19f, -0.07f}, {0.12f, 0.195f, 0.0f});
        out.mesh(m);
    }
    {
        // Trolley jack: a low chassis on four wheels, the lifting arm and its saddle, the handle.
        // Solid enough to be grabbed anywhere on it, even in a small window.
        MeshBuilder m("car_jack.mesh");
        use(m, "Quellmark/PaintRed", UvMode::planar(4));
        m.box({-0.3f, 0.04f, -0.13f}, {0.22f, 0.16f, 0.13f});
        m.box({-0.3f, 0.16f, -0.05f}, {0.05f, 0.22f, 0.05f});
        m.box({-0.36f, 0.18f, -0.08f}, {-0.24f, 0.24f, 0.08f});
        use(m, "Quellmark/Metal", UvMode::planar(4));
        // The wheels are short upright cylinders filling the 0.04 gap under the chassis corners.
        for (const float x : {-0.24f, 0.16f})
            for (const float z : {-0.14f, 0.14f})
                m.cylinder({x, 0, z}, 0.04f, 0.03f, 0.03f, 8);
        // The handle leaves the front face at x = 0.22 and reaches x = 0.57.
        rodX(m, {0.22f, 0.12f, 0}, 0.35f, 0.015f, 8);
        out.mesh(m);
    }
    {
        MeshBuilder m("key.mesh");
        use(m, "Quellmark/Metal", UvMode::planar(8));
        // The bow is two-sided so that it still shows when the key is seen from below; the teeth
        // stand off the +Z side of the shaft.
        m.ring({-0.03f, 0.002f, 0}, 0.012f, 0.025f, 16, true);
        m.box({-0.006f, 0, -0.004f}, {0.06f, 0.004f, 0.004f});
        for (const float x : {0.03f, 0.045f, 0.055f})
            m.box({x - 0.004f, 0, 0.004f}, {x + 0.004f, 0.004f, 0.012f});
        out.mesh(m);
    }
    {
        MeshBuilder m("tyre.mesh");
        use(m, "Quellmark/Rubber", UvMode::planar(2));
        m.cylinder({0, 0, 0}, 0.2f, 0.33f, 0.33f, 20);
        use(m, "Quellmark/Metal", UvMode::planar(2));
        // The hub reaches y 0.205, so its top cap sits 0.005 above the tyre's cap instead of
        // sharing its plane.
        m.cylinder({0, 0.005f, 0}, 0.2f, 0.19f, 0.19f, 14);
        out.mesh(m);
    }
}

void signals(Writer& out)
{
    {
        MeshBuilder m("radio.mesh");
        use(m, "Quellmark/PlasticDark");
        m.box({-0.06f, 0, -0.17f}, {0.06f, 0.22f, 0.17f});
        use(m, "Quellmark/RadioFace", UvMode::fit());
        // The face lies 1 mm in front of the body's +X side, and its corner order gives a +X
        // normal so it faces the front.
        m.quad({0.061f, 0.01f, 0.16f}, {0.061f, 0.01f, -0.16f}, {0.061f, 0.21f, -0.16f}, {0.061f, 0.21f, 0.16f});
        use(m, "Quellmark/Metal", UvMode::planar(4));
        // The negative turn about X leans the antenna from +Y toward -Z, starting from the top
        // near the back edge.
        m.push(Place::turned(-20, Vector3::UNIT_X, {0, 0.22f, -0.14f}));
        m.cylinder({0, 0, 0}, 0.45f, 0.006f, 0.004f, 6);
        m.pop();
        for (const float z : {-0.1f, 0.1f})
            m.block({0, 0.26f, z}, {0.02f, 0.08f, 0.02f});
        m.block({0, 0.3f, 0}, {0.02f, 0.02f, 0.22f});
        out.mesh(m);
    }
    {
        // Unlit: lies flat, ready to be carried to the roof.
        MeshBuilder m("flare.mesh");
        use(m, "Quellmark/Flare", UvMode::fit());
        rodX(m, {-0.14f, 0.025f, 0}, 0.24f, 0.025f);
        use(m, "Quellmark/PlasticDark");
        // The cap continues the body from x = 0.1 and is slightly wider (0.027 against 0.025).
        rodX(m, {0.1f, 0.025f, 0}, 0.04f, 0.027f);
        out.mesh(m);
    }
    {
        // Lit: stands in its bracket with a burning head.
        MeshBuilder m("flare_lit.mesh");
        use(m, "Quellmark/Flare", UvMode::fit());
        // The body stands upright on the bracket, starting 0.05 up at the bracket's top.
        m.cylinder({0, 0.05f, 0}, 0.25f, 0.025f, 0.025f, 10);
        use(m, "Quellmark/Metal", UvMode::planar(4));
        m.cylinder({0, 0, 0}, 0.05f, 0.09f, 0.05f, 12);
        use(m, "Quellmark/FlareGlow", UvMode::fit());
        // The two stacked glow spheres, the upper one narrower, form the burning head above the
        // body's top at 0.3.
        m.sphere({0, 0.34f, 0}, {0.07f, 0.1f, 0.07f}, 10, 8);
        m.sphere({0, 0.45f, 0}, {0.04f, 0.08f, 0.04f}, 8, 6);
        out.mesh(m);
    }
}
}

void makeProps(Writer& out)
{
    building(out);
    furniture(out);
    tools(out);
    signals(out);
}
