/*
 * Drives a camera's scripted flight from a script file in the data folder's scripts directory.
 * load reads and parses that file, then turns each Move cue into a linear key frame on the node
 * that carries the camera. update is called once per frame: it advances the script's clock, places
 * the node, fires at most one cue, and reports Page and Ended cues to the caller. returnToDefault
 * builds a second, one-second spline animation that update plays once the script is stopped. load
 * must run before update, which otherwise reports Ended at once.
 */
#include "states/CameraTimeline.h"

#include "app/Paths.h"
#include "app/SoundManager.h"
#include "base/Environment.h"

#include <OgreAnimation.h>
#include <OgreAnimationTrack.h>
#include <OgreCamera.h>
#include <OgreKeyFrame.h>
#include <OgreLogManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
// Logging is skipped when no log manager exists.
void log(const std::string& line)
{
    if (Ogre::LogManager* logs = Ogre::LogManager::getSingletonPtr())
        logs->logMessage(line);
}
}

const Ogre::Vector3 CameraTimeline::defaultPosition(0.0f, 2000.0f, 1100.0f);
const Ogre::Quaternion CameraTimeline::defaultOrientation(0.76484197f, -0.64421803f, 0.0f, 0.0f);

CameraTimeline::CameraTimeline(Ogre::SceneManager* sceneManager, Ogre::Camera* camera, std::string fileName,
                               std::string soundFolder, std::string soundCategory)
    : mSceneManager(sceneManager), mCamera(camera), mFileName(std::move(fileName)),
      mSoundFolder(std::move(soundFolder)), mSoundCategory(std::move(soundCategory))
{
}

CameraTimeline::~CameraTimeline() = default;

void CameraTimeline::load()
{
    // The camera keeps its current parent node if it has one; only a camera with no parent gets a
    // new child of the root node.
    mNode = mCamera->getParentSceneNode();
    if (!mNode)
    {
        mNode = mSceneManager->getRootSceneNode()->createChildSceneNode();
        mNode->attachObject(mCamera);
    }

    const auto path = Paths::data("assets/scripts/") / mFileName;
    std::error_code error;
    std::ifstream file;
    // The error_code overload keeps a missing path from throwing, so a file that is absent, a
    // folder or unreadable ends in the same logged branch.
    if (std::filesystem::is_regular_file(path, error))
        file.open(path, std::ios::binary);
    std::ostringstream text;
    if (file.is_open())
        text << file.rdbuf();
    if (!file.is_open() || file.bad())
    {
        log("Camera script " + path.string() + " cannot be read: the camera does not fly");
        // An empty script has length 0, so the first update reports Ended.
        mScript = CameraScript();
    }
    else
    {
        mScript = CameraScript::parse(text.str(), path.string());
        if (mScript.lines.empty())
            log("Camera script " + path.string() + " is empty: the camera does not fly");
        for (const std::string& problem : mScript.problems)
            log("Camera script " + problem);
    }

    // The animation lasts as long as the latest cue of any kind, so Page or Sound cues after the
    // last Move keep the node at that Move's key frame until their time.
    mAnimation = std::make_unique<Ogre::Animation>("CameraAnimation", static_cast<float>(mScript.length()));
    mAnimation->setInterpolationMode(Ogre::Animation::IM_LINEAR);
    Ogre::NodeAnimationTrack* track = mAnimation->createNodeTrack(0, mNode);
    for (const CameraScript::Cue& cue : mScript.cues)
    {
        if (cue.kind != CameraScript::Cue::Kind::Move)
            continue;
        const float time = static_cast<float>(cue.time);
        Ogre::TransformKeyFrame* key = nullptr;
        // Two Move cues at the same whole second share one key frame, and the later line's
        // position and orientation win.
        for (unsigned short i = 0; i < track->getNumKeyFrames() && !key; ++i)
            if (track->getNodeKeyFrame(i)->getTime() == time)
                key = track->getNodeKeyFrame(i);
        if (!key)
            key = track->createNodeKeyFrame(time);
        key->setTranslate(cue.position);
        key->setRotation(cue.orientation);
    }
    mPosition = 0.0f;
    mCurrentLine = 0;
    // -1 makes the first playing frame start the clock at 0 without adding that frame's dt.
    mTime = -1.0f;
}

