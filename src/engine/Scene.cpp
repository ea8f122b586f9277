#include "engine/Scene.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"

namespace engine {

Scene::Scene(Engine& e, std::string n)
    : engine(&e), name(std::move(n)), routineGameClock(e.time.time), routineRealClock(e.time.realTime) {
    camera.screenWidth = e.ScreenWidth();
    camera.screenHeight = e.ScreenHeight();
}

Scene::~Scene() {
    // Behaviours may look at other nodes while being destroyed: stop everything first.
    behaviours.clear();
    updaters.clear();
    lateUpdaters.clear();
    presenters.clear();
    routineOwners.clear();
    ownerGameWakes.clear();
    ownerRealWakes.clear();
    newRoutineOwners.clear();
    for (auto& n : nodes) n->behaviours.clear();
    nodes.clear();
}

Node& Scene::CreateNode(std::string nodeName, Node* parent, Space space) {
    Space sp = parent ? parent->GetSpace() : space;
    auto node = std::make_unique<Node>(*this, nextId++, std::move(nodeName), sp);
    Node& ref = *node;
    if (sp == Space::Canvas) ref.raycastTarget = false;
    byId[ref.Id()] = &ref;
    nodes.push_back(std::move(node));
    if (!worldNodesStale && !ref.IsCanvas()) worldNodes.push_back(&ref);
    if (parent) ref.SetParent(parent);
    return ref;
}

void Scene::MarkDestroyed(Node* node) {
    if (node->destroyed) return;
    // No other node's activity changes: the whole subtree goes, and a removed node is inactive.
    node->destroyed = true;
    for (auto& b : node->behaviours) {
        b->gone = true;
        b->readyAt = 0;
    }
    goneBehaviours += node->behaviours.size();
    dying.push_back(node);
    for (Node* c : node->children) MarkDestroyed(c);
}

void Scene::Destroy(Node* node) {
    if (!node || node->destroyed) return;
    MarkDestroyed(node);
}

void Scene::DontDestroyOnLoad(Node& node) {
    Node* root = &node;
    while (root->parent) root = root->parent;
    if (std::find(persistentRoots.begin(), persistentRoots.end(), root->Id()) == persistentRoots.end())
        persistentRoots.push_back(root->Id());
}

void Scene::FlushDestroyed() {
    if (dying.empty()) return;
    // Removed nodes leave the hierarchy and the id lookup at once. Every list skips them from the
    // moment they are marked, so they are swept out (and freed) only once enough have gathered:
    // a sweep walks every list, and projectiles and enemies end almost every frame.
    bool triggers = false;
    for (Node* n : dying) {
        if (n->parent && !n->parent->destroyed) n->LeaveParent();
        byId.erase(n->Id());
        triggers = triggers || n->trigger.has_value();
    }
    deadNodes += dying.size();
    dying.clear();
    // The contact pass walks this list every frame: it holds live areas only.
    if (triggers) std::erase_if(triggerNodes, [](const Node* n) { return n->destroyed; });
    std::erase_if(persistentRoots, [this](uint32_t id) { return !byId.count(id); });
    if (deadNodes < kSweepAfterDeadNodes && deadNodes * 4 < nodes.size()) return;
    SweepDestroyed();
}

void Scene::SweepDestroyed() {
    deadNodes = 0;
    ++nodesFreed;
    if (goneBehaviours > 0) {
        goneBehaviours = 0;
        auto gone = [](const Behaviour* b) { return b->gone; };
        std::erase_if(behaviours, gone);
        std::erase_if(updaters, gone);
        std::erase_if(lateUpdaters, gone);
        std::erase_if(presenters, gone);
        // Their behaviours are freed below: they leave the owner list now.
        CompactOwners();
        std::erase_if(newRoutineOwners, [](const JoiningOwner& o) { return o.behaviour->gone; });
    }
    std::vector<std::unique_ptr<Node>> dead;
    for (auto& n : nodes)
        if (n->destroyed) dead.push_back(std::move(n));
    std::erase_if(nodes, [](const std::unique_ptr<Node>& n) { return !n; });
    if (!worldNodesStale) std::erase_if(worldNodes, [](const Node* n) { return n->destroyed; });
    for (auto& d : dead) d->behaviours.clear();
}

Node* Scene::Find(std::string_view nodeName) const {
    for (auto& n : nodes)
        if (!n->destroyed && n->name == nodeName) return n.get();
    return nullptr;
}

Node* Scene::Find(std::string_view nodeName, std::string_view nodeTag) const {
    for (auto& n : nodes)
        if (!n->destroyed && n->name == nodeName && (nodeTag.empty() || n->tag == nodeTag)) return n.get();
    return nullptr;
}

Node* Scene::FindById(uint32_t id) const {
    if (id == 0) return nullptr;
    auto it = byId.find(id);
    return it == byId.end() || it->second->destroyed ? nullptr : it->second;
}

Node* Scene::FindWithTag(std::string_view nodeTag) const {
    for (auto& n : nodes)
        if (!n->destroyed && n->tag == nodeTag) return n.get();
    return nullptr;
}

std::vector<Node*> Scene::FindAllWithTag(std::string_view nodeTag) const {
    std::vector<Node*> out;
    for (auto& n : nodes)
        if (!n->destroyed && n->tag == nodeTag) out.push_back(n.get());
    return out;
}

void Scene::RegisterBehaviour(Behaviour* behaviour) {
    behaviour->serial = nextSerial++;
    if (behaviour->node->destroyed) {  // added to a node already on its way out
        behaviour->gone = true;
        ++goneBehaviours;
    }
    behaviours.push_back(behaviour);
    updaters.push_back(behaviour);
    lateUpdaters.push_back(behaviour);
    presenters.push_back(behaviour);
}

void Scene::AddTriggerNode(Node* node) {
    if (!node->IsCanvas()) triggerNodes.push_back(node);
}

size_t Scene::OwnerPlace(const Behaviour* behaviour) const {
    auto at = std::lower_bound(routineOwners.begin(), routineOwners.end(), behaviour->serial,
                               [](const Behaviour* o, int64_t serial) { return o->serial < serial; });
    return static_cast<size_t>(at - routineOwners.begin());
}

void Scene::ListOwner(Behaviour* b, const RoutineWake& wake) {
    const size_t at = OwnerPlace(b);
    if (b->onOwnerList) {  // back in the place it kept
        SetOwnerWake(at, WakeTimes(wake));
        --droppedOwners;
        return;
    }
    b->onOwnerList = true;
    const auto offset = static_cast<std::ptrdiff_t>(at);
    routineOwners.insert(routineOwners.begin() + offset, b);
    ownerGameWakes.insert(ownerGameWakes.begin() + offset, 0.0);
    ownerRealWakes.insert(ownerRealWakes.begin() + offset, 0.0);
    SetOwnerWake(at, WakeTimes(wake));
}

void Scene::ScheduleRoutines(Behaviour* behaviour, const RoutineWake& wake) {
    if (behaviour->ownsRoutines) {
        if (behaviour->joining) {
            for (JoiningOwner& o : newRoutineOwners)
                if (o.behaviour == behaviour) {
                    o.wake.Add(wake);
                    return;
                }
            return;
        }
        if (!behaviour->onOwnerList) return;  // a behaviour of a removed node: its routines no longer run
        const size_t at = OwnerPlace(behaviour);
        const OwnerWake add = WakeTimes(wake);
        SetOwnerWake(at, {std::min(ownerGameWakes[at], add.game), std::min(ownerRealWakes[at], add.real)});
        return;
    }
    behaviour->ownsRoutines = true;
    if (steppingRoutines) {
        behaviour->joining = true;
        newRoutineOwners.push_back({behaviour, wake});
        return;
    }
    ListOwner(behaviour, wake);
}

void Scene::JoinNewRoutineOwners() {
    std::vector<JoiningOwner> joined;
    joined.swap(newRoutineOwners);
    for (const JoiningOwner& o : joined) {
        o.behaviour->joining = false;
        ListOwner(o.behaviour, o.wake);
    }
    joined.clear();
    if (newRoutineOwners.empty()) newRoutineOwners.swap(joined);  // keep the storage
}

void Scene::CompactOwners() {
    size_t kept = 0;
    for (size_t i = 0; i < routineOwners.size(); ++i) {
        Behaviour* b = routineOwners[i];
        if (b->gone || !b->ownsRoutines) {
            b->onOwnerList = false;
            continue;
        }
        routineOwners[kept] = b;
        ownerGameWakes[kept] = ownerGameWakes[i];
        ownerRealWakes[kept] = ownerRealWakes[i];
        ++kept;
    }
    routineOwners.resize(kept);
    ownerGameWakes.resize(kept);
    ownerRealWakes.resize(kept);
    droppedOwners = 0;
}

void Scene::StepRoutines() {
    const Time& t = engine->time;
    routineGameClock = t.time;
    routineRealClock = t.realTime;
    const double gameDue = routineGameClock + kTimeEpsilon, realDue = routineRealClock + kTimeEpsilon;
    // Owners that joined during this step wait for the next frame; those whose routines only wait
    // for a time not yet reached are passed over without touching them. Owners only join after
    // the pass, so the wake arrays stay where they are; they are read afresh at every place, as a
    // routine may move a later owner's wake forward.
    const size_t count = routineOwners.size();
    const double* game = ownerGameWakes.data();
    const double* real = ownerRealWakes.data();
    const bool realDueToo = !(realDue < earliestRealWake);
    if (realDueToo) earliestRealWake = RoutineWake::kNever;  // worked out again: every wake met, and any set meanwhile
    steppingRoutines = true;
    for (size_t i = 0;; ++i) {
        if (realDueToo) {
            for (; i < count && game[i] > gameDue && real[i] > realDue; ++i)
                earliestRealWake = std::min(earliestRealWake, real[i]);
        } else {
            while (i < count && game[i] > gameDue) ++i;
        }
        if (i == count) break;
        Behaviour* b = routineOwners[i];
        if (b->slots.empty() || b->gone) {
            emptiedOwners.push_back(i);
            continue;
        }
        // Routines may schedule this owner meanwhile; its own answer covers all of its slots.
        SetOwnerWake(i, WakeTimes(b->StepRoutines(routineGameClock, routineRealClock)));
        if (b->slots.empty()) emptiedOwners.push_back(i);
    }
    steppingRoutines = false;
    // Owners left without routines leave the list (unless a later routine gave them one again);
    // those of removed nodes go at the latest with the next sweep of removed nodes. Their places
    // are given up once enough have gathered.
    for (size_t i : emptiedOwners) {
        Behaviour* b = routineOwners[i];
        if (!b->gone && !b->slots.empty()) continue;
        ownerGameWakes[i] = RoutineWake::kNever;
        ownerRealWakes[i] = RoutineWake::kNever;
        if (b->gone || !b->ownsRoutines) continue;
        b->ownsRoutines = false;
        ++droppedOwners;
    }
    emptiedOwners.clear();
    if (droppedOwners > kCompactAfterDroppedOwners && droppedOwners * 2 > routineOwners.size()) CompactOwners();
    if (!newRoutineOwners.empty()) JoinNewRoutineOwners();
}

namespace {
// Where the stored part of a trimmed frame lands inside the rect of the whole frame.
ScreenRect StoredPart(const Frame& f, ScreenRect whole, bool flipX, bool flipY) {
    if (f.fullW <= 0 || f.fullH <= 0) return whole;
    float sx = whole.w / f.fullW, sy = whole.h / f.fullH;
    float ox = static_cast<float>(flipX ? f.fullW - f.offsetX - f.w : f.offsetX);
    float oy = static_cast<float>(flipY ? f.fullH - f.offsetY - f.h : f.offsetY);
    return {whole.x + ox * sx, whole.y + oy * sy, f.w * sx, f.h * sy};
}

Rect WorldArea(const Node& n, const Rect& local) {
    Vec2 s = n.WorldScale();
    Vec2 sc{std::fabs(s.x), std::fabs(s.y)};
    return Rect{n.WorldPosition() + Vec2{local.centre.x * sc.x, local.centre.y * sc.y},
                Vec2{local.size.x * sc.x, local.size.y * sc.y}};
}
}  // namespace

inline void Scene::Place(ContactEntry& e) {
    const Node& n = *e.node;
    const Rect& local = *n.trigger;
    float cx, cy, w, h;
    if (!n.parent) {  // most areas: a root node, no chain to walk
        const float sx = std::fabs(n.scale.x), sy = std::fabs(n.scale.y);
        cx = n.position.x + local.centre.x * sx;
        cy = n.position.y + local.centre.y * sy;
        w = local.size.x * sx;
        h = local.size.y * sy;
    } else {
        const Rect area = WorldArea(n, local);
        cx = area.centre.x;
        cy = area.centre.y;
        w = area.size.x;
        h = area.size.y;
    }
    e.left = cx - w * 0.5f;
    e.right = cx + w * 0.5f;
    e.bottom = cy - h * 0.5f;
    e.top = cy + h * 0.5f;
}

const std::vector<Node*>& Scene::WorldNodes() const {
    if (worldNodesStale) {
        worldNodesStale = false;
        worldNodes.clear();
        for (auto& n : nodes)
            if (!n->IsCanvas()) worldNodes.push_back(n.get());
    }
    return worldNodes;
}

Node* Scene::PickWorld(Vec2 p, std::string_view nodeTag) const {
    Node* best = nullptr;
    for (Node* n : WorldNodes()) {
        if (n->IsCanvas() || !n->pickArea || !n->pickEnabled || !n->ActiveInHierarchy()) continue;
        if (!nodeTag.empty() && n->tag != nodeTag) continue;
        if (!WorldArea(*n, *n->pickArea).Contains(p)) continue;
        if (!best || n->sortOrder >= best->sortOrder) best = n;
    }
    return best;
}

CanvasFit Scene::Canvas() const {
    CanvasFit fit;
    fit.screenWidth = camera.screenWidth;
    fit.screenHeight = camera.screenHeight;
    return fit;
}

Rect Scene::CanvasRect(const Node& n) const {
    Vec2 s = n.WorldScale();
    return Rect{n.WorldPosition(), Vec2{n.size.x * std::fabs(s.x), n.size.y * std::fabs(s.y)}};
}

void Scene::CanvasDrawList(std::vector<const Node*>& out) const {
    std::vector<const Node*> roots;
    for (auto& n : nodes)
        if (n->IsCanvas() && !n->parent && n->ActiveInHierarchy()) roots.push_back(n.get());
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Node* a, const Node* b) { return a->sortOrder < b->sortOrder; });
    std::vector<const Node*> stack;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
        const Node* n = stack.back();
        stack.pop_back();
        out.push_back(n);
        const auto& ch = n->Children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it)
            if ((*it)->ActiveSelf() && !(*it)->Destroyed()) stack.push_back(*it);
    }
}

