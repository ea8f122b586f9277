#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CloudStore.h"

namespace game {

// The backup tree of the user and shop files: which local element each leaf is, the order of the
// upload and of the restore's four read steps, and the staging of a restore onto copies of the
// local documents. A leaf's path below category / code is "SaveUserData" or "SaveShopData", the
// group, and the element name; its value is the element's text.
class CloudLeaves {
public:
    static constexpr int kCodeLength = 10;
    // The restore reads this many leaves and is complete with at least kRestoreEnough values;
    // the interface settings are read after them in a step of their own, and count for nothing
    // (backups made before them have none).
    static constexpr int kRestoreLeafCount = 66;
    static constexpr int kRestoreEnough = 60;
    static constexpr int kRestoreSteps = 5;
    static constexpr const char* kUserFile = "SaveUserData.xml";
    static constexpr const char* kShopFile = "SaveShopData.xml";

    // Ten characters of A-Z, a-z, 0-9; nothing else may be sent as a code.
    static bool ValidCode(std::string_view code);
    // The platform name followed by the code's first character.
    static std::string Category(std::string_view platformName, std::string_view code);

    // Every leaf of the two local documents, in upload order: the user file's achievements, board
    // (its Shard filed under achieveInfo), perks, game modes and interface settings (odds, size,
    // contrast, the changed keys), then the shop file's red shards,
    // reward state and skin cells. Leaves the documents lack are left out. Nullopt with `error`
    // when the user document does not parse; a shop document that does not parse adds nothing.
    static std::optional<std::vector<engine::CloudLeaf>> Upload(std::string_view userDocument,
                                                                const std::optional<std::string>& shopDocument,
                                                                std::string& error);

    // The paths the restore reads, step by step: the red shards; achievements and the board; the
    // perks; the game modes (66 in all); the interface settings.
    static const std::array<std::vector<std::string>, kRestoreSteps>& RestoreSteps();

    struct Staged {
        std::string user;
        std::string shop;
        // Values that were taken (the count the restore needs), and received leaves refused as
        // malformed (named for the log).
        int taken = 0;
        std::vector<std::string> refused;
        // The local documents hold play the backup lacks: a history counter (games, summons,
        // kills) is higher here than in the backup.
        bool localIsAhead = false;
    };
    // Applies received values (by path) to copies of the local documents, as a restore does: the
    // counters, flags, perks, modes and volumes are replaced, the scores only when all 13 arrived,
    // hidden missions only marked cleared, a negative volume and the language ignored; backed-up
    // interface settings replace the local group whole, a backup without them keeps it; skins, the
    // last perk, the spells, camera shake and the map skins keep their local values. The code is
    // stored as the user's code. Nullopt with `error` when a local document does not parse.
    static std::optional<Staged> Stage(std::string_view userDocument, std::string_view shopDocument,
                                       const std::map<std::string, std::string>& received, std::string_view code,
                                       std::string& error);
};

}  // namespace game
