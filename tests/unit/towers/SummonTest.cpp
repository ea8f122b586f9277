/*
 * Checks the unit side apart from fighting: summoning, sound volume, skins, the mana limit, the
 * unit panel and the swordmaster's picture. A summon takes two calls, ReadyToSpawnTower and then
 * SpawnTower, and the unit appears only after 0.4 s of frames. Tests that just need a unit use
 * Place, which skips both the arming and the wait. Where a test changes a template, it does so
 * before the unit is made from it.
 */
#include <gtest/gtest.h>

#include "TowerTestSupport.h"
#include "game/towers/TowerAttackRange.h"
#include "game/towers/TowerDataViewer.h"

using towertest::TowerWorld;

TEST(Summon, APlayedHandSummonsOnlyWhenArmedAfterTheWait) {
    TowerWorld w;
    game::Tile& tile = w.MakeTile({0, 3}, 5);
    game::TowerManager& towers = w.Towers();
    towers.SpawnTower(&tile, 2, 98765);  // not armed
    w.Seconds(1);
    EXPECT_EQ(towers.GetTowerListLength(), 0);
    towers.ReadyToSpawnTower();
    towers.SpawnTower(&tile, 2, 98765);
    towers.SpawnTower(&tile, 2, 98765);  // the second is refused: one summon per arming
    // At 60 frames a second, 23 frames are about 0.38 s and the two more below make about 0.42 s,
    // so the unit has to appear between the two checks.
    w.Frames(23);
    EXPECT_EQ(towers.GetTowerListLength(), 0);  // 0.4 s not over
    w.Frames(2);
    ASSERT_EQ(towers.GetTowerListLength(), 1);
    const game::TowerWeapon& unit = *towers.GetTower(0);
    EXPECT_EQ(unit.GetCardNum(), game::CardChecker::ConvertResultCardNum(2, 98765));
    EXPECT_EQ(unit.tileIndex, 5);
    EXPECT_EQ(unit.GetNode().tag, "Tower");
}

TEST(Summon, OnlyTheFirstMachinegunnersAreHeard) {
    TowerWorld w;
    game::TowerManager& towers = w.Towers();
    std::vector<game::Tile*> tiles;
    for (int i = 0; i < 3; ++i) tiles.push_back(&w.MakeTile({static_cast<float>(i), 3}, i));
    // Arms every time, because one arming is used up by one summon.
    auto summon = [&](int i) {
        towers.ReadyToSpawnTower();
        towers.SpawnTower(tiles[static_cast<size_t>(i)], 8, 98765);
    };
    summon(0);
    w.Seconds(1);
    summon(1);  // set up 1.4 s after the first request: before the flag
    w.Seconds(1.5);
    // Requested at 2.5 s and set up at about 2.9 s.
    summon(2);  // after the flag
    w.Seconds(1);
    ASSERT_EQ(towers.GetTowerListLength(), 3);
    float volume = towers.GetCurrentVolume();
    // A unit that is heard plays at a twentieth of the volume, so a setting of 0.6 gives 0.03.
    EXPECT_FLOAT_EQ(towers.GetTower(0)->SoundVolume(), volume / 20.0f);
    EXPECT_FLOAT_EQ(towers.GetTower(1)->SoundVolume(), volume / 20.0f);
    EXPECT_FLOAT_EQ(towers.GetTower(2)->SoundVolume(), 0.0f);
    towers.SetSoundVolume(0.6f);
    EXPECT_FLOAT_EQ(towers.GetTower(0)->SoundVolume(), 0.03f);
    // A later change of volume must not wake a unit that was made silent.
    EXPECT_FLOAT_EQ(towers.GetTower(2)->SoundVolume(), 0.0f);
}

TEST(Summon, TheSkinTableChoosesTheTemplates) {
    TowerWorld w;
    game::TowerManager& towers = w.Towers();
    // The copy goes behind the existing skins and is meant to be entry 14, the number the skin
    // table uses below.
    towers.towerSkinTemplates.push_back(towers.towerSkinTemplates[2]);
    towers.towerSkinTemplates.back().name = "Archer4";
    towers.towerSkinTemplates.back().animationType = game::ProjectileType::Archer4;
    game::UnitSkinList skins{};
    // A row filled with its own number means the unit wears its own look, as row 3 still does at
    // the end.
    for (size_t i = 0; i < skins.size(); ++i) skins[i].fill(static_cast<int>(i));
    // Slot 0 is the look in use, so only this slot decides which template is taken.
    skins[2][0] = 14;
    towers.SetTowerSkinList(skins);
    EXPECT_EQ(towers.GetTowerTemplate(2).name, "Archer4");
    EXPECT_EQ(towers.GetTowerTemplate(3).name, "Mage");
}

TEST(Mana, ThePoolNeverPassesTwoThousand) {
    TowerWorld w;
    game::TowerManager& towers = w.Towers();
    towers.SetCurrentMana(1990);
    // 1990 and 30 would make 2020; the surplus is dropped.
    towers.GainMana(30);
    EXPECT_EQ(towers.GetCurrentMana(), 2000);
}

