/*
 * Creates the nodes for all three skins once in Awake; SwapMapSkin then picks one skin, loads its
 * frame sequences, switches its pictures and decoration set on and starts its routines. From there
 * Update feeds two flows: touches on the board go through Pick to the skin's event routine, and
 * the summer unit's idle animation is started again whenever it has run out. Update and the
 * routines share flags such as acherIdleCheck, InteractionCheck and ghostOnCheck, which say when a
 * decoration may be restarted or touched. Awake must run before SwapMapSkin, which uses the nodes
 * made there without a null check.
 */
#include "game/board/MapManager.h"

#include <algorithm>
#include <charconv>
#include <ctime>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/board/GimmickAnimator.h"
#include "game/flow/GameManager.h"

namespace game {

namespace {

constexpr int kBackgroundSortOrder = -110;
// Base for the offsets in BuildDecorations: flags and candles land at -59, the parasol, pumpkin
// and flames at -58, the summer units at -57. Moving it shifts them all, but not the fish and the
// spider, which have their own values.
constexpr int kDecorationSortOrder = -60;
constexpr int kFishSortOrder = -58;
constexpr int kSpiderSortOrder = -55;
// The ghost floats over the tiles and the road, under the units and the portal.
constexpr int kGhostSortOrder = 3;
constexpr float kFishDrift = 0.01f;
// Alpha taken off per frame during the fish's last pass, so a full fade needs five frames.
constexpr float kFishFadeOut = 0.2f;
constexpr float kFade = 0.1f;
constexpr int kFishPasses = 3;
constexpr const char* kGimmickUnitTag = "GimmickUnit";
// Indexed by skin number, so the order must stay the one MapSkinCheck uses.
constexpr const char* kSkinNames[] = {"standard", "summer", "halloween"};

// The pick area of a picture as it is drawn round its pivot (the pivot's y counts down).
engine::Rect PictureArea(const engine::Frame* f) {
    // Without a usable picture the area has no size.
    if (!f || f->ppu <= 0) return {{0, 0}, {0, 0}};
    float w = static_cast<float>(f->FullW()) / f->ppu, h = static_cast<float>(f->FullH()) / f->ppu;
    // The area is centred on the picture, not on the pivot. A 200 x 100 pixel picture at 100
    // pixels per unit with its pivot at (0.5, 1), the middle of the bottom edge, gives a 2 x 1
    // area centred at (0, 0.5), above the node.
    return {{(0.5f - f->pivotX) * w, (f->pivotY - 0.5f) * h}, {w, h}};
}

// The number after "Candle" in a candle's name (Candle1 is candle 0), or -1.
int CandleNumber(const std::string& name) {
    constexpr std::string_view prefix = "Candle";
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return -1;
    int k = 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    auto [end, ec] = std::from_chars(first, last, k);
    // The digits must run to the end of the name: "Candle3" gives 2, while "Candle3x" and a number
    // too large for an int give -1. A negative number also gets a negative result, so callers test
    // for k >= 0.
    if (ec != std::errc() || end != last) return -1;
    return k - 1;
}

}  // namespace

engine::Node& MapManager::Place(const std::string& name, engine::Node* parent, engine::Vec2 at,
                                const engine::Frame* frame, int sortOrder) {
    engine::Node& n = GetScene().CreateNode(name, parent);
    n.position = at;
    n.frame = frame;
    n.sortOrder = sortOrder;
    return n;
}

void MapManager::Awake() {
    engine::Scene& scene = GetScene();
    const engine::Resources& res = GetEngine().resources;
    map = scene.Find("Map");
    // An entry may be null when there is no picture; SetMapSkin then leaves the map's present
    // picture alone.
    for (int s = 0; s < MapSkinContent::kSkins; ++s) mapSkinList[s] = res.First(content.skins[s].picture);
    for (size_t i = 0; i < content.backgrounds.size(); ++i) {
        engine::Node& bg = Place("Background" + std::to_string(i), &GetNode(), {0, 0},
                                 res.First(content.backgrounds[i]), kBackgroundSortOrder);
        // Far wider and taller than any screen sees round the map.
        bg.size = {16, 10};
        bg.SetActive(false);
        // Kept in content order, because a skin names its background by its index in this list.
        backgroundSkinList.push_back(&bg);
    }
    BuildDecorations();
}

void MapManager::BuildDecorations() {
    const engine::Resources& res = GetEngine().resources;
    engine::Node* sets[MapSkinContent::kSkins];
    // Both name lists run parallel to content.skins: standard, summer, Halloween.
    const char* setNames[] = {"OrgGimmick", "SummerGimmick", "HalloweenGimmick"};
    const char* flagNames[] = {"OrgFlag", "SummerFlag", "HalloweenFlag"};
    for (int s = 0; s < MapSkinContent::kSkins; ++s) {
        const MapSkinLook& look = content.skins[s];
        sets[s] = &Place(setNames[s], &GetNode(), {0, 0}, nullptr, kDecorationSortOrder);
        sets[s]->SetActive(false);
        for (size_t p = 0; p < look.props.size(); ++p) {
            engine::Node& prop = Place(look.name + "Prop" + std::to_string(p), sets[s], look.props[p].position,
                                       res.First(look.props[p].picture), kDecorationSortOrder);
            // Only the standard skin's props are remembered, since a season hides them one by one
            // while the flags in the same set stay available.
            if (s == 0) orgProps.push_back(&prop);
        }
        const engine::FrameSequence& flagFrames = res.Frames(look.flagFrames);
        for (int i = 0; i < kFlags; ++i) {
            // A skin with fewer than kFlags frames still gets all its flag nodes, the surplus ones
            // without a picture, so flags[s][i] is never null after this loop.
            const engine::Frame* f = static_cast<size_t>(i) < flagFrames.size() ? flagFrames[i] : nullptr;
            engine::Node& flag =
                Place(flagNames[s] + std::to_string(i + 1), sets[s], look.flag, f, kDecorationSortOrder + 1);
            flag.SetActive(false);
            flags[s][i] = &flag;
        }
    }
    orgGimmick = sets[0];
    summerGimmick = sets[1];
    halloweenGimmick = sets[2];
    // The seasons of the standard map, each a set of props shown instead of its own.
    for (const MapSeason& season : content.seasons) {
        // The season sets hang under the standard set and are stored in the order of
        // content.seasons, so the index from SeasonOn selects the matching set.
        engine::Node& set = Place("Season" + season.name, orgGimmick, {0, 0}, nullptr, kDecorationSortOrder);
        for (size_t p = 0; p < season.props.size(); ++p)
            Place(season.name + "Prop" + std::to_string(p), &set, season.props[p].position,
                  res.First(season.props[p].picture), kDecorationSortOrder);
        set.SetActive(false);
        seasonSets.push_back(&set);
    }

    // Takes the pick area from the picture shown at the start; it is not recomputed as animations
    // change the frame.
    auto pickable = [](engine::Node& n, const engine::Frame* f) {
        n.pickArea = PictureArea(f);
        return &n;
    };
    // The summer set: the parasol and the pumpkin are shown with the trial flag.
    const std::string summer = path + "Summer/Gimmick/";
    // Loaded here as well as in Setup because the last folding frame, the closed parasol, is the
    // picture to start with. That agrees with parasolCheck starting as false.
    parasolFold = res.Frames(summer + "Parasol/Parasol_fold");
    const engine::Frame* folded = parasolFold.empty() ? nullptr : parasolFold.back();
    summerGimmicks[0] =
        pickable(Place("Parasol", summerGimmick, content.parasol, folded, kDecorationSortOrder + 2), folded);
    const char* units[] = {"SummerArcher", "SummerAssassin"};
    for (int u = 0; u < 2; ++u) {
        const engine::Frame* idle = res.First(summer + units[u] + "/Idle");
        // The first spot is a placeholder; SpawnSummerGimmickUnit moves the chosen unit before
        // showing it.
        engine::Node& unit =
            *pickable(Place(units[u], summerGimmick, content.unitSpawnSpots[0], idle, kDecorationSortOrder + 3), idle);
        unit.tag = kGimmickUnitTag;
        summerGimmicks[1 + u] = &unit;
    }
    // The fish is placed without a pick area, and SummerGimmickEvent has no case for it.
    summerGimmicks[3] =
        &Place("Fish", summerGimmick, content.fishSpawnSpots[0], res.First(summer + "Fish"), kFishSortOrder);
    // Each is switched on later by its own path: the parasol by SetFlagTrial, a unit by
    // SpawnSummerGimmickUnit, the fish by SpawnFish.
    for (engine::Node* n : summerGimmicks) n->SetActive(false);

    const std::string halloween = path + "Halloween/Gimmick/";
    for (int i = 0; i < 2; ++i) pumpkinFace[i] = res.First(content.pumpkinFaces[i]);
    halloweenGimmicks[0] = pickable(
        Place("Pumpkin", halloweenGimmick, content.pumpkin, pumpkinFace[0], kDecorationSortOrder + 2), pumpkinFace[0]);
    halloweenGimmicks[0]->SetActive(false);
    const engine::Frame* spiderIdle = res.First(content.spiderIdle);
    engine::Node& spider =
        *pickable(Place("Spider", halloweenGimmick, content.spider, spiderIdle, kSpiderSortOrder), spiderIdle);
    auto& legs = spider.AddBehaviour<GimmickAnimator>();
    legs.AddState({"Idle", res.Frames(content.spiderIdle), true, ""});
    // Moving runs once and falls back to the idle loop. A touch in the middle of it starts the
    // move again from its first frame.
    legs.AddState({"Move", res.Frames(content.spiderMove), false, "Idle"});
    legs.AddTrigger("Move", "Move");
    // Has to come after AddState, as Play looks the name up at once and shows nothing if it is not
    // there yet.
    legs.Play("Idle");
    halloweenGimmicks[1] = &spider;
    const engine::Frame* ghostFirst = res.First(halloween + "Ghost/GhostOn");
    halloweenGimmicks[2] = pickable(
        Place("Ghost", halloweenGimmick, content.ghostSpawnRange.centre, ghostFirst, kGhostSortOrder), ghostFirst);
    halloweenGimmicks[2]->SetActive(false);
    const engine::Frame* body = res.First(content.candleBody);
    for (size_t i = 0; i < content.candles.size(); ++i) {
        // The name is more than a label: HalloweenGimmickEvent reads the candle's index back from
        // it through CandleNumber, so "Candle1" must be entry 0 of halloweenCandles.
        engine::Node& candle = *pickable(Place("Candle" + std::to_string(i + 1), halloweenGimmick, content.candles[i],
                                               body, kDecorationSortOrder + 1),
                                         body);
        engine::Node& flame = Place("Flame", &candle, {0, 0}, nullptr, kDecorationSortOrder + 2);
        // No state is played here, so the candle starts unlit, matching halloweenCandleCheck. "On"
        // runs once into the looping "Lit"; "Off" runs once and then, having no next state, shows
        // nothing.
        auto& fire = flame.AddBehaviour<GimmickAnimator>();
        fire.AddState({"Lit", res.Frames(content.candleLit), true, ""});
        fire.AddState({"On", res.Frames(content.candleOn), false, "Lit"});
        fire.AddState({"Off", res.Frames(content.candleOff), false, ""});
        fire.AddTrigger("candleOn", "On");
        fire.AddTrigger("candleOff", "Off");
        halloweenCandles.push_back(&candle);
    }
}

void MapManager::Start() {
    // A manager passed to the constructor takes precedence. GM may remain null, which is why each
    // use of it is guarded.
    if (!GM)
        if (engine::Node* hub = GetScene().Find("GameManager")) GM = hub->GetBehaviour<GameManager>();
}

void MapManager::SwapMapSkin(int value) {
    // Set first because SetFlagTrial, further down, reads it to choose the flag row.
    MapSkinCheck = value;
    // Must come before the routines are started, since they play the sequences loaded here.
    Setup(value);
    // An unknown skin leaves the pictures and sets as they are; with MapSkinCheck out of range,
    // Update ignores touches too.
    if (value < 0 || value >= MapSkinContent::kSkins) return;
    SetMapSkin(value);
    SetBackgroundSkin(value);
    SetActiveGimmicks(value);
    if (value == 0) {
        // Gives -1 when no season covers today. The standard props are then shown and no season
        // set matches; otherwise exactly one set replaces them.
        season = content.SeasonOn(today());
        for (engine::Node* prop : orgProps) prop->SetActive(season < 0);
        for (size_t i = 0; i < seasonSets.size(); ++i) seasonSets[i]->SetActive(static_cast<int>(i) == season);
    } else if (value == 1) {
        SpawnSummerGimmickUnit();
        StartRoutine("SpawnFish", SpawnFish());
    } else if (value == 2) {
        StartRoutine("SpawnGhost", SpawnGhost());
    }
    // Without a manager the mode counts as 0, which is below kFirstTrialMode, so no flag appears.
    SetFlagTrial(GM ? GM->GetGameMode() : 0);
    if (GM) GM->SwapGameSound(value);
}

namespace {
// Setup pairs these names by position with its list of destinations, so an entry added or moved
// here needs the same change there.
constexpr const char* kSummerFrames[] = {"Parasol/Parasol_fold",
                                         "Parasol/Parasol_unfold",
                                         "SummerArcher/Idle",
                                         "SummerArcher/Interaction",
                                         "SummerAssassin/Idle",
                                         "SummerAssassin/Interaction",
                                         "Fish"};
constexpr const char* kHalloweenFrames[] = {"Ghost/GhostOn", "Ghost/GhostOff"};
// These folders must spell the same prefixes that Setup builds from path, or FixedFrames would
// list other sequences than the ones loaded.
constexpr const char* kSummerFolder = "Map/Summer/Gimmick/";
constexpr const char* kHalloweenFolder = "Map/Halloween/Gimmick/";
}  // namespace

std::vector<std::string> MapManager::FixedFrames() {
    std::vector<std::string> out;
    for (const char* f : kSummerFrames) out.push_back(std::string(kSummerFolder) + f);
    for (const char* f : kHalloweenFrames) out.push_back(std::string(kHalloweenFolder) + f);
    return out;
}

void MapManager::Setup(int mapSkinCheck) {
    const engine::Resources& res = GetEngine().resources;
    if (mapSkinCheck == 1) {
        engine::FrameSequence* into[] = {&parasolFold,  &parasolUnfold,       &archerIdle, &archerInteraction,
                                         &assassinIdle, &assassinInteraction, &fishFrames};
        for (size_t i = 0; i < std::size(kSummerFrames); ++i)
            *into[i] = res.Frames(path + "Summer/Gimmick/" + kSummerFrames[i]);
    } else if (mapSkinCheck == 2) {
        ghostOn = res.Frames(path + "Halloween/Gimmick/" + kHalloweenFrames[0]);
        ghostOff = res.Frames(path + "Halloween/Gimmick/" + kHalloweenFrames[1]);
    }
}

void MapManager::SetMapSkin(int value) {
    if (map && value >= 0 && value < MapSkinContent::kSkins && mapSkinList[value]) map->frame = mapSkinList[value];
}

void MapManager::SetBackgroundSkin(int value) {
    if (value < 0 || value >= MapSkinContent::kSkins) return;
    const int shown = content.skins[value].background;
    for (size_t i = 0; i < backgroundSkinList.size(); ++i)
        backgroundSkinList[i]->SetActive(static_cast<int>(i) == shown);
}

void MapManager::SetActiveGimmicks(int value) {
    orgGimmick->SetActive(value == 0);
    summerGimmick->SetActive(value == 1);
    halloweenGimmick->SetActive(value == 2);
}

// Turns the game mode into a flag index: mode 3 gives flag 0 and mode 12 gives flag 9. From mode
// 13 on there is no flag, but the parasol or the pumpkin still appears. Modes below 3 change
// nothing.
void MapManager::SetFlagTrial(int step) {
    if (step < kFirstTrialMode || MapSkinCheck < 0 || MapSkinCheck >= MapSkinContent::kSkins) return;
    const int flag = step - kFirstTrialMode;
    if (flag < kFlags) flags[MapSkinCheck][flag]->SetActive(true);
    if (MapSkinCheck == 1) Parasol()->SetActive(true);
    if (MapSkinCheck == 2) Pumpkin()->SetActive(true);
}

void MapManager::SpawnSummerGimmickUnit() {
    engine::Random& random = GetEngine().cosmeticRandom;
    spotChoice = random.Range(0, MapSkinContent::kSpots);
    // 1 is the archer and 2 the assassin, the numbers SummerUnit accepts and the units' slots in
    // summerGimmicks.
    unitChoice = random.Range(1, 3);
    engine::Node* unit = SummerUnit(unitChoice);
    unit->position = content.unitSpawnSpots[spotChoice];
    unit->SetActive(true);
    // Clearing the chosen unit's flag is what makes the next Update start its idle animation.
    if (unitChoice == 1)
        acherIdleCheck = false;
    else
        assassinIdleCheck = false;
}

void MapManager::Update() {
    // The standard skin has nothing that answers touches or needs restarting.
    if (MapSkinCheck != 1 && MapSkinCheck != 2) return;
    engine::Scene& scene = GetScene();
    const engine::Input& in = GetEngine().input;
    // A press on an interface control is the control's, not the board's.
    if (in.pointerPressed && !scene.PointerOverUi())
        if (engine::Node* hit = scene.PickWorld(scene.camera.ScreenToWorld(in.pointer))) Pick(hit);
    if (MapSkinCheck == 1) {
        // The idle routine raises the flag while it plays and lowers it at the end, so this line
        // turns a single run into a loop without starting a second one on top.
        if (unitChoice == 1 && !acherIdleCheck) StartRoutine("SummerArcherIdle", SummerArcherIdle());
        if (unitChoice == 2 && !assassinIdleCheck) StartRoutine("SummerAssassinIdle", SummerAssassinIdle());
    }
}

void MapManager::Pick(engine::Node* hit) {
    engine::Log::Line(hit->name);
    if (MapSkinCheck == 1)
        StartRoutine("SummerGimmickEvent", SummerGimmickEvent(hit));
    else
        StartRoutine("HalloweenGimmickEvent", HalloweenGimmickEvent(hit));
}

// Holds a pointer to the sequence across its waits, so the sequence must outlive the routine;
// callers pass member sequences. An empty one ends at once without a wait. Backwards, four frames
// play as 3, 2, 1, 0.
engine::Routine MapManager::PlayFrames(engine::Node* node, const engine::FrameSequence* frames, bool backwards) {
    for (size_t i = 0; i < frames->size(); ++i) {
        node->frame = (*frames)[backwards ? frames->size() - 1 - i : i];
        co_await engine::WaitReal(kFrameStep);
    }
}

engine::Routine MapManager::SummerArcherIdle() {
    acherIdleCheck = true;
    co_await PlayFrames(SummerUnit(1), &archerIdle);
    acherIdleCheck = false;
}

engine::Routine MapManager::SummerAssassinIdle() {
    assassinIdleCheck = true;
    co_await PlayFrames(SummerUnit(2), &assassinIdle);
    assassinIdleCheck = false;
}

engine::Routine MapManager::SummerGimmickEvent(engine::Node* clickObject) {
    if (clickObject == Parasol()) {
        // Touches during folding or unfolding are dropped, so parasolCheck cannot flip halfway
        // through.
        if (!parasolAnimationCheck) co_return;
        parasolAnimationCheck = false;
        if (GM) GM->PlaySound(parasolCheck ? "ParasolClose" : "ParasolOpen");
        co_await PlayFrames(clickObject, parasolCheck ? &parasolFold : &parasolUnfold);
        // True means open. It changes only after the frames have run, because the choice of sound
        // and sequence above depends on the old value.
        parasolCheck = !parasolCheck;
        parasolAnimationCheck = true;
        co_return;
    }
    // InteractionCheck is false from the accepted touch until the unit's time away is over, so a
    // touch in between leaves here.
    if (clickObject->tag != kGimmickUnitTag || !InteractionCheck) co_return;
    const bool archer = clickObject == SummerUnit(1);
    if (!archer && clickObject != SummerUnit(2)) co_return;
    InteractionCheck = false;
    if (archer) {
        StopRoutine("SummerArcherIdle");
        // Raised by hand because the stopped routine may be anywhere in its run. Left false, it
        // would let Update start the idle frames again over the interaction, as both write the
        // same node's frame.
        acherIdleCheck = true;
    } else {
        StopRoutine("SummerAssassinIdle");
        assassinIdleCheck = true;
    }
    if (GM) GM->PlaySound(archer ? "AcherDive" : "AssassinDive");
    co_await PlayFrames(clickObject, archer ? &archerInteraction : &assassinInteraction);
    engine::Color tempColor = clickObject->color;
    while (tempColor.a > 0.0f) {
        tempColor.a -= kFade;
        clickObject->color = tempColor;
        co_await engine::WaitReal(kFadeStep);
    }
    clickObject->SetActive(false);
    // The fade has used up the alpha, so the colour is put back while the unit is hidden, ready
    // for its next appearance.
    clickObject->color = newColor;
    co_await engine::WaitReal(kUnitAwaySeconds);
    InteractionCheck = true;
    // Draws spot and unit afresh, so the other unit may come next.
    SpawnSummerGimmickUnit();
}

engine::Routine MapManager::SpawnFish() {
    engine::Node* fish = Fish();
    while (true) {
        fish->position = content.fishSpawnSpots[GetEngine().cosmeticRandom.Range(0, MapSkinContent::kSpots)];
        engine::Color tempColor = newColor;
        // Made transparent before it is activated, so the fish does not flash up at full strength.
        tempColor.a = 0.0f;
        fish->color = tempColor;
        fish->SetActive(true);
        while (tempColor.a < 1.0f) {
            tempColor.a = std::min(1.0f, tempColor.a + kFade);
            fish->color = tempColor;
            co_await engine::WaitReal(kFadeStep);
        }
        for (int pass = 0; pass < kFishPasses; ++pass) {
            for (const engine::Frame* f : fishFrames) {
                fish->frame = f;
                fish->position.x -= kFishDrift;
                // The last pass drifts like the others while fading. With ten frames a pass, three
                // passes move the fish 0.3 to the left and it is gone after the fifth frame of the
                // third.
                if (pass == kFishPasses - 1) {
                    tempColor.a = std::max(0.0f, tempColor.a - kFishFadeOut);
                    fish->color = tempColor;
                }
                co_await engine::WaitReal(kFrameStep);
            }
            // Runs even if fishFrames is empty, as do the fade-in waits, so the endless loop still
            // yields.
            co_await engine::WaitReal(kFishPassPause);
        }
        fish->SetActive(false);
        fish->color = newColor;
        co_await engine::WaitReal(kFishAwaySeconds);
    }
}

engine::Routine MapManager::HalloweenGimmickEvent(engine::Node* clickObject) {
    if (clickObject == Pumpkin()) {
        pumpkinFaceCheck = !pumpkinFaceCheck;
        clickObject->frame = pumpkinFace[pumpkinFaceCheck ? 1 : 0];
    } else if (clickObject == Spider()) {
        if (auto* legs = clickObject->GetBehaviour<GimmickAnimator>()) legs->SetTrigger("Move");
    } else if (clickObject == Ghost()) {
        // The ghost can be touched only between the end of its appearance and the start of its
        // leaving, the span in which SpawnGhost holds this flag true.
        if (!ghostOnCheck) co_return;
        ghostOnCheck = false;
        // The spawn routine is waiting to play its own exit on the same node; unless stopped it
        // would write frames against the ones below. It is started from the top again after the
        // time away.
        StopRoutine("SpawnGhost");
        co_await PlayFrames(clickObject, &ghostOff);
        clickObject->SetActive(false);
        co_await engine::WaitReal(kGhostAwaySeconds);
        // Matching the node as well as the name keeps out another object that happens to be called
        // like a candle.
        StartRoutine("SpawnGhost", SpawnGhost());
    } else if (int k = CandleNumber(clickObject->name); k >= 0 && k < CandleCount() && Candle(k) == clickObject) {
        candleIndex = k;
        const char* trigger = halloweenCandleCheck[k] ? "candleOff" : "candleOn";
        // The animator sits on the flame, a child of the candle body that was touched.
        for (engine::Node* child : clickObject->Children())
            if (auto* anim = child->GetBehaviour<GimmickAnimator>()) anim->SetTrigger(trigger);
        halloweenCandleCheck[k] = !halloweenCandleCheck[k];
    }
    co_return;
}

engine::Routine MapManager::SpawnGhost() {
    engine::Node* ghost = Ghost();
    engine::Random& random = GetEngine().cosmeticRandom;
    const engine::Rect& box = content.ghostSpawnRange;
    while (true) {
        // Offsets run half the size either way from the centre: a 4 x 2 range centred at (1, 0)
        // gives x from -1 to 3 and y from -1 to 1.
        float dx = random.Range(-box.size.x / 2, box.size.x / 2);
        float dy = random.Range(-box.size.y / 2, box.size.y / 2);
        ghost->position = {box.centre.x + dx, box.centre.y + dy};
        ghost->SetActive(true);
        co_await PlayFrames(ghost, &ghostOn);
        ghostOnCheck = true;
        co_await engine::WaitReal(kGhostShownSeconds);
        ghostOnCheck = false;
        // The appearance played in reverse serves as the exit; ghostOff is kept for a ghost that
        // was touched.
        co_await PlayFrames(ghost, &ghostOn, true);
        ghost->SetActive(false);
        co_await engine::WaitReal(kGhostAwaySeconds);
    }
}

std::string MapManager::DecorationName() const {
    if (MapSkinCheck < 0 || MapSkinCheck >= MapSkinContent::kSkins) return "none";
    return kSkinNames[MapSkinCheck];
}

CalendarDay MapManager::SystemDay() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return {};
    // tm_mon counts from 0, while CalendarDay months run from 1 to 12 as in the content.
    return {local.tm_mon + 1, local.tm_mday};
}

