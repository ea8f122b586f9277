#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "persistence/FirebaseManager.h"

namespace engine {
class Node;
}

namespace game {

class TitleState;

// The cloud panel of the title: shows the player's code and copies it, takes a code to restore
// from (typed into its field, checked before anything is sent), backs up now, restores, and says
// how each went in the player's language. While a restore runs the screen is blocked; when the
// backup would replace newer progress the panel asks first. After a restore the title starts
// again on the restored files.
class CloudPanel : public engine::Behaviour {
public:
    struct Links {
        engine::Node* codeText = nullptr;
        engine::Node* entry = nullptr;  // the field: a button whose label shows what was typed
        engine::Node* status = nullptr;
        engine::Node* copy = nullptr;
        engine::Node* restore = nullptr;
        engine::Node* backup = nullptr;
        engine::Node* confirm = nullptr;
        engine::Node* keep = nullptr;
        engine::Node* block = nullptr;
    };
    static constexpr const char* kTable = "Cloud";
    static constexpr std::size_t kEntryLimit = 24;

    // Without a manager (or with one that has no store) the panel says backup is not configured.
    CloudPanel(Links links, FirebaseManager* firebase, TitleState* title);
    ~CloudPanel() override;

    void Start() override;
    void Update() override;

    // The controls, by object name: ButtonCloudCopy, ButtonCloudEntry, ButtonCloudRestore,
    // ButtonCloudBackup, ButtonCloudConfirm, ButtonCloudKeep.
    void ButtonEvent(const std::string& name);
    // What the field holds (typing appends, Backspace removes, Return restores).
    void SetEntry(std::string text);
    const std::string& Entry() const { return entry; }
    bool EntryFocused() const { return entryFocused; }
    // The string-table key of what the status line says.
    std::string StatusKey() const;
    std::string StatusText() const;

private:
    void Refresh();
    std::string Text(const std::string& key) const;
    void Restored(const std::string& code, const std::string& user, const std::string& shop);

    Links links;
    FirebaseManager* firebase;
    TitleState* title;
    std::string entry;
    bool entryFocused = false;
    // What the panel said last when it is its own message (copy, no code), else None.
    std::string ownMessage;
    CloudEvent shownEvent = CloudEvent::None;
    std::string shownText;
};

}  // namespace game
