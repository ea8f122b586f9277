#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "game/flow/HubFacades.h"
#include "game/poker/board/PokerBoardView.h"

namespace game {

class ButtonManager;
class CardManager;
class GameManager;
class PokerTextManager;
class ReinforceManager;
class Card;

// The interface facade through which the hub and the boards talk. It forwards and keeps no state.
class UIManager : public engine::Behaviour, public InterfaceFacade, public PokerBoardView {
public:
    struct Links {
        GameManager* GM = nullptr;
        ButtonManager* buttonManager = nullptr;
        PokerTextManager* pokerTextManager = nullptr;
        CardManager* cardManager = nullptr;
        // Found by the object name "ReinforceManager" when not given.
        ReinforceManager* reinforceManager = nullptr;
    };

    UIManager() = default;
    void SetLinks(const Links& newLinks) { links = newLinks; }
    const Links& GetLinks() const { return links; }

    // To the reinforcement layer.
    void SetReinforceAmount(const std::array<int, 4>& amount);
    std::array<int, 4> GetReinforceAmount() const override;
    int GetReinforceAmount(int index) const;
    void SetPerkDiscount(bool discount);
    void SetReinforceCheck(bool check);
    bool GetReinforceCheck() const;
    void ReinforceMove(bool check);
    void StatReinforce(engine::Node& button);
    void ButtonsCheckCost();

    // To the control dispatcher.
    void SetCheckReinforceIsActive(bool active);
    void SetFoldButtonBlock(bool block);
    void SetRedrawAvailable(int count) override;
    void SetDiscountCost(int cost) override;
    bool GetCheckPokerIsActive() const override;
    bool GetCheckPokerIsFirst() const override;
    void ActiveBuildTowerButton(bool active) override;
    void LoadPokerIsActive(bool active);
    void FoldButtonSetActive(bool active);
    void SetCheckAutoFlipIsActive(bool active) override;
    void CloseReinforceBoard() override;
    // The reinforce board opens where a unit's panel lies: the panel closes first.
    void OffTowerPanel();
    void RefreshRerollButtons() override;

    // To the poker texts.
    void ShowPokerText(int result) override;
    void PrintSymbol() override;
    void PrintSymbolBlink(int cardOrder);
    void PokerTextSetActive(bool check);
    void SetPreview(int result, int topNum) override;
    void SetPreviewBlank();
    // Evaluates the hand on the board and shows its symbols.
    void ReadyToPoker();

    // To the hub and, through it, the card layer.
    const std::vector<Card*>* GetMyDeck() const;
    int GetCurrentGold() const;
    bool SpendGold(int gold);
    std::string GetCurrentScene() const;
    void SaveData();
    void ReadyToSpawnTower();
    // Plays the hand, then saves the game with no hand on the board.
    void CheckDeck();
    void TempCheckDeck();
    void RedrawDeck();
    void DeckInitialize();
    void ChangeCard(int cardOrder);
    void PlayBorderAnimation();
    void ResetRerollGold();
    void PlusRerollGold(int index, int cost);
    int GetRerollGold(int index) const;
    void PlaySound(const std::string& name);
    void StartSwitchAnim(int cardIndex);
    void StartFlipAnim(int cardIndex);
    void CardEffectSetActive(int cardIndex);
    void WholeFlipAnimation();
    void ThunderEffectSetAactive(bool check);
    void SaveAutoFlip(bool flipOn);
    void StartWave();
    int GetGameMode() const;
    bool GetReadyToBuildTowerStatus() const;
    // The hub's hand-in-play flag goes up: board presses are ignored until the summon.
    void SetPokerGamePlaying();
    // The hub takes gold from the player.
    void SetCurrentGold(int gold);
    // Whether the next main game continues the saved game.
    void SetLoadState(bool state);
    void SaveUserData();
    void SkipAlarm();
    // The mission texts follow the language.
    void UpdateAllText();
    void ChangeCameraShake();
    bool GetCameraShake() const;
    bool GetCheckGameOver() const;
    std::string UpdateString(const std::string& table, const std::string& key) const;

private:
    CardManager* Cards() const;
    ReinforceManager* Reinforce() const;

    Links links;
};

}  // namespace game
