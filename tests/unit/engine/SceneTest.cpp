/*
 * Exercises the engine's scene layer from outside by building small scenes, running whole frames
 * and comparing what was recorded with exact expected sequences or numbers. Most scene tests hand
 * a build function to TestWorld, attach Probe behaviours whose hooks append to a local log, then
 * change nodes between frames and check the log again. Tests that load, prepare or switch scenes
 * use an Engine directly and register their own builders. The drawing tests swap in a renderer
 * that stores rectangles instead of painting, so placement can be checked as arithmetic. Camera,
 * canvas fitting, resource lookup, damping and random numbers are checked without a scene. Logs
 * and counters are locals captured by reference, so they are declared before the world whose hooks
 * write to them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "EngineTestSupport.h"
#include "engine/Math.h"
#include "engine/Random.h"

using namespace engine;
using enginetest::LogCapture;
using enginetest::Probe;
using enginetest::TestWorld;

namespace {

TEST(Scene, HooksRunInCreationOrderAndLateBehavioursStartBeforeTheirFirstUpdate) {
    std::vector<std::string> calls;
    // The hooks outlive this call, so each copies the name; capturing the parameter by reference
    // would leave it dangling once the temporary string is gone. The log is captured by reference
    // because the tests read it afterwards.
    auto add = [&](Scene& s, const std::string& name) -> Probe& {
        Probe& p = s.CreateNode(name).AddBehaviour<Probe>();
        p.onStart = [&calls, name](Probe&) { calls.push_back(name + ".start"); };
        p.onUpdate = [&calls, name](Probe&) { calls.push_back(name + ".update"); };
        p.onLate = [&calls, name](Probe&) { calls.push_back(name + ".late"); };
        return p;
    };
    TestWorld world([&](Scene& s) {
        add(s, "a");
        add(s, "b");
    });
    world.Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.start", "b.start", "a.update", "b.update", "a.late", "b.late"}));
    calls.clear();
    // Created between frames, c has missed the start pass that a and b shared. Its start therefore
    // comes in its own place in the update order, after b.update and directly before c.update, and
    // its late hook joins the same frame.
    add(world.Scene(), "c");
    world.Frames(1);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"a.update", "b.update", "c.start", "c.update", "a.late", "b.late", "c.late"}));
}

TEST(Scene, RoutinesStepInCreationOrderWhenEverTheyStartedAndARoutineStartedByAnotherWaitsAFrame) {
    std::vector<std::string> steps;
    Probe* a = nullptr;
    Probe* b = nullptr;
    Probe* c = nullptr;
    TestWorld world([&](Scene& s) {
        a = &s.CreateNode("a").AddBehaviour<Probe>();
        b = &s.CreateNode("b").AddBehaviour<Probe>();
        c = &s.CreateNode("c").AddBehaviour<Probe>();
    });
    // The name is a by-value parameter, so it is copied into the coroutine's own storage. The
    // captured log reference lives in the lambda object instead, so ticker has to exist for as
    // long as its routines are resumed.
    auto ticker = [&steps](std::string name) -> Routine {
        for (;;) {
            steps.push_back(name);
            co_await NextFrame();
        }
    };
    world.Frames(1);
    // Started in the reverse of creation order on purpose. Starting runs each routine to its first
    // wait, which logs "c" and then "a"; the clear below drops those entries so that only the
    // frame's stepping order is compared.
    c->StartRoutine("tick", ticker("c"));
    a->StartRoutine("tick", ticker("a"));
    steps.clear();
    world.Frames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"a", "c"}));
    // a's routine starts one on b while the routines are being stepped: b runs up to its first wait
    // at once, and its next step comes with the next frame, in b's place.
    a->StopRoutine("tick");
    // These lambdas are temporaries, and a coroutine reads its captures from the lambda object,
    // which is gone after this statement. Passing the probe and the log as parameters keeps them
    // usable after the first wait; both refer to objects that outlive the routine.
    a->StartRoutine("starter", [](Probe& on, std::vector<std::string>& log) -> Routine {
        // Waiting first moves the rest of the body into the next frame's stepping pass. Without
        // it, b's routine would be started right here, outside the pass, and the case under test
        // would not arise.
        co_await NextFrame();
        log.push_back("a");
        on.StartRoutine("tick", [](std::vector<std::string>& l) -> Routine {
            for (;;) {
                l.push_back("b");
                co_await NextFrame();
            }
        }(log));
    }(*b, steps));
    steps.clear();
    world.Frames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"a", "b", "c"}));
    steps.clear();
    world.Frames(1);
    // The starter ended after its single step, so a has nothing left to run, while b's endless
    // routine now steps ahead of c's.
    EXPECT_EQ(steps, (std::vector<std::string>{"b", "c"}));
}

TEST(Scene, ARoutineStartedOnAnOwnerLaterInCreationOrderTakesItsNextStepInTheSameFrame) {
    // While the routines are stepped, a routine on "a" starts one that waits a frame on another
    // behaviour: an owner after "a" that already has routines steps it in this frame's pass, one
    // before "a" or one without routines with the next frame.
    struct Case {
        const char* target;
        bool targetOwnsRoutines;
        // Log expected for the frame in which the starter runs. The target's name appears once for
        // the immediate run up to the first wait, and a second time only if the pass still reaches
        // the target in that frame.
        std::vector<std::string> firstFrame;
    };
    // In the first case the starter logs "a", the new routine logs "after" as it starts, and the
    // pass then reaches the target and logs "after" again. In the other three the target was
    // already passed or had no routines when the pass began, so the second entry is absent.
    for (const Case& c : {Case{"after", true, {"a", "after", "after"}}, Case{"after", false, {"a", "after"}},
                          Case{"before", true, {"a", "before"}}, Case{"before", false, {"a", "before"}}}) {
        SCOPED_TRACE(std::string(c.target) + (c.targetOwnsRoutines ? " with routines" : " without"));
        std::vector<std::string> steps;
        Probe *before = nullptr, *a = nullptr, *after = nullptr;
        TestWorld world([&](Scene& s) {
            before = &s.CreateNode("before").AddBehaviour<Probe>();
            a = &s.CreateNode("a").AddBehaviour<Probe>();
            after = &s.CreateNode("after").AddBehaviour<Probe>();
        });
        Probe* target = std::string(c.target) == "after" ? after : before;
        world.Frames(1);
        // Logs nothing; it exists so that the target already owns a routine when the stepping pass
        // begins. The lambda has no captures, so nothing dangles when the temporary goes away.
        if (c.targetOwnsRoutines) target->StartRoutine("idle", []() -> Routine { co_await WaitGame(100); }());
        a->StartRoutine("starter", [](Probe& on, std::string name, std::vector<std::string>& log) -> Routine {
            co_await NextFrame();
            log.push_back("a");
            // The name is passed by value down both levels, so the inner routine keeps its own
            // copy after the starter has finished and its storage is gone.
            on.StartRoutine("tick", [](std::string n, std::vector<std::string>& l) -> Routine {
                for (;;) {
                    l.push_back(n);
                    co_await NextFrame();
                }
            }(name, log));
        }(*target, c.target, steps));
        world.Frames(1);
        EXPECT_EQ(steps, c.firstFrame);
        steps.clear();
        world.Frames(1);
        // Whichever way the first frame went, the routine has settled into one step a frame, and
        // the finished starter adds no further "a".
        EXPECT_EQ(steps, (std::vector<std::string>{c.target}));
    }
}

TEST(Scene, PresentRunsAfterLateUpdateOnceAFrameOrOnlyWhenAskedWhenNobodyWatches) {
    std::vector<std::string> calls;
    TestWorld world([&](Scene& s) {
        Probe& p = s.CreateNode("bar").AddBehaviour<Probe>();
        p.onLate = [&calls](Probe&) { calls.push_back("late"); };
        p.onPresent = [&calls](Probe&) { calls.push_back("present"); };
    });
    world.Frames(2);
    world.engine->Present();  // already shown this frame
    EXPECT_EQ(calls, (std::vector<std::string>{"late", "present", "late", "present"}));
    calls.clear();
    // With this off, running a frame no longer presents. Three frames give three "late" entries;
    // the first explicit call then presents, and the second finds that frame already shown and
    // adds nothing.
    world.engine->presentEveryFrame = false;
    world.Frames(3);
    world.engine->Present();
    world.engine->Present();
    EXPECT_EQ(calls, (std::vector<std::string>{"late", "late", "late", "present"}));
}

TEST(Scene, InactiveNodesAreNotUpdatedAndDestroyedOnesVanishAtTheEndOfTheFrame) {
    int parentUpdates = 0, childUpdates = 0;
    Node* parent = nullptr;
    Node* child = nullptr;
    TestWorld world([&](Scene& s) {
        parent = &s.CreateNode("parent");
        child = &s.CreateNode("child", parent);
        parent->AddBehaviour<Probe>().onUpdate = [&](Probe&) { ++parentUpdates; };
        child->AddBehaviour<Probe>().onUpdate = [&](Probe&) { ++childUpdates; };
    });
    // Only the parent is switched off, yet the sum below must stay 0: the child keeps its own
    // setting but is held back by its ancestor.
    parent->SetActive(false);
    world.Frames(2);
    EXPECT_EQ(parentUpdates + childUpdates, 0);
    parent->SetActive(true);
    world.Frames(1);
    EXPECT_EQ(childUpdates, 1);
    // Taken before the destroy because the child goes with its parent and its pointer must not be
    // followed afterwards. The id can still be looked up to prove that the child is gone too.
    uint32_t childId = child->Id();
    world.Scene().Destroy(parent);
    EXPECT_EQ(world.Scene().Find("parent"), nullptr);  // gone from lookups at once
    world.Frames(1);
    EXPECT_EQ(world.Scene().Find("parent"), nullptr);
    EXPECT_EQ(world.Scene().FindById(childId), nullptr);
    EXPECT_EQ(childUpdates, 1);
}

TEST(Scene, RemovalsAndMovesKeepEveryNodesActivityRight) {
    int keptUpdates = 0, goneUpdates = 0;
    Node *doomed = nullptr, *doomedChild = nullptr, *kept = nullptr, *hidden = nullptr;
    TestWorld world([&](Scene& s) {
        doomed = &s.CreateNode("doomed");
        doomedChild = &s.CreateNode("doomedChild", doomed);
        kept = &s.CreateNode("kept");
        hidden = &s.CreateNode("hidden");
        hidden->SetActive(false);
        // The counter sits on the child, not on the node that gets destroyed, so it shows whether
        // destroying a parent also stops what hangs below it.
        doomedChild->AddBehaviour<Probe>().onUpdate = [&](Probe&) { ++goneUpdates; };
        kept->AddBehaviour<Probe>().onUpdate = [&](Probe&) { ++keptUpdates; };
    });
    world.Frames(1);
    ASSERT_EQ(keptUpdates, 1);
    world.Scene().Destroy(doomed);
    EXPECT_FALSE(doomedChild->ActiveInHierarchy());  // at once, before the end of the frame
    EXPECT_TRUE(kept->ActiveInHierarchy());
    // Many removals later (more than are swept out at a time), the survivor still runs.
    for (int i = 0; i < 600; ++i) {
        world.Scene().Destroy(&world.Scene().CreateNode("shot"));
        world.Frames(1);
    }
    // Both counted the one frame before the destroy. The doomed child stays at 1, while the kept
    // node adds one for each of the 600 loop frames and reaches 601.
    EXPECT_EQ(goneUpdates, 1);
    EXPECT_EQ(keptUpdates, 601);
    // The pointer taken at build time must still be the node its id leads to, so sweeping out
    // neighbours may neither move nor renumber a survivor.
    EXPECT_EQ(world.Scene().FindById(kept->Id()), kept);
    // Moving under a switched-off parent stops it; switching the parent on starts it again.
    kept->SetParent(hidden);
    world.Frames(2);
    EXPECT_EQ(keptUpdates, 601);
    hidden->SetActive(true);
    world.Frames(1);
    EXPECT_EQ(keptUpdates, 602);
}

// A single-instance keeper in the style of the cross-scene record.
struct Keeper : Behaviour {
    // Shared by all copies and across scene loads; null means that no copy has claimed the role
    // yet.
    static inline Keeper* instance = nullptr;
    // Starts at 0 in a fresh copy, so a changed value tells the original from a replacement.
    int value = 0;
    void Awake() override {
        // A later copy destroys its own node and leaves without touching the pointer, so the first
        // one stays in charge with its state intact.
        if (instance) {
            GetScene().Destroy(&GetNode());
            return;
        }
        instance = this;
        GetScene().DontDestroyOnLoad(GetNode());
    }
    ~Keeper() override {
        // The check matters when a rejected copy is destroyed: clearing without it would wipe the
        // pointer to the keeper that is still alive.
        if (instance == this) instance = nullptr;
    }
};

TEST(Scene, AKeptNodeSurvivesLoadsAndASecondCopyRemovesItself) {
    Resources resources;
    Engine engine(Services{}, resources, 1);
    // Both scenes build a keeper, so each load after the first brings in a rival for the one
    // carried over.
    auto build = [](Scene& s) { s.CreateNode("Keeper").AddBehaviour<Keeper>(); };
    engine.RegisterScene("one", build);
    engine.RegisterScene("two", build);
    engine.LoadScene("one");
    engine.RunFrame();
    // Marks the original. If a reload replaced it, the value would be back at 0 when checked at
    // the end.
    Keeper::instance->value = 42;
    engine.LoadScene("two");
    engine.RunFrame();
    engine.LoadScene("one");
    engine.RunFrame();
    int keepers = 0;
    // Nodes marked as destroyed are left out, so a rejected copy still in the list does not count
    // as a second keeper.
    for (auto& n : engine.CurrentScene()->Nodes())
        if (n->name == "Keeper" && !n->Destroyed()) ++keepers;
    EXPECT_EQ(keepers, 1);
    ASSERT_NE(Keeper::instance, nullptr);
    EXPECT_EQ(Keeper::instance->value, 42);
    EXPECT_EQ(engine.CurrentScene()->Find("Keeper")->GetBehaviour<Keeper>(), Keeper::instance);
}

TEST(Scene, PicksTheTopmostPickAreaAndHonoursTagAndSwitches) {
    Node *low = nullptr, *high = nullptr;
    TestWorld world([&](Scene& s) {
        low = &s.CreateNode("low");
        low->tag = "Tile";
        low->pickArea = Rect{{0, 0}, {1, 1}};
        high = &s.CreateNode("high");
        high->tag = "Tower";
        high->position = {0.2f, 0};
        high->sortOrder = 5;
        high->pickArea = Rect{{0, 0}, {0.5f, 0.5f}};
    });
    Scene& s = world.Scene();
    // Rectangles are centre and size, offset by the node's position: low covers -0.5 to 0.5 both
    // ways, high covers x -0.05 to 0.45 and y -0.25 to 0.25. This point lies in both, so the
    // higher sort order decides.
    EXPECT_EQ(s.PickWorld({0.2f, 0.1f}), high);
    // The tag filters candidates before the topmost is chosen; otherwise high would win and the
    // lookup would return nothing of use for tiles.
    EXPECT_EQ(s.PickWorld({0.2f, 0.1f}, "Tile"), low);
    EXPECT_EQ(s.PickWorld({-0.4f, 0.4f}), low);
    EXPECT_EQ(s.PickWorld({3, 3}), nullptr);
    high->pickEnabled = false;
    EXPECT_EQ(s.PickWorld({0.2f, 0.1f}), low);
}

TEST(Scene, TriggerContactsAreReportedOnceToBothSidesWhenTheyBegin) {
    std::vector<std::string> contacts;
    Node *a = nullptr, *b = nullptr;
    TestWorld world([&](Scene& s) {
        a = &s.CreateNode("arrow");
        a->tag = "Projectile";
        a->SetTrigger(Rect{{0, 0}, {0.2f, 0.2f}});
        a->position = {-2, 0};
        a->AddBehaviour<Probe>().onTrigger = [&](Probe&, Node& o) { contacts.push_back("arrow>" + o.tag); };
        b = &s.CreateNode("goblin");
        b->tag = "Enemy";
        b->SetTrigger(Rect{{0, 0}, {0.4f, 0.4f}});
        b->AddBehaviour<Probe>().onTrigger = [&](Probe&, Node& o) { contacts.push_back("goblin>" + o.tag); };
    });
    world.Frames(2);
    EXPECT_TRUE(contacts.empty());
    // The arrow now spans x 0 to 0.2 and the goblin -0.2 to 0.2, so they overlap. They stay so for
    // three frames, yet each side hears of it once.
    a->position = {0.1f, 0};
    world.Frames(3);
    EXPECT_EQ(contacts, (std::vector<std::string>{"arrow>Enemy", "goblin>Projectile"}));
    // One frame spent apart ends the contact, so the next overlap counts as a new one and adds two
    // more entries, making four.
    a->position = {-2, 0};
    world.Frames(1);
    a->position = {0, 0};
    world.Frames(1);
    EXPECT_EQ(contacts.size(), 4u);
}

TEST(Scene, OnlyAreasThatListenCauseContactsWhateverTheirSizesAndPlaces) {
    // Enemies listen to nothing; a projectile listens for enemies. A wide area far to the left must
    // still be found by a listener whose own left edge lies right of it.
    std::vector<std::string> contacts;
    TestWorld world([&](Scene& s) {
        auto area = [&](const char* name, Vec2 at, Vec2 size, uint32_t layer, uint32_t mask) {
            Node& n = s.CreateNode(name);
            n.position = at;
            n.SetTrigger(Rect{{0, 0}, size});
            n.triggerLayer = layer;
            n.triggerMask = mask;
            n.AddBehaviour<Probe>().onTrigger = [&contacts, name](Probe&, Node& o) {
                contacts.push_back(std::string(name) + ">" + o.name);
            };
        };
        constexpr uint32_t kEnemy = 2, kShot = 4;
        area("slime", {0, 0}, {0.4f, 0.4f}, kEnemy, 0);
        // Spans x -1.4 to 1.6, so its left edge lies far left of the arrow's at 1.15. A search
        // that gave up on areas starting well before the listener would miss it.
        area("golem", {0.1f, 0}, {3.0f, 0.4f}, kEnemy, 0);  // wide, overlapping the slime
        area("arrow", {1.2f, 0}, {0.1f, 0.1f}, kShot, kEnemy);
        area("bolt", {1.25f, 0}, {0.1f, 0.1f}, kShot, kEnemy);  // overlaps the arrow: neither listens for shots
    });
    world.Frames(2);
    // Sorted because this test is about which contacts occur, not their order.
    std::sort(contacts.begin(), contacts.end());
    // One listening side is enough for a contact, and then both sides hear it: the golem's mask is
    // 0 and it still gets both shots. The slime, at x -0.2 to 0.2, is out of reach of either shot.
    EXPECT_EQ(contacts, (std::vector<std::string>{"arrow>golem", "bolt>golem", "golem>arrow", "golem>bolt"}));
}

TEST(Scene, ContactsAreHeardInTheOrderTheAreasWereMadeWhateverTheirLayers) {
    // One shot over areas of two layers it listens for and a listener that listens for shots, all
    // in one place: each pair is heard in the order the areas were made, not layer by layer.
    std::vector<std::string> contacts;
    TestWorld world([&](Scene& s) {
        auto area = [&](const char* name, uint32_t layer, uint32_t mask) {
            Node& n = s.CreateNode(name);
            n.SetTrigger(Rect{{0, 0}, {1.0f, 1.0f}});
            n.triggerLayer = layer;
            n.triggerMask = mask;
            n.AddBehaviour<Probe>().onTrigger = [&contacts, name](Probe&, Node& o) {
                contacts.push_back(std::string(name) + ">" + o.name);
            };
        };
        // Each layer is a separate bit, so a mask can combine several: the arrow listens for 2 | 8
        // = 10.
        constexpr uint32_t kEnemy = 2, kShot = 4, kWall = 8, kShield = 16;
        area("slime", kEnemy, 0);
        area("arrow", kShot, kEnemy | kWall);
        area("wall", kWall, 0);
        area("golem", kEnemy, 0);
        area("shield", kShield, kShot);
        area("stone", kShield, 0);  // nobody listens for it
    });
    world.Frames(1);
    // Within each pair the area made first hears first, so slime comes before arrow but arrow
    // before wall. The shield meets the arrow through its own mask, although the arrow does not
    // listen for shields; the stone shares that layer but has no listener.
    EXPECT_EQ(contacts, (std::vector<std::string>{"slime>arrow", "arrow>slime", "arrow>wall", "wall>arrow",
                                                  "arrow>golem", "golem>arrow", "arrow>shield", "shield>arrow"}));
}

TEST(Scene, AListenerHearsEveryAreaItMeetsAmongManyInTheOrderTheyWereMade) {
    // Eleven areas that listen for nothing in a row, under one long shot: it meets those in a layer
    // it listens for whose rectangles overlap or touch its own, in the order they were made.
    struct Area {
        const char* name;
        float x;         // centre; each is 1 wide, the shot spans -0.5 to 10.5
        uint32_t layer;  // 2: heard by the shot, 8: not
        // Expected outcome, written by hand rather than computed, so the test does not repeat the
        // overlap rule it checks.
        bool met;
    };
    // Positions are deliberately out of order, so a left-to-right result would fail. "b" ends at
    // -0.5 and "g" begins at 10.5, exactly on the shot's edges, and touching counts; these values
    // are exact in binary floating point. "d" and "i" lie under the shot but on a layer it does
    // not listen for.
    const Area row[] = {
        {"a", 3.0f, 2, true},  {"b", -1.0f, 2, true},  {"c", 12.0f, 2, false}, {"d", 0.5f, 8, false},
        {"e", 7.0f, 2, true},  {"f", -2.0f, 2, false}, {"g", 11.0f, 2, true},  {"h", 5.0f, 2, true},
        {"i", 6.0f, 8, false}, {"j", 10.0f, 2, true},  {"k", 1.0f, 2, true},
    };
    std::vector<std::string> heard;
    TestWorld world([&](Scene& s) {
        for (const Area& a : row) {
            Node& n = s.CreateNode(a.name);
            n.position = {a.x, 0};
            n.SetTrigger(Rect{{0, 0}, {1.0f, 1.0f}});
            n.triggerLayer = a.layer;
            n.triggerMask = 0;
        }
        Node& shot = s.CreateNode("shot");
        // Height 0.2 around 0.4 gives y 0.3 to 0.5, inside the areas' -0.5 to 0.5, so only x and
        // the layer decide who is met.
        shot.position = {5.0f, 0.4f};
        shot.SetTrigger(Rect{{0, 0}, {11.0f, 0.2f}});
        shot.triggerLayer = 4;
        shot.triggerMask = 2;
        shot.AddBehaviour<Probe>().onTrigger = [&heard](Probe&, Node& o) { heard.push_back(o.name); };
    });
    world.Frames(1);
    std::vector<std::string> expected;
    for (const Area& a : row)
        if (a.met) expected.push_back(a.name);
    EXPECT_EQ(heard, expected);
}

TEST(Scene, ButtonsActivateOnPressAndReleaseOverThemAndHideTheBoard) {
    int clicks = 0;
    Node* button = nullptr;
    TestWorld world([&](Scene& s) {
        button = &s.CreateNode("Check", nullptr, Space::Canvas);
        button->position = {960, 540};
        button->size = {200, 100};
        button->MakeButton().onClick = [&](Node&) { ++clicks; };
    });
    Engine& e = world.Scene().GetEngine();
    // The headless window is 1280x720: canvas (960, 540) is the centre of the screen.
    auto press = [&](Vec2 down, Vec2 up) {
        e.input.pointer = down;
        e.input.pointerPressed = e.input.pointerHeld = true;
        world.Frames(1);
        e.input.pointer = up;
        e.input.pointerHeld = false;
        e.input.pointerReleased = true;
        world.Frames(1);
    };
    // Asked without running a frame, so the answer must follow the pointer's present position. At
    // 2/3 scale the button covers about x 573 to 707 and y 327 to 393 on screen.
    e.input.pointer = {640, 360};
    EXPECT_TRUE(world.Scene().PointerOverUi());
    e.input.pointer = {10, 10};
    EXPECT_FALSE(world.Scene().PointerOverUi());
    press({640, 360}, {645, 362});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(world.Scene().LastActivated(), button);
    press({640, 360}, {10, 10});  // released elsewhere: no click
    EXPECT_EQ(clicks, 1);
    // Switching the button off must block both routes: the pointer click and the direct call,
    // which reports the refusal by returning false.
    button->SetInteractable(false);
    press({640, 360}, {640, 360});
    EXPECT_FALSE(world.Scene().Activate(*button));
    EXPECT_EQ(clicks, 1);
}

TEST(Camera, ConvertsBetweenWorldAndScreenAndTheCanvasLetterboxes) {
    Camera cam;
    cam.orthoSize = 2.0f;
    cam.screenWidth = 1280;
    cam.screenHeight = 720;
    EXPECT_EQ(cam.WorldToScreen({0, 0}), Vec2(640, 360));
    // orthoSize is half the visible height: 2 units fill 360 pixels, so a unit is 180. World y
    // points up and screen y down, hence 360 - 2 * 180 = 0, the top edge.
    EXPECT_EQ(cam.WorldToScreen({0, 2}), Vec2(640, 0));
    Vec2 back = cam.ScreenToWorld(cam.WorldToScreen({1.25f, -0.5f}));
    EXPECT_NEAR(back.x, 1.25f, 1e-5);
    EXPECT_NEAR(back.y, -0.5f, 1e-5);

    CanvasFit wide{.screenWidth = 2560, .screenHeight = 1080};  // wider than 16:9: bars left and right
    EXPECT_FLOAT_EQ(wide.Scale(), 1.0f);
    // The height limits the scale to 1080 / 1080 = 1, so the canvas is 1920 wide and the remaining
    // 640 pixels split into two bars of 320.
    EXPECT_EQ(wide.CanvasToScreen({0, 0}), Vec2(320, 0));
    CanvasFit tall{.screenWidth = 1024, .screenHeight = 768};  // 4:3: bars top and bottom
    Vec2 round = tall.ScreenToCanvas(tall.CanvasToScreen({960, 540}));
    EXPECT_NEAR(round.x, 960.0f, 1e-3);
    EXPECT_NEAR(round.y, 540.0f, 1e-3);
    // Here the width limits the scale: 1024 / 1920 gives a canvas 576 pixels high, leaving a bar
    // of 96 above and below.
    EXPECT_GT(tall.Offset().y, 0.0f);
}

TEST(Resources, UnknownPathGivesAnEmptySequenceAndOneLogLine) {
    LogCapture log;
    Resources res;
    res.AddSequence("unit/Select", {Frame{}, Frame{}});
    // The trailing slash is not part of the stored path, yet the lookup must still find both
    // frames.
    EXPECT_EQ(res.Frames("unit/Select/").size(), 2u);
    EXPECT_TRUE(res.Frames("unit/Nothing").empty());
    // Asked a second time so that the count below proves the missing path is logged once, not once
    // per lookup.
    EXPECT_TRUE(res.Frames("unit/Nothing").empty());
    EXPECT_EQ(log.Count("unit/Nothing"), 1);
}

TEST(Maths, SmoothDampSettlesOnTheTargetWithoutOvershoot) {
    Vec2 p{0, 0}, v{};
    float maxX = 0;
    for (int i = 0; i < 600; ++i) {
        // The velocity is updated in place and carried to the next call, so it has to live outside
        // the loop. 600 steps of 1/60 s make 10 s, fifty times the 0.2 s smoothing time, which is
        // ample to settle.
        p = SmoothDamp(p, {880, 0}, v, 0.2f, 1.0f / 60.0f);
        maxX = std::max(maxX, p.x);
    }
    EXPECT_NEAR(p.x, 880.0f, 0.01f);
    EXPECT_LE(maxX, 880.0f);
}

TEST(Maths, SeededGeneratorsRepeatAndStayInRange) {
    Random a(7), b(7);
    for (int i = 0; i < 1000; ++i) {
        // Each draw from one generator is matched by one from the other; an extra draw on either
        // side would put the sequences out of step. The upper bound is excluded, so 35 is the
        // largest result.
        int x = a.Range(0, 36);
        EXPECT_EQ(x, b.Range(0, 36));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 36);
    }
    // An empty range gives back its lower bound instead of failing.
    EXPECT_EQ(a.Range(5, 5), 5);
    // Zeroed first, so a fill that did nothing would leave 32 zeros and be noticed. Random bytes
    // coming out all zero by chance has odds of 1 in 2^256.
    std::array<uint8_t, 32> bytes{};
    SecureRandomBytes(bytes);
    EXPECT_NE(std::count(bytes.begin(), bytes.end(), 0), 32);
}

}  // namespace

namespace {

// Remembers where each frame was drawn.
struct RecordingRenderer : engine::Renderer {
    struct Placed {
        engine::ScreenRect dst;
        float angle;
        bool flipX, flipY;
    };
    std::vector<engine::ScreenRect> drawn;
    // Pictures drawn and pictures readied ahead are kept apart, so a test can compare one with the
    // other and see that neither call was mistaken for the other.
    std::vector<Placed> placed, ahead;
    bool LoadPages(const std::vector<std::string>&) override { return true; }
    // The expected screen positions in the drawing tests rest on this 1280x720 size, which scales
    // the 1920x1080 canvas by 2/3.
    int Width() const override { return 1280; }
    int Height() const override { return 720; }
    void BeginFrame(engine::Color) override {}
    void DrawFrame(const engine::Frame&, engine::ScreenRect dst, float angle, bool flipX, bool flipY,
                   engine::Color) override {
        drawn.push_back(dst);
        placed.push_back({dst, angle, flipX, flipY});
    }
    void DrawAhead(const engine::Frame&, engine::ScreenRect dst, float angle, bool flipX, bool flipY,
                   engine::Color) override {
        ahead.push_back({dst, angle, flipX, flipY});
    }
    void FillRect(engine::ScreenRect, engine::Color) override {}
    void DrawText(std::string_view, float, engine::ScreenRect, engine::TextAlign, engine::Color, bool) override {}
    void EndFrame() override {}
    bool SaveScreenshot(const std::string&) override { return false; }
    void SceneChanged() override { ++sceneChanges; }
    int sceneChanges = 0;
};

TEST(Scene, TheRendererHearsOfEachNewSceneOnceBeforeItsFirstDrawing) {
    engine::Resources resources;
    engine::Engine engine(engine::Services{}, resources, 1);
    engine.RegisterScene("one", [](engine::Scene&) {});
    engine.RegisterScene("two", [](engine::Scene&) {});
    RecordingRenderer r;
    engine.Draw(r);  // no scene yet
    EXPECT_EQ(r.sceneChanges, 0);
    engine.LoadScene("one");
    engine.Draw(r);
    engine.Draw(r);
    EXPECT_EQ(r.sceneChanges, 1);
    engine.LoadScene("two");
    // The name matches the scene last drawn, but it is a newly built one, so the renderer still
    // has to be told. What counts is the scene, not its name, and the undrawn "two" in between
    // goes unreported.
    engine.LoadScene("one");  // loaded again without being drawn between: still one change
    engine.Draw(r);
    EXPECT_EQ(r.sceneChanges, 2);
    engine.PrepareScene("two");
    engine.Draw(r);
    EXPECT_EQ(r.sceneChanges, 2);  // built ahead is not shown yet
    engine.LoadScene("two");
    engine.Draw(r);
    EXPECT_EQ(r.sceneChanges, 3);
}

TEST(Scene, ATrimmedFrameIsDrawnWhereItsPartSatInTheWholePicture) {
    // A 100x50 canvas picture of which only the 20x10 block at (70, 30) was kept.
    engine::Frame trimmed{0, 0, 0, 20, 10, 0.5f, 0.5f, 1.0f, 100, 50, 70, 30};
    engine::Node* node = nullptr;
    TestWorld world([&](engine::Scene& s) {
        node = &s.CreateNode("picture", nullptr, engine::Space::Canvas);
        // The node holds only a pointer, so the frame must outlive the drawing.
        node->frame = &trimmed;
        node->position = {960, 540};
        node->size = {200, 100};  // twice the picture's size on the canvas, which is 2/3 of the screen
    });
    RecordingRenderer r;
    world.Scene().Draw(r);
    ASSERT_EQ(r.drawn.size(), 1u);
    // The whole picture spans 200x100 canvas units around the centre: screen (573.3, 326.7) to
    // (706.7, 393.3); the kept block starts 70% across and 60% down and is a fifth by a fifth.
    EXPECT_NEAR(r.drawn[0].x, 573.333f + 0.7f * 133.333f, 0.01);
    EXPECT_NEAR(r.drawn[0].y, 326.667f + 0.6f * 66.667f, 0.01);
    // The kept block is 20 of 100 columns and 10 of 50 rows, so it is drawn about 26.7 by 13.3
    // pixels rather than stretched over the node's whole area.
    EXPECT_NEAR(r.drawn[0].w, 133.333f * 0.2f, 0.01);
    EXPECT_NEAR(r.drawn[0].h, 66.667f * 0.2f, 0.01);
    node->scale.x = -1;  // mirrored: the block is now 10% from the left
    // Without clearing, index 0 would still be the rectangle from the first drawing.
    r.drawn.clear();
    world.Scene().Draw(r);
    // Mirroring swaps the margins: 100 - 70 - 20 = 10 columns are now on the left, which puts the
    // block at about x 586.7.
    EXPECT_NEAR(r.drawn[0].x, 573.333f + 0.1f * 133.333f, 0.01);
}

TEST(Scene, APictureDrawnAheadIsReadiedWhereAndAsItWillBeDrawnOnceShown) {
    struct Case {
        const char* name;
        engine::Space space;
        engine::Vec2 scale;
        float rotation;
    };
    const Case cases[] = {
        {"on the canvas", engine::Space::Canvas, {1, 1}, 0},
        {"on the canvas, mirrored and turned", engine::Space::Canvas, {-1, 1}, 30},
        {"in the world", engine::Space::World, {1, 1}, 0},
        {"in the world, upside down and turned", engine::Space::World, {1, -1.5f}, 45},
    };
    // A trimmed frame makes the comparison stricter, since its off-centre block must be shifted
    // correctly under mirroring and rotation too.
    engine::Frame trimmed{0, 0, 0, 20, 10, 0.5f, 0.5f, 1.0f, 100, 50, 70, 30};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* node = nullptr;
        TestWorld world([&](engine::Scene& s) {
            node = &s.CreateNode("picture", nullptr, c.space);
            node->position = c.space == engine::Space::Canvas ? engine::Vec2{700, 400} : engine::Vec2{1.5f, -0.5f};
            node->size = c.space == engine::Space::Canvas ? engine::Vec2{200, 100} : engine::Vec2{2, 1};
            node->scale = c.scale;
            node->rotation = c.rotation;
            node->SetActive(false);
        });
        RecordingRenderer r;
        // DrawAhead is given no renderer, so the recorder is installed among the engine's services
        // for it to reach; Draw gets the same one as an argument.
        world.engine->services.renderer = &r;
        // The node is inactive and has no frame yet, so the picture is passed in while position,
        // size, scale and rotation come from the node.
        world.Scene().DrawAhead(*node, trimmed);
        world.Scene().Draw(r);
        EXPECT_TRUE(r.placed.empty());  // hidden, so nothing drawn
        node->frame = &trimmed;
        node->SetActive(true);
        world.Scene().Draw(r);
        ASSERT_EQ(r.ahead.size(), 1u);
        ASSERT_EQ(r.placed.size(), 1u);
        // Compared exactly, without tolerance: the readied picture has to match the later drawing
        // to the last bit, not just closely.
        EXPECT_EQ(r.ahead[0].dst.x, r.placed[0].dst.x);
        EXPECT_EQ(r.ahead[0].dst.y, r.placed[0].dst.y);
        EXPECT_EQ(r.ahead[0].dst.w, r.placed[0].dst.w);
        EXPECT_EQ(r.ahead[0].dst.h, r.placed[0].dst.h);
        EXPECT_EQ(r.ahead[0].angle, r.placed[0].angle);
        EXPECT_EQ(r.ahead[0].flipX, r.placed[0].flipX);
        EXPECT_EQ(r.ahead[0].flipY, r.placed[0].flipY);
    }
}

}  // namespace

namespace {

TEST(Scene, AControlThatLoadsASceneFinishesBeforeItsSceneGoes) {
    engine::Resources resources;
    engine::Engine engine(engine::Services{}, resources, 1);
    int builtSecond = 0;
    engine.RegisterScene("first", [&engine](engine::Scene& s) {
        engine::Node& b = s.CreateNode("Go", nullptr, engine::Space::Canvas);
        std::string next = "second";  // owned by the action, which a too-early load would free
        b.MakeButton().onClick = [&engine, next](engine::Node&) {
            // The load asked for here must wait until the action returns. Replacing the scene at
            // once would destroy the button, its action and the captured string while they are
            // still in use, which the two checks below would show.
            engine.LoadScene(next);
            EXPECT_EQ(engine.CurrentScene()->Name(), "first");
            EXPECT_EQ(next, "second");
        };
    });
    engine.RegisterScene("second", [&](engine::Scene&) { ++builtSecond; });
    engine.LoadScene("first");
    engine.RunFrame();
    ASSERT_TRUE(engine.CurrentScene()->Activate(*engine.CurrentScene()->Find("Go")));
    // No frame was run after the activation, so the waiting load was carried out by the time
    // Activate returned, and the builder ran once.
    EXPECT_EQ(engine.CurrentScene()->Name(), "second");
    EXPECT_EQ(builtSecond, 1);
}

}  // namespace
