/*
 * Polls the pointer in Update and picks the reaction by scene name and by the tag of the node hit.
 * Press does the part common to the three scenes and leaves the picked node in hitTransform, kept
 * for the release so that it can tell what the press landed on. Awake has to run before the first
 * press, because Press uses the marker node unchecked; the objects looked up in Start may be
 * missing and are tested before use.
 */
#include "game/board/ObjectDetector.h"

#include "engine/Engine.h"
#include "game/board/Tile.h"
#include "game/flow/GameManager.h"
#include "title/TitleState.h"

namespace game {

namespace {
constexpr int kMarkerSortOrder = 1000;
constexpr double kMarkerStep = 0.05;
}  // namespace

void ObjectDetector::Awake() {
    spritesMouseClick = GetEngine().resources.Frames("mouse_click");
    mouseTransform = &GetScene().CreateNode("MouseClick", &GetNode());
    mouseTransform->sortOrder = kMarkerSortOrder;
}

void ObjectDetector::Start() {
    engine::Scene& scene = GetScene();
    // A manager handed to the constructor wins; the scene is searched only without one.
    if (!GM)
        if (engine::Node* hub = scene.Find("GameManager")) GM = hub->GetBehaviour<GameManager>();
    if (engine::Node* sound = scene.Find("SoundManager")) soundManager = sound->GetBehaviour<SoundFacade>();
    if (engine::Node* title = scene.Find("TitleState")) titleState = title->GetBehaviour<TitleState>();
}

void ObjectDetector::PlayClick(const char* sound, bool play) {
    if (!soundManager) return;
    if (play)
        soundManager->PlaySound(sound);
    else
        soundManager->StopSound(sound);
}

void ObjectDetector::Press() {
    engine::Scene& scene = GetScene();
    engine::Vec2 world = scene.camera.ScreenToWorld(GetEngine().input.pointer);
    PlayClick("Click", true);
    // Set in world space because the marker is a child of this node.
    mouseTransform->SetWorldPosition(world);
    // A marker still playing is rewound instead of started twice: its routine adds one to loop
    // after the wait, so -1 becomes 0 and the frames run again from the first.
    if (checkMouseClick)
        loop = -1;
    else
        StartRoutine("MouseClick", MouseClickAnimation());
    hitTransform = scene.PickWorld(world);
}

void ObjectDetector::Update() {
    engine::Scene& scene = GetScene();
    const engine::Input& in = GetEngine().input;
    const std::string& name = scene.Name();
    if (name == "mainGame") {
        // Nothing to do between presses; asking the interface costs a walk over every control.
        if (!in.pointerPressed && !in.pointerReleased) return;
        if (scene.PointerOverUi() || (GM && GM->isPokerPlaying)) return;
        if (in.pointerPressed) {
            Press();
            if (hitTransform && GM) {
                if (hitTransform->tag == "Tile") {
                    GM->SetCurrentTile(hitTransform->GetBehaviour<Tile>());
                    GM->SetGuideMsg(false);
                } else if (hitTransform->tag == "Tower") {
                    GM->OnTowerPanel(hitTransform);
                }
            }
        }
        if (in.pointerReleased) {
            // A press and release in one frame pass through both blocks, so the hit set above is
            // already seen here. A press on a unit keeps its panel open through the release.
            bool onUnit = hitTransform && hitTransform->tag == "Tower";
            if (!onUnit && GM && GM->CurrentNumOfTower() > 0) GM->OffTowerPanel();
            hitTransform = nullptr;
        }
    } else if (name == "title") {
        if (in.pointerPressed) Press();
        if (in.pointerReleased) hitTransform = nullptr;
    } else if (name == "opening") {
        if (in.pointerPressed) {
            Press();
            if (hitTransform && titleState) {
                if (hitTransform->tag == "Title") {
                    if (titleState->GetCheckLogo())
                        titleState->StartMainMenu();
                    else
                        titleState->SetCheckLogo();
                } else if (hitTransform->tag == "TitleArcher") {
                    titleState->ArcherBackAnimation();
                }
            }
        }
        if (in.pointerReleased) hitTransform = nullptr;
    }
}

engine::Routine ObjectDetector::MouseClickAnimation() {
    checkMouseClick = true;
    loop = 0;
    while (loop >= 0 && loop < static_cast<int>(spritesMouseClick.size())) {
        mouseTransform->frame = spritesMouseClick[static_cast<size_t>(loop)];
        // At 0.05 a frame, a marker of six frames lasts 0.3 of game time.
        co_await engine::WaitGame(kMarkerStep);
        ++loop;
    }
    mouseTransform->frame = nullptr;
    PlayClick("Click", false);
    checkMouseClick = false;
}

}  // namespace game