Node* Scene::UiElementAt(Vec2 screenPoint) const {
    Vec2 c = Canvas().ScreenToCanvas(screenPoint);
    std::vector<const Node*> list;
    CanvasDrawList(list);
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const Node* n = *it;
        if (!(n->raycastTarget || n->button || n->slider)) continue;
        Rect r = CanvasRect(*n);
        // Canvas y grows downwards; Rect is symmetric so Contains works the same way.
        if (r.Contains(c)) return const_cast<Node*>(n);
    }
    return nullptr;
}

bool Scene::PointerOverUi() const {
    // Answered once a frame, as the interface sees the pointer when the frame begins.
    const uint64_t frame = engine->time.frameCount;
    if (frame != overUiFrame || engine->input.pointer != overUiPointer) {
        overUiFrame = frame;
        overUiPointer = engine->input.pointer;
        overUi = UiElementAt(engine->input.pointer) != nullptr;
    }
    return overUi;
}

bool Scene::Activate(Node& control) {
    if (!control.button || !control.button->interactable || !control.ActiveInHierarchy()) return false;
    lastActivatedId = control.Id();
    Engine* e = engine;
    e->BeginCallback();
    if (control.button->onClick) control.button->onClick(control);
    // A scene load asked for by the action happens now; this scene may be gone afterwards.
    e->EndCallback();
    return true;
}

