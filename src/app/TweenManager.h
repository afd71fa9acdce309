#pragma once

#include <OgreFrameListener.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TweenManager;

// Drives one float owned by someone else towards an end value, then calls back once.
// The owner keeps the tween alive while it runs; destroying it takes it off the live list.
struct Tween
{
    enum class TimeUnit : std::uint16_t { Frames = 0, Milliseconds = 1 };
    using Callback = std::function<void(void* userData, const std::string& text)>;

    Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    ~Tween();

    std::uint16_t kind = 1;
    float* target = nullptr;
    float endValue = 0.0f;
    float startValue = 0.0f;
    TimeUnit timeUnit = TimeUnit::Frames;
    int duration = 0;
    float elapsed = 0.0f;
    Callback callback;
    void* userData = nullptr;
    // The manager running it, none while it is not live.
    TweenManager* manager = nullptr;
};

// The live tweens, advanced once a frame by the application.
class TweenManager
{
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void createFloatTween(Tween& tween, float* target, float endValue, int duration, Tween::TimeUnit timeUnit,
                          void* userData, Tween::Callback callback);
    void updateAll(const Ogre::FrameEvent& evt);
    bool isLive(const Tween& tween) const;
    void remove(Tween& tween);

private:
    void advance(Tween& tween, float timeStep);

    std::vector<Tween*> mLive;
};
