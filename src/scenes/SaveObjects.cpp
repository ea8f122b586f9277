/*
 * Joins the saved data to a scene: the lasting progress of the title and the game in progress.
 * Both behaviours get their own save writer, whose calls are passed on to the one file writer of
 * the context. The title state also takes limits and gifts drawn from the content. The game's save
 * adds a state section and two cheats that act on the same save object.
 */
#include "scenes/SaveObjects.h"

#include <nlohmann/json.hpp>

#include "engine/Scene.h"
#include "game/flow/GameInfo.h"
#include "game/flow/GameManager.h"
#include "persistence/PlayerSaveLoad.h"
#include "platform/AsyncFileWriter.h"
#include "title/TitleState.h"

namespace scenes {

game::SaveWriter MakeSaveWriter(const SceneContext& context) {
    game::SaveWriter writer;
    // With no file writer all five functions stay empty. Otherwise they hold the bare pointer, so
    // the file writer must outlive each save writer made here.
    if (platform::AsyncFileWriter* async = context.fileWriter) {
        writer.submit = [async](const std::string& name, std::string document) {
            async->Submit(name, std::move(document));
        };
        writer.flush = [async] { return async->Flush(); };
        writer.failing = [async](const std::string& name) { return async->Failing(name); };
        writer.discard = [async](const std::string& name) { async->Discard(name); };
        writer.settle = [async](const std::string& name) { async->Settle(name); };
    }
    return writer;
}

game::TitleState& BuildTitleState(engine::Scene& scene, const SceneContext& context) {
    // A copy, so the additions below leave the shared content unchanged. The achievements are only
    // pointed to and must outlive the state.
    game::TitleContent title = context.content->progress.title;
    title.achievements = &context.content->achievements;
    const game::UnitContent& units = context.content->units;
    // Tells a missing skin table apart from a unit that merely has no skins.
    title.limits.unitSkinsKnown = !units.skinUnit.empty();
    title.goldCard = context.content->shop.goldCard;
    title.goldArcher = context.content->shop.goldArcher;
    title.goldUnit = context.content->shop.goldUnit;
    // Turns the table round, from skin to unit into unit to skins: 0, 0, 2 gives unit 0 the skins
    // 0 and 1, and unit 2 the skin 2. An entry outside the range of units is skipped but still
    // uses up its number, so later skins keep theirs.
    for (size_t value = 0; value < units.skinUnit.size(); ++value) {
        const int unit = units.skinUnit[value];
        if (unit >= 0 && unit < static_cast<int>(title.limits.unitSkinValues.size()))
            title.limits.unitSkinValues[static_cast<size_t>(unit)].push_back(static_cast<int>(value));
    }
    auto& state =
        scene.CreateNode("TitleState").AddBehaviour<game::TitleState>(MakeSaveWriter(context), std::move(title));
    state.SetFirebase(context.firebase);
    return state;
}

void BuildSaveObjects(engine::Scene& scene, const SceneContext& context, game::GameManager& gm) {
    auto& save = scene.CreateNode("PlayerSaveLoad").AddBehaviour<game::PlayerSaveLoad>(MakeSaveWriter(context), &gm);

    engine::Engine* engine = context.engine;
    // In the full state only: whether the file exists is asked of the disk after the pending writes.
    scene.AddStateSection(
        "save",
        [&save, engine](nlohmann::json& s) {
            s["exists"] = save.HasSaveFile();
            s["saves"] = save.SaveCount();
            s["deletes"] = save.DeleteCount();
            s["loadError"] = save.LoadError();
            s["failing"] = save.SaveFailing();
            engine::FileStore* files = engine->services.files;
            // Reads false when there is no file service.
            s["corrupt"] = files && files->Exists(std::string(game::PlayerSaveLoad::kFileName) + ".corrupt");
        },
        engine::Scene::StateDetail::Full);
    using Args = std::vector<std::string>;
    scene.AddCheat("save", [&gm, &save](const Args& args) -> std::string {
        if (!args.empty()) return "usage: cheat save";
        gm.SaveData();
        // An empty reply means success, so the result of the flush decides what the cheat reports.
        return save.Flush() ? std::string() : std::string("the save could not be written");
    });
    scene.AddCheat("continue", [&save, engine](const Args& args) -> std::string {
        if (!args.empty()) return "usage: cheat continue";
        game::GameInfo* info = game::GameInfo::Instance();
        if (!info) return "no game record in this scene";
        if (!save.HasSaveFile()) return "no saved game to continue";
        // The choice is made only after the checks have passed, so a refused cheat changes
        // nothing, and before the load, so it is already set when mainGame is requested.
        info->ChooseLoad(true);
        engine->LoadScene("mainGame");
        return {};
    });
}

}  // namespace scenes
