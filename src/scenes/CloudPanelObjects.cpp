/*
 * Builds the cloud panel's layout, hangs its root under the title's board or stands it alone, then
 * finds the named nodes and hands them to the panel behaviour along with the backup manager. The
 * layout has to come first, since the later lookups go by node name. The state section and the
 * cheats keep using the same panel, backup manager and shown node, so those must live as long as
 * they do.
 */
#include "scenes/CloudPanelObjects.h"

#include <nlohmann/json.hpp>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "title/CloudPanel.h"
#include "title/TitleState.h"

namespace scenes {

game::CloudPanel& BuildCloudPanel(engine::Scene& scene, const SceneContext& context, game::TitleState& title,
                                  engine::Node* board) {
    for (const engine::Layout* layout : context.content->LayoutsFor("cloud"))
        layout->Build(scene, context.engine->resources, context.engine->services.strings);
    engine::Node* root = scene.Find("CloudPanel");
    // The node whose visibility counts as the panel's: the board when there is one, otherwise the
    // panel's own root, or null if neither exists.
    engine::Node* shown = board;
    if (root && board) {
        root->SetParent(board);
        root->position = {0, 0};
    } else if (root) {
        root->position = {960, 540};
        root->frame = context.engine->resources.First("ui/panel");
        root->SetActive(false);
        shown = root;
    }
    title.SetFirebase(context.firebase);
    game::CloudPanel::Links links;
    links.codeText = scene.Find("CloudCodeText");
    links.entry = scene.Find("ButtonCloudEntry");
    links.status = scene.Find("CloudStatus");
    links.copy = scene.Find("ButtonCloudCopy");
    links.restore = scene.Find("ButtonCloudRestore");
    links.backup = scene.Find("ButtonCloudBackup");
    links.confirm = scene.Find("ButtonCloudConfirm");
    links.keep = scene.Find("ButtonCloudKeep");
    links.block = scene.Find("CloudBlock");
    auto& panel = scene.CreateNode("CloudPanelManager").AddBehaviour<game::CloudPanel>(links, context.firebase, &title);

    game::FirebaseManager* firebase = context.firebase;
    scene.AddStateSection("cloud", [&panel, firebase, shown](nlohmann::json& s) {
        s["configured"] = firebase && firebase->Configured();
        s["shown"] = shown && shown->ActiveInHierarchy();
        s["entry"] = panel.Entry();
        s["entryFocused"] = panel.EntryFocused();
        s["status"] = panel.StatusKey();
        s["statusText"] = panel.StatusText();
        s["uploading"] = firebase && firebase->Uploading();
        s["restoring"] = firebase && firebase->Restoring();
        // -1 means there is no backup manager; the flags that depend on it then read false.
        s["restoreStep"] = firebase ? firebase->RestoreStep() : -1;
    });
    using Args = std::vector<std::string>;
    scene.AddCheat("cloudcode", [&panel](const Args& args) -> std::string {
        std::string text;
        // Joins the words with single spaces, so AB and CD become the one entry "AB CD"; no words
        // give an empty entry.
        for (const std::string& word : args) text += (text.empty() ? "" : " ") + word;
        panel.SetEntry(text);
        return {};
    });
    scene.AddCheat("cloudpanel", [shown](const Args& args) -> std::string {
        if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) return "usage: cheat cloudpanel on|off";
        if (shown) shown->SetActive(args[0] == "on");
        return {};
    });
    return panel;
}

}  // namespace scenes
