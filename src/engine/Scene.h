#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/Renderer.h"

namespace engine {

class Behaviour;
class Engine;
class Renderer;

// A scene owns its nodes for its whole life and runs them frame by frame.
class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    Engine& GetEngine() const { return *engine; }
    // Texts drawn solid: a label's own transparency and pale greys give way to opaque white (its
    // node's fading still applies). The interface settings turn it on.
    bool highContrastText = false;

    // Creates a node; a child takes its parent's space.
    Node& CreateNode(std::string nodeName, Node* parent = nullptr, Space space = Space::World);
    // Removes the node and its children at the end of the frame.
    void Destroy(Node* node);
    // Keeps the node (a root) alive across scene loads.
    void DontDestroyOnLoad(Node& node);

    Node* Find(std::string_view nodeName) const;
    Node* Find(std::string_view nodeName, std::string_view nodeTag) const;
    Node* FindById(uint32_t id) const;
    // Moves whenever nodes leave the scene's memory (a batch of removed nodes freed, a node handed
    // to the next scene): a node pointer kept since it last moved still points at that node, which
    // may have been marked for removal meanwhile.
    uint64_t NodesFreed() const { return nodesFreed; }
    Node* FindWithTag(std::string_view nodeTag) const;
    std::vector<Node*> FindAllWithTag(std::string_view nodeTag) const;
    const std::vector<std::unique_ptr<Node>>& Nodes() const { return nodes; }

    Camera camera;
    Color clearColor{0.08f, 0.09f, 0.12f, 1.0f};

    // Picking: the topmost active world node whose pick area holds the point, optionally by tag.
    Node* PickWorld(Vec2 worldPoint, std::string_view nodeTag = {}) const;
    // The interface: whether the pointer is over an interface element, and the last activated control.
    bool PointerOverUi() const;
    Node* UiElementAt(Vec2 screenPoint) const;
    Node* LastActivated() const { return FindById(lastActivatedId); }
    // Activates a control as a click on it would: a usable button runs its action.
    bool Activate(Node& control);
    // The control under the held pointer is let go: releasing the pointer over it does not
    // activate it (the press was spent on something else, such as reading its explanation).
    void ForgetPress() { pressedControlId = 0; }
    CanvasFit Canvas() const;

    // Automation: named sections of the observable state and cheats, added by scene builders.
    using StateWriter = std::function<void(nlohmann::json& section)>;
    // How much a reader wants: the status (the game's flags, gold, life, mana, the wave, the
    // spells), the summary (everything but the long lists), the whole game with every unit,
    // enemy, tile and mission, or the full state, which adds the save files (and so waits for
    // pending writes). The automatic player reads the status while a wave runs.
    enum class StateDetail { Status, Summary, Game, Full };
    void AddStateSection(std::string key, StateWriter writer, StateDetail detail = StateDetail::Summary);
    void WriteState(nlohmann::json& state, StateDetail detail = StateDetail::Full) const;
    // Typed views for a reader that looks often (the automatic player follows a game through its
    // status): each builder adds a filler of T, and Read runs every filler of T in the order they
    // were added. Read returns false when the scene has none.
    template <class T>
    void AddReader(std::function<void(T&)> fill) {
        readers.push_back({&kReaderType<T>, [f = std::move(fill)](void* out) { f(*static_cast<T*>(out)); }});
    }
    template <class T>
    bool Read(T& out) const {
        bool any = false;
        for (const TypedReader& r : readers)
            if (r.type == &kReaderType<T>) {
                r.fill(&out);
                any = true;
            }
        return any;
    }
    // A cheat returns an empty string on success or an error message.
    using Cheat = std::function<std::string(const std::vector<std::string>& args)>;
    void AddCheat(std::string cheatName, Cheat cheat);
    const Cheat* FindCheat(std::string_view cheatName) const;

    // Run once when the scene is left, however it is left (another scene loads, the program
    // ends): what must not be lost with the scene (a game in progress) is kept here. Hooks run
    // in the order they were added, while every node of the scene still exists.
    void AddLeaveHook(std::function<void()> hook) { leaveHooks.push_back(std::move(hook)); }
    void Leave();

