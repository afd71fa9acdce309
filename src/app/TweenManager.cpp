#include "app/TweenManager.h"

#include "app/Trace.h"

#include <algorithm>

template <> TweenManager* Ogre::Singleton<TweenManager>::msSingleton = nullptr;

Tween::~Tween()
{
    TweenManager::remove(*this);
}

TweenManager::TweenManager()
{
    trace("Create tween manager");
}

std::vector<Tween*>& TweenManager::live()
{
    static std::vector<Tween*> tweens;
    return tweens;
}

void TweenManager::createFloatTween(Tween& tween, float* target, float endValue, int duration,
                                    Tween::TimeUnit timeUnit, void* userData, Tween::Callback callback)
{
    tween.kind = 1;
    tween.target = target;
    tween.endValue = endValue;
    tween.startValue = *target;
    tween.timeUnit = timeUnit;
    tween.duration = duration;
    tween.elapsed = 0.0f;
    tween.callback = std::move(callback);
    tween.userData = userData;
    if (!isLive(tween))
        live().push_back(&tween);
}

bool TweenManager::isLive(const Tween& tween)
{
    return std::find(live().begin(), live().end(), &tween) != live().end();
}

void TweenManager::remove(const Tween& tween)
{
    std::erase(live(), &tween);
}

void TweenManager::updateAll(const Ogre::FrameEvent& evt)
{
    // A callback may add or retire tweens: advance exactly those live when the pass began.
    const std::vector<Tween*> pass = live();
    for (Tween* tween : pass)
        if (isLive(*tween))
            advance(*tween, evt.timeSinceLastFrame);
}

void TweenManager::advance(Tween& tween, float timeStep)
{
    const float progress = tween.duration > 0 ? tween.elapsed / tween.duration * 100.0f : 100.0f;
    if (progress < 100.0f)
    {
        tween.elapsed += tween.timeUnit == Tween::TimeUnit::Frames ? 1.0f : timeStep * 1000.0f;
        *tween.target = tween.startValue + progress * (tween.endValue - tween.startValue) / 100.0f;
        return;
    }
    *tween.target = tween.endValue;
    remove(tween);
    if (tween.callback)
        tween.callback(tween.userData, "aaa");
}
