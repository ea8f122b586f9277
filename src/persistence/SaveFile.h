#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "persistence/SaveGame.h"

namespace game {

// The text form of the in-progress game: an XML document with the root element "root" and the
// parents GameInfo, TowerInfo, PokerInfo and MissionInfo, numbers as decimal text and the one
// flag as "True"/"False".
class SaveFile {
public:
    struct ReadResult {
        std::optional<SaveGame> game;
        // Names the element and the value that stopped the read.
        std::string error;
    };

    static std::string Write(const SaveGame& game);
    // A missing parent leaves its values at their defaults; a document that does not parse, a
    // missing child of a present parent, or a value that is not a number fails the whole read.
    // PokerInfo is read only while PokerIsActive is "True".
    static ReadResult Read(std::string_view text);
    // GameMode of the last GameInfo; -1 when there is none, it is negative or not a number.
    static int ReadGameMode(std::string_view text);
    // Strict decimal: an optional '-' and digits, surrounding blanks allowed, within int range.
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<bool> ParseBool(std::string_view text);
};

}  // namespace game
