#pragma once

#include <OgreFrameListener.h>
#include <OgreSingleton.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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
};

class TweenManager : public Ogre::Singleton<TweenManager>
{
public:
    TweenManager();

    static void createFloatTween(Tween& tween, float* target, float endValue, int duration,
                                 Tween::TimeUnit timeUnit, void* userData, Tween::Callback callback);
    static void updateAll(const Ogre::FrameEvent& evt);

    static bool isLive(const Tween& tween);
    static void remove(const Tween& tween);

private:
    static void advance(Tween& tween, float timeStep);
    static std::vector<Tween*>& live();
};
