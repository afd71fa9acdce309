/*
 * Tests TweenManager float tweens in frame and millisecond units: what value each update writes,
 * that a completion callback runs once, and that a tween leaves the live list when it ends, when
 * it is restarted from its own callback, or when it is destroyed. step builds a FrameEvent with
 * both time fields set to the given seconds, and countInto returns a callback that counts its
 * calls and keeps the last text.
 */
#include "app/TweenManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
Ogre::FrameEvent step(float seconds)
{
    Ogre::FrameEvent evt;
    // Both time fields carry the same value, so the tests hold whichever one the manager reads.
    evt.timeSinceLastFrame = evt.timeSinceLastEvent = seconds;
    return evt;
}

struct Completion
{
    int calls = 0;
    std::string text;
};

Tween::Callback countInto(Completion& completion)
{
    // Captures completion by reference, so it must outlive the tween's last update.
    return [&completion](void*, const std::string& text) {
        ++completion.calls;
        completion.text = text;
    };
}
}

TEST(TweenManager, FrameTweenWritesStartFirstAndLagsOneStep)
{
    TweenManager tweens;
    float value = 0.0f;
    Tween tween;
    Completion done;
    tweens.createFloatTween(tween, &value, 1.0f, 20, Tween::TimeUnit::Frames, nullptr, countInto(done));
    // Frame tweens ignore the 0.5 s step: update n writes (n-1)/20 of the way, so the first writes
    // the start value 0 and update 20 writes 0.95.
    for (int frame = 0; frame < 20; ++frame)
    {
        tweens.updateAll(step(0.5f));
        EXPECT_NEAR(value, frame * 0.05f, 1e-6f) << "update " << frame + 1;
        EXPECT_EQ(done.calls, 0);
    }
    // The 21st update writes the target, runs the callback once with the text the manager passes,
    // and drops the tween, so later updates do nothing.
    tweens.updateAll(step(0.5f));
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(done.calls, 1);
    EXPECT_EQ(done.text, "aaa");
    EXPECT_FALSE(tweens.isLive(tween));
    tweens.updateAll(step(0.5f));
    EXPECT_EQ(done.calls, 1);
}

TEST(TweenManager, MillisecondTweenEndsExactlyOnceItsTimeHasPassed)
{
    TweenManager tweens;
    float value = 10.0f;
    Tween tween;
    Completion done;
    tweens.createFloatTween(tween, &value, 20.0f, 100, Tween::TimeUnit::Milliseconds, nullptr, countInto(done));
    // Each update writes the value for the time gathered by earlier updates and then adds its own:
    // 0 ms gives 10, 40 ms gives 14, 80 ms gives 18, and at 120 ms the 100 ms tween is past its
    // end and writes 20.
    tweens.updateAll(step(0.04f));
    EXPECT_FLOAT_EQ(value, 10.0f);
    tweens.updateAll(step(0.04f));
    EXPECT_FLOAT_EQ(value, 14.0f);
    tweens.updateAll(step(0.04f));
    EXPECT_FLOAT_EQ(value, 18.0f);
    EXPECT_EQ(done.calls, 0);
    tweens.updateAll(step(0.04f));
    EXPECT_EQ(value, 20.0f);
    EXPECT_EQ(done.calls, 1);
}

TEST(TweenManager, ZeroDurationCompletesAtOnce)
{
    TweenManager tweens;
    float value = 3.0f;
    Tween tween;
    Completion done;
    // With zero duration the first update writes the target and calls back.
    tweens.createFloatTween(tween, &value, -1.0f, 0, Tween::TimeUnit::Frames, nullptr, countInto(done));
    tweens.updateAll(step(0.016f));
    EXPECT_EQ(value, -1.0f);
    EXPECT_EQ(done.calls, 1);
}

TEST(TweenManager, TweensEndingInOneFrameAllCallBackAndNoneIsSkipped)
{
    TweenManager tweens;
    std::vector<float> values(3, 0.0f);
    std::vector<std::unique_ptr<Tween>> running;
    Completion done;
    for (float& value : values)
    {
        running.push_back(std::make_unique<Tween>());
        tweens.createFloatTween(*running.back(), &value, 1.0f, 1, Tween::TimeUnit::Frames, nullptr, countInto(done));
    }
    // One-frame tweens write their start value on the first update and all finish on the second,
    // with none skipped as each leaves the list.
    tweens.updateAll(step(0.016f));
    EXPECT_EQ(done.calls, 0);
    tweens.updateAll(step(0.016f));
    EXPECT_EQ(done.calls, 3);
    for (const auto& tween : running)
        EXPECT_FALSE(tweens.isLive(*tween));
    EXPECT_EQ(values, std::vector<float>(3, 1.0f));
}

TEST(TweenManager, CallbackMayStartTheSameTweenAgain)
{
    TweenManager tweens;
    float value = 0.0f;
    Tween tween;
    int rounds = 0;
    // The restart reuses the same Tween with target 0 and its stored callback: frames 1 and 2 run
    // the first round up to 1, frames 3 and 4 run the second back to 0, and the second callback
    // does not restart.
    Tween::Callback again = [&](void*, const std::string&) {
        if (++rounds < 2)
            tweens.createFloatTween(tween, &value, 0.0f, 1, Tween::TimeUnit::Frames, nullptr, tween.callback);
    };
    tweens.createFloatTween(tween, &value, 1.0f, 1, Tween::TimeUnit::Frames, nullptr, again);
    for (int frame = 0; frame < 4; ++frame)
        tweens.updateAll(step(0.016f));
    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(tweens.isLive(tween));
}

TEST(TweenManager, DestroyedTweenLeavesTheList)
{
    TweenManager tweens;
    float value = 0.0f;
    {
        // The Tween leaves the manager's list when its scope ends, so the update touches nothing
        // and value stays 0.
        Tween tween;
        tweens.createFloatTween(tween, &value, 1.0f, 5, Tween::TimeUnit::Frames, nullptr, nullptr);
    }
    tweens.updateAll(step(0.016f));
    EXPECT_EQ(value, 0.0f);
}
