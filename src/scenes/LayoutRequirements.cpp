/*
 * Checks loaded layouts and tutorial content against the names the scenes look up, and returns the
 * problems as readable messages. RequiredLayouts is the fixed table of files and element names
 * that CheckRequiredLayouts walks through, while CheckTutorialContent takes its names from the
 * tutorial content itself. Both gather every problem instead of stopping at the first, and an
 * empty list means nothing was found missing.
 */
#include "scenes/LayoutRequirements.h"

#include "engine/Layout.h"
#include "engine/Services.h"
#include "scenes/SceneContext.h"

namespace scenes {

// The table is built on the first call and the same one is returned from then on, so the reference
// stays valid. Names such as "Fold" and "Check" occur under several files because each file is
// checked by itself; finding one elsewhere does not count.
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
        {"layout/tutorial.json",
         {"Acher",    "SpeechBoard", "TypingText",  "Skip",   "SkipText",  "Arrow",       "BlackBoard", "TutorialFade",
          "Language", "LeftButton",  "RightButton", "Check",  "HereClear", "CardPointer", "AskSkip",    "SkipAsk",
          "SkipYes",  "SkipNo",      "Blink0",      "Blink1", "Blink2",    "Blink3",      "Blink4",     "Blink5",
          "Blink6",   "Blink7",      "Blink8",      "Blink9", "Blink10"}},
        {"layout/tutorial.explain.json", {"ExplainBoard", "LeftButton", "RightButton", "PageCount"}},
    };
    return needs;
}

// loaded holds the layouts that can be searched, present the names of files known to exist. The
// pointers in loaded must not be null.
std::vector<std::string> CheckRequiredLayouts(const std::map<std::string, const engine::Layout*>& loaded,
                                              const std::set<std::string>& present) {
    std::vector<std::string> errors;
    for (const LayoutNeed& need : RequiredLayouts()) {
        auto it = loaded.find(need.file);
        if (it == loaded.end()) {
            // A file that is present but not loaded is passed over without a message here; one in
            // neither set is reported as missing. Either way there is no layout to search, so its
            // elements are skipped.
            if (!present.count(need.file))
                errors.push_back(std::string(need.file) + ": is missing; the main game needs it");
            continue;
        }
        // Each missing element gets its own message, so a file lacking three names yields three.
        for (const char* name : need.elements)
            if (!it->second->FindElement(name))
                errors.push_back(std::string(need.file) + ": elements: no element named \"" + name +
                                 "\"; the main game needs it");
    }
    return errors;
}

std::vector<std::string> CheckTutorialContent(const GameContent& content, const engine::StringTables& strings) {
    std::vector<std::string> errors;
    // One layout of the scene holding the name is enough, as the elements of a scene are spread
    // over several files.
    auto findIn = [&content](const char* scene, const std::string& name) {
        for (const engine::Layout* layout : content.LayoutsFor(scene))
            if (layout->FindElement(name)) return true;
        return false;
    };
    const game::TutorialContent& t = content.tutorial;
    // The index in the message counts from 0, as in a JSON array: the first highlight is
    // highlights[0].
    for (size_t k = 0; k < t.highlights.size(); ++k)
        if (!findIn("mainGame", t.highlights[k].name))
            errors.push_back("tutorial.json: highlights[" + std::to_string(k) + "].target: no element named \"" +
                             t.highlights[k].name + "\" in the main game's layouts");
    for (size_t k = 0; k < t.freeControls.size(); ++k)
        if (!findIn("mainGame", t.freeControls[k].name))
            errors.push_back("tutorial.json: freeControls[" + std::to_string(k) + "].target: no element named \"" +
                             t.freeControls[k].name + "\" in the main game's layouts");
    // The message gives the index of the set and the page's name, but not the page's place within
    // the set.
    for (size_t set = 0; set < t.pages.size(); ++set)
        for (const std::string& page : t.pages[set])
            if (!findIn("tutorial", page))
                errors.push_back("tutorial.json: pages[" + std::to_string(set) + "]: no element named \"" + page +
                                 "\" in the tutorial's layouts");
    // Script lines count from 1 to lineCount inclusive: with 3, the keys "Tutorial Script 1" to
    // "Tutorial Script 3" must exist. A count of 0 checks nothing.
    for (int n = 1; n <= t.lineCount; ++n) {
        const std::string key = "Tutorial Script " + std::to_string(n);
        if (!strings.Has("Tutorial Script", key))
            errors.push_back("strings/Tutorial Script.csv: no key \"" + key + "\"; the tutorial types it");
    }
    return errors;
}

}  // namespace scenes
