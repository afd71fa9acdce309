/*
 * Checks PageTurn, which swings each vertex of a page's faces half a turn about a hinge line, in a
 * given direction. Each test builds the same two-faced sheet, advances the turn with chosen frame
 * lengths and reads vertex angles and moved positions. Vertices start in a wave from the outer
 * edge inward, waveStep of them per frame. The turn completes only when the last vertex has
 * arrived, ending mirrored across the hinge with every normal reversed and never swinging past
 * that place.
 */
#include "states/PageTurn.h"

#include <OgreMath.h>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The hinge runs along Z through (0, 30, 0), so a vertex's distance from it is measured in X and Y
// alone.
const PageTurn::Hinge hinge = {Ogre::Vector3(0.0f, 30.0f, 0.0f), Ogre::Vector3::UNIT_Z};

// A sheet on the right of the spine, its vertices from the outer edge in: two faces, as the
// book's pages are, the back facing down and the front up.
std::vector<PageTurn::Face> sheet(int columns, int rows)
{
    std::vector<PageTurn::Face> faces(2);
    for (int c = 0; c <= columns; ++c)
        for (int r = 0; r <= rows; ++r)
        {
            // X runs from 1000 at the outer edge to 10 near the spine, every vertex lies at height
            // 50, and Z spans 60 to 1360. sheet(32, 12) thus gives 33 × 13 = 429 vertices per
            // face.
            const Ogre::Vector3 point(1000.0f - 990.0f * c / columns, 50.0f, 60.0f + 1300.0f * r / rows);
            faces[0].positions.push_back(point);
            faces[0].normals.push_back(Ogre::Vector3::NEGATIVE_UNIT_Y);
            faces[1].positions.push_back(point);
            faces[1].normals.push_back(Ogre::Vector3::UNIT_Y);
        }
    return faces;
}

float distanceFromHinge(const Ogre::Vector3& point)
{
    return Ogre::Vector2(point.x - hinge.point.x, point.y - hinge.point.y).length();
}
}

TEST(PageTurnTest, EveryVertexComesToRestOnTheOtherSideAndNoneGoesPastIt)
{
    struct Case
    {
        float dt;
        const char* what;
    };
    const std::vector<Case> cases = {{1.0f / 60.0f, "sixty frames a second"},
                                     {0.1f, "ten frames a second"},
                                     {0.5f, "a frame stalled by loading"},
                                     {3.0f, "a frame longer than the whole swing"}};
    const std::vector<PageTurn::Face> faces = sheet(32, 12);
    const std::size_t perFace = faces[0].positions.size();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        PageTurn turn(hinge, 1, faces);
        int frames = 0;
        while (!turn.isComplete() && frames < 10000)
        {
            turn.advance(c.dt);
            ++frames;
            for (std::size_t f = 0; f < 2; ++f)
                for (std::size_t v = 0; v < perFace; ++v)
                {
                    ASSERT_LE(turn.angle(f, v), Ogre::Math::PI) << "face " << f << " vertex " << v;
                    const Ogre::Vector3& now = turn.faces()[f].positions[v];
                    ASSERT_NEAR(distanceFromHinge(now), distanceFromHinge(faces[f].positions[v]), 0.05f)
                        << "vertices swing about the spine";
                    // Height 50 mirrored across the hinge at 30 gives 2 × 30 − 50 = 10, the
                    // resting height. Any vertex lower than that has overshot.
                    ASSERT_GE(now.y, 2.0f * hinge.point.y - 50.0f - 1e-3f)
                        << "a vertex swung past its resting place into the table";
                }
        }
        ASSERT_TRUE(turn.isComplete());
        // With 429 vertices, the turn needs at least 429 / waveStep frames before every vertex has
        // started, whatever the frame length.
        EXPECT_GE(frames, static_cast<int>(perFace / PageTurn::waveStep))
            << "the wave reaches the last vertex before the turn can end";
        for (std::size_t f = 0; f < 2; ++f)
            for (std::size_t v = 0; v < perFace; ++v)
            {
                const Ogre::Vector3& from = faces[f].positions[v];
                // Half a turn about the hinge maps (x, y, z) to (−x, 60 − y, z); for example, the
                // outer vertex (1000, 50, z) ends at (−1000, 10, z).
                const Ogre::Vector3 expected(-from.x, 2.0f * hinge.point.y - from.y, from.z);
                ASSERT_TRUE(turn.faces()[f].positions[v].positionEquals(expected, 1e-3f)) << "vertex " << v;
                ASSERT_TRUE(turn.faces()[f].normals[v].positionEquals(-faces[f].normals[v], 1e-5f));
            }
    }
}