void Scene::HandleUiInput() {
    const Input& in = engine->input;
    if (in.pointerPressed) {
        Node* hit = UiElementAt(in.pointer);
        pressedControlId = hit && hit->button ? hit->Id() : 0;
        draggingSliderId = hit && hit->slider && hit->slider->interactable ? hit->Id() : 0;
    }
    if (Node* s = FindById(draggingSliderId); s && in.pointerHeld && s->slider) {
        Rect r = CanvasRect(*s);
        float t = r.size.x > 0 ? (Canvas().ScreenToCanvas(in.pointer).x - r.Left()) / r.size.x : 0.0f;
        t = std::clamp(t, 0.0f, 1.0f);
        float v = s->slider->minValue + t * (s->slider->maxValue - s->slider->minValue);
        if (v != s->slider->value) {
            s->slider->value = v;
            if (s->slider->onValueChanged) s->slider->onValueChanged(v);
        }
    }
    if (in.pointerReleased) {
        Node* pressed = FindById(pressedControlId);
        if (pressed && UiElementAt(in.pointer) == pressed) Activate(*pressed);
        pressedControlId = 0;
        draggingSliderId = 0;
    }
}

void Scene::ContactBoxes::Reserve(size_t areas) {
    const size_t room = areas + 3;
    if (left.size() < room) {
        for (auto* v : {&left, &right, &bottom, &top}) v->resize(room);
        layer.resize(room);
        index.resize(room);
    }
    count = 0;
}

