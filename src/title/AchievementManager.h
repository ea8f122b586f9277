#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "game/flow/HubFacades.h"

namespace game {

// Takes achievement events by key ("summon", "failed", "S3", ...). For now it logs and keeps
// them in the order reported.
class AchievementManager : public engine::Behaviour, public AchievementFacade {
public:
    void SetElement(const std::string& achieve) override;
    void SetAchieveElement(const std::string& element) { SetElement(element); }
    const std::vector<std::string>& Reported() const { return reported; }
    int Count(const std::string& achieve) const;

private:
    std::vector<std::string> reported;
};

}  // namespace game
