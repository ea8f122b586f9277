#include "scenes/LayoutRequirements.h"

#include "engine/Layout.h"

namespace scenes {

const std::vector<LayoutNeed>& RequiredLayouts() {
    static const std::vector<LayoutNeed> needs{
        {"layout/mainGame.json",
         {"TopBar", "ImagePlayerHP", "ImagePlayerGold", "ImagePlayerMana", "CurrentWave", "WholeWave",
          "ButtonGameSpeed", "ButtonSetting", "GuideText"}},
        {"layout/mainGame.poker.json",
         {"BackGround1", "PokerBoard", "ButtonBuildTower", "Check", "Redraw", "Fold", "AutoFlip", "1", "2", "3", "4",
          "5", "CardBack1", "CardBack2", "CardBack3", "CardBack4", "CardBack5"}},
        {"layout/mainGame.settings.json",
         {"BackGround2", "SettingBoard", "DetailSettingBoard", "Setting", "Continue", "DetailSetting", "Restart",
          "Main", "Exit", "Check"}},
        {"layout/mainGame.warning.json", {"WarningWindow", "TextWarning", "ButtonConfirm", "ButtonCancel", "FadeOut"}},
        {"layout/mainGame.endboards.json",
         {"GameOver", "windowGameOver", "ButtonOverFold", "GameOverWays", "GameOverNewGame", "GameOverToTitle",
          "GameOverQuit", "GameClear", "windowGameClear", "ButtonClearFold", "GameClearWays", "GameClearNewGame",
          "GameClearToTitle", "GameClearQuit"}},
        {"layout/mainGame.missions.json", {"Mission", "MissionBoard", "Fold"}},
        {"layout/mainGame.reinforce.json",
         {"Reinforce", "ReinforceBoard", "Fold", "S_Reinforce", "D_Reinforce", "H_Reinforce", "C_Reinforce"}},
        {"layout/mainGame.spells.json",
         {"ActivePerkOpen", "ActivePerkBoard", "ActivePerk0", "ActivePerk1", "ActivePerk2", "ActivePerk3",
          "ActivePerk4"}},
    };
    return needs;
}

std::vector<std::string> CheckRequiredLayouts(const std::map<std::string, const engine::Layout*>& loaded,
                                              const std::set<std::string>& present) {
    std::vector<std::string> errors;
    for (const LayoutNeed& need : RequiredLayouts()) {
        auto it = loaded.find(need.file);
        if (it == loaded.end()) {
            if (!present.count(need.file))
                errors.push_back(std::string(need.file) + ": is missing; the main game needs it");
            continue;
        }
        for (const char* name : need.elements)
            if (!it->second->FindElement(name))
                errors.push_back(std::string(need.file) + ": elements: no element named \"" + name +
                                 "\"; the main game needs it");
    }
    return errors;
}

}  // namespace scenes
