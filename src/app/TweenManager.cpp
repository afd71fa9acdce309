/*
 * Animates floats owned by the caller. createFloatTween() records the start and end values in a
 * caller-owned Tween and puts it on the live list, and updateAll() steps each live tween once a
 * frame. A tween that reaches its end is taken off the list and calls back. Tween and manager
 * point at each other, and whichever is destroyed first unlinks the other.
 */
#include "app/TweenManager.h"

#include "app/Trace.h"

#include <algorithm>

Tween::~Tween()
{
    if (manager != nullptr)
        manager->remove(*this);
}

TweenManager::TweenManager()
{
    trace("Create tween manager");
}

TweenManager::~TweenManager()
{
    // Tweens that outlive the manager must not reach back to it.
    for (Tween* tween : mLive)
        tween->manager = nullptr;
}

void TweenManager::createFloatTween(Tween& tween, float* target, float endValue, int duration,
                                    Tween::TimeUnit timeUnit, void* userData, Tween::Callback callback)
{
    tween.kind = 1;
    tween.target = target;
    tween.endValue = endValue;
    // The start is the target's value at this call; calling again on a live tween restarts it.
    tween.startValue = *target;
    tween.timeUnit = timeUnit;
    tween.duration = duration;
    tween.elapsed = 0.0f;
    tween.callback = std::move(callback);
    tween.userData = userData;
    if (tween.manager != nullptr && tween.manager != this)
        tween.manager->remove(tween);
    tween.manager = this;
    if (!isLive(tween))
        mLive.push_back(&tween);
}

bool TweenManager::isLive(const Tween& tween) const
{
    return std::find(mLive.begin(), mLive.end(), &tween) != mLive.end();
}

void TweenManager::remove(Tween& tween)
{
    std::erase(mLive, &tween);
    tween.manager = nullptr;
}

void TweenManager::updateAll(const Ogre::FrameEvent& evt)
{
    // A callback may add or retire tweens: advance exactly those live when the pass began.
    const std::vector<Tween*> pass = mLive;
    for (Tween* tween : pass)
        if (isLive(*tween))
            advance(*tween, evt.timeSinceLastFrame);
}

void TweenManager::advance(Tween& tween, float timeStep)
{
    // Progress is measured before this step's time is added. A 4-frame tween sets 0, 25, 50 and 75
    // percent of the way on its first four updates, then the end value on the fifth. A duration of
    // 0 ends on the first update.
    const float progress = tween.duration > 0 ? tween.elapsed / tween.duration * 100.0f : 100.0f;
    if (progress < 100.0f)
    {
        tween.elapsed += tween.timeUnit == Tween::TimeUnit::Frames ? 1.0f : timeStep * 1000.0f;
        *tween.target = tween.startValue + progress * (tween.endValue - tween.startValue) / 100.0f;
        return;
    }
    *tween.target = tween.endValue;
    // The tween is removed before the callback, so the callback may start it again.
    remove(tween);
    if (tween.callback)
        tween.callback(tween.userData, "aaa");
}