size_t Scene::ContactBoxes::Pad() {
    constexpr float kFar = std::numeric_limits<float>::infinity();
    size_t end = count;
    for (; end % 4 != 0; ++end) {
        left[end] = kFar;  // left of nothing, right of nothing: it overlaps no area
        right[end] = -kFar;
        bottom[end] = kFar;
        top[end] = -kFar;
        layer[end] = 0;
        index[end] = 0;
    }
    return end;
}

namespace {
// Calls `hit(k)` for each box k, in order, in a layer of `mask` whose rectangle overlaps the given
// one (edges touching count). The boxes are padded to a multiple of four.
template <typename Hit>
void ScanBoxes(const float* left, const float* right, const float* bottom, const float* top, const uint32_t* layer,
               size_t padded, float l, float r, float b, float t, uint32_t mask, Hit hit) {
#if defined(__SSE2__)
    const __m128 vl = _mm_set1_ps(l), vr = _mm_set1_ps(r), vb = _mm_set1_ps(b), vt = _mm_set1_ps(t);
    const __m128i vmask = _mm_set1_epi32(static_cast<int>(mask)), zero = _mm_setzero_si128();
    for (size_t k = 0; k < padded; k += 4) {
        __m128 over = _mm_and_ps(_mm_cmple_ps(vl, _mm_loadu_ps(right + k)), _mm_cmple_ps(_mm_loadu_ps(left + k), vr));
        over = _mm_and_ps(
            over, _mm_and_ps(_mm_cmple_ps(vb, _mm_loadu_ps(top + k)), _mm_cmple_ps(_mm_loadu_ps(bottom + k), vt)));
        int found = _mm_movemask_ps(over);
        if (found == 0) continue;
        const __m128i layers = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(layer + k)), vmask);
        found &= ~_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(layers, zero)));
        for (; found != 0; found &= found - 1)
            hit(k + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(found))));
    }
