#include "game/interface/SoundManager.h"

namespace game {

void SoundManager::PlaySound(const std::string& name) { effects.PlayOneShot(name); }

void SoundManager::StopSound(const std::string&) {}

}  // namespace game
