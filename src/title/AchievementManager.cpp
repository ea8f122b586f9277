#include "title/AchievementManager.h"

#include <algorithm>

#include "engine/Log.h"

namespace game {

void AchievementManager::SetElement(const std::string& achieve) {
    engine::Log::Line("Achieve: " + achieve);
    reported.push_back(achieve);
}

int AchievementManager::Count(const std::string& achieve) const {
    return static_cast<int>(std::count(reported.begin(), reported.end(), achieve));
}

}  // namespace game
