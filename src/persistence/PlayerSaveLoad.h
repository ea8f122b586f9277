#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "game/common/TowerPair.h"
#include "game/flow/HubFacades.h"
#include "persistence/SaveGame.h"
#include "persistence/SaveWriter.h"

namespace engine {
class FileStore;
}

namespace game {

class GameManager;

// What a start finds on disk: no saved game, one that can be continued, or a damaged one, with or
// without a good previous save (NAME.bak) to offer instead.

// The one game in progress on disk, "SaveData.xml" in the data folder: rewritten whole at every
// save point of the main game, applied once when a game is continued, deleted when the game ends.
// A file that cannot be continued is moved aside as "SaveData.xml.corrupt" before anything of it
// is applied, and the main game starts anew.
class PlayerSaveLoad : public engine::Behaviour, public SaveFacade {
public:
    static constexpr const char* kFileName = "SaveData.xml";
    static constexpr double kRetrySeconds = 2.0;

    PlayerSaveLoad() = default;
    explicit PlayerSaveLoad(SaveWriter writer, GameManager* gm = nullptr) : GM(gm), writer(std::move(writer)) {}

    void Awake() override;

    // Gathers the rest of the game from the hub, builds the document and hands it to the writer.
    void SaveData(int gold, int hp, int currentWave, bool pokerIsActive, int mana) override;
    bool HasSaveFile() const override;
    // For the title and the main game's own offer: whether there is a saved game to continue,
    // and whether a damaged one has a good previous save behind it. Reads only.
    static SavedGameState Inspect(const engine::FileStore& files);
    SavedGameState SavedState() const override;
    // The player chose the previous save over a damaged file: the damaged file is set aside (its
    // bytes kept) and the previous save becomes the saved game. False when there is none good.
    bool ContinueFromBackup() override;
    // Moves a file that will not be continued aside as NAME.corrupt.
    bool SetAside() override;
    int LoadGameModeData() const override;
    // Applies the saved game: mode, missions, reinforcement, the pending hand's unit, the saved
    // units, gold/life/wave, mana. False (nothing applied) when the file could not be used.
    bool LoadData() override;
    // The saved game when it can be continued; otherwise the file is set aside (LoadError says
    // why) and nothing is returned.
    std::optional<SaveGame> ReadPlayable();
    bool HasPlayableGame() override { return ReadPlayable().has_value(); }
    void DeleteSaveFile(const std::string& path) override;

    // Why a read game cannot be continued (empty when it can): values no game can reach. A
    // `tileExists` answers whether a tile index is on the board (none: any index of 0 or more).
    static std::string CheckPlayable(const SaveGame& game, const std::function<bool(int)>& tileExists = {});
    // Values that a clamp keeps truthful: life above the game's most (when known), mana above
    // the pool's cap, a wave before the first.
    static void Clamp(SaveGame& game, int mostLife);

    // What SaveData would write now.
    SaveGame Gather(int gold, int hp, int currentWave, bool pokerIsActive, int mana) const;
    // The continued game was left in a wave (or with a hand dealt, which the load plays).
    bool LoadedWaveRunning() const override { return loadedWaveRunning; }
    // Why the game was not continued; empty after a good load.
    const std::string& LoadError() const { return loadError; }
    // Waits for the writer; false when a write failed.
    bool Flush();

    // The last save could not be written (a full disk, a folder that cannot be written): the game
    // goes on, the player is told, and the save is tried again until it reaches the disk.
    bool SaveFailing() const;
    void Update() override;

    int SaveCount() const { return saveCount; }
    const SaveGame& Last() const { return last; }
    int DeleteCount() const { return deleteCount; }
    const std::string& GetFilePath() const { return filePath; }

private:
    GameManager* Hub();
    // Waits for a document of the saved game still on its way to the disk, before the file is read.
    void Settle() const;
    void Apply(const SaveGame& game);
    bool Fail(const std::string& reason);

    GameManager* GM = nullptr;
    SaveWriter writer;
    engine::FileStore* files = nullptr;

    std::vector<towerPair> towerInfo;
    std::vector<towerPair> towerLoadInfo;
    std::array<int, 4> reinforceAmount{};
    int cardLevel = 0;
    int cardTopNum = 0;
    int goldLoad = 5000;
    int hpLoad = 20;
    int waveLoad = 1;
    int manaLoad = 0;
    bool pokerActiveLoad = false;
    int towerCount = 0;
    std::string filePath;

    SaveGame last;
    // `last` has gone to the writer and the file has not been set aside or deleted since.
    bool handedOver = false;
    bool loadedWaveRunning = false;
    // Without a writer thread: the document that could not be written and when to try again.
    std::optional<std::string> unwritten;
    double retryIn = 0.0;
    std::string loadError;
    int saveCount = 0;
    int deleteCount = 0;
};

}  // namespace game
