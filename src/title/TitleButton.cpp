/*
 * Turns taps on the title's tagged controls into actions. BindControls gives them one shared
 * handler, ButtonEvent, which asks the scene for the control last activated, chooses a branch by
 * its tag and mostly leaves the rest to a method that goes by its name. New game, load game and
 * quit do not act at once: they set isFileDelete, exitState or GameInfo's load choice and open the
 * shared window, and WarningEvent acts on these when the player confirms. Update refreshes
 * isLoadFile, on which the new and load branches depend.
 */
#include "title/TitleButton.h"

#include <cctype>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "game/flow/GameInfo.h"
#include "title/DictManager.h"
#include "title/MainmenuManager.h"
#include "title/SpellManager.h"
#include "title/TitleSceneFlow.h"
#include "title/TitleState.h"

namespace game {

namespace {
// About 0.5, so the load control is half transparent while there is nothing to load.
constexpr float kLoadGameDimmed = 128.0f / 255.0f;
constexpr const char* kTags[] = {"NewGame", "LoadGame", "Warning",   "Setting", "MainMenu",
                                 "Alarm",   "Discord",  "Instagram", "Dict",    "Spell"};

// A control named with a number (the dictionary's categories, the spells).
int NumberName(const std::string& name) {
    // The limit of three characters keeps std::stoi within range, and a single non-digit refuses
    // the whole name: "12" gives 12, "12a" and an empty name give -1.
    if (name.empty() || name.size() > 3) return -1;
    for (char c : name)
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    return std::stoi(name);
}
}  // namespace

TitleButton::TitleButton(Links links, Managers managers, SavedGame savedGame)
    : links(links), m(managers), savedGame(std::move(savedGame)) {}

// Covers the controls that exist when it is called, so it has to run after the scene is built. The
// handlers capture this object, which must outlive their use.
void TitleButton::BindControls() {
    for (const char* tag : kTags)
        for (engine::Node* n : GetScene().FindAllWithTag(tag))
            if (n->button) n->button->onClick = [this](engine::Node&) { ButtonEvent(); };
}

void TitleButton::Start() {
    const GameInfo* info = GameInfo::Instance();
    // Without a GameInfo the tutorial is chosen. Picking a difficulty later changes this to the
    // main game.
    loadGameMode = info && info->GetTutorialCheck() ? "mainGame" : "tutorial";
    ShowSettings();
}

void TitleButton::Update() {
    // A missing callback counts as no saved game.
    isLoadFile = savedGame.exists && savedGame.exists();
    const float alpha = isLoadFile ? 1.0f : kLoadGameDimmed;
    if (links.textLoadGame && links.textLoadGame->label) links.textLoadGame->label->color = {1, 1, 1, alpha};
    if (links.buttonLoadGame) {
        links.buttonLoadGame->color.a = alpha;
        // Dimming alone would not stop taps, so the button is switched off as well.
        if (links.buttonLoadGame->button) links.buttonLoadGame->button->interactable = isLoadFile;
    }
    const engine::Input& in = GetEngine().input;
    if (in.KeyDown("Escape") || in.KeyDown("Home")) KeyDownEsc();
}

void TitleButton::Present() {
    auto show = [](engine::Node* n, const std::string& text) {
        if (n && n->label) n->label->text = text;
    };
    if (!m.Title) return;
    show(links.mainMenuShard, std::to_string(m.Title->GetShard()));
    show(links.redShard, std::to_string(m.Title->GetRedShard()));
    show(links.textUserCode, m.Title->GetUserCode());
    const auto& scores = m.Title->GetHighScore();
    // Stops at the shorter of the two lists, so surplus labels keep their text and surplus scores
    // are not shown.
    for (size_t k = 0; k < links.textHighScore.size() && k < scores.size(); ++k)
        show(links.textHighScore[k], std::to_string(scores[k]));
}

void TitleButton::Show(engine::Node* node, bool on) {
    if (node) node->SetActive(on);
}

void TitleButton::ShowWindow(const std::string& key) {
    if (links.textWarning && links.textWarning->label) {
        engine::Label& label = *links.textWarning->label;
        label.table = "Title";
        label.key = key;
        label.text = m.Title ? m.Title->UpdateString("Title", key) : key;
    }
    Show(links.window, true);
}

void TitleButton::KeyDownEsc() {
    Show(links.OutBackGround, true);
    ShowWindow("exit_key");
    // Makes the next confirmation quit instead of starting a scene; Cancel takes it back.
    exitState = true;
}

void TitleButton::ButtonEvent() {
    engine::Node* control = GetScene().LastActivated();
    if (!control) return;
    const std::string& tag = control->tag;
    const std::string& name = control->name;
    GameInfo* info = GameInfo::Instance();
    if (tag == "NewGame") {
        Show(links.OutBackGround, true);
        if (info) info->ChooseLoad(false);
        // The message says when confirming also deletes the saved game in progress.
        ShowWindow(isLoadFile ? "newgamedelete_key" : "newgame_key");
        // Only noted here. The saved game is removed on confirmation, so Cancel keeps it.
        isFileDelete = isLoadFile;
    } else if (tag == "LoadGame") {
        // Update already disables the button in this state; this covers a tap that arrives by
        // another way.
        if (!isLoadFile) return;
        Show(links.OutBackGround, true);
        // Cancel leaves this flag as it was, so a cancelled new game may have left it set. Without
        // the reset, confirming the load would delete the very game to be continued.
        isFileDelete = false;
        if (info) info->ChooseLoad(true);
        ShowWindow("loadgame_key");
    } else if (tag == "Warning") {
        WarningEvent(name);
    } else if (tag == "Setting") {
        SettingEvent(name);
    } else if (tag == "MainMenu") {
        MainMenuEvent(name);
    } else if (tag == "Alarm") {
        control->SetActive(false);
        if (m.Title) m.Title->SaveUserData();
    } else if (tag == "Discord") {
        OpenUrl("discord_url");
    } else if (tag == "Instagram") {
        OpenUrl("instagram_url");
    } else if (tag == "Dict") {
        DictEvent(name);
    } else if (tag == "Spell") {
        SpellEvent(name);
    }
}

void TitleButton::WarningEvent(const std::string& name) {
    if (name == "ButtonConfirm") {
        // Tested first, so that quitting neither removes the saved game nor loads a scene.
        if (exitState) {
            if (engine::SystemServices* system = GetEngine().services.system) system->RequestQuit();
            return;
        }
        Show(links.window, false);
        // Removal comes before the scene is requested, so the next scene does not start with the
        // old saved game still there.
        if (isFileDelete && savedGame.remove) savedGame.remove();
        if (m.flow) m.flow->LoadNextScene(loadGameMode);
        Show(links.OutBackGround, false);
    } else if (name == "ButtonCancel") {
        exitState = false;
        Show(links.window, false);
        Show(links.OutBackGround, false);
    } else {
        Show(links.OutBackGround, false);
    }
}

void TitleButton::SettingEvent(const std::string& name) {
    if (name == "ButtonSetting") {
        Show(links.OutBackGround, true);
        Show(links.setting, true);
        ShowSettings();
    } else if (name == "ButtonRight" || name == "ButtonLeft") {
        if (m.Title) m.Title->UserLocalization(name == "ButtonRight");
        // The camera shake text has no key of its own on the label, so it has to be rebuilt here
        // in the new language.
        ShowSettings();
    } else if (name == "ButtonSettingExit") {
        Show(links.OutBackGround, false);
        Show(links.setting, false);
    } else if (name == "ButtonCloud") {
        Show(links.cloud, true);
    } else if (name == "ButtonCloudExit") {
        Show(links.OutBackGround, false);
        Show(links.cloud, false);
    } else if (name == "ButtonSpeed" && m.Title) {
        m.Title->SaveSpeed(!m.Title->GetGameSpeed());
        // The marks are redrawn from TitleState rather than from the tap, so they show the value
        // it now holds.
        ShowSettings();
    } else if (name == "ButtonAutoFlip" && m.Title) {
        m.Title->SaveAutoFlip(!m.Title->GetAutoFlip());
        ShowSettings();
    } else if (name == "ButtonCameraShake" && m.Title) {
        m.Title->SaveCameraShake(!m.Title->GetCameraShake());
        ShowSettings();
    }
}

void TitleButton::ShowSettings() {
    if (!m.Title) return;
    auto show = [](engine::Node* toggle, bool on) {
        if (!toggle) return;
        // The mark is the toggle's first child, so the order of the children in the scene matters.
        if (engine::Node* mark = toggle->Child(0)) mark->SetActive(on);
    };
    show(links.speedToggle, m.Title->GetGameSpeed());
    show(links.autoFlipToggle, m.Title->GetAutoFlip());
    show(links.cameraShakeToggle, m.Title->GetCameraShake());
    // Camera shake also says On or Off in words, as it does in the game's own settings.
    engine::Node* text = links.cameraShakeToggle ? links.cameraShakeToggle->FindChild("TextCameraShake") : nullptr;
    if (text && text->label) {
        text->label->key.clear();  // a language change leaves it to this
        text->label->text = m.Title->UpdateString("Setting", "camerashake_key") + ": " +
                            m.Title->UpdateString("Setting", m.Title->GetCameraShake() ? "on_key" : "off_key");
    }
}

void TitleButton::MainMenuEvent(const std::string& name) {
    // The position in this list is the page number given to SwapMenu ("ButtonUnit" is 2), so the
    // order must match the menu's pages.
    static constexpr const char* kPages[] = {"ButtonCombat", "ButtonShop", "ButtonUnit", "ButtonAchievement"};
    for (int i = 0; i < 4; ++i)
        if (name == kPages[i]) {
            if (m.mainmenu) m.mainmenu->SwapMenu(i);
            return;
        }
    // The order matters here too: the position is the mode number, 2 for "ButtonHell".
    static constexpr const char* kModes[] = {"ButtonEasy", "ButtonHard", "ButtonHell"};
    for (int i = 0; i < 3; ++i)
        if (name == kModes[i]) {
            if (m.mainmenu) m.mainmenu->SwapGameMode(i);
            // Choosing a difficulty leads to the main game even if the tutorial has not been done,
            // and it takes effect at the next confirmation.
            loadGameMode = "mainGame";
            return;
        }
    if (!m.mainmenu) return;
    if (name == "ButtonTrialUp" || name == "ButtonTrialDown") {
        m.mainmenu->TrialModeUpDown(name == "ButtonTrialUp");
    } else if (name == "ButtonHistory" || name == "ButtonHistoryExit") {
        m.mainmenu->HistoryBoardOnOff(name == "ButtonHistory");
    } else if (name == "ButtonUpdateBoard" || name == "ButtonUpdateExit") {
        m.mainmenu->UpdateBoardOnOff(name == "ButtonUpdateBoard");
        if (m.Title) m.Title->SaveUserData();
    } else if (name == "ButtonAchieve1" || name == "ButtonAchieve2") {
        // Both lines run for either button, so one panel is shown and the other hidden.
        Show(links.achieve[0], name == "ButtonAchieve1");
        Show(links.achieve[1], name == "ButtonAchieve2");
    } else if (name == "ButtonDict") {
        Show(links.dictBoard, true);
        m.mainmenu->UpdateBoardIconOff();
        // The dictionary opens on its first tab, whichever was shown before.
        if (m.dict) m.dict->SwapDict(0);
    }
}

void TitleButton::DictEvent(const std::string& name) {
    static constexpr const char* kTabs[] = {"Notice", "InGame", "OutGame", "Question"};
    for (int i = 0; i < 4; ++i)
        if (name == kTabs[i]) {
            if (m.dict) m.dict->SwapDict(i);
            return;
        }
    if (name == "Fold") {
        Show(links.dictBoard, false);
        return;
    }
    // Category controls are numbered from 1 and SwapCategory counts from 0, so "3" passes 2. "0"
    // and names that are not numbers do nothing.
    const int n = NumberName(name);
    if (n >= 1 && m.dict) m.dict->SwapCategory(n - 1);
}

void TitleButton::SpellEvent(const std::string& name) {
    if (name == "SpellSetting") {
        Show(links.spellBoard, true);
        if (m.spell) {
            // Reloading on each opening drops a selection left from last time, since the marks are
            // rebuilt from the stored loadout.
            m.spell->LoadEquipedSpell();
            m.spell->BlockSpell();
        }
    } else if (name == "Fold") {
        Show(links.spellBoard, false);
        // Taps hand the loadout to TitleState as they happen; SaveUserData is called once, when
        // the board closes.
        if (m.Title) m.Title->SaveUserData();
    } else if (name == "ButtonSpellReset") {
        Show(links.spellResetWarning, true);
    } else if (name == "ButtonSpellResetConfirm") {
        Show(links.spellResetWarning, false);
        if (m.spell) m.spell->ResetSpell();
        if (m.Title) m.Title->SaveUserData();
        // The game in progress was made with the loadout just taken off.
        if (savedGame.remove) savedGame.remove();
        // Withdraws an earlier choice to load, as there is no longer a game to continue.
        // isLoadFile follows at the next Update.
        if (GameInfo* info = GameInfo::Instance()) info->ChooseLoad(false);
    } else if (name == "ButtonSpellResetCancel") {
        Show(links.spellResetWarning, false);
    } else if (name == "ButtonSpellWarningClose") {
        Show(links.spellWarning, false);
    } else if (name.rfind("EquipedSpell", 0) == 0) {
        // The prefix is 12 characters long, so "EquipedSpell3" gives slot 3. Slots count from 0,
        // which is why 0 is accepted here but not for spell numbers below.
        const int slot = NumberName(name.substr(12));
        if (m.spell && slot >= 0) m.spell->RemoveSpell(slot);
    } else if (const int n = NumberName(name); n > 0) {
        if (m.spell) m.spell->ClickSpell(n);
    }
}

void TitleButton::OpenUrl(const std::string& key) {
    // Without a TitleState the address is empty and fails the test below, so nothing is opened.
    const std::string url = m.Title ? m.Title->UpdateString("Title", key) : std::string();
    // Only the game's own addresses are opened.
    if (url.rfind("https://", 0) != 0) return;
    // Recorded before the system is asked, so GetLastUrl gives the address even where there are no
    // system services.
    lastUrl = url;
    engine::Log::Line("Title: open " + url);
    if (engine::SystemServices* system = GetEngine().services.system) system->OpenUrl(url);
}

}  // namespace game
