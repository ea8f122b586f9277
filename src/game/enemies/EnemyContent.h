#pragma once

#include <string>
#include <vector>

#include "game/enemies/EnemyMark.h"
#include "game/enemies/EnemyTemplate.h"
#include "game/enemies/KindRules.h"
#include "game/enemies/ModeRules.h"
#include "game/enemies/Wave.h"

namespace game {

// The authored enemies (content/enemies.json), the wave table and the game modes' rules
// (content/waves.json).
struct EnemyContent {
    static constexpr int kLastWave = 41;

    static constexpr size_t kPerkMarks = 8;

    std::vector<EnemyKindRules> kinds;
    BossRules bosses;
    std::vector<EnemyTemplate> templates;
    std::vector<Wave> waves;
    // One entry per game mode, in mode order.
    std::vector<ModeRules> modes;
    // Debuff marks (0 poison) and spell marks (0 bind, 1 bind on a boss, 2 freeze, 3 freeze on a
    // boss, 4 slow, 5 slow on a boss, 6 execution, 7 rune sword).
    std::vector<EnemyMark> debuffMarks;
    std::vector<EnemyMark> perkMarks;

    const EnemyTemplate* FindTemplate(const std::string& name) const;

    // The loaders throw engine::ContentError naming the file and the field of a problem.
    static std::vector<EnemyKindRules> LoadKinds(const std::string& path, const std::string& fileName = "enemies.json");
    static BossRules LoadBossRules(const std::string& path, const std::string& fileName = "enemies.json");
    // Every template's kind must be one of the kinds.
    static std::vector<EnemyTemplate> LoadTemplates(const std::string& path, const std::vector<EnemyKindRules>& kinds,
                                                    const std::string& fileName = "enemies.json");
    static void LoadMarks(const std::string& path, EnemyContent& into, const std::string& fileName = "enemies.json");
    static std::vector<ModeRules> LoadModes(const std::string& path, const std::string& fileName = "waves.json");
    // Every mode's changes to the counts must leave each wave a count its release pattern can use.
    static std::vector<Wave> LoadWaves(const std::string& path, const std::vector<EnemyTemplate>& templates,
                                       const std::vector<ModeRules>& modes, const std::string& fileName = "waves.json");
    static EnemyContent Load(const std::string& contentDir);
    // How many templates a wave of this count needs for its release pattern and skills.
    static size_t TemplatesNeeded(int maxEnemyCount, bool lastWave);
};

}  // namespace game
