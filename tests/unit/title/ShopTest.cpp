/*
 * Runs the title scene over the fixture's data folder and checks what the shop sells, equips,
 * gives and saves. Each TitleRun builds an engine with a TitleState and a ShopManager, and its
 * writer puts every document on disk while keeping the shop ones in a list. A second TitleRun over
 * the same folder plays the part of a restarted program and reads what the first one wrote. The
 * title data is static and outlives an engine, so it is cleared when a run starts and after each
 * test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DataFolders.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/flow/GameInfo.h"
#include "persistence/DataFiles.h"
#include "platform/PosixFileStore.h"
#include "title/ShopManager.h"
#include "title/TitleState.h"

using namespace game;

namespace {

// The value is what the skin table holds once the look is owned. A look marked as reward is
// refused by Purchase however many shards there are.
ShopItemContent Look(const std::string& control, int value, int cost, bool reward = false) {
    ShopItemContent item;
    item.control = control;
    item.value = value;
    item.cost = cost;
    item.reward = reward;
    return item;
}

// A small shop: the archer row with its own look, a reward look and two looks to buy; the card
// faces; the maps.
ShopContent SmallShop() {
    ShopContent c;
    // Each row starts with one free look whose value is the row number, so row 5 wears 5; row 2 is
    // replaced just below.
    for (int u = 0; u < ShopContent::kUnitRows; ++u) c.units[u].items = {Look("Unit" + std::to_string(u) + "_1", u, 0)};
    // Slots count from 1, so Archer3 is slot 3 at 200 shards and Archer4 is slot 4 at 300. Slot 0
    // of the skin table is kept for the look in use.
    c.units[2].items = {Look("Archer1", 2, 0), Look("Archer2", 14, 0, true), Look("Archer3", 17, 200),
                        Look("Archer4", 18, 300)};
    c.cards[0].items = {Look("CardBack1", 0, 0), Look("CardBack2", 1, 0, true), Look("CardBack3", 2, 300)};
    c.cards[1].items = {Look("CardFront1", 0, 0), Look("CardFront2", 1, 0), Look("CardFront3", 2, 300)};
    c.maps.items = {Look("Map1", 0, 0), Look("Map2", 1, 500)};
    // Row, slot and value. The first two match the reward looks above: Archer2 holds 14 and
    // CardBack2 holds 1. Row 5 sells no second look, so its gift is checked through the title and
    // not through the shop.
    c.goldArcher = {2, 2, 14};
    c.goldCard = {0, 2, 1};
    c.goldUnit = {5, 2, 27};
    return c;
}

// The event gift is added at a start that finds no notices file, so a fresh folder gains 500
// shards. Tests that count shards therefore set the balance themselves after starting.
TitleContent Gifts(const ShopContent& shop) {
    TitleContent t;
    t.eventRedShards = 500;
    t.eventSkinRow = 0;
    t.eventSkinSlot = 2;
    t.eventSkinValue = 15;
    t.goldArcher = shop.goldArcher;
    t.goldCard = shop.goldCard;
    t.goldUnit = shop.goldUnit;
    return t;
}

// One run of the title over a data folder, with every shop document it hands to the writer kept.
class TitleRun {
public:
    // The shop content and the document list are held by reference and must outlive the run, which
    // is why the fixture owns both.
    TitleRun(const std::filesystem::path& dir, const ShopContent& shop, std::vector<std::string>& shopDocs)
        : store(dir) {
        // Without this the new run would still see the former run's data, and a test of loading
        // would pass without reading the disk.
        TitleState::ResetData();
        engine::Services services;
        services.files = &store;
        engine = std::make_unique<engine::Engine>(services, resources, 1);
        SaveWriter writer;
        // The writer captures this, so a TitleRun must stay where it was built; Start hands it out
        // behind a pointer.
        writer.submit = [this, &shopDocs](const std::string& name, std::string doc) {
            if (name == ShopDataFile::kFileName) shopDocs.push_back(doc);
            store.WriteAtomic(name, doc);
        };
        // Submit writes at once, so nothing is ever waiting when a flush is asked for.
        writer.flush = [] { return true; };
        engine->RegisterScene("title", [&shop, writer](engine::Scene& s) {
            s.CreateNode("GameInfo").AddBehaviour<GameInfo>();
            // The title comes before the shop because the shop takes its address.
            auto& title = s.CreateNode("TitleState").AddBehaviour<TitleState>(writer, Gifts(shop));
            s.CreateNode("ShopManager").AddBehaviour<ShopManager>(&title, shop, ShopManager::Links{});
        });
        engine->LoadScene("title");
        engine->RunFrame();
    }
    TitleState& Title() { return *engine->CurrentScene()->Find("TitleState")->GetBehaviour<TitleState>(); }
    ShopManager& Shop() { return *engine->CurrentScene()->Find("ShopManager")->GetBehaviour<ShopManager>(); }
    void Frame() { engine->RunFrame(); }

private:
    // Members are destroyed in reverse order, so the store, to which the engine's services point,
    // is still there while the engine shuts down.
    platform::PosixFileStore store;
    engine::Resources resources;
    std::unique_ptr<engine::Engine> engine;
};

class Shop : public testsupport::DataFolderTest {
protected:
    Shop() : DataFolderTest("shop") {}
    void TearDown() override { TitleState::ResetData(); }
    std::unique_ptr<TitleRun> Start() { return std::make_unique<TitleRun>(dir, content, shopDocs); }

    ShopContent content = SmallShop();
    // Collects across all runs of one test, in the order submitted, until a test clears it.
    std::vector<std::string> shopDocs;
};

TEST_F(Shop, APurchasePaysOnceOrChangesNothingAndSaysWhyNot) {
    struct Case {
        const char* name;
        int redShards;
        int section, row, slot;
        bool bought;
        int shardsAfter;
    };
    const Case cases[] = {
        {"the price exactly", 200, ShopManager::kUnit, 2, 3, true, 0},
        {"one short", 299, ShopManager::kUnit, 2, 4, false, 299},
        {"a card face", 1000, ShopManager::kCard, 1, 3, true, 700},
        {"a map", 500, ShopManager::kMap, 0, 2, true, 0},
        {"a reward look", 1000, ShopManager::kUnit, 2, 2, false, 1000},
        {"the row's own look, owned", 1000, ShopManager::kUnit, 2, 1, false, 1000},
        {"a face owned from the start", 1000, ShopManager::kCard, 1, 2, false, 1000},
        {"no such slot", 1000, ShopManager::kUnit, 2, 5, false, 1000},
        {"no such row", 1000, ShopManager::kCard, 2, 1, false, 1000},
    };
    // The cases share one folder, so a look bought in one is still owned in the next. Each buying
    // case therefore names a different look, and the balance is set anew every time.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto run = Start();
        run->Title().SetRedShard(c.redShards);
        // Taken after the balance is set, so that a later difference can only come from the
        // purchase.
        const ShopData before = run->Title().GatherShopData();
        // Read only for the cases that buy, since the ones with no such slot or row have no item
        // to take a value from.
        const int value = c.bought ? run->Shop().Item(c.section, c.row, c.slot)->skinValue : 0;
        int sounds = 0;
        run->Shop().onPurchased = [&sounds] { ++sounds; };
        EXPECT_EQ(run->Shop().Purchase(c.section, c.row, c.slot), c.bought);
        EXPECT_EQ(run->Title().GetRedShard(), c.shardsAfter);
        // The count belongs to this run's own ShopManager, so earlier cases do not add to it.
        EXPECT_EQ(run->Shop().Uploads(), c.bought ? 1 : 0);
        if (c.bought) {
            EXPECT_TRUE(run->Shop().Owned(c.section, c.row, c.slot));
            const SkinTable table = c.section == ShopManager::kUnit   ? SkinTable::Unit
                                    : c.section == ShopManager::kCard ? SkinTable::Card
                                                                      : SkinTable::Map;
            EXPECT_EQ(run->Title().GetSkin(table, c.row, c.slot), value);
            // A second purchase of the same look is refused and costs nothing.
            EXPECT_FALSE(run->Shop().Purchase(c.section, c.row, c.slot));
            EXPECT_EQ(run->Title().GetRedShard(), c.shardsAfter);
        } else {
            EXPECT_EQ(run->Title().GatherShopData(), before);
        }
        // The purchase sound for the look paid, never for a refusal.
        EXPECT_EQ(sounds, c.bought ? 1 : 0);
    }
}

TEST_F(Shop, EveryShopDocumentHoldsThePaymentAndTheLookTogether) {
    {
        auto run = Start();
        run->Title().SetRedShard(600);
        // Drops what was submitted before the purchases. A document still holding 500 shards would
        // read as 100 paid with nothing owned.
        shopDocs.clear();
        ASSERT_TRUE(run->Shop().Purchase(ShopManager::kUnit, 2, 3));
        ASSERT_TRUE(run->Shop().Purchase(ShopManager::kUnit, 2, 4));
    }
    // Whichever of these documents a power cut leaves on disk, the shards paid match the looks
    // owned: none pays without owning or owns without paying.
    ASSERT_FALSE(shopDocs.empty());
    for (const std::string& doc : shopDocs) {
        ShopData d;
        ASSERT_TRUE(ShopDataFile::Read(doc, d, ProgressLimits{}).Clean());
        // After the first purchase a document holds 400 shards and the value 17, so 200 is paid
        // and 200 owned; after the second it holds 100, and both sides give 500.
        const int paid = 600 - d.redShard;
        const int owned = (d.unitSkins[2][3] == 17 ? 200 : 0) + (d.unitSkins[2][4] == 18 ? 300 : 0);
        EXPECT_EQ(paid, owned);
    }
    // A new program finds both looks and the change.
    auto again = Start();
    EXPECT_EQ(again->Title().GetRedShard(), 100);
    EXPECT_TRUE(again->Shop().Owned(ShopManager::kUnit, 2, 3));
    EXPECT_TRUE(again->Shop().Owned(ShopManager::kUnit, 2, 4));
}

TEST_F(Shop, EquippingCopiesTheSlotAndTheFirstEqualSlotShowsInUse) {
    auto run = Start();
    // Exactly the price of slot 4, so the refusal that follows is about ownership and not about
    // shards.
    run->Title().SetRedShard(300);
    EXPECT_FALSE(run->Shop().Equip(ShopManager::kUnit, 2, 4)) << "a look not owned was put on";
    EXPECT_EQ(run->Title().GetSkin(SkinTable::Unit, 2, 0), 2);
    ASSERT_TRUE(run->Shop().Purchase(ShopManager::kUnit, 2, 4));
    ASSERT_TRUE(run->Shop().Equip(ShopManager::kUnit, 2, 4));
    EXPECT_EQ(run->Title().GetSkin(SkinTable::Unit, 2, 0), 18);
    EXPECT_TRUE(run->Shop().GetCheck(ShopManager::kUnit, 2, 4));
    EXPECT_FALSE(run->Shop().GetCheck(ShopManager::kUnit, 2, 1));
    // Two slots holding the same value: the first of them shows in use.
    run->Title().GiveSkin(SkinTable::Unit, 2, 3, 18);
    // The value was changed through the title, so a frame passes before the shop is asked about
    // it.
    run->Frame();
    EXPECT_TRUE(run->Shop().GetCheck(ShopManager::kUnit, 2, 3));
    EXPECT_FALSE(run->Shop().GetCheck(ShopManager::kUnit, 2, 4));
    // The next start shows the same.
    auto again = Start();
    EXPECT_TRUE(again->Shop().GetCheck(ShopManager::kUnit, 2, 3));
    EXPECT_EQ(again->Title().GetSkin(SkinTable::Unit, 2, 0), 18);
}

TEST_F(Shop, TheAchievementLooksAreGivenOnceAndAnOlderRewardStateBecomesThem) {
    {
        auto run = Start();
        const int changes = TitleState::Data().skinChanges;
        run->Title().SetGoldReward(1);
        run->Title().SetGoldReward(1);
        // The second call finds the look already given and must not count as another change.
        EXPECT_EQ(TitleState::Data().skinChanges, changes + 1);
        run->Frame();
        EXPECT_TRUE(run->Shop().Owned(ShopManager::kUnit, 2, 2));
        // The state is 2 with the archer alone and 3 once the card has joined it.
        EXPECT_EQ(run->Title().GetRewardState(), 2);
        // Reward 0 gives the card and reward 2 the look of row 5, which leaves the state at 3.
        // Reward 7 names no gift and changes nothing.
        run->Title().SetGoldReward(0);
        run->Title().SetGoldReward(2);
        EXPECT_EQ(run->Title().GetRewardState(), 3);
        EXPECT_EQ(run->Title().GetSkin(SkinTable::Unit, 5, 2), 27);
        run->Title().SetGoldReward(7);
        EXPECT_EQ(run->Title().GetRewardState(), 3);
    }
    // A shop file of an older version says "gold card and gold archer" by its reward state.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ShopData old;
    old.redShard = 10;
    std::string text = ShopDataFile::Write(old);
    const std::string cell = "<unitSkin0to0>";
    // If the cell were not found, insert would throw and the test would fail, so a change of the
    // format cannot slip by.
    text.insert(text.find(cell), "<rewardState>3</rewardState>");
    // Has to be on disk before Start, because the title loads its data while the run is being
    // built.
    platform::PosixFileStore(dir).WriteAtomic(ShopDataFile::kFileName, text);
    auto run = Start();
    EXPECT_EQ(run->Title().GetRewardState(), 3);
    EXPECT_EQ(run->Title().GetSkin(SkinTable::Unit, 2, 0), 14) << "the gold archer is put on";
    EXPECT_TRUE(run->Shop().Owned(ShopManager::kCard, 0, 2));
    // No notices file yet: the event gift comes on top.
    EXPECT_EQ(run->Title().GetRedShard(), 510);
}

}  // namespace
