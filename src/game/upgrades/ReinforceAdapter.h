#pragma once

#include <array>
#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Node;
}

namespace game {

class Reinforce;
class ReinforceManager;

// The four reinforce buttons in pattern order (0 Spade, 1 Diamond, 2 Heart, 3 Clover): purchases,
// prices and the on/off pictures that say whether the player can pay.
class ReinforceAdapter : public engine::Behaviour {
public:
    static constexpr int kPatterns = 4;
    static constexpr std::array<const char*, kPatterns> kButtonNames{"S_Reinforce", "D_Reinforce", "H_Reinforce",
                                                                     "C_Reinforce"};
    // Above this game mode a pattern stops at kCappedLevel.
    static constexpr int kCapFromMode = 6;
    static constexpr int kCappedLevel = 20;
    static constexpr int kCappedPress = 99999;
    static constexpr int kCappedPrice = 9999999;

    // The pattern index of a reinforce button by its name, -1 for any other name.
    static int PatternOfButton(const std::string& name);
    // What level n adds to the price of the next level.
    static int PriceStep(int level, bool discount);
    // The price of the next level after `level` purchases from a starting price.
    static int PriceAfter(int startCost, int level, bool discount, int gameMode);

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetButtons(const std::array<Reinforce*, kPatterns>& buttons,
                    const std::array<engine::Node*, kPatterns>& effects);

    // A purchase from a button; refused (nothing but the effect and the pictures change) when the
    // player cannot pay or the pattern is capped.
    void StatReinforce(engine::Node& button);
    // A level given back from a saved game: no payment, no cap check, no effect.
    void StatReinforce(int patternIndex);
    // Every button shows its on (true) or off (false) picture.
    void ButtonsSetActive(bool check);
    // Every button whose price is above the player's gold shows its off picture.
    void ButtonsCheckCost();
    void SetReinforceCheck(bool check) { reinforceCheck = check; }
    bool GetReinforceCheck() const { return reinforceCheck; }

    Reinforce* GetButton(int patternIndex) const;
    // How often the purchase effect of a pattern has played (the state dump shows it).
    int EffectCount(int patternIndex) const;

    std::array<engine::Node*, kPatterns> reinforceType{};
    std::array<Reinforce*, kPatterns> reinforceButtons{};
    int index = 0;
    Reinforce* reinforceButton = nullptr;

private:
    void PlayEffect(int patternIndex);
    engine::Routine HideEffect(engine::Node* effect);
    // Steps 5 to 11 of a purchase: the level rises, the price follows, the units take it.
    void ApplyLevel();
    static void ShowPicture(engine::Node& control, bool on);

    ReinforceManager* reinforceManager = nullptr;
    bool reinforceCheck = false;
    std::array<int, kPatterns> effectCount{};
};

}  // namespace game
