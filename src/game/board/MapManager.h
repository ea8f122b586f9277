#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Frames.h"
#include "engine/Math.h"
#include "game/board/MapSkinContent.h"
#include "game/flow/HubFacades.h"

namespace engine {
class Node;
}

namespace game {

class GameManager;
class GimmickAnimator;

// Dresses the board in the map skin in use (0 standard, 1 summer, 2 Halloween): the map picture,
// the background, the skin's decoration set, the trial-level flag and the music; and runs the
// summer and Halloween decorations that answer touches (a parasol, a summer unit, a fish; a
// pumpkin, a spider, candles, a ghost). Nothing here touches the game's rules, and every wait is
// in real time, so the decorations keep their pace at any game speed.
class MapManager : public engine::Behaviour, public MapFacade {
public:
    static constexpr int kFlags = 10;
    static constexpr int kFirstTrialMode = 3;
    static constexpr double kFrameStep = 0.1;
    static constexpr double kFadeStep = 0.05;
    static constexpr double kUnitAwaySeconds = 15;
    static constexpr double kFishPassPause = 0.5;
    static constexpr double kFishAwaySeconds = 3;
    static constexpr double kGhostShownSeconds = 10;
    static constexpr double kGhostAwaySeconds = 15;

    // Today's date, asked once when the standard map is applied (the system clock's local date
    // unless a test gives another source).
    using DateSource = std::function<CalendarDay()>;
    static CalendarDay SystemDay();

    // The frame sequences the summer and Halloween decorations load by their fixed paths (the
    // content check asks the asset index for each).
    static std::vector<std::string> FixedFrames();

    explicit MapManager(const MapSkinContent& content, GameManager* gm = nullptr, DateSource today = {})
        : content(content), GM(gm), today(today ? std::move(today) : DateSource(SystemDay)) {}

    void Awake() override;
    void Start() override;
    void Update() override;

    // Called once by the hub when a game starts, with the map skin in use.
    void SwapMapSkin(int value) override;
    void Setup(int mapSkinCheck);
    void SetMapSkin(int value);
    void SetBackgroundSkin(int value);
    void SetActiveGimmicks(int value);
    void SetFlagTrial(int step);
    void SpawnSummerGimmickUnit();

    int GetMapSkinCheck() const { return MapSkinCheck; }
    // "standard", "summer", "halloween", or "none" before a skin is applied (or for an unknown one).
    std::string DecorationName() const;
    // The trial flag shown (0 for trial level 1), or -1.
    int ShownFlag() const;
    // The season whose props dress the standard map now, or "none".
    std::string SeasonName() const;
    engine::Node* SeasonSet(int i) const;
    bool GetParasolCheck() const { return parasolCheck; }
    bool GetParasolAnimationCheck() const { return parasolAnimationCheck; }
    bool GetInteractionCheck() const { return InteractionCheck; }
    int GetUnitChoice() const { return unitChoice; }
    int GetSpotChoice() const { return spotChoice; }
    bool GetPumpkinFaceCheck() const { return pumpkinFaceCheck; }
    bool GetGhostOnCheck() const { return ghostOnCheck; }
    int GetCandleIndex() const { return candleIndex; }
    bool GetCandleCheck(int i) const;
    int CandleCount() const { return static_cast<int>(halloweenCandles.size()); }

    // The decoration objects, for the driver's state and for tests (null when absent).
    engine::Node* Parasol() const { return summerGimmicks[0]; }
    engine::Node* SummerUnit(int choice) const { return choice == 1 || choice == 2 ? summerGimmicks[choice] : nullptr; }
    engine::Node* Fish() const { return summerGimmicks[3]; }
    engine::Node* Pumpkin() const { return halloweenGimmicks[0]; }
    engine::Node* Spider() const { return halloweenGimmicks[1]; }
    engine::Node* Ghost() const { return halloweenGimmicks[2]; }
    engine::Node* Candle(int i) const;
    engine::Node* Flag(int skin, int i) const;
    engine::Node* GimmickSet(int skin) const;
    engine::Node* Background(int i) const;

private:
    void BuildDecorations();
    engine::Node& Place(const std::string& name, engine::Node* parent, engine::Vec2 at, const engine::Frame* frame,
                        int sortOrder);
    void Pick(engine::Node* hit);

    engine::Routine PlayFrames(engine::Node* node, const engine::FrameSequence* frames, bool backwards = false);
    engine::Routine SpawnFish();
    engine::Routine SummerGimmickEvent(engine::Node* clickObject);
    engine::Routine SummerArcherIdle();
    engine::Routine SummerAssassinIdle();
    engine::Routine HalloweenGimmickEvent(engine::Node* clickObject);
    engine::Routine SpawnGhost();

    const MapSkinContent& content;
    int MapSkinCheck = -1;
    GameManager* GM;
    DateSource today;
    int season = -1;
    std::vector<engine::Node*> orgProps;
    std::vector<engine::Node*> seasonSets;
    engine::Node* map = nullptr;
    std::array<const engine::Frame*, MapSkinContent::kSkins> mapSkinList{};
    std::vector<engine::Node*> backgroundSkinList;
    engine::Node* orgGimmick = nullptr;
    engine::Node* summerGimmick = nullptr;
    engine::Node* halloweenGimmick = nullptr;
    std::array<std::array<engine::Node*, kFlags>, MapSkinContent::kSkins> flags{};
    std::array<engine::Node*, 4> summerGimmicks{};     // parasol, summer archer, summer assassin, fish
    std::array<engine::Node*, 3> halloweenGimmicks{};  // pumpkin, spider, ghost
    std::vector<engine::Node*> halloweenCandles;
    std::array<const engine::Frame*, 2> pumpkinFace{};
    engine::FrameSequence parasolFold, parasolUnfold, archerIdle, archerInteraction, assassinIdle, assassinInteraction,
        fishFrames, ghostOn, ghostOff;
    std::string path = "Map/";

    bool acherIdleCheck = true;
    bool assassinIdleCheck = true;
    bool InteractionCheck = true;
    bool parasolCheck = false;
    bool parasolAnimationCheck = true;
    bool pumpkinFaceCheck = false;
    bool ghostOnCheck = false;
    std::array<bool, MapSkinContent::kMaxCandles> halloweenCandleCheck{};
    int unitChoice = 0;
    int spotChoice = 0;
    int candleIndex = -1;
    engine::Color newColor = engine::Color::White();
};

}  // namespace game
