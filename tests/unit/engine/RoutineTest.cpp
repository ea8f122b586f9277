/*
 * Pins down on which frame a coroutine routine resumes after each kind of wait, and what stops,
 * errors and scene loads do to it. Routines are started on a Probe, run at once up to their first
 * wait, and then go on as TestWorld advances. A frame is 1/60 s, so an expected frame is the start
 * frame plus the seconds times 60.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"

using namespace engine;
using enginetest::Probe;
using enginetest::TestWorld;

namespace {

// Records the frame at which each step of a routine ran.
struct Trace {
    std::vector<std::pair<std::string, uint64_t>> steps;
    void Mark(Engine& e, std::string what) { steps.emplace_back(std::move(what), e.time.frameCount); }
    // Returns the first mark, or 0 for a step that has not run. The tests using it run one frame
    // before they start a routine, so 0 is never a real step's frame.
    uint64_t FrameOf(const std::string& what) const {
        for (auto& [w, f] : steps)
            if (w == what) return f;
        return 0;
    }
};

Routine Waits(Engine& e, Trace& t) {
    t.Mark(e, "start");
    co_await WaitGame(0.1);
    t.Mark(e, "game0.1");
    co_await NextFrame();
    t.Mark(e, "frame");
    co_await WaitReal(0.5);
    t.Mark(e, "real0.5");
}

TEST(Routine, StartsAtOnceAndEndsEachWaitOnTheFrameItsTimeIsReached) {
    Trace trace;
    Probe* probe = nullptr;
    TestWorld world([&](Scene& s) { probe = &s.CreateNode("n").AddBehaviour<Probe>(); });
    world.Frames(1);  // frame 1
    probe->StartRoutine("waits", Waits(world.Scene().GetEngine(), trace));
    EXPECT_EQ(trace.FrameOf("start"), 1u);  // ran at once, inside frame 1's bookkeeping
    world.Frames(40);
    // 0.1 s is six frames at 60 a second; the next frame; then 30 frames of real time.
    EXPECT_EQ(trace.FrameOf("game0.1"), 7u);
    EXPECT_EQ(trace.FrameOf("frame"), 8u);
    EXPECT_EQ(trace.FrameOf("real0.5"), 38u);
    EXPECT_FALSE(probe->IsRoutineRunning("waits"));
}

TEST(Routine, SpeedFactorScalesGameTimeOnly) {
    struct Case {
        double scale;
        uint64_t gameDone;  // frame at which one game second has passed, 0 = never within 200
        uint64_t realDone;
    };
    // At scale 2 one game second takes 30 frames, so 1 + 30 = 31, while the real second still ends
    // on 1 + 60 = 61. At scale 0 game time stands still and the game step never runs.
    for (Case c : {Case{1.0, 61, 61}, Case{2.0, 31, 61}, Case{0.0, 0, 61}}) {
        Trace trace;
        Probe* probe = nullptr;
        TestWorld world([&](Scene& s) { probe = &s.CreateNode("n").AddBehaviour<Probe>(); });
        Engine& e = world.Scene().GetEngine();
        e.SetTimeScale(c.scale);
        world.Frames(1);
        // The lambda must capture nothing: it is a temporary that is gone after this statement,
        // while parameters are kept in the coroutine's own frame. Objects passed by reference must
        // still outlive the routine.
        probe->StartRoutine("game", [](Engine& en, Trace& t) -> Routine {
            co_await WaitGame(1.0);
            t.Mark(en, "game");
        }(e, trace));
        probe->StartRoutine("real", [](Engine& en, Trace& t) -> Routine {
            co_await WaitReal(1.0);
            t.Mark(en, "real");
        }(e, trace));
        world.Frames(200);
        EXPECT_EQ(trace.FrameOf("game"), c.gameDone) << "scale " << c.scale;
        EXPECT_EQ(trace.FrameOf("real"), c.realDone) << "scale " << c.scale;
    }
}

TEST(Routine, ARealTimeWaitEndsOnTimeHoweverItsOwnerCameToIt) {
    // The routine pass compares real wakes only once the real clock may have reached one of them:
    // a real wait added in each of these ways must still end 0.5 s (30 frames) after it began.
    enum class Way { OnAnOwnerAsleepForLong, OnAnOwnerWhoseRoutinesEnded, FromAnotherOwnersRoutine, WhilePaused };
    for (Way way : {Way::OnAnOwnerAsleepForLong, Way::OnAnOwnerWhoseRoutinesEnded, Way::FromAnotherOwnersRoutine,
                    Way::WhilePaused}) {
        Probe* first = nullptr;
        Probe* owner = nullptr;
        TestWorld world([&](Scene& s) {
            first = &s.CreateNode("first").AddBehaviour<Probe>();
            owner = &s.CreateNode("owner").AddBehaviour<Probe>();
        });
        Engine& e = world.Scene().GetEngine();
        uint64_t began = 0, ended = 0;
        auto real = [](Engine& en, uint64_t& at) -> Routine {
            co_await WaitReal(0.5);
            at = en.time.frameCount;
        };
        auto sleep = [](double seconds) -> Routine { co_await WaitGame(seconds); };
        world.Frames(1);
        if (way == Way::WhilePaused) e.SetTimeScale(0.0);
        if (way == Way::OnAnOwnerWhoseRoutinesEnded) {
            owner->StartRoutine("short", sleep(0.05));
            world.Frames(10);
            EXPECT_FALSE(owner->IsRoutineRunning("short"));
        } else {
            // Puts the owner's next wake 100 s away, so a pass that looked only at that wake would
            // come to the real wait far too late.
            owner->StartRoutine("long", sleep(100.0));
            world.Frames(3);
        }
        if (way == Way::FromAnotherOwnersRoutine) {
            first->StartRoutine("starter", [](Engine& en, Probe& p, uint64_t& b, uint64_t& at, auto make) -> Routine {
                // Waiting a frame moves the StartRoutine call into the engine's routine pass, so
                // the real wait is added while that pass is running.
                co_await NextFrame();
                b = en.time.frameCount;
                p.StartRoutine("real", make(en, at));
            }(e, *owner, began, ended, real));
            world.Frames(2);
        } else {
            began = e.time.frameCount;
            owner->StartRoutine("real", real(e, ended));
        }
        // Sixty frames are twice the wait, so a late wake shows as a wrong frame number rather
        // than none.
        world.Frames(60);
        EXPECT_EQ(ended, began + 30) << "way " << static_cast<int>(way);
    }
}

TEST(Routine, AwaitedRoutineRunsInsideItsCallerAndConditionWaits) {
    Trace trace;
    bool gate = false;
    Probe* probe = nullptr;
    TestWorld world([&](Scene& s) { probe = &s.CreateNode("n").AddBehaviour<Probe>(); });
    Engine& e = world.Scene().GetEngine();
    auto child = [](Engine& en, Trace& t) -> Routine {
        t.Mark(en, "child-start");
        co_await WaitGame(0.05);
        t.Mark(en, "child-end");
    };
    // The captures are reached through the lambda object, so it has to be a named local that lives
    // as long as the routine runs; with a temporary, child and gate would be read through a dead
    // object.
    auto parent = [&](Engine& en, Trace& t) -> Routine {
        co_await child(en, t);
        t.Mark(en, "parent-after-child");
        co_await WaitUntil([] { return true; });  // already true: no wait
        t.Mark(en, "until-true");
        co_await WaitUntil([&] { return gate; });
        t.Mark(en, "gate");
    };
    world.Frames(1);
    probe->StartRoutine("p", parent(e, trace));
    EXPECT_EQ(trace.FrameOf("child-start"), 1u);
    // Reaches frame 6. The child wakes on frame 4, and the parent goes on in the same frame
    // through the condition that is already true, then stops at the closed gate until frame 7.
    world.Frames(5);
    EXPECT_EQ(trace.FrameOf("child-end"), 4u);  // 0.05 s = 3 frames
    EXPECT_EQ(trace.FrameOf("parent-after-child"), 4u);
    EXPECT_EQ(trace.FrameOf("until-true"), 4u);
    EXPECT_EQ(trace.FrameOf("gate"), 0u);
    gate = true;
    world.Frames(1);
    EXPECT_EQ(trace.FrameOf("gate"), 7u);
}

TEST(Routine, StoppingByNameDestroysEverySuchRoutineAndSelfStopEndsAtNextWait) {
    int loops = 0, after = 0;
    Probe* probe = nullptr;
    TestWorld world([&](Scene& s) { probe = &s.CreateNode("n").AddBehaviour<Probe>(); });
    auto looper = [](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await NextFrame();
        }
    };
    probe->StartRoutine("loop", looper(loops));
    // A second start under the same name does not replace the first: both run, and 2 steps at the
    // start plus 2 on each of three frames make 8.
    probe->StartRoutine("loop", looper(loops));
    world.Frames(3);
    EXPECT_EQ(loops, 8);  // two routines, each at start and on three frames
    probe->StopRoutine("loop");
    EXPECT_FALSE(probe->IsRoutineRunning("loop"));
    world.Frames(3);
    EXPECT_EQ(loops, 8);

    Probe* self = probe;
    probe->StartRoutine("self", [](Probe* p, int& a) -> Routine {
        co_await NextFrame();
        // The body is running at this point, so the stop takes effect only when it waits again:
        // after becomes 1 and the second increment is never reached.
        p->StopRoutine("self");
        ++a;  // still runs: the routine ends at its next wait
        co_await NextFrame();
        ++a;
    }(self, after));
    world.Frames(3);
    EXPECT_EQ(after, 1);
}

TEST(Routine, AnErrorInARoutineIsLoggedAndEndsOnlyThatRoutine) {
    enginetest::LogCapture log;
    int ticks = 0;
    Probe* probe = nullptr;
    TestWorld world([&](Scene& s) { probe = &s.CreateNode("n").AddBehaviour<Probe>(); });
    probe->StartRoutine("bad", []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }());
    // Started after the failing routine on the same Probe, so its three ticks show that the error
    // neither ended the pass nor removed its neighbour.
    probe->StartRoutine("good", [](int& t) -> Routine {
        for (;;) {
            co_await NextFrame();
            ++t;
        }
    }(ticks));
    world.Frames(3);
    EXPECT_EQ(log.Count("boom"), 1);
    EXPECT_FALSE(probe->IsRoutineRunning("bad"));
    EXPECT_EQ(ticks, 3);
}

TEST(Routine, TimedWaitsThatEndTogetherResumeInCreationOrderAndSurviveStopsAndSceneLoads) {
    // Three behaviours whose routines sleep for different times end on the same frame: they resume
    // in the order the behaviours were made, whatever order they started in.
    std::vector<std::string> order;
    std::vector<Probe*> probes;
    TestWorld world([&](Scene& s) {
        for (const char* n : {"a", "b", "c"}) probes.push_back(&s.CreateNode(n).AddBehaviour<Probe>());
    });
    auto sleeper = [](std::vector<std::string>& out, std::string name, double first, double second) -> Routine {
        co_await WaitGame(first);
        co_await WaitGame(second);
        out.push_back(name);
    };
    // Each pair adds up to 0.5 s by another split: 15 + 15, 6 + 24 and 18 + 12 frames. They start
    // in the order c, a, b, so neither the start order nor the length of the last sleep can
    // produce a, b, c.
    probes[2]->StartRoutine("s", sleeper(order, "c", 0.25, 0.25));
    probes[0]->StartRoutine("s", sleeper(order, "a", 0.1, 0.4));
    probes[1]->StartRoutine("s", sleeper(order, "b", 0.3, 0.2));
    // Left alone it would finish after 0.4 s, which is 24 frames. It is stopped after 10, so the
    // check for an empty order after 29 frames would expose a leftover wake.
    probes[1]->StartRoutine("stopped", sleeper(order, "stopped", 0.2, 0.2));
    world.Frames(10);
    probes[1]->StopRoutine("stopped");  // asleep when stopped: never resumes
    EXPECT_FALSE(probes[1]->IsRoutineRunning("stopped"));
    world.Frames(19);
    EXPECT_TRUE(order.empty());
    world.Frames(1);  // 0.5 s = 30 frames
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
    world.Frames(30);
    EXPECT_EQ(order.size(), 3u);

    // A kept node's routine goes on sleeping through a scene load and ends on time.
    uint64_t endedAt = 0;
    Engine& e = world.Scene().GetEngine();
    e.RegisterScene("next", [](Scene&) {});
    Probe& kept = world.Scene().CreateNode("kept").AddBehaviour<Probe>();
    world.Scene().DontDestroyOnLoad(kept.GetNode());
    kept.StartRoutine("k", [](Engine& en, uint64_t& at) -> Routine {
        co_await WaitGame(0.5);
        at = en.time.frameCount;
    }(e, endedAt));
    const uint64_t startedAt = e.time.frameCount;
    // The load falls after 10 of the 30 frames of sleep; the other 20 pass in the new scene.
    world.Frames(10);
    e.LoadScene("next");
    EXPECT_EQ(world.Scene().Name(), "next");
    world.Frames(30);
    EXPECT_EQ(endedAt, startedAt + 30);
}

}  // namespace