#else
    for (size_t k = 0; k < padded; ++k) {
        if (!(layer[k] & mask)) continue;
        if (!(l <= right[k] && left[k] <= r && b <= top[k] && bottom[k] <= t)) continue;
        hit(k);
    }
#endif
}
}  // namespace

void Scene::ProcessContacts() {
    // The live areas this frame, in the order they were set up, with what the test reads of their
    // nodes; an area's rectangle is worked out only when some listener may meet it.
    std::vector<ContactEntry>& list = contactScratch;
    if (list.size() < triggerNodes.size()) list.resize(triggerNodes.size());
    listenerScratch.clear();
    size_t count = 0;
    uint32_t heard = 0;  // the layers some listener listens for
    for (Node* n : triggerNodes)
        if (n->ActiveInHierarchy()) {
            ContactEntry& e = list[count];
            e.node = n;
            e.layer = n->triggerLayer;
            e.mask = n->triggerMask;
            e.id = n->Id();
            if (e.mask != 0) {
                listenerScratch.push_back(count);
                heard |= e.mask;
            }
            ++count;
        }
    if (listenerScratch.empty()) {  // no area listens for any other: every contact has ended
        touching.clear();
        return;
    }
    std::vector<uint64_t>& now = touchingScratch;
    now.clear();
    std::vector<std::pair<Node*, Node*>>& entered = enteredScratch;
    entered.clear();
    ContactEntry* areas = list.data();
    auto test = [&](ContactEntry& ei, ContactEntry& ej) {
        const uint32_t a = ei.id, b = ej.id;
        const uint64_t key = uint64_t{std::min(a, b)} << 32 | std::max(a, b);
        now.push_back(key);
        if (!std::binary_search(touching.begin(), touching.end(), key)) {
            // The earlier-made node hears first, so runs repeat exactly.
            Node* first = a < b ? ei.node : ej.node;
            entered.emplace_back(first, first == ei.node ? ej.node : ei.node);
        }
    };
    // Every listener, and every area in a layer some listener listens for, is placed; those that
    // listen for nothing go, in list order, into the boxes every listener scans.
    ContactBoxes& boxes = boxScratch;
    boxes.Reserve(count);
    for (size_t j = 0; j < count; ++j) {
        ContactEntry& e = areas[j];
        if (e.mask == 0 && !(e.layer & heard)) continue;
        Place(e);
        if (e.mask == 0) boxes.Add(e, static_cast<uint32_t>(j));
    }
    const size_t scanned = boxes.Pad();
    for (size_t li = 0; li < listenerScratch.size(); ++li) {
        const size_t i = listenerScratch[li];
        ContactEntry& ei = areas[i];
        // Only pairs where at least one side listens for the other's layer; a pair of two
        // listeners is taken by the first of them in the list. The candidates are met in list
        // order, so that contacts are heard in that order.
        bool pairsOfListeners = false;
        for (size_t lj = li + 1; lj < listenerScratch.size() && !pairsOfListeners; ++lj) {
            const ContactEntry& ej = areas[listenerScratch[lj]];
            pairsOfListeners = (ei.layer & ej.mask) || (ej.layer & ei.mask);
        }
        if (!pairsOfListeners) {  // the common case: only the areas that listen for nothing
            const uint32_t* index = boxes.index.data();
            ScanBoxes(boxes.left.data(), boxes.right.data(), boxes.bottom.data(), boxes.top.data(), boxes.layer.data(),
                      scanned, ei.left, ei.right, ei.bottom, ei.top, ei.mask,
                      [&](size_t k) { test(ei, areas[index[k]]); });
            continue;
        }
        for (size_t j = 0; j < count; ++j) {
            ContactEntry& ej = areas[j];
            if (ej.mask == 0) {
                if (!(ej.layer & ei.mask)) continue;
            } else if (j <= i || !((ei.layer & ej.mask) || (ej.layer & ei.mask))) {
                continue;
            }
            // Placed above: a listener, or an area in a layer this listener listens for.
            if (!(ei.left <= ej.right && ej.left <= ei.right && ei.bottom <= ej.top && ej.bottom <= ei.top)) continue;
            test(ei, ej);
        }
    }
    std::sort(now.begin(), now.end());
    touching.swap(now);
    for (size_t k = 0; k < entered.size(); ++k) {
        auto [a, b] = entered[k];
        for (auto& beh : a->behaviours)
            if (!a->destroyed && !b->destroyed && beh->enabled) beh->OnTriggerEnter(*b);
        for (auto& beh : b->behaviours)
            if (!a->destroyed && !b->destroyed && beh->enabled) beh->OnTriggerEnter(*a);
    }
}

