#pragma once

#include "states/CameraScript.h"

#include <OgreFrameListener.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <memory>
#include <string>
#include <vector>

namespace Ogre
{
class Animation;
class Camera;
class SceneManager;
class SceneNode;
}

// The scripted flight of a screen's camera ("assets/scripts/" + file): "Move" cues become key
// frames of the animation "CameraAnimation" on the camera's parent node, "Sound" cues play,
// "Page" cues are reported as the script's clock passes them, one per frame, in line order.
class CameraTimeline
{
public:
    // What a frame of the timeline brought.
    enum class Cue
    {
        None,
        Page,
        Ended
    };

    // soundFolder ("menu/", "end/") and soundCategory ("Samples", "Interface") are where the
    // script's sounds are found and play.
    CameraTimeline(Ogre::SceneManager* sceneManager, Ogre::Camera* camera, std::string fileName,
                   std::string soundFolder, std::string soundCategory);
    ~CameraTimeline();
    CameraTimeline(const CameraTimeline&) = delete;
    CameraTimeline& operator=(const CameraTimeline&) = delete;

    // Reads the script and builds the animation; a script that cannot be read gives an empty
    // animation, which ends at once, and one line in the engine log naming the file.
    void load();
    void setPlaying(bool playing);
    bool isPlaying() const { return mPlaying; }
    // Flies the animated node back to the default view in one second; stops the script.
    void returnToDefault();
    // skip jumps the script to its fixed point (line 20, 74.001 s), cutting an opening short.
    Cue update(const Ogre::FrameEvent& evt, bool skip);

    float time() const { return mTime; }
    std::size_t currentLine() const { return mCurrentLine; }
    const std::vector<std::string>& lines() const { return mScript.lines; }

    static constexpr std::size_t skipLine = 20;
    static constexpr float skipTime = 74.001f;
    // A frame this long or longer (a stall while loading) moves neither the clock nor the camera.
    static constexpr float longestFrame = 0.4f;
    static constexpr float returnSeconds = 1.0f;
    static const Ogre::Vector3 defaultPosition;
    static const Ogre::Quaternion defaultOrientation;

private:
    bool cueLeft() const;
    // Puts the node where the animation has it at that time.
    void place(const Ogre::Animation& animation, float position);

    Ogre::SceneManager* mSceneManager;
    Ogre::Camera* mCamera;
    std::string mFileName;
    std::string mSoundFolder;
    std::string mSoundCategory;
    CameraScript mScript;
    // The camera's node, which both animations move.
    Ogre::SceneNode* mNode = nullptr;
    // Index of the last line whose cue has been passed: line 0 is the flight's start, never a cue.
    std::size_t mCurrentLine = 0;
    // The script's clock; -1 until the first playing frame.
    float mTime = -1.0f;
    bool mPlaying = false;
    std::unique_ptr<Ogre::Animation> mAnimation;
    // The animation's own time, held at its length once reached.
    float mPosition = 0.0f;
    std::unique_ptr<Ogre::Animation> mReturn;
    float mReturnPosition = 0.0f;
    bool mReturning = false;
};