std::string MapManager::SeasonName() const {
    // The season is not reset when another skin is applied, hence the test for the standard skin.
    return season >= 0 && MapSkinCheck == 0 ? content.seasons[static_cast<size_t>(season)].name : "none";
}

engine::Node* MapManager::SeasonSet(int i) const {
    return i >= 0 && i < static_cast<int>(seasonSets.size()) ? seasonSets[static_cast<size_t>(i)] : nullptr;
}

int MapManager::ShownFlag() const {
    if (MapSkinCheck < 0 || MapSkinCheck >= MapSkinContent::kSkins) return -1;
    for (int i = 0; i < kFlags; ++i)
        if (flags[MapSkinCheck][i]->ActiveSelf()) return i;
    return -1;
}

bool MapManager::GetCandleCheck(int i) const {
    // The flag array has kMaxCandles entries, and loading the content limits the candles to that
    // number, so any index below CandleCount fits.
    return i >= 0 && i < CandleCount() && halloweenCandleCheck[static_cast<size_t>(i)];
}

engine::Node* MapManager::Candle(int i) const {
    return i >= 0 && i < CandleCount() ? halloweenCandles[static_cast<size_t>(i)] : nullptr;
}

engine::Node* MapManager::Flag(int skin, int i) const {
    if (skin < 0 || skin >= MapSkinContent::kSkins || i < 0 || i >= kFlags) return nullptr;
    return flags[skin][i];
}

engine::Node* MapManager::GimmickSet(int skin) const {
    engine::Node* sets[] = {orgGimmick, summerGimmick, halloweenGimmick};
    return skin >= 0 && skin < MapSkinContent::kSkins ? sets[skin] : nullptr;
}

engine::Node* MapManager::Background(int i) const {
    return i >= 0 && i < static_cast<int>(backgroundSkinList.size()) ? backgroundSkinList[static_cast<size_t>(i)]
                                                                     : nullptr;
}

}  // namespace game