void Scene::Leave() {
    std::vector<std::function<void()>> hooks = std::move(leaveHooks);
    leaveHooks.clear();
    for (auto& hook : hooks) hook();
}

void Scene::Begin() {
    if (begun) return;
    begun = true;
    size_t count = behaviours.size();
    for (size_t i = 0; i < count && i < behaviours.size(); ++i) {
        Behaviour* b = behaviours[i];
        if (!b->started && b->node->ActiveInHierarchy()) {
            b->started = true;
            b->Start();
        }
    }
}

// Visits the behaviours a phase list held when the phase began (those added meanwhile wait for
// the next frame) and keeps, in order, those `visit` keeps; behaviours of removed nodes drop out
// as they are met, so the lists stay short between sweeps of removed nodes.
bool Scene::NodeActive(Behaviour* b) const {
    // Kept in the behaviour, so that a phase does not touch the nodes while nothing changed.
    if (b->nodeActiveAt != activityCount) {
        b->nodeActive = b->node->ActiveInHierarchy();
        b->nodeActiveAt = activityCount;
    }
    return b->nodeActive;
}

template <typename Visit>
void Scene::VisitPhase(std::vector<Behaviour*>& list, Visit visit) {
    const size_t count = list.size();
    // Until the first behaviour leaves, nothing moves: the list is only read.
    size_t i = 0;
    for (; i < count; ++i)
        if (!visit(list[i])) break;  // by index: a visit may add to the list
    if (i == count) return;
    size_t kept = i;
    for (++i; i < count; ++i) {
        Behaviour* b = list[i];
        if (visit(b)) list[kept++] = b;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.begin() + static_cast<std::ptrdiff_t>(count));
}

[[gnu::always_inline]] inline Scene::PhaseStep Scene::LaterPhaseStep(Behaviour* b) {
    if (b->readyAt != activityCount) {
        if (b->gone) return PhaseStep::Leave;
        if (!b->enabled || !b->started || !NodeActive(b)) return PhaseStep::Pass;
        b->readyAt = activityCount;
    } else if (!b->enabled) {
        return PhaseStep::Pass;
    }
    return PhaseStep::Run;
}

