// The four survivors: bodies of boxes and cylinders, each part skinned rigidly to one bone of
// a biped skeleton, textured from a palette picture whose rows carry the shading. The body
// faces +X, stands on y = 0, its left hand is on the -Z side. 1 unit = 1 metre.
#include "MeshBuilder.h"
#include "Rig.h"
#include "Writer.h"

#include <OgreMath.h>

#include <array>
#include <cmath>
#include <string>

using Ogre::Vector3;

namespace
{
// Each swatch is passed with SwatchCount to UvMode::palette, so the order sets a swatch's index
// and SwatchCount must stay last.
enum Swatch
{
    Skin,
    Top,
    Bottom,
    Shoes,
    Hair,
    Accent,
    Dark,
    Extra,
    SwatchCount
};

// Picks the outfit branch in makeSurvivor's switch; Foreman also gets bare forearms.
enum class Look
{
    Detective,
    Foreman,
    Teacher,
    Student
};

// index names the skeleton, mesh and material. height gives the vertical scale s = height / 1.75,
// and build multiplies widths.
struct Body
{
    int index;
    float height;
    float build;
    Look look;
};

// For example, the foreman's s is 1.86 / 1.75 ≈ 1.063, with widths ×1.2.
const std::array<Body, 4> bodies = {{
    {0, 1.70f, 0.92f, Look::Detective},
    {1, 1.86f, 1.20f, Look::Foreman},
    {2, 1.78f, 0.95f, Look::Teacher},
    {3, 1.62f, 0.88f, Look::Student},
}};

// Handles returned by Rig::addBone, used as keys in every Rig::Pose.
struct Bones
{
    unsigned short root, spine, neck, head;
    unsigned short leftArm, leftForearm, leftHand, rightArm, rightForearm, rightHand;
    unsigned short leftThigh, leftCalf, leftFoot, rightThigh, rightCalf, rightFoot;
};

// Joint angles in degrees: positive swings move a limb forward (+X), positive lean bends the
// spine forward, positive knee and elbow bend them the natural way, spread lifts an arm
// sideways away from the body, yaw turns to the body's left.
struct Angles
{
    float lean = 0, spineYaw = 0, spineRoll = 0, nod = 0, headYaw = 0;
    float leftArm = 0, leftSpread = 0, leftElbow = 0, rightArm = 0, rightSpread = 0, rightElbow = 0;
    float leftLeg = 0, leftKnee = 0, leftFoot = 0, rightLeg = 0, rightKnee = 0, rightFoot = 0;
    // Moves the root, in metres, relative to its binding position.
    Vector3 rootShift = Vector3::ZERO;
    float rootYaw = 0;
};

// Every pose turns all sixteen bones, because Rig::animate throws if a bone is missing from some
// key frames; only the root also shifts. About Z, a positive angle carries a downward limb toward
// +X, so swings pass straight through. An upward spine would tip backward, so lean and nod are
// negated. About X, a positive angle carries a downward limb toward -Z, the left side, so the
// right arm's spread is negated to move it away from the body.
Rig::Pose pose(const Bones& b, const Angles& a)
{
    Rig::Pose p;
    p.turns[b.root] = aboutY(a.rootYaw);
    p.shifts[b.root] = a.rootShift;
    // Quaternion products apply right to left, so roll is applied first, then lean, then yaw.
    p.turns[b.spine] = aboutY(a.spineYaw) * aboutZ(-a.lean) * aboutX(a.spineRoll);
    p.turns[b.neck] = Ogre::Quaternion::IDENTITY;
    p.turns[b.head] = aboutY(a.headYaw) * aboutZ(-a.nod);
    p.turns[b.leftArm] = aboutZ(a.leftArm) * aboutX(a.leftSpread);
    p.turns[b.leftForearm] = aboutZ(a.leftElbow);
    p.turns[b.leftHand] = Ogre::Quaternion::IDENTITY;
    p.turns[b.rightArm] = aboutZ(a.rightArm) * aboutX(-a.rightSpread);
    p.turns[b.rightForearm] = aboutZ(a.rightElbow);
    p.turns[b.rightHand] = Ogre::Quaternion::IDENTITY;
    p.turns[b.leftThigh] = aboutZ(a.leftLeg);
    p.turns[b.leftCalf] = aboutZ(-a.leftKnee);
    p.turns[b.leftFoot] = aboutZ(a.leftFoot);
    p.turns[b.rightThigh] = aboutZ(a.rightLeg);
    p.turns[b.rightCalf] = aboutZ(-a.rightKnee);
    p.turns[b.rightFoot] = aboutZ(a.rightFoot);
    return p;
}

// sin² rises from 0 at t = 0 to 1 at length / 2 and falls back to 0 at length, so one-shot clips
// start and end in the binding pose. For example, t = 0.3 with length 1.2 gives sin²(π/4) = 0.5.
float bell(float t, float length)
{
    const float s = std::sin(Ogre::Math::PI * t / length);
    return s * s;
}

// Clamped smoothstep: 0 before edge0, 1 after edge1, eased between. For example, edges 0.72 and
// 1.2 at x = 0.96 give t = 0.5 and return 0.5.
float smooth(float edge0, float edge1, float x)
{
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// p is the phase in radians. The legs swing in opposite directions, and each knee keeps a base
// bend of 8 and bends further only on the half of the cycle where its cosine term is positive. At
// p = 0 the left knee is 8 + knee and the right is 8. The feet turn back 30% of the leg swing. The
// root bobs between -0.03 and 0.01 twice per cycle.
Angles walking(float p, float swing, float knee)
{
    Angles a;
    a.leftLeg = swing * std::sin(p);
    a.rightLeg = -a.leftLeg;
    a.leftKnee = 8 + knee * std::max(0.0f, std::cos(p));
    a.rightKnee = 8 + knee * std::max(0.0f, -std::cos(p));
    a.leftFoot = -0.3f * a.leftLeg;
    a.rightFoot = -0.3f * a.rightLeg;
    a.rootShift = {0, 0.02f * std::cos(2 * p) - 0.01f, 0};
    a.spineYaw = 4 * std::sin(p);
    return a;
}

// Every clip takes 24 keys, giving 25 frames. The motion lambdas hold b by reference, which works
// because Rig::animate calls them only before it returns.
void animate(Rig& rig, const Bones& b)
{
    const float pi2 = Ogre::Math::TWO_PI;
    // Maps t in [0, length] onto the phase 0 to 2π, so the last frame repeats the first and the
    // clip loops.
    auto loop = [&](const std::string& name, float length, auto angles) {
        rig.animate(name, length, 24, [&, length, angles](float t) { return pose(b, angles(pi2 * t / length)); });
    };
    // Passes raw time and length, for clips that run once and use bell and smooth.
    auto once = [&](const std::string& name, float length, auto angles) {
        rig.animate(name, length, 24, [&, length, angles](float t) { return pose(b, angles(t, length)); });
    };

    // A slow three-second sway: lean, arms and head follow sin p, and the root drifts sideways
    // along Z.
    loop("idle", 3.0f, [](float p) {
        Angles a;
        a.lean = 2 * std::sin(p);
        a.leftArm = 3 * std::sin(p);
        a.rightArm = -3 * std::sin(p);
        a.leftElbow = a.rightElbow = 8;
        a.leftSpread = a.rightSpread = 4;
        a.headYaw = 12 * std::sin(p);
        a.rootShift = {0, 0.004f * std::sin(2 * p), 0.012f * std::sin(p)};
        return a;
    });
    // The arms swing against the legs: at p = π/2 the left leg is at +28 and the left arm at -22.
    loop("walk", 1.0f, [](float p) {
        Angles a = walking(p, 28, 35);
        a.leftArm = -22 * std::sin(p);
        a.rightArm = 22 * std::sin(p);
        a.leftElbow = a.rightElbow = 18;
        a.leftSpread = a.rightSpread = 4;
        a.lean = 4;
        return a;
    });
    // The arms are held forward at 42 ± 3 with the elbows at 55, the same hold that get_object
    // ends in and lay_down starts from.
    loop("walk_with_object", 1.0f, [](float p) {
        Angles a = walking(p, 26, 30);
        a.leftArm = a.rightArm = 42 + 3 * std::sin(2 * p);
        a.leftElbow = a.rightElbow = 55;
        a.leftSpread = a.rightSpread = -4;
        a.lean = -3;
        return a;
    });
    // Extra knee bend and a root drop of 0.05 make a crouched push, with the arms straight forward
    // at 78 and the head raised.
    loop("push_object", 1.2f, [](float p) {
        Angles a = walking(p, 20, 25);
        a.leftKnee += 15;
        a.rightKnee += 15;
        a.lean = 25;
        a.leftArm = a.rightArm = 78;
        a.leftElbow = a.rightElbow = 15 + 5 * std::sin(2 * p);
        a.rootShift.y -= 0.05f;
        a.nod = -15;
        return a;
    });
    // The steps alternate on the sign of sin p, each leg lifting only on its own half. The
    // constant spine and head yaw turn the upper body to the left.
    loop("turn_left", 0.8f, [](float p) {
        Angles a;
        a.leftLeg = 15 * std::max(0.0f, std::sin(p));
        a.leftKnee = 30 * std::max(0.0f, std::sin(p));
        a.rightLeg = 15 * std::max(0.0f, -std::sin(p));
        a.rightKnee = 30 * std::max(0.0f, -std::sin(p));
        a.spineYaw = 8;
        a.headYaw = 18;
        a.leftArm = -8 * std::sin(p);
        a.rightArm = 8 * std::sin(p);
        a.leftElbow = a.rightElbow = 12;
        a.rootShift = {0, 0.015f * std::abs(std::sin(p)), 0};
        return a;
    });
    // At t = length, e is 0 and carry is 1, which leaves arms at 42 and elbows at 55, matching
    // walk_with_object at p = 0. carry starts rising at 0.6 × 1.2 = 0.72 s.
    once("get_object", 1.2f, [](float t, float length) {
        const float e = bell(t, length);
        const float carry = smooth(0.6f * length, length, t);
        Angles a;
        a.lean = 55 * e;
        a.leftLeg = a.rightLeg = 30 * e;
        a.leftKnee = a.rightKnee = 45 * e;
        a.leftFoot = a.rightFoot = 15 * e;
        a.rootShift = {-0.06f * e, -0.14f * e, 0};
        a.leftArm = 35 * e + 42 * carry;
        a.rightArm = 25 * e + 42 * carry;
        a.leftElbow = a.rightElbow = 10 * e + 55 * carry;
        a.nod = 15 * e;
        return a;
    });
    // The reverse of get_object: carry starts at 1 in the carry hold and falls to 0 by 0.45 × 1.2
    // = 0.54 s, while e bends the body down and back up.
    once("lay_down", 1.2f, [](float t, float length) {
        const float e = bell(t, length);
        const float carry = 1 - smooth(0.0f, 0.45f * length, t);
        Angles a;
        a.lean = 55 * e;
        a.leftLeg = a.rightLeg = 30 * e;
        a.leftKnee = a.rightKnee = 45 * e;
        a.leftFoot = a.rightFoot = 15 * e;
        a.rootShift = {-0.06f * e, -0.14f * e, 0};
        a.leftArm = 42 * carry + 35 * e * (1 - carry);
        a.rightArm = 42 * carry + 25 * e * (1 - carry);
        a.leftElbow = a.rightElbow = 55 * carry + 10 * e;
        a.nod = 15 * e;
        return a;
    });
    loop("barricade", 1.0f, [](float p) {
        Angles a;
        a.lean = 10;
        a.leftArm = 72;
        a.leftElbow = 22;
        a.leftSpread = -6;
        // The forward stroke uses the full sine, but the backswing only half of it, so the right
        // arm swings between 85 and 145.
        const float stroke = std::sin(p) > 0 ? std::sin(p) : 0.5f * std::sin(p);
        a.rightArm = 105 + 40 * stroke;
        a.rightElbow = 55 + 35 * std::cos(p);
        a.nod = 8 + 5 * std::sin(p);
        a.leftKnee = a.rightKnee = 10;
        a.rootShift = {0, -0.01f, 0};
        return a;
    });
    // pull drives lean, arms, elbows and a backward root shift together, with the legs in a fixed
    // stride.
    loop("demolish_barricade", 1.2f, [](float p) {
        Angles a;
        const float pull = std::sin(p);
        a.lean = 12 - 18 * pull;
        a.leftArm = a.rightArm = 80 + 10 * pull;
        a.leftElbow = a.rightElbow = 30 + 35 * pull;
        a.leftLeg = 12;
        a.rightLeg = -12;
        a.leftKnee = a.rightKnee = 18;
        a.rootShift = {-0.05f * pull, -0.03f, 0};
        return a;
    });
    // The right arm gestures with its elbow at twice the arm's frequency, while the left arm
    // rests.
    loop("speak", 2.0f, [](float p) {
        Angles a;
        a.rightArm = 28 + 14 * std::sin(p);
        a.rightSpread = 12;
        a.rightElbow = 72 + 20 * std::sin(2 * p);
        a.leftArm = 6;
        a.leftElbow = 18;
        a.nod = 6 * std::sin(2 * p);
        a.headYaw = 10 * std::sin(p);
        a.spineYaw = 4 * std::sin(p);
        return a;
    });
    // Phase offsets between left and right keep the raised arms from moving in step. The sixfold
    // root bob gives a jitter.
    loop("panic", 1.0f, [](float p) {
        Angles a;
        a.leftArm = 150 + 10 * std::sin(4 * p);
        a.rightArm = 150 + 10 * std::sin(4 * p + 1.5f);
        a.leftSpread = 22 + 10 * std::sin(3 * p);
        a.rightSpread = 22 + 10 * std::sin(3 * p + 1.0f);
        a.leftElbow = a.rightElbow = 65 + 15 * std::sin(4 * p);
        a.headYaw = 28 * std::sin(3 * p);
        a.lean = 12 + 6 * std::sin(2 * p);
        a.leftKnee = a.rightKnee = 18;
        a.rootShift = {0, -0.04f + 0.015f * std::sin(6 * p), 0.02f * std::sin(2 * p)};
        return a;
    });
}

// Bones are added parents before children, as Rig::addBone needs. bind comes before the clips are
// sampled, and the mesh is built last, painting each part onto one bone.
void makeSurvivor(Writer& out, const Body& body)
{
    const std::string index = std::to_string(body.index);
    // Heights scale to a 1.75 m reference. For example, the student's s is 1.62 / 1.75 ≈ 0.926,
    // which puts the root at about 0.88 m.
    const float s = body.height / 1.75f;
    const float w = body.build;

    Rig rig("survivor" + index + ".skeleton");
    Bones b{};
    b.root = rig.addBone("Bip01", {0, 0.95f * s, 0});
    b.spine = rig.addBone("Bip01 Spine", {0, 1.02f * s, 0}, "Bip01");
    b.neck = rig.addBone("Bip01 Neck", {0, 1.44f * s, 0}, "Bip01 Spine");
    b.head = rig.addBone("Bip01 Head", {0, 1.50f * s, 0}, "Bip01 Neck");
    const float shoulder = 0.20f * w, hip = 0.095f * w;
    // Only the left hand's bone name carries the body index, for example "Bip01 L Hand3" for the
    // student.
    const std::string leftHand = "Bip01 L Hand" + index;
    b.leftArm = rig.addBone("Bip01 L UpperArm", {0, 1.40f * s, -shoulder}, "Bip01 Spine");
    b.leftForearm = rig.addBone("Bip01 L Forearm", {0, 1.12f * s, -shoulder}, "Bip01 L UpperArm");
    b.leftHand = rig.addBone(leftHand, {0, 0.86f * s, -shoulder}, "Bip01 L Forearm");
    b.rightArm = rig.addBone("Bip01 R UpperArm", {0, 1.40f * s, shoulder}, "Bip01 Spine");
    b.rightForearm = rig.addBone("Bip01 R Forearm", {0, 1.12f * s, shoulder}, "Bip01 R UpperArm");
    b.rightHand = rig.addBone("Bip01 R Hand", {0, 0.86f * s, shoulder}, "Bip01 R Forearm");
    b.leftThigh = rig.addBone("Bip01 L Thigh", {0, 0.92f * s, -hip}, "Bip01");
    b.leftCalf = rig.addBone("Bip01 L Calf", {0, 0.50f * s, -hip}, "Bip01 L Thigh");
    b.leftFoot = rig.addBone("Bip01 L Foot", {0, 0.08f * s, -hip}, "Bip01 L Calf");
    b.rightThigh = rig.addBone("Bip01 R Thigh", {0, 0.92f * s, hip}, "Bip01");
    b.rightCalf = rig.addBone("Bip01 R Calf", {0, 0.50f * s, hip}, "Bip01 R Thigh");
    b.rightFoot = rig.addBone("Bip01 R Foot", {0, 0.08f * s, hip}, "Bip01 R Calf");
    rig.bind();
    animate(rig, b);

    MeshBuilder m("survivor" + index + ".mesh");
    m.material("Quellmark/Survivor" + index);
    // Called before each group of parts to set their palette swatch and bone.
    auto paint = [&](Swatch swatch, unsigned short bone) {
        m.uv(UvMode::palette(swatch, SwatchCount));
        m.bone(bone);
    };
    const bool shortSleeves = body.look == Look::Foreman;

    paint(Bottom, b.root);
    m.block({0, 0.93f * s, 0}, {0.22f * w, 0.16f * s, 0.34f * w});
    paint(Top, b.spine);
    m.block({0, 1.19f * s, 0}, {0.22f * w, 0.36f * s, 0.34f * w});
    m.block({0, 1.35f * s, 0}, {0.25f * w, 0.14f * s, 0.44f * w});
    paint(Skin, b.neck);
    m.cylinder({0, 1.41f * s, 0}, 0.11f * s, 0.05f, 0.045f, 10);
    paint(Skin, b.head);
    const Vector3 head(0, 1.60f * s, 0);
    // The head grows a little with build: factor 0.96 + 0.04 × 1.2 = 1.008 for the foreman.
    m.sphere(head, Vector3(0.10f, 0.12f, 0.09f) * (0.96f + 0.04f * w), 14, 10);
    m.block(head + Vector3(0.10f, -0.01f, 0), {0.04f, 0.045f, 0.028f});
    paint(Dark, b.head);
    // Side -1 puts the first eye on -Z, the body's left.
    for (const float side : {-1.0f, 1.0f})
        m.block(head + Vector3(0.082f, 0.02f, 0.036f * side), {0.03f, 0.022f, 0.026f});
    m.block(head + Vector3(0.085f, -0.055f, 0), {0.02f, 0.012f, 0.04f});

    // Side -1 builds the left limbs on -Z, at -shoulder and -hip, matching the bones' model
    // positions.
    for (const float side : {-1.0f, 1.0f})
    {
        const bool left = side < 0;
        const float z = side * shoulder;
        paint(Top, left ? b.leftArm : b.rightArm);
        m.cylinder({0, 1.13f * s, z}, 0.29f * s, 0.048f * w, 0.056f * w, 10);
        paint(shortSleeves ? Skin : Top, left ? b.leftForearm : b.rightForearm);
        m.cylinder({0, 0.88f * s, z}, 0.25f * s, 0.038f * w, 0.047f * w, 10);
        paint(Skin, left ? b.leftHand : b.rightHand);
        m.block({0.005f, 0.82f * s, z}, {0.07f, 0.11f * s, 0.04f});
        const float zl = side * hip;
        paint(Bottom, left ? b.leftThigh : b.rightThigh);
        m.cylinder({0, 0.49f * s, zl}, 0.45f * s, 0.06f * w, 0.08f * w, 10);
        paint(Bottom, left ? b.leftCalf : b.rightCalf);
        m.cylinder({0, 0.09f * s, zl}, 0.42f * s, 0.045f * w, 0.06f * w, 10);
        paint(Shoes, left ? b.leftFoot : b.rightFoot);
        // The shoe runs from 0.05 behind the ankle to 0.17 × s forward along +X, 0.09 wide about
        // the leg's z.
        m.box({-0.05f, 0, zl - 0.045f}, {0.17f * s, 0.09f * s, zl + 0.045f});
    }

    // Each look adds parts over the shared body. Each branch sets its own swatch and bone before
    // its parts.
    switch (body.look)
    {
    case Look::Detective:
        // Trench coat skirt, belt, red scarf, fedora over a dark bob.
        paint(Top, b.root);
        m.block({0, 0.74f * s, 0}, {0.27f, 0.42f * s, 0.40f * w});
        paint(Dark, b.spine);
        m.block({0, 1.03f * s, 0}, {0.235f * w, 0.04f, 0.355f * w});
        paint(Extra, b.neck);
        m.block({0.01f, 1.45f * s, 0}, {0.15f, 0.07f, 0.17f});
        m.block({0.09f, 1.36f * s, -0.05f}, {0.03f, 0.16f, 0.05f});
        paint(Hair, b.head);
        m.block(head + Vector3(-0.035f, -0.03f, 0), {0.15f, 0.16f, 0.2f});
        paint(Accent, b.head);
        m.cylinder(head + Vector3(0, 0.07f, 0), 0.015f, 0.17f, 0.165f, 16);
        m.cylinder(head + Vector3(0, 0.08f, 0), 0.1f, 0.1f, 0.085f, 14);
        paint(Dark, b.head);
        m.cylinder(head + Vector3(0, 0.083f, 0), 0.025f, 0.102f, 0.1f, 14, false);
        break;
    case Look::Foreman:
        // Dungarees bib and straps over a checked shirt, a full beard, bald.
        paint(Bottom, b.spine);
        m.block({0.12f * w, 1.2f * s, 0}, {0.02f, 0.26f * s, 0.26f * w});
        for (const float side : {-1.0f, 1.0f})
            m.block({0, 1.33f * s, side * 0.1f * w}, {0.27f * w, 0.18f * s, 0.045f});
        paint(Hair, b.head);
        m.block(head + Vector3(0.05f, -0.07f, 0), {0.11f, 0.09f, 0.17f});
        m.block(head + Vector3(0.095f, -0.03f, 0), {0.02f, 0.02f, 0.08f});
        paint(Accent, b.spine);
        m.block({0.14f * w, 1.32f * s, 0.07f * w}, {0.02f, 0.06f, 0.05f});
        break;
    case Look::Teacher:
        // White fringe, glasses, a tie under the cardigan.
        paint(Hair, b.head);
        m.block(head + Vector3(-0.04f, 0.0f, 0), {0.13f, 0.12f, 0.195f});
        paint(Dark, b.head);
        m.block(head + Vector3(0.095f, 0.02f, 0), {0.012f, 0.035f, 0.15f});
        for (const float side : {-1.0f, 1.0f})
            m.block(head + Vector3(0.03f, 0.025f, side * 0.085f), {0.13f, 0.01f, 0.01f});
        paint(Accent, b.spine);
        m.block({0.112f * w, 1.3f * s, 0}, {0.01f, 0.2f * s, 0.05f});
        break;
    case Look::Student:
        // Hood on the shoulders, ginger ponytail, white soles.
        paint(Top, b.spine);
        m.block({-0.1f, 1.43f * s, 0}, {0.09f, 0.1f, 0.26f});
        paint(Hair, b.head);
        m.block(head + Vector3(-0.02f, 0.05f, 0), {0.2f, 0.08f, 0.2f});
        m.block(head + Vector3(-0.06f, -0.02f, 0), {0.12f, 0.12f, 0.19f});
        m.block(head + Vector3(-0.13f, -0.08f, 0), {0.06f, 0.2f, 0.06f});
        paint(Accent, b.spine);
        m.block({0.115f * w, 1.25f * s, 0}, {0.01f, 0.08f, 0.16f});
        break;
    }
    // The mesh is written together with the rig's skeleton that its parts are painted onto.
    out.mesh(m, rig.skeleton());
}
}

// One survivor for each entry of bodies, in array order.
void makeSurvivors(Writer& out)
{
    for (const Body& body : bodies)
        makeSurvivor(out, body);
}
