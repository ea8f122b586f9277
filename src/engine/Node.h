#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Frames.h"
#include "engine/Math.h"
#include "engine/Ui.h"

namespace engine {

class Behaviour;
class Scene;

// Where a node lives: on the board (world units, y up, seen through the camera) or on the
// interface canvas (1920x1080 reference units, origin top-left, y down).
enum class Space { World, Canvas };

// A scene object. Owned by its scene; other code holds plain pointers that never outlive it,
// or its id, which Scene::FindById turns back into a pointer while the node exists.
class Node {
    // What every frame reads (activity, transform, trigger area) comes first, to share cache lines.
    Scene* scene;
    const uint64_t* activityCount;  // the scene's count of changes to what is active
    Node* parent = nullptr;
    // ActiveInHierarchy as last worked out, good while the scene's activity count is unchanged.
    mutable uint64_t activeKnownAt = 0;
    uint32_t id;
    Space space;
    bool active = true;
    mutable bool activeKnown = false;
    bool destroyed = false;
    std::optional<Rect> trigger;

public:
    Node(Scene& scene, uint32_t id, std::string name, Space space);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    uint32_t Id() const { return id; }
    Scene& GetScene() const { return *scene; }
    Space GetSpace() const { return space; }
    bool IsCanvas() const { return space == Space::Canvas; }

    // Transform: local position relative to the parent, scale (negative x flips), rotation in degrees.
    Vec2 position;
    Vec2 scale{1.0f, 1.0f};
    float rotation = 0.0f;
    // Two trigger areas report a contact when either one's mask holds the other's layer
    // (by default every area meets every other).
    uint32_t triggerLayer = 1;
    uint32_t triggerMask = ~0u;

    std::string name;
    std::string tag;

    // Size: for canvas nodes the rect in canvas units; for world nodes, zero means the frame's own
    // size in world units.
    Vec2 size;
    int sortOrder = 0;

    // Picture.
    const Frame* frame = nullptr;
    Color color = Color::White();

    // Optional parts.
    std::optional<Rect> pickArea;  // local rect hit by pointer picks (world nodes)
    bool pickEnabled = true;
    // The local rect for contacts with other trigger areas (world nodes).
    void SetTrigger(Rect area);
    const std::optional<Rect>& Trigger() const { return trigger; }
    std::unique_ptr<Label> label;
    std::unique_ptr<Button> button;
    std::unique_ptr<Slider> slider;
    bool raycastTarget = false;  // canvas nodes that hide the board from the pointer

    // Hierarchy.
    Node* Parent() const { return parent; }
    const std::vector<Node*>& Children() const { return children; }
    Node* Child(size_t i) const { return i < children.size() ? children[i] : nullptr; }
    void SetParent(Node* newParent);
    Node* FindChild(const std::string& childName) const;

    Vec2 WorldPosition() const { return parent ? ParentedWorldPosition() : position; }
    void SetWorldPosition(Vec2 p);
    Vec2 WorldScale() const { return parent ? ParentedWorldScale() : scale; }

    // Active state of this node; a node is shown and updated only when it and all its
    // ancestors are active.
    void SetActive(bool on);
    bool ActiveSelf() const { return active; }
    bool ActiveInHierarchy() const {
        if (destroyed) return false;
        return activeKnownAt == *activityCount ? activeKnown : WorkOutActive();
    }

    bool Destroyed() const { return destroyed; }

    // Behaviours, created and woken at once, updated in creation order.
    template <class T, class... Args>
    T& AddBehaviour(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* GetBehaviour() const {
        for (auto& b : behaviours)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours; }

    // Convenience for controls.
    Label& MakeLabel();
    Button& MakeButton();
    void SetInteractable(bool usable);
    bool Interactable() const { return button && button->interactable; }

private:
    bool WorkOutActive() const;
    // Out of the parent's children, with no change to anyone's activity (a removed node's).
    void LeaveParent();
    Vec2 ParentedWorldPosition() const;
    Vec2 ParentedWorldScale() const;
    friend class Scene;
    void Attach(std::unique_ptr<Behaviour> behaviour);

    std::vector<Node*> children;
    std::vector<std::unique_ptr<Behaviour>> behaviours;
};

}  // namespace engine
