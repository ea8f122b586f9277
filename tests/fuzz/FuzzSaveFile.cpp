// The in-progress game file must turn any bytes into a saved game or a reason, never a crash; a
// game it accepts must come back unchanged through writing and reading again.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "persistence/SaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    game::SaveFile::ReadGameMode(text);
    game::SaveFile::ReadResult read = game::SaveFile::Read(text);
    if (!read.game) return 0;
    game::SaveGame again = *read.game;
    game::SaveFile::ReadResult back = game::SaveFile::Read(game::SaveFile::Write(again));
    // What was written has every parent.
    again.hasGameInfo = again.hasTowerInfo = again.hasPokerInfo = again.hasMissionInfo = true;
    if (!again.pokerIsActive) again.tilePosition = again.cardRank = again.cardTop = 0;
    if (back.game && !back.game->pokerIsActive) back.game->tilePosition = back.game->cardRank = back.game->cardTop = 0;
    if (!back.game || !(*back.game == again)) std::abort();
    return 0;
}