void Scene::RunFrame() {
    if (!begun) Begin();
    HandleUiInput();
    // A behaviour whose Update, LateUpdate or Present turned out empty leaves that list, and so does
    // one of a removed node. While nothing's activity changed, one that was ready is ready still.
    VisitPhase(updaters, [this](Behaviour* b) {
        if (b->readyAt != activityCount) {
            if (b->gone) return false;
            if (!b->enabled || !NodeActive(b)) return true;
            b->readyAt = activityCount;
            if (!b->started) {
                b->started = true;
                b->Start();
            }
        } else if (!b->enabled) {
            return true;
        }
        if (b->hasUpdate) b->Update();
        return b->hasUpdate;
    });

    StepRoutines();

    ProcessContacts();

    VisitPhase(lateUpdaters, [this](Behaviour* b) {
        const PhaseStep step = LaterPhaseStep(b);
        if (step != PhaseStep::Run) return step == PhaseStep::Pass;
        b->LateUpdate();
        return b->hasLateUpdate;
    });
    FlushDestroyed();
}

void Scene::Present() {
    const uint64_t frame = engine->time.frameCount;
    if (frame == presentedFrame) return;
    presentedFrame = frame;
    VisitPhase(presenters, [this](Behaviour* b) {
        const PhaseStep step = LaterPhaseStep(b);
        if (step != PhaseStep::Run) return step == PhaseStep::Pass;
        b->Present();
        return b->hasPresent;
    });
}

void Scene::Draw(Renderer& r) const {
    r.BeginFrame(clearColor);
    Camera cam = camera;
    cam.screenWidth = r.Width();
    cam.screenHeight = r.Height();
    std::vector<const Node*> world;
    for (const Node* n : WorldNodes())
        if (n->frame && n->ActiveInHierarchy()) world.push_back(n);
    std::stable_sort(world.begin(), world.end(),
                     [](const Node* a, const Node* b) { return a->sortOrder < b->sortOrder; });
    for (const Node* n : world) {
        const Frame& f = *n->frame;
        Vec2 s = n->WorldScale();
        r.DrawFrame(f, StoredPart(f, WorldDestination(*n, f, cam), s.x < 0, s.y < 0), -n->rotation, s.x < 0, s.y < 0,
                    n->color);
    }
    CanvasFit fit;
    fit.screenWidth = r.Width();
    fit.screenHeight = r.Height();
    float scale = fit.Scale();
    std::vector<const Node*> canvas;
    CanvasDrawList(canvas);
    for (const Node* n : canvas) {
        ScreenRect dst = CanvasDestination(*n, fit);
        Vec2 s = n->WorldScale();
        if (n->frame)
            r.DrawFrame(*n->frame, StoredPart(*n->frame, dst, s.x < 0, s.y < 0), n->rotation, s.x < 0, s.y < 0,
                        n->color);
        if (n->label && !n->label->text.empty()) {
            Color c = n->label->color;
            if (highContrastText) {
                if (c.r == c.g && c.g == c.b && c.r < 0.9f) c.r = c.g = c.b = 1.0f;
                c.a = 1.0f;
            }
            c.a *= n->color.a;
            r.DrawText(n->label->text, n->label->fontSize * scale * std::fabs(s.y), dst, n->label->align, c,
                       n->label->outline);
        }
    }
    r.EndFrame();
}

ScreenRect Scene::WorldDestination(const Node& n, const Frame& f, const Camera& cam) const {
    Vec2 s = n.WorldScale();
    float w = n.size.x > 0 ? n.size.x : f.FullW() / f.ppu;
    float h = n.size.y > 0 ? n.size.y : f.FullH() / f.ppu;
    w *= std::fabs(s.x);
    h *= std::fabs(s.y);
    Vec2 p = n.WorldPosition();
    float px = s.x < 0 ? 1.0f - f.pivotX : f.pivotX;
    Vec2 topLeft = cam.WorldToScreen({p.x - px * w, p.y + f.pivotY * h});
    float ppu = cam.PixelsPerUnit();
    return {topLeft.x, topLeft.y, w * ppu, h * ppu};
}

ScreenRect Scene::CanvasDestination(const Node& n, const CanvasFit& fit) const {
    float scale = fit.Scale();
    Rect rc = CanvasRect(n);
    Vec2 tl = fit.CanvasToScreen({rc.Left(), rc.Bottom()});
    return {tl.x, tl.y, rc.size.x * scale, rc.size.y * scale};
}

