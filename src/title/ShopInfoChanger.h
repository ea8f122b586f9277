#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Frames.h"
#include "engine/Math.h"

namespace engine {
class Node;
}

namespace game {

class ShopManager;
class TitleState;

// The detail panel of the selected look in one section of the shop (its node's name says which:
// "ShopUnitInfo", "ShopCardInfo", "ShopMapInfo"): name, grade and description, whether it is in
// use, its price, and a preview that plays the look's frames over and over.
class ShopInfoChanger : public engine::Behaviour {
public:
    static constexpr double kPreviewStep = 0.08;

    struct Links {
        engine::Node* imageUnit = nullptr;
        engine::Node* imagePattern = nullptr;
        engine::Node* costItem = nullptr;
        engine::Node* TextUnitName = nullptr;
        engine::Node* TextUnitRank = nullptr;
        engine::Node* TextSkinInfo = nullptr;
        engine::Node* TextEquipState = nullptr;
        engine::Node* TextPurchaseState = nullptr;
    };

    ShopInfoChanger(ShopManager* shopManager, TitleState* title, Links links);

    // Refreshes the texts and keeps the preview playing while the panel is shown.
    void Update() override;

    // A new selection: `frames` is the resource path of the look's preview.
    void Select(int row, int slot, const std::string& frames);
    // The unit rows show their suit pattern in its colour.
    void SetPattern(const engine::Frame* picture, engine::Color colour);
    // Ends the running preview at its next step.
    void StopPreview() { checkStop = checkAnimation; }

    int GetIndex() const { return index; }
    int GetSkinIndex() const { return skinIndex; }
    bool Previewing() const { return checkAnimation; }
    int PreviewFrame() const { return shownFrame; }
    const std::string& PreviewPath() const { return spriteUnitPath; }

private:
    enum class Kind { Unit, Card, Map };
    engine::Routine Preview();
    void SetText(engine::Node* node, const std::string& table, const std::string& key,
                 const std::string& plain = {}) const;
    void ShowPrice(int price, bool priced);

    ShopManager* shopManager;
    TitleState* title;
    Links links;
    Kind kind = Kind::Unit;
    const engine::FrameSequence* spriteUnit = nullptr;
    std::string spriteUnitPath;
    bool checkAnimation = false;
    bool checkStop = false;
    int index = 0;
    int skinIndex = 1;
    int shownFrame = -1;
};

}  // namespace game