TEST(UnitPanel, RangeLevelsAndNumbersAsShown) {
    struct Case {
        float range;
        int level;
        int marker;
    };
    // Each step of 0.35 in range is one level and one marker more, from 1.2 at level 3 with marker
    // 1. Ranges that are not in this row of steps, such as 3.0 and 3.8, show level 10 and marker
    // 0.
    const Case cases[] = {{1.2f, 3, 1}, {1.55f, 4, 2}, {1.9f, 5, 3},  {2.25f, 6, 4},
                          {2.6f, 7, 5}, {2.95f, 8, 6}, {3.0f, 10, 0}, {3.8f, 10, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(game::TowerDataViewer::RangeLevel(c.range), c.level) << c.range;
        EXPECT_EQ(game::TowerAttackRange::MarkerEntry(c.range), c.marker) << c.range;
    }
    // No trailing zeros and no rounding noise, although 0.9 has no exact float.
    EXPECT_EQ(game::TowerDataViewer::Plain(0.9f), "0.9");
    EXPECT_EQ(game::TowerDataViewer::Plain(20.0f), "20");
    EXPECT_EQ(game::TowerDataViewer::Plain(0.25f), "0.25");
}

TEST(UnitPanel, ABuffShowsAsTheBracketOverTheUnitsOwnDamage) {
    TowerWorld w;
    engine::Scene& s = w.Scene();
    engine::Node& panel = s.CreateNode("Panel", nullptr, engine::Space::Canvas);
    game::TowerDataViewer::Parts parts;
    parts.textDamage = &s.CreateNode("TextDamage", &panel, engine::Space::Canvas);
    parts.textRange = &s.CreateNode("TextRange", &panel, engine::Space::Canvas);
    parts.textTowerName = &s.CreateNode("TextTowerName", &panel, engine::Space::Canvas);
    auto& viewer = panel.AddBehaviour<game::TowerDataViewer>(&w.Towers(), parts);
    w.Towers().towerTemplates[2].attackDamage = 20;
    // A range without a listed level, so the panel shows a text here and not a number.
    w.Towers().towerTemplates[2].attackRange = 3.0f;
    game::TowerWeapon& t = w.Place(2, {0, 5});
    t.StartBuff(game::BuffSkill::Bless, 0.0f);
    viewer.OnPanel(&t);
    // The bracket holds only what the buff adds, half of 20, and the unit's own damage stays in
    // front of it.
    EXPECT_EQ(parts.textDamage->label->text, "20\n(+10)");
    // Without string tables a text is its key; the key stays on the label for language changes.
    EXPECT_EQ(parts.textRange->label->text, "UnitRangeAll");
    EXPECT_EQ(parts.textTowerName->label->text, "Unit2");
    EXPECT_EQ(parts.textTowerName->label->table, "Poker");
    // A listed range is a plain number again, no longer tied to a key.
    w.Towers().towerTemplates[1].attackRange = 1.9f;
    game::TowerWeapon& near = w.Place(1, {1, 5});
    // The panel is still open for the first unit, so this also checks that its texts are replaced.
    viewer.OnPanel(&near);
    EXPECT_EQ(parts.textRange->label->text, "5");
    EXPECT_TRUE(parts.textRange->label->key.empty());
    EXPECT_EQ(parts.textTowerName->label->key, "Unit1");
    viewer.OffPanel();
    viewer.OffPanel();  // closing a closed panel does nothing
    EXPECT_FALSE(viewer.IsOpen());
}

TEST(SwordmasterPicture, ALeftCastMirrorsThePictureAndARightCastPutsItBack) {
    TowerWorld w;
    game::TowerManager& towers = w.Towers();
    const engine::Frame frames[3]{};
    towers.spriteSR = {&frames[0], &frames[1], &frames[2]};
    engine::Node& picture = w.Scene().CreateNode("SpacialRend");
    picture.position = {0.1f, 0.2f};
    towers.SetSpacialRend(&picture);
    struct Step {
        bool right;
        float scaleX, x;
    };
    // A left cast flips the picture and moves it by 0.24, from 0.1 to 0.34. The second right cast
    // has to land on 0.1 again, which shows that the shift is undone and does not add up.
    for (const Step& s : {Step{true, 1.0f, 0.1f}, Step{false, -1.0f, 0.34f}, Step{true, 1.0f, 0.1f}}) {
        towers.SpacialRend(s.right);
        // Half a second lets the frames run through before the next cast starts.
        w.Seconds(0.5);
        EXPECT_FLOAT_EQ(picture.scale.x, s.scaleX) << (s.right ? "right" : "left");
        EXPECT_FLOAT_EQ(picture.position.x, s.x) << (s.right ? "right" : "left");
        EXPECT_EQ(picture.frame, &frames[0]);  // the last step shows the first frame again
    }
}