void Scene::DrawAhead(const Node& n, const Frame& f, Color tint) const {
    Renderer* r = engine->services.renderer;
    if (!r) return;
    Vec2 s = n.WorldScale();
    const bool fx = s.x < 0, fy = s.y < 0;
    if (n.IsCanvas()) {
        CanvasFit fit;
        fit.screenWidth = r->Width();
        fit.screenHeight = r->Height();
        r->DrawAhead(f, StoredPart(f, CanvasDestination(n, fit), fx, fy), n.rotation, fx, fy, tint);
        return;
    }
    Camera cam = camera;
    cam.screenWidth = r->Width();
    cam.screenHeight = r->Height();
    r->DrawAhead(f, StoredPart(f, WorldDestination(n, f, cam), fx, fy), -n.rotation, fx, fy, tint);
}

void Scene::AddStateSection(std::string key, StateWriter writer, StateDetail detail) {
    stateSections.push_back({std::move(key), std::move(writer), detail});
}

void Scene::WriteState(nlohmann::json& state, StateDetail detail) const {
    for (auto& section : stateSections)
        if (section.detail <= detail) section.writer(state[section.key]);
}

void Scene::AddCheat(std::string cheatName, Cheat cheat) {
    cheats.emplace_back(std::move(cheatName), std::move(cheat));
}

const Scene::Cheat* Scene::FindCheat(std::string_view cheatName) const {
    for (auto& [n, c] : cheats)
        if (n == cheatName) return &c;
    return nullptr;
}

std::unique_ptr<Node> Scene::Release(Node* node) {
    ++nodesFreed;
    for (auto& n : nodes)
        if (n.get() == node) {
            std::unique_ptr<Node> out = std::move(n);
            std::erase_if(nodes, [](const std::unique_ptr<Node>& x) { return !x; });
            byId.erase(node->Id());
            worldNodesStale = true;
            std::erase(triggerNodes, node);
            return out;
        }
    return nullptr;
}

void Scene::Adopt(std::vector<std::unique_ptr<Node>> adopted) {
    std::vector<Behaviour*> adoptedBehaviours;
    for (auto& n : adopted) {
        n->scene = this;
        n->activityCount = &activityCount;
        n->activeKnownAt = 0;
        n->id = nextId++;
        byId[n->Id()] = n.get();
        if (n->trigger && !n->IsCanvas()) triggerNodes.push_back(n.get());
        for (auto& b : n->behaviours) adoptedBehaviours.push_back(b.get());
        if (!n->parent) persistentRoots.push_back(n->Id());
    }
    nodes.insert(nodes.begin(), std::make_move_iterator(adopted.begin()), std::make_move_iterator(adopted.end()));
    ActivityChanged();
    worldNodesStale = true;
    // Kept objects come first, as they were made before anything of this scene.
    int64_t serial = -static_cast<int64_t>(adoptedBehaviours.size());
    // Their waits are due on the same clocks, as every scene's clocks are the engine's time.
    std::vector<Behaviour*> adoptedOwners;
    for (Behaviour* b : adoptedBehaviours) {
        b->serial = serial++;
        b->nodeActiveAt = 0;
        b->readyAt = 0;
        b->joining = false;
        b->onOwnerList = false;
        if (b->ownsRoutines) {
            b->onOwnerList = true;
            adoptedOwners.push_back(b);
        }
    }
    behaviours.insert(behaviours.begin(), adoptedBehaviours.begin(), adoptedBehaviours.end());
    updaters.insert(updaters.begin(), adoptedBehaviours.begin(), adoptedBehaviours.end());
    lateUpdaters.insert(lateUpdaters.begin(), adoptedBehaviours.begin(), adoptedBehaviours.end());
    presenters.insert(presenters.begin(), adoptedBehaviours.begin(), adoptedBehaviours.end());
    routineOwners.insert(routineOwners.begin(), adoptedOwners.begin(), adoptedOwners.end());
    const OwnerWake everyFrame = WakeTimes(RoutineWake{.everyFrame = true});
    ownerGameWakes.insert(ownerGameWakes.begin(), adoptedOwners.size(), everyFrame.game);
    ownerRealWakes.insert(ownerRealWakes.begin(), adoptedOwners.size(), everyFrame.real);
    earliestRealWake = std::min(earliestRealWake, everyFrame.real);
}

}  // namespace engine
