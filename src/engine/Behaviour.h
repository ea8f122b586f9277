#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class Engine;
class Node;
class Scene;
struct Time;

// When a behaviour's routines next need the scheduler: every frame (one of them waits for a frame
// or a condition), or once the game or the real routine clock reaches a time. Routines that only
// wait for time cost nothing until they are due.
struct RoutineWake {
    static constexpr double kNever = std::numeric_limits<double>::infinity();
    double game = kNever;
    double real = kNever;
    bool everyFrame = false;

    void Add(const RoutineWake& other) {
        game = std::min(game, other.game);
        real = std::min(real, other.real);
        everyFrame = everyFrame || other.everyFrame;
    }
    bool Due(double gameClock, double realClock) const {
        return everyFrame || gameClock + kTimeEpsilon >= game || realClock + kTimeEpsilon >= real;
    }
};

// Game logic attached to a node. Hooks run in creation order: Awake when created, Start when the
// scene begins (or before the first update of a behaviour made later), Update every frame,
// LateUpdate after all updates and routines, Present when the frame is shown, OnTriggerEnter when
// its trigger area first touches another one.
class Behaviour {
public:
    virtual ~Behaviour();

    virtual void Awake() {}
    virtual void Start() {}
    // The scene stops calling a hook a behaviour does not override (the empty ones mark that).
    virtual void Update() { hasUpdate = false; }
    virtual void LateUpdate() { hasLateUpdate = false; }
    // Shows the game's state (bars, digits): no game logic, so a frame nobody looks at may skip it.
    // Runs after LateUpdate, at most once a frame, before the frame is drawn or observed.
    virtual void Present() { hasPresent = false; }
    virtual void OnTriggerEnter(Node& /*other*/) {}

    Node& GetNode() const { return *node; }
    Scene& GetScene() const;
    Engine& GetEngine() const;
    const Time& GetTime() const;

    // Starts a routine by name: it runs at once up to its first wait. Several may share a name.
    void StartRoutine(std::string name, Routine routine);
    // Stops every routine of that name; a routine stopping itself ends at its next wait.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

    bool enabled = true;

private:
    friend class Node;
    friend class Scene;
    struct Slot {
        Routine routine;
        // A timed wait ends when its routine clock (game or real) reaches `due`; the scheduler
        // keeps it, so a waiting routine costs no visit to its frame.
        double due = 0.0;
        RoutineWait::Kind waitKind = RoutineWait::Kind::None;
        bool alive = true;
        bool running = false;
        std::string name;
        RoutineWake Wake() const {
            RoutineWake w;
            if (!alive || (waitKind != RoutineWait::Kind::GameTime && waitKind != RoutineWait::Kind::RealTime))
                w.everyFrame = true;  // waits for a frame or a condition, or is over and waits for the sweep
            else if (waitKind == RoutineWait::Kind::GameTime)
                w.game = due;
            else
                w.real = due;
            return w;
        }
    };
    // Steps the routines that are due and tells when they next need a visit.
    RoutineWake StepRoutines(double gameClock, double realClock);
    // Runs slots[index] (held by index: the routine may start others, which moves the slots).
    void RunSlot(size_t index, bool begin);

    Node* node = nullptr;
    bool started = false;
    bool hasUpdate = true;
    bool hasLateUpdate = true;
    bool hasPresent = true;
    bool ownsRoutines = false;  // listed by the scene as a behaviour with routines
    bool joining = false;       // ...that joins the list after this frame's routine step
    bool onOwnerList = false;   // has a place on the list (kept a while after its routines end)
    bool gone = false;          // its node is being removed
    bool nodeActive = false;    // its node's ActiveInHierarchy, as of the scene's activity count
    int64_t serial = 0;         // creation order within the scene
    uint64_t nodeActiveAt = 0;  // (0: not known)
    // The scene's activity count at which this was last found started, on an active node and not
    // being removed: while the count stands still, a phase needs to look at nothing else.
    uint64_t readyAt = 0;
    std::vector<Slot> slots;
    bool stopped = false;  // a routine was stopped since the last sweep
};

}  // namespace engine
