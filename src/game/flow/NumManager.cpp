/*
 * Shows a number as a row of digit images on child nodes that Awake builds once. Callers normally
 * just store a number with setPrintingNum, and Present redraws the row from it, so a direct
 * printNum lasts only until the next Present. Displays reach one another by node name through On,
 * which lets one instance set another's number.
 */
#include "game/flow/NumManager.h"

#include <string>

#include "engine/Engine.h"
#include "game/flow/GameManager.h"

namespace game {

NumManager* NumManager::On(engine::Scene& scene, const char* nodeName) {
    engine::Node* node = scene.Find(nodeName);
    return node ? node->GetBehaviour<NumManager>() : nullptr;
}

void NumManager::Awake() {
    const engine::Resources& res = GetEngine().resources;
    for (int d = 0; d < 10; ++d) numList[static_cast<size_t>(d)] = res.First("num/" + std::to_string(d));
    // Entry 10 is the blank: numClear assigns this null frame to the slots.
    numList[10] = nullptr;
    engine::Node& node = GetNode();
    const float width = node.size.x / static_cast<float>(slotCount);
    for (int i = 0; i < slotCount; ++i) {
        engine::Node& slot = GetScene().CreateNode(node.name + "Num" + std::to_string(i), &node, engine::Space::Canvas);
        slot.size = {width, node.size.y};
        // Positions are slot centres measured from the node's centre: width 100 with 4 slots gives
        // 25 each, at -37.5, -12.5, 12.5 and 37.5.
        slot.position = {-node.size.x * 0.5f + width * (static_cast<float>(i) + 0.5f), 0.0f};
        slot.sortOrder = node.sortOrder + 1;
        printNums.push_back(&slot);
    }
    if (engine::Node* hub = GetScene().Find("GameManager")) GM = hub->GetBehaviour<GameManager>();
    numClear();
}

void NumManager::Start() {
    engine::Scene& scene = GetScene();
    if (!GM)
        if (engine::Node* hub = scene.Find("GameManager")) GM = hub->GetBehaviour<GameManager>();
    if (scene.Name() != "mainGame" || !GM) return;
    if (NumManager* gold = On(scene, "ImagePlayerGold")) gold->setPrintingNum(GM->GetCurrentGold());
    if (NumManager* hp = On(scene, "ImagePlayerHP")) hp->setPrintingNum(GM->GetCurrentPlayerHP());
    // The number of waves follows the mode, which the wave system reads a moment after the start:
    // until then the display stays blank rather than show another mode's count.
    if (NumManager* whole = On(scene, "WholeWave")) whole->Blank();
}

void NumManager::numClear() {
    for (engine::Node* slot : printNums) slot->frame = numList[10];
}

void NumManager::printNum(int num) {
    numClear();
    if (blank) return;
    int value = num < 0 ? 0 : num;
    // The zero test follows the write, so 0 still shows one digit. With 4 slots, 305 writes 5, 0,
    // 3 and stops, leaving the leftmost slot blank.
    for (auto it = printNums.rbegin(); it != printNums.rend(); ++it) {
        (*it)->frame = numList[static_cast<size_t>(value % 10)];
        value /= 10;
        if (value == 0) break;
    }
}

// Works through the named displays, not this one's own number; setting the whole count also ends
// the blank state begun in Start.
void NumManager::setCurrentWave(int num) {
    engine::Scene& scene = GetScene();
    if (NumManager* whole = On(scene, "WholeWave"); whole && GM) whole->setPrintingNum(GM->GetMaxWave());
    if (NumManager* current = On(scene, "CurrentWave")) current->setPrintingNum(num);
}

void NumManager::PrintingNumsSetActive(bool check) {
    for (engine::Node* slot : printNums) slot->SetActive(check);
}

std::string NumManager::Shown() const {
    std::string out;
    for (engine::Node* slot : printNums) {
        char c = ' ';
        for (int d = 0; d < 10; ++d)
            if (slot->frame && slot->frame == numList[static_cast<size_t>(d)]) c = static_cast<char>('0' + d);
        out.push_back(c);
    }
    return out;
}

}  // namespace game
