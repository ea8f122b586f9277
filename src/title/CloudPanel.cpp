/*
 * Drives the title's cloud backup panel by turning button presses and typed text into calls on the
 * FirebaseManager and turning its state back into labels and visibility. Start wires the buttons
 * and hands the manager callbacks that write, check and take over the user and shop documents.
 * Input then arrives through Update or a button click, both ending in Refresh, which redraws
 * everything from current state. A message of the panel's own takes precedence over the manager's
 * feedback until the next accepted button press. A completed restore comes back through Restored,
 * which applies both documents and reloads the title scene.
 */
#include "title/CloudPanel.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "game/common/TextFill.h"
#include "persistence/DataFiles.h"
#include "title/TitleState.h"

namespace game {
namespace {

// Refresh calls this on each update, so the text is compared first and an unchanged label is not
// written again.
void SetLabel(engine::Node* node, const std::string& text) {
    if (node && node->label && node->label->text != text) node->label->text = text;
}

void Show(engine::Node* node, bool on) {
    if (node) node->SetActive(on);
}

// Maps the manager's last event to a key of the panel's string table. There is no default case; a
// value outside the listed events falls through to the ready text at the end.
const char* EventKey(CloudEvent event) {
    switch (event) {
        case CloudEvent::None:
            return "status_ready";
        case CloudEvent::NotConfigured:
            return "status_not_configured";
        case CloudEvent::InvalidCode:
            return "status_invalid_code";
        case CloudEvent::Uploading:
            return "status_uploading";
        case CloudEvent::UploadRetrying:
            return "status_retrying";
        case CloudEvent::Uploaded:
            return "status_uploaded";
        case CloudEvent::UploadFailed:
            return "status_upload_failed";
        case CloudEvent::Restoring:
            return "status_restoring";
        case CloudEvent::ConfirmRestore:
            return "status_confirm";
        case CloudEvent::Restored:
            return "status_restored";
        case CloudEvent::RestoreCancelled:
            return "status_cancelled";
        case CloudEvent::NoBackup:
            return "status_no_backup";
        case CloudEvent::Incomplete:
            return "status_incomplete";
        case CloudEvent::TimedOut:
            return "status_timed_out";
        case CloudEvent::RestoreFailed:
            return "status_restore_failed";
        case CloudEvent::LocalUnreadable:
            return "status_local_unreadable";
    }
    return "status_ready";
}

}  // namespace

CloudPanel::CloudPanel(Links l, FirebaseManager* manager, TitleState* titleState)
    : links(l), firebase(manager), title(titleState) {}

// The manager holds callbacks that capture this panel and the title, so they must be emptied
// before either goes away. The restore is aborted first, while its callbacks are still in place.
CloudPanel::~CloudPanel() {
    if (!firebase) return;
    // The documents and the title go with this scene; a restore still reading ends here too.
    firebase->AbortRestore();
    firebase->SetDocuments({}, {}, {});
    firebase->onRestored = {};
}

void CloudPanel::Start() {
    for (engine::Node* control : {links.copy, links.entry, links.restore, links.backup, links.confirm, links.keep}) {
        if (control && control->button) {
            // One handler serves all six controls and tells them apart by node name, so the names
            // in the scene must match the strings compared in ButtonEvent.
            control->button->onClick = [this](engine::Node& node) { ButtonEvent(node.name); };
        }
    }
    if (firebase && title) {
        TitleState* t = title;
        // The two writers gather the title's data when they are called, not here, so a backup
        // holds the state of that moment.
        firebase->SetDocuments([t] { return std::optional<std::string>(UserDataFile::Write(t->GatherUserData())); },
                               [t] { return std::optional<std::string>(ShopDataFile::Write(t->GatherShopData())); },
                               [t](const std::string& user, const std::string& shop, std::string& problem) {
                                   // The check reads into local copies, so a rejected backup
                                   // leaves the title's data as it was.
                                   UserData u = t->GatherUserData();
                                   ShopData s = t->GatherShopData();
                                   DataFileRead userRead = UserDataFile::Read(user, u, t->UserSaveLoad().Limits());
                                   DataFileRead shopRead = ShopDataFile::Read(shop, s, t->UserSaveLoad().Limits());
                                   // Both documents must be readable and free of problems. If the
                                   // user file is fine but the shop file lists two problems, the
                                   // first of those becomes the reason and the answer is false, so
                                   // one good file is never enough.
                                   for (const DataFileRead* read : {&userRead, &shopRead}) {
                                       if (!read->readable)
                                           problem = "a restored file is no document";
                                       else if (!read->problems.empty())
                                           problem = read->problems.front();
                                       if (!problem.empty()) return false;
                                   }
                                   return true;
                               });
        firebase->onRestored = [this](const std::string& code, const std::string& user, const std::string& shop) {
            Restored(code, user, shop);
        };
    }
    Refresh();
}

// Takes over a restored pair of documents. Data, found flags and user code are all set before the
// scene load is requested, because the title starts again from them.
void CloudPanel::Restored(const std::string& code, const std::string& user, const std::string& shop) {
    if (!title) return;
    UserData u = title->GatherUserData();
    ShopData s = title->GatherShopData();
    UserDataFile::Read(user, u, title->UserSaveLoad().Limits());
    ShopDataFile::Read(shop, s, title->UserSaveLoad().Limits());
    TitleData& d = TitleState::Data();
    d.userFileFound = true;
    d.shopFileFound = true;
    title->ApplyUserData(u);
    title->ApplyShopData(s);
    title->SetUserCode(code);
    engine::Log::Line("Cloud: restored; the title starts again");
    GetEngine().LoadScene("title");
}

// Without string tables the key itself is returned, so the label still shows something.
std::string CloudPanel::Text(const std::string& key) const {
    const engine::StringTables* strings = GetEngine().services.strings;
    return strings ? strings->Get(kTable, key) : key;
}

// Sets the field and its label together. Input beyond kEntryLimit is cut off, so a 30-byte paste
// keeps its first 24 bytes.
void CloudPanel::SetEntry(std::string text) {
    if (text.size() > kEntryLimit) text.resize(kEntryLimit);
    entry = std::move(text);
    if (!links.entry || !links.entry->label) return;
    engine::Label& label = *links.entry->label;
    // An empty field shows the hint, tied to its table and key in smaller type. Typed text belongs
    // to no table, so both are cleared and the text is set directly.
    if (entry.empty()) {
        label.table = kTable;
        label.key = "entry_hint";
        label.text = Text("entry_hint");
        label.fontSize = 26;
    } else {
        label.table.clear();
        label.key.clear();
        label.text = entry;
        label.fontSize = 40;
    }
}

void CloudPanel::ButtonEvent(const std::string& name) {
    // While a restore runs, only the answers to its question get through. Returning here also
    // leaves the panel's own message untouched.
    if (firebase && firebase->Restoring() && name != "ButtonCloudConfirm" && name != "ButtonCloudKeep") return;
    // Clearing the old message lets the manager's feedback show again, unless a branch below sets
    // a new one.
    ownMessage.clear();
    const std::string code = title ? title->GetUserCode() : std::string();
    if (name == "ButtonCloudEntry") {
        entryFocused = true;
    } else if (name == "ButtonCloudCopy") {
        engine::SystemServices* system = GetEngine().services.system;
        if (!CloudLeaves::ValidCode(code))
            ownMessage = "status_no_code";
        else
            ownMessage = system && system->CopyToClipboard(code) ? "copied" : "copy_unavailable";
    } else if (name == "ButtonCloudBackup") {
        if (!firebase || !firebase->Configured())
            ownMessage = "status_not_configured";
        else if (!CloudLeaves::ValidCode(code))
            ownMessage = "status_no_code";
        else
            firebase->SaveFirebase(code);
    } else if (name == "ButtonCloudRestore") {
        // Restoring ends typing, so the field must be clicked again before it takes more keys.
        entryFocused = false;
        if (!firebase || !firebase->Configured())
            ownMessage = "status_not_configured";
        else
            firebase->LoadFirebase(entry);
    } else if (name == "ButtonCloudConfirm") {
        if (firebase) firebase->ConfirmRestore();
    } else if (name == "ButtonCloudKeep") {
        if (firebase) firebase->CancelRestore();
    }
    Refresh();
}

void CloudPanel::Update() {
    const engine::Input& input = GetEngine().input;
    if (entryFocused && (!firebase || !firebase->Restoring())) {
        std::string typed = entry;
        // Control characters are dropped, such as a line break from Return. The cast matters where
        // char is signed: UTF-8 bytes from 0x80 up would be negative and fail the comparison.
        for (char c : input.text) {
            if (static_cast<unsigned char>(c) >= 0x20) typed += c;
        }
        if (input.KeyDown("Backspace") && !typed.empty()) {
            // Whole characters: drop UTF-8 continuation bytes with their lead.
            while (!typed.empty() && (static_cast<unsigned char>(typed.back()) & 0xC0) == 0x80) typed.pop_back();
            // The loop stops at the lead byte, which goes here. For "é" (C3 A9) the loop removes
            // A9 and this removes C3; for a plain letter the loop removes nothing.
            if (!typed.empty()) typed.pop_back();
        }
        // The entry is stored before Return is handled, so characters typed in the same frame are
        // part of the code sent.
        if (typed != entry) SetEntry(typed);
        if (input.KeyDown("Return")) ButtonEvent("ButtonCloudRestore");
    }
    Refresh();
}

// Chooses the status in order of precedence: the panel's own message, then missing configuration,
// then the manager's last event.
std::string CloudPanel::StatusKey() const {
    if (!ownMessage.empty()) return ownMessage;
    if (!firebase || !firebase->Configured()) return "status_not_configured";
    return EventKey(firebase->Feedback().event);
}

std::string CloudPanel::StatusText() const {
    std::string text = Text(StatusKey());
    // The seconds and the attempt number come from the manager's feedback, so they are filled in
    // only when the panel has no message of its own.
    if (firebase && ownMessage.empty()) {
        text = FillMark(text, "{s}", std::to_string(firebase->Feedback().seconds));
        text = FillMark(text, "{n}", std::to_string(firebase->Feedback().attempt));
    }
    return text;
}

void CloudPanel::Refresh() {
    const std::string code = title ? title->GetUserCode() : std::string();
    SetLabel(links.codeText, CloudLeaves::ValidCode(code) ? code : Text("no_code"));
    SetLabel(links.status, StatusText());
    const bool configured = firebase && firebase->Configured();
    const bool restoring = firebase && firebase->Restoring();
    // Waiting for an answer still counts as restoring, so the question needs both conditions.
    // During it the two answer buttons show and the block is hidden; otherwise the block would
    // cover a restore that needs a press to go on.
    const bool asking = restoring && firebase->Feedback().event == CloudEvent::ConfirmRestore;
    for (engine::Node* control : {links.backup, links.restore}) {
        if (control && control->button) control->button->interactable = configured && !restoring;
    }
    Show(links.confirm, asking);
    Show(links.keep, asking);
    Show(links.block, restoring && !asking);
}

}  // namespace game
