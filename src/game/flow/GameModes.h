#pragma once

#include <array>
#include <string_view>

namespace game {

// The playable modes: 0 easy, 1 hard, 2 hell, 3..12 trial levels 1..10. 13 only marks that
// trial level 10 has been cleared.
struct GameModeInfo {
    std::string_view name;
    std::string_view scoreLine;         // the end board's mode line
    std::string_view highScoreElement;  // element name of the mode's high score in the user file
    int regularWaves;                   // waves before the closing wave
};

inline constexpr int kModeCount = 13;
inline constexpr int kMaxGameMode = 14;  // number of unlock flags

inline constexpr std::array<GameModeInfo, kModeCount> kGameModes{{
    {"easy", "Game Mode: EASY", "NormalScore", 20},
    {"hard", "Game Mode: HARD", "HardScore", 30},
    {"hell", "Game Mode: HELL", "HellScore", 40},
    {"trial1", "Game Mode: TRIAL Lv.1", "Trial1Score", 40},
    {"trial2", "Game Mode: TRIAL Lv.2", "Trial2Score", 40},
    {"trial3", "Game Mode: TRIAL Lv.3", "Trial3Score", 40},
    {"trial4", "Game Mode: TRIAL Lv.4", "Trial4Score", 40},
    {"trial5", "Game Mode: TRIAL Lv.5", "Trial5Score", 40},
    {"trial6", "Game Mode: TRIAL Lv.6", "Trial6Score", 40},
    {"trial7", "Game Mode: TRIAL Lv.7", "Trial7Score", 40},
    {"trial8", "Game Mode: TRIAL Lv.8", "Trial8Score", 40},
    {"trial9", "Game Mode: TRIAL Lv.9", "Trial9Score", 40},
    {"trial10", "Game Mode: TRIAL Lv.10", "Trial10Score", 41},
}};

inline constexpr bool IsPlayableMode(int mode) {
    return mode >= 0 && mode < kModeCount;
}

// Progress value stored when mode m is cleared: 2^(m+2) - 1, which unlocks modes 0..m+1.
inline constexpr int UnlockValueForClear(int mode) {
    return (1 << (mode + 2)) - 1;
}

// The unlock flags that a stored progress value gives: flag 0 always, flag i when the value is at
// least 2^(i+1) - 1.
inline constexpr std::array<bool, kMaxGameMode> UnlockFlagsFromValue(int value) {
    std::array<bool, kMaxGameMode> flags{};
    flags[0] = true;
    for (int i = 1; i < kMaxGameMode; ++i) flags[i] = value >= (1 << (i + 1)) - 1;
    return flags;
}

}  // namespace game