TEST(PageTurnTest, CompletesOnlyOnceTheLastVertexHasArrived)
{
    const std::vector<PageTurn::Face> faces = sheet(32, 12);
    PageTurn turn(hinge, 1, faces);
    turn.advance(0.016f);
    // The first advance starts the wave but moves nothing yet, and the turn must not count as
    // complete.
    EXPECT_FALSE(turn.isComplete()) << "nothing has moved in the first frame, yet the page is not turned";
    // Long frames bring the first vertices to rest well before the wave has reached the last.
    int frames = 1;
    while (!turn.isComplete() && frames < 1000)
    {
        turn.advance(2.0f);
        ++frames;
    }
    EXPECT_EQ(turn.angle(1, faces[1].positions.size() - 1), Ogre::Math::PI);
    // The count is the first short frame plus one two-second frame per group of waveStep vertices,
    // rounded up: 1 + ceil(429 / waveStep).
    EXPECT_EQ(frames, 1 + static_cast<int>((faces[1].positions.size() + PageTurn::waveStep - 1) / PageTurn::waveStep));
}

TEST(PageTurnTest, TheWaveLiftsTheOuterEdgeFirstAndTurnsForwardOrBack)
{
    const std::vector<PageTurn::Face> faces = sheet(8, 2);
    PageTurn forward(hinge, 1, faces);
    forward.advance(0.1f);
    forward.advance(0.1f);
    EXPECT_GT(forward.angle(1, 0), 0.0f);
    // sheet(8, 2) has 27 vertices per face. After two frames, index 15 is still flat.
    EXPECT_EQ(forward.angle(1, 15), 0.0f) << "the sixteenth vertex has not started yet";
    EXPECT_GT(forward.faces()[1].positions[0].y, 50.0f) << "a forward turn lifts the page off the right-hand side";
    EXPECT_EQ(forward.faces()[0].positions[0], forward.faces()[1].positions[0]) << "both faces move together";

    std::vector<PageTurn::Face> turned(2);
    while (!forward.isComplete())
        forward.advance(0.05f);
    turned = forward.faces();
    // Direction −1 applied to the turned faces swings the page back from the left, and it must
    // finish on the original positions.
    PageTurn back(hinge, -1, turned);
    back.advance(0.0f);
    back.advance(0.1f);
    EXPECT_GT(back.faces()[1].positions[0].y, turned[1].positions[0].y) << "a turn back lifts the page off the left";
    EXPECT_LT(back.faces()[1].positions[0].x, 0.0f);
    while (!back.isComplete())
        back.advance(0.05f);
    for (std::size_t v = 0; v < faces[1].positions.size(); ++v)
        EXPECT_TRUE(back.faces()[1].positions[v].positionEquals(faces[1].positions[v], 1e-3f));
}

TEST(PageTurnTest, ANegativeStepMovesNothing)
{
    PageTurn turn(hinge, 1, sheet(2, 1));
    turn.advance(0.0f);
    // A negative step must neither move a vertex nor complete the turn.
    turn.advance(-1.0f);
    EXPECT_EQ(turn.angle(0, 0), 0.0f);
    EXPECT_FALSE(turn.isComplete());
}
