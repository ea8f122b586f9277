/*
 * Keeps a node's place in the hierarchy, turns local transforms into world ones, and attaches its
 * optional parts. World position and scale are worked out by recursion up the parents, while the
 * active state is cached against a counter shared through the scene. Whatever changes activity
 * must therefore go through ActivityChanged, or nodes keep answering from old results.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/Behaviour.h"
#include "engine/Scene.h"

namespace engine {

Node::Node(Scene& s, uint32_t i, std::string n, Space sp)
    : scene(&s), activityCount(&s.activityCount), id(i), space(sp), name(std::move(n)) {}

Node::~Node() = default;

// The local position is kept, so the node moves in the world when its parent changes. The new
// parent must not be this node or a descendant, or the walks up the tree would never end.
void Node::SetParent(Node* newParent) {
    scene->ActivityChanged();
    LeaveParent();
    parent = newParent;
    if (parent) parent->children.push_back(this);
}

void Node::LeaveParent() {
    if (!parent) return;
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent = nullptr;
}

Node* Node::FindChild(const std::string& childName) const {
    for (Node* c : children)
        if (c->name == childName) return c;
    return nullptr;
}

Vec2 Node::ParentedWorldPosition() const {
    Vec2 ps = parent->WorldScale();
    // A parent's flip does not mirror its children's places: a parent at x 10 with scale -2 puts a
    // child at local 3 at 16. The parent's rotation is not applied.
    return parent->WorldPosition() + Vec2{position.x * std::fabs(ps.x), position.y * std::fabs(ps.y)};
}

void Node::SetWorldPosition(Vec2 p) {
    if (!parent) {
        position = p;
        return;
    }
    Vec2 ps = parent->WorldScale();
    Vec2 rel = p - parent->WorldPosition();
    // Undoes ParentedWorldPosition: 16 under that parent gives (16 - 10) / 2 = 3. A zero scale has
    // no inverse, so that axis becomes 0.
    position = {ps.x != 0.0f ? rel.x / std::fabs(ps.x) : 0.0f, ps.y != 0.0f ? rel.y / std::fabs(ps.y) : 0.0f};
}

Vec2 Node::ParentedWorldScale() const {
    Vec2 ps = parent->WorldScale();
    return {scale.x * std::fabs(ps.x), scale.y * std::fabs(ps.y)};
}

bool Node::WorkOutActive() const {
    const uint64_t now = *activityCount;
    // One comparison answers for the whole chain until the next change anywhere in the scene.
    if (activeKnownAt == now) return activeKnown;
    bool on = true;
    for (const Node* n = this; n && on; n = n->parent)
        if (!n->active || n->destroyed) on = false;
    activeKnown = on;
    activeKnownAt = now;
    return on;
}

void Node::SetActive(bool on) {
    // Returning early spares every node's cached state when nothing changes.
    if (active == on) return;
    active = on;
    scene->ActivityChanged();
}

void Node::Attach(std::unique_ptr<Behaviour> behaviour) {
    Behaviour* b = behaviour.get();
    b->node = this;
    behaviours.push_back(std::move(behaviour));
    scene->RegisterBehaviour(b);
    // Awake runs last, so it can already use its node and be found through GetBehaviour.
    b->Awake();
}

void Node::SetTrigger(Rect area) {
    bool first = !trigger;
    trigger = area;
    // Registers the node once; later calls only replace the area.
    if (first) scene->AddTriggerNode(this);
}

Label& Node::MakeLabel() {
    if (!label) label = std::make_unique<Label>();
    return *label;
}

Button& Node::MakeButton() {
    if (!button) button = std::make_unique<Button>();
    raycastTarget = true;
    return *button;
}

void Node::SetInteractable(bool usable) {
    if (!button) return;
    button->interactable = usable;
    const Frame* pic = usable ? button->onPicture : button->offPicture;
    // With no picture for the new state, the current one stays.
    if (pic) frame = pic;
}

}  // namespace engine
