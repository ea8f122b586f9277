#pragma once

#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Frames.h"

namespace game {

class GameManager;

// A row of digit images on an interface node showing one number (life, gold, waves, prices ...).
// The slots are made as children of the node, side by side across its width, leftmost first.
class NumManager : public engine::Behaviour {
public:
    explicit NumManager(int slotCount) : slotCount(slotCount < 1 ? 1 : slotCount) {}

    void Awake() override;
    void Start() override;
    void Present() override { printNum(printingNum); }

    // Writes the digits from the right; leading digits that do not fit are lost, free slots stay
    // blank. Values below 0 show as 0.
    void printNum(int num);
    void numClear();
    void setPrintingNum(int num) {
        printingNum = num;
        blank = false;
    }
    // No digit at all until the next number is given.
    void Blank() { blank = true; }
    int getPrintingNum() const { return printingNum; }
    // Shows num on "CurrentWave" and the last wave index on "WholeWave".
    void setCurrentWave(int num);
    void PrintingNumsSetActive(bool check);

    const std::vector<engine::Node*>& Slots() const { return printNums; }
    // The digits shown, leftmost first, with ' ' for a blank slot (tests and the state dump).
    std::string Shown() const;

    // The display on the node of that name, if it has one.
    static NumManager* On(engine::Scene& scene, const char* nodeName);

    int printingNum = 0;
    bool blank = false;

private:
    int slotCount;
    std::array<const engine::Frame*, 11> numList{};
    std::vector<engine::Node*> printNums;
    GameManager* GM = nullptr;
};

}  // namespace game
