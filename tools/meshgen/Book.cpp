// The menu's staged set: a table, a book whose cover opens (animation "open") and sixteen page
// faces, two per sheet, that the menu turns vertex by vertex. Built in place for scene nodes
// left at the origin: with the menu camera's default view, at (0, 2000, 1100) looking 80
// degrees down, the open book fills the screen. Units here are the set's own (about 63 to
// the centimetre), not the game's metres.
#include "MeshBuilder.h"
#include "Rig.h"
#include "Writer.h"

#include <string>

using Ogre::Vector2;
using Ogre::Vector3;

namespace
{
// Page area on the right-hand side; the spine runs along Z at x = 0.
const float pageInner = 8.0f, pageOuter = 1330.0f, pageNear = 60.0f, pageFar = 1425.0f;
const float backTop = 10.0f;              // back cover, y 0..10
const float blockTop = 46.0f;             // paper block under the loose sheets
const float sheetLow = 47.0f, sheetStep = 0.8f; // sheet k lies at sheetLow + (7 - k) * sheetStep
const float coverLow = 55.0f, coverThickness = 10.0f;
const int sheets = 8, columns = 32, rows = 12;
// Sheets turn about the line x = 0, y = pageHinge: sheet k lands at backTop + 0.5 + k * step.
const float pageHinge = (sheetLow + (sheets - 1) * sheetStep + backTop + 0.5f) / 2;

void table(Writer& out)
{
    MeshBuilder m("table.mesh");
    m.material("Quellmark/MenuTable");
    m.uv(UvMode::planar(1.0f / 1500));
    m.box({-4500, -180, -2300}, {4500, 0, 3700});
    for (const float x : {-4200.0f, 4200.0f})
        for (const float z : {-2000.0f, 3400.0f})
            m.box({x - 150, -4700, z - 150}, {x + 150, -180, z + 150});
    m.box({-4300, -700, -2100}, {4300, -180, -2000});
    m.box({-4300, -700, 3500}, {4300, -180, 3600});
    out.mesh(m);
}

void book(Writer& out)
{
    const float pivotHeight = (coverLow + coverThickness) / 2;
    const Vector3 coverPivot(0, pivotHeight, (pageNear + pageFar) / 2);
    Rig rig("book.skeleton");
    const unsigned short root = rig.addBone("Book", {0, 0, 0});
    const unsigned short cover = rig.addBone("Cover", coverPivot, "Book");
    rig.bind();
    // The front cover swings over the spine and lands face down on the table's left.
    rig.animate("open", 2.0f, 16, [&](float t) {
        const float x = t / 2.0f;
        const float eased = x * x * (3 - 2 * x);
        Rig::Pose pose;
        pose.turns[cover] = aboutZ(180.0f * eased);
        return pose;
    });

    MeshBuilder m("book.mesh");
    m.bone(root);
    const float margin = 25;
    m.material("Quellmark/BookCover");
    m.uv(UvMode::planar(1.0f / 1400));
    m.box({-14, 0, pageNear - margin}, {pageOuter + margin, backTop, pageFar + margin});
    m.box({-14, 0, pageNear - margin}, {0, coverLow + coverThickness, pageFar + margin});
    m.material("Quellmark/BookPaperEdge");
    m.uv(UvMode::planar(1.0f / 200));
    m.box({4, backTop, pageNear + 4}, {pageOuter - 4, blockTop, pageFar - 4});
    m.bone(cover);
    m.material("Quellmark/BookCoverFront");
    m.uv(UvMode::fit());
    m.box({-10, coverLow, pageNear - margin}, {pageOuter + margin, coverLow + coverThickness, pageFar + margin});
    m.material("Quellmark/BookEndpaper");
    // Faces down while closed; reads upright once the cover lies open on the left, just under
    // where the first turned sheet comes to rest, so the two never fight.
    const float endpaper = coverLow - 0.1f;
    m.quad({pageOuter + margin - 2, endpaper, pageFar + margin - 2}, {-8, endpaper, pageFar + margin - 2},
           {-8, endpaper, pageNear - margin + 2}, {pageOuter + margin - 2, endpaper, pageNear - margin + 2});
    out.mesh(m, rig.skeleton());
}

// One face of a sheet: a grid whose vertices run column by column from the outer edge to the
// spine, so a wave that turns the first vertices first lifts the outer edge first.
void pageFace(Writer& out, int face)
{
    const int sheet = face / 2;
    const bool front = face % 2 == 1;
    const float y = sheetLow + (sheets - 1 - sheet) * sheetStep;
    MeshBuilder m("book_page_" + std::to_string(face) + ".mesh");
    m.material("material_page_" + std::to_string(face));
    const Vector3 normal = front ? Vector3::UNIT_Y : Vector3::NEGATIVE_UNIT_Y;
    std::vector<std::vector<unsigned>> grid(columns + 1);
    for (int c = 0; c <= columns; ++c)
    {
        const float across = float(c) / columns;
        const float x = pageOuter + (pageInner - pageOuter) * across;
        for (int r = 0; r <= rows; ++r)
        {
            const float down = float(r) / rows;
            const float z = pageNear + (pageFar - pageNear) * down;
            const float u = front ? 1 - across : across;
            grid[c].push_back(m.addVertex({x, y, z}, normal, Vector2(u, down)));
        }
    }
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r)
        {
            const unsigned a = grid[c][r], b = grid[c + 1][r], cc = grid[c + 1][r + 1], d = grid[c][r + 1];
            if (front)
            {
                m.addTriangle(a, b, cc);
                m.addTriangle(a, cc, d);
            }
            else
            {
                m.addTriangle(a, cc, b);
                m.addTriangle(a, d, cc);
            }
        }
    // Room for the whole turn: code that moves the vertices need not touch the bounds.
    m.extendBounds(Ogre::AxisAlignedBox({-pageOuter, 0, pageNear}, {pageOuter, pageOuter + pageHinge, pageFar}));
    out.mesh(m);
}
}

void makeBook(Writer& out)
{
    table(out);
    book(out);
    for (int face = 0; face < 2 * sheets; ++face)
        pageFace(out, face);
}
