#include "title/TitleSceneFlow.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "game/flow/GameInfo.h"
#include "title/LoadingSceneManager.h"
#include "title/TitleState.h"

namespace game {

namespace {
constexpr const char* kUserFile = "SaveUserData.xml";
// The title text's opacity, one value a blink step, out to nothing and back to full.
constexpr int kBlinkAlphas[] = {223, 191, 159, 127, 95, 63, 31, 0, 63, 95, 127, 159, 191, 223, 255, 255};
constexpr int kLogoFadeFirst = 9, kLogoFadeLast = 18, kLogoFadeStep = 25;
constexpr int kCurtainStep = 5;
constexpr double kCurtainInStep = 0.03, kCurtainOutStep = 0.01;
constexpr double kAfterLogo = 0.5;
}  // namespace

TitleSceneFlow::TitleSceneFlow(TitleState* title, Links links) : title(title), links(std::move(links)) {
    // A scene that opens behind the curtain starts black.
    if (engine::Node* curtain = this->links.SceneSwapBackground; curtain && curtain->ActiveSelf())
        curtainAlpha = static_cast<int>(curtain->color.a * 255.0f + 0.5f);
}

bool TitleSceneFlow::UserFileExists() const {
    // As the run found it: the title writes the file as soon as it starts.
    if (TitleState::Data().loaded) return TitleState::Data().userFileFound;
    const engine::FileStore* files = GetEngine().services.files;
    return files && files->Exists(kUserFile);
}

void TitleSceneFlow::Start() {
    const std::string& scene = GetScene().Name();
    if (scene == "opening") {
        ShowCurtain(255);
        StartRoutine("Logo", LogoRoutine());
    } else if (scene == "title") {
        // The title runs at the normal pace whatever the game left behind (a paused settings board).
        GetEngine().SetTimeScale(1.0);
        const bool tutorialDone = title && title->GetTutorialCheck();
        if (UserFileExists() && tutorialDone) {
            title->SetTutorialCheck(true);
        } else if (!tutorialDone) {
            LoadingSceneManager::LoadScene(GetEngine(), "tutorial");
        } else if (title) {
            // The tutorial was played but the user's file was not there when the run began: it is
            // written now rather than sending the player round the tutorial again.
            title->SaveUserData();
        }
        ShowCurtain(255);
        StartSceneSwap(false);
    }
}

void TitleSceneFlow::Update() {
    if (GetScene().Name() != "opening") return;
    if (!checkTitleText) StartRoutine("TitleTextBlink", TitleTextBlink());
}

void TitleSceneFlow::ShowCurtain(int alpha) {
    curtainAlpha = std::clamp(alpha, 0, 255);
    if (!links.SceneSwapBackground) return;
    links.SceneSwapBackground->SetActive(true);
    links.SceneSwapBackground->color = {0, 0, 0, static_cast<float>(curtainAlpha) / 255.0f};
}

void TitleSceneFlow::SetTextAlpha(int alpha) {
    if (!links.TextTitle) return;
    const float a = static_cast<float>(alpha) / 255.0f;
    links.TextTitle->color.a = a;
    if (links.TextTitle->label) links.TextTitle->label->color = {1, 1, 1, a};
}

void TitleSceneFlow::ShowLogoFrame(int index) {
    logoFrame = index;
    if (links.imageLoading && index >= 0 && index < static_cast<int>(links.spriteLogo.size()))
        links.imageLoading->frame = links.spriteLogo[static_cast<size_t>(index)];
}

engine::Routine TitleSceneFlow::LogoRoutine() {
    checkMainMenu = true;
    if (links.logo) links.logo->SetActive(true);
    const int last = std::max(0, static_cast<int>(links.spriteLogo.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        // A touch on the title while the logo draws itself skips to the finished logo.
        if (title && title->GetCheckLogo()) i = last;
        ShowLogoFrame(i);
        if (i < last) co_await engine::WaitReal(kLogoStep);
    }
    int alpha = 255;
    for (int step = 0; step < kHoldSteps; ++step) {
        if (step >= kLogoFadeFirst && step <= kLogoFadeLast) alpha -= kLogoFadeStep;
        if (links.imageLoading) links.imageLoading->color.a = static_cast<float>(alpha) / 255.0f;
        co_await engine::WaitReal(kHoldStep);
    }
    if (links.logo) links.logo->SetActive(false);
    logoFrame = -1;
    co_await engine::WaitReal(kAfterLogo);
    StartSceneSwap(false);
    checkMainMenu = false;
}

engine::Routine TitleSceneFlow::TitleTextBlink() {
    checkTitleText = true;
    for (int alpha : kBlinkAlphas) {
        SetTextAlpha(alpha);
        co_await engine::WaitReal(cycle);
    }
    checkTitleText = false;
}

void TitleSceneFlow::StartMainMenu() {
    if (checkMainMenu || checkSceneSwap) return;
    if (links.logo) links.logo->SetActive(false);
    StopRoutine("TitleTextBlink");
    checkTitleText = false;
    SetTextAlpha(0);
    checkMainMenu = true;
    cycle = kBlinkCycleLeaving;
    StartSceneSwap(true);
    StartRoutine("MainMenu", MainMenuRoutine());
}

engine::Routine TitleSceneFlow::MainMenuRoutine() {
    co_await engine::WaitReal(kLeaveWait);
    LoadNextScene("title");
}

void TitleSceneFlow::StartSceneSwap(bool check) {
    if (checkSceneSwap) return;
    checkSceneSwap = true;
    StartRoutine("SceneSwap", SceneSwap(check));
}

engine::Routine TitleSceneFlow::SceneSwap(bool check) {
    if (check) {
        for (int alpha = kCurtainStep; alpha <= 255; alpha += kCurtainStep) {
            ShowCurtain(alpha);
            co_await engine::WaitReal(kCurtainInStep);
        }
    } else {
        for (int alpha = 255 - kCurtainStep; alpha >= 0; alpha -= kCurtainStep) {
            ShowCurtain(alpha);
            co_await engine::WaitReal(kCurtainOutStep);
        }
        if (links.SceneSwapBackground) links.SceneSwapBackground->SetActive(false);
    }
    checkSceneSwap = false;
}

void TitleSceneFlow::LoadNextScene(const std::string& sceneName) {
    const std::string& scene = GetScene().Name();
    if (scene == "title") {
        if (title) title->SaveUserData();
        nextScene = sceneName;
        if (!IsRoutineRunning("Leaving")) StartRoutine("Leaving", Leaving());
    } else if (scene == "tutorial") {
        if (title) title->SaveUserData();
        LoadingSceneManager::LoadScene(GetEngine(), sceneName);
    } else if (scene == "opening") {
        // A player without a user file is new, unless the tutorial was played (its scene writes no
        // user file; the title writes it).
        const bool known = UserFileExists() || (title && title->GetTutorialCheck());
        LoadingSceneManager::LoadScene(GetEngine(), known ? sceneName : std::string("tutorial"));
    }
}

engine::Routine TitleSceneFlow::Leaving() {
    StartSceneSwap(true);
    co_await engine::WaitReal(kLeaveWait);
    engine::Log::Line("Title: to " + nextScene);
    LoadingSceneManager::LoadScene(GetEngine(), nextScene);
}

}  // namespace game