    // Lifecycle, driven by the engine.
    void Begin();
    void RunFrame();
    // Runs the behaviours' Present hooks, once a frame however often it is asked.
    void Present();
    void Draw(Renderer& renderer) const;
    // Gets frame ready to be shown on node later, where and as Draw would draw it then (the node
    // may be hidden now), in tint: the renderer reads its picture and makes what drawing it needs,
    // drawing nothing. For what a hidden part of the scene will show (a board's cards and their
    // animations), so that showing it does not wait for them.
    void DrawAhead(const Node& node, const Frame& frame, Color tint = Color::White()) const;
    bool Begun() const { return begun; }

    // Behaviours register here in creation order.
    void RegisterBehaviour(Behaviour* behaviour);
    // A behaviour's routines changed: it is visited again when `wake` says (or sooner).
    void ScheduleRoutines(Behaviour* behaviour, const RoutineWake& wake);
    // The clocks timed waits are measured on: the game and real time of the last frame whose
    // routines were stepped (the current frame's from its routine phase on).
    double RoutineGameClock() const { return routineGameClock; }
    double RoutineRealClock() const { return routineRealClock; }
    void AddTriggerNode(Node* node);
    // Counts changes of any node's switch or parent (a removal changes no other node's activity);
    // nodes keep their ActiveInHierarchy answer while it stands still.
    void ActivityChanged() { ++activityCount; }

private:
    friend class Engine;
    friend class Node;
    void HandleUiInput();
    void ProcessContacts();
    void FlushDestroyed();
    void SweepDestroyed();
    void MarkDestroyed(Node* node);
    void CanvasDrawList(std::vector<const Node*>& out) const;
    std::unique_ptr<Node> Release(Node* node);
    void Adopt(std::vector<std::unique_ptr<Node>> adoptedNodes);
    Rect CanvasRect(const Node& node) const;
    // Where Draw puts frame on a node in the world or on the canvas, before it is cut to the stored part.
    ScreenRect WorldDestination(const Node& node, const Frame& frame, const Camera& camera) const;
    ScreenRect CanvasDestination(const Node& node, const CanvasFit& fit) const;
    // The nodes in world space, in creation order; rebuilt after nodes come or go.
    const std::vector<Node*>& WorldNodes() const;