void CameraTimeline::setPlaying(bool playing)
{
    mPlaying = playing;
    if (playing)
        mReturning = false;
}

void CameraTimeline::returnToDefault()
{
    setPlaying(false);
    if (!mNode)
        return;
    mReturn = std::make_unique<Ogre::Animation>("CameraDefault", returnSeconds);
    mReturn->setInterpolationMode(Ogre::Animation::IM_SPLINE);
    Ogre::NodeAnimationTrack* track = mReturn->createNodeTrack(0, mNode);
    Ogre::TransformKeyFrame* from = track->createNodeKeyFrame(0.0f);
    from->setTranslate(mNode->getPosition());
    from->setRotation(mNode->getOrientation());
    Ogre::TransformKeyFrame* to = track->createNodeKeyFrame(returnSeconds);
    to->setTranslate(defaultPosition);
    to->setRotation(defaultOrientation);
    mReturnPosition = 0.0f;
    mReturning = true;
}

bool CameraTimeline::cueLeft() const
{
    // The index of a cue matches its line, so this asks whether any line follows the last one
    // passed.
    return mCurrentLine + 1 < mScript.cues.size();
}

void CameraTimeline::place(const Ogre::Animation& animation, float position)
{
    const Ogre::NodeAnimationTrack* track = animation.getNodeTrack(0);
    // With no Move cues the node stays where it is.
    if (track->getNumKeyFrames() == 0)
        return;
    // The frame belongs to no track; it only receives the interpolated translation and rotation.
    Ogre::TransformKeyFrame frame(nullptr, 0.0f);
    track->getInterpolatedKeyFrame(Ogre::TimeIndex(position), &frame);
    mNode->setPosition(frame.getTranslate());
    mNode->setOrientation(frame.getRotation());
}

CameraTimeline::Cue CameraTimeline::update(const Ogre::FrameEvent& evt, bool skip)
{
    if (!mAnimation)
        return Cue::Ended;
    const float dt = evt.timeSinceLastFrame;
    // A frame of zero, negative or longestFrame seconds or more moves neither the clock nor either
    // animation.
    const bool counted = dt > 0.0f && dt < longestFrame;
    const float length = mAnimation->getLength();

    if (skip)
    {
        mCurrentLine = mScript.cues.empty() ? 0 : std::min(skipLine, mScript.cues.size() - 1);
        mTime = skipTime;
        mPosition = std::min(skipTime, length);
    }
    if (mPlaying)
    {
        if (mTime < 0.0f)
            mTime = 0.0f;
        else if (counted)
        {
            mTime += dt;
            // mPosition stops at the animation's length while mTime keeps running, so cues after
            // the last key frame still fire.
            mPosition = std::min(mPosition + dt, length);
        }
        place(*mAnimation, mPosition);
    }
    else if (mReturning && counted)
    {
        // Only counted frames move the return flight, and it stops at returnSeconds on the default
        // view.
        mReturnPosition = std::min(mReturnPosition + dt, returnSeconds);
        place(*mReturn, mReturnPosition);
    }

    // A cue fires only once the clock is strictly past its time: a cue at 12 fires on the first
    // frame that takes mTime above 12.0, and only one cue fires per frame even if several are due.
    if (mPlaying && cueLeft() && static_cast<float>(mScript.cues[mCurrentLine + 1].time) < mTime)
    {
        const CameraScript::Cue& cue = mScript.cues[++mCurrentLine];
        // Returning at once skips the end check for this frame, so a Page on the last line is
        // always reported before Ended.
        if (cue.kind == CameraScript::Cue::Kind::Page)
            return Cue::Page;
        if (cue.kind == CameraScript::Cue::Kind::Sound && !cue.sound.empty() && Environment::get().hasSound())
            Environment::get().sound().play(mSoundFolder + cue.sound, mSoundCategory, true, false);
    }
    // The flight ends once the camera has reached the last key frame and every cue has been passed.
    if (mPosition >= length && !(mPlaying && cueLeft()))
    {
        mPlaying = false;
        return Cue::Ended;
    }
    return Cue::None;
}
