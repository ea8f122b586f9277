#include "game/flow/GameManager.h"

#include "engine/Scene.h"
#include "game/interface/SoundManager.h"

namespace game {

void GameManager::Awake() {}
void GameManager::Start() {}
void GameManager::Update() {}

std::string GameManager::GetCurrentScene() const { return GetScene().Name(); }

void GameManager::PlaySound(const std::string& name) {
    if (links.soundManager) links.soundManager->PlaySound(name);
}

void GameManager::SaveSpeed(bool) {}

}  // namespace game