    Engine* engine;
    std::string name;
    std::vector<std::function<void()>> leaveHooks;
    uint32_t nextId = 1;
    bool begun = false;
    std::vector<Node*> dying;  // marked for removal this frame
    size_t deadNodes = 0;      // removed, still held until the next sweep
    uint64_t nodesFreed = 0;
    static constexpr size_t kSweepAfterDeadNodes = 256;
    std::vector<std::unique_ptr<Node>> nodes;
    std::unordered_map<uint32_t, Node*> byId;
    std::vector<Behaviour*> behaviours;  // every behaviour, in creation order
    // The behaviours each phase of a frame visits, in creation order. Those whose Update or
    // LateUpdate turned out empty leave their list; a behaviour joins the routine list when it
    // starts a routine and leaves it when its last routine ends.
    std::vector<Behaviour*> updaters;
    std::vector<Behaviour*> lateUpdaters;
    std::vector<Behaviour*> presenters;
    uint64_t presentedFrame = ~0ull;
    // The behaviours with routines, in creation order, and beside them when each next needs a visit
    // on the game clock and on the real clock (a frame wait is a game time of minus infinity, so
    // that the due test is a comparison). An owner whose routines have ended keeps its place, due
    // never, until enough have gathered. Real-time waits are rare: `earliestRealWake` is at most
    // every owner's real wake, and while the real clock is short of it only game wakes are compared.
    struct OwnerWake {
        double game;
        double real;
    };
    static OwnerWake WakeTimes(const RoutineWake& w) { return {w.everyFrame ? -RoutineWake::kNever : w.game, w.real}; }
    void SetOwnerWake(size_t place, OwnerWake wake) {
        ownerGameWakes[place] = wake.game;
        ownerRealWakes[place] = wake.real;
        earliestRealWake = std::min(earliestRealWake, wake.real);
    }
    std::vector<Behaviour*> routineOwners;
    std::vector<double> ownerGameWakes;
    std::vector<double> ownerRealWakes;
    double earliestRealWake = RoutineWake::kNever;
    size_t droppedOwners = 0;
    static constexpr size_t kCompactAfterDroppedOwners = 32;
    struct JoiningOwner {
        Behaviour* behaviour;
        RoutineWake wake;
    };
    std::vector<JoiningOwner> newRoutineOwners;  // joined while the routines were stepped
    std::vector<size_t> emptiedOwners;           // places met this step whose routines have all ended
    bool steppingRoutines = false;
    double routineGameClock = 0.0;
    double routineRealClock = 0.0;
    void StepRoutines();
    void JoinNewRoutineOwners();
    size_t OwnerPlace(const Behaviour* behaviour) const;
    void ListOwner(Behaviour* behaviour, const RoutineWake& wake);
    void CompactOwners();
    bool NodeActive(Behaviour* behaviour) const;
    // The phases after Update run a behaviour that is enabled and started, on an active node; one
    // of a removed node leaves the list, any other is passed over.
    enum class PhaseStep { Run, Pass, Leave };
    PhaseStep LaterPhaseStep(Behaviour* behaviour);
    template <typename Visit>
    static void VisitPhase(std::vector<Behaviour*>& list, Visit visit);
    uint64_t activityCount = 1;
    size_t goneBehaviours = 0;  // behaviours of nodes marked for removal since the last sweep
    int64_t nextSerial = 0;
    std::vector<uint32_t> persistentRoots;
    mutable std::vector<Node*> worldNodes;
    std::vector<Node*> triggerNodes;  // world nodes with a trigger area, in the order they got it
    mutable bool worldNodesStale = true;
    struct ContactEntry {  // what the contact test reads, copied out of the node
        Node* node;
        float left, right, bottom, top;  // worked out when some listener may meet it
        uint32_t layer, mask, id;
    };
    // Works out the entry's world rectangle.
    [[gnu::always_inline]] static inline void Place(ContactEntry& e);
    std::vector<uint64_t> touching;  // pairs of ids (lower id in the high half), sorted
    std::vector<uint64_t> touchingScratch;
    std::vector<ContactEntry> contactScratch;
    std::vector<size_t> listenerScratch;  // which of contactScratch listen
    std::vector<std::pair<Node*, Node*>> enteredScratch;
    // The placed areas that listen for nothing, for the listeners' scans: each side of the
    // rectangles in its own array (so that a scan compares four areas at once), padded to a
    // multiple of four with areas that meet nothing.
    struct ContactBoxes {
        std::vector<float> left, right, bottom, top;
        std::vector<uint32_t> layer, index;
        size_t count = 0;
        // Room for `areas` boxes and their padding; the boxes of the last frame are forgotten.
        void Reserve(size_t areas);
        void Add(const ContactEntry& e, uint32_t at) {
            left[count] = e.left;
            right[count] = e.right;
            bottom[count] = e.bottom;
            top[count] = e.top;
            layer[count] = e.layer;
            index[count] = at;
            ++count;
        }
        // Pads the boxes to a multiple of four; returns how many the scans go through.
        size_t Pad();
    };
    ContactBoxes boxScratch;
    uint32_t pressedControlId = 0;
    uint32_t draggingSliderId = 0;
    uint32_t lastActivatedId = 0;
    mutable uint64_t overUiFrame = ~0ull;
    mutable Vec2 overUiPointer;
    mutable bool overUi = false;
    struct StateSection {
        std::string key;
        StateWriter writer;
        StateDetail detail;
    };
    std::vector<StateSection> stateSections;
    template <class T>
    static constexpr char kReaderType = 0;  // its address names the type T
    struct TypedReader {
        const char* type;
        std::function<void(void*)> fill;
    };
    std::vector<TypedReader> readers;
    std::vector<std::pair<std::string, Cheat>> cheats;
};

// A node found by name the first time and by its id afterwards (by name again once it is gone):
// for code that asks for the same node every frame.
class NodeHandle {
public:
    explicit NodeHandle(std::string nodeName) : name(std::move(nodeName)) {}
    Node* Get(const Scene& scene) const {
        if (Node* n = scene.FindById(id)) return n;
        Node* n = scene.Find(name);
        id = n ? n->Id() : 0;
        return n;
    }
    const std::string& Name() const { return name; }

private:
    std::string name;
    mutable uint32_t id = 0;
};

}  // namespace engine
