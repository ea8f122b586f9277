/*
 * Runs the perk board and the spell board together on a small title scene, with files kept in
 * memory and texts that carry their language. Taps go to the managers, which change the levels,
 * shards and spell slots held by the title state, and the tests compare that state with what the
 * boards show and with the user file parsed afresh. The two boards are linked: one perk's level
 * decides which spells are open, and resetting the perks also empties the spell slots. A flag on
 * the fixture plays the saved game, which blocks spell changes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../cloud/CloudTestSupport.h"
#include "engine/Engine.h"
#include "game/flow/GameInfo.h"
#include "persistence/DataFiles.h"
#include "title/Perk.h"
#include "title/PerkManager.h"
#include "title/SpellAdapter.h"
#include "title/SpellManager.h"
#include "title/TitleState.h"

using namespace game;

namespace {

// One row per perk with the price of each level in order, so the length of a row is also that
// perk's highest level. Perk 5 costs 500 and then 900, and has no third level.
const std::vector<std::vector<int>> kCosts{{900, 900, 900}, {900, 900, 900}, {300, 500},      {100, 200, 500},
                                           {500, 500, 500}, {500, 900},      {100, 300, 500}, {600, 900},
                                           {900, 900, 900}, {500, 500, 500}, {300, 500, 700}, {1500, 2500}};
// Indexed by spell number, so spell 4 costs 300. Entry 0 only fills the place before spell 1.
const std::vector<int> kSpellCosts{0, 100, 200, 0, 300, 200, 300, 150, 200, 200, 100};
constexpr const char* kUserFile = UserDataFile::kFileName;

// Texts that say which language they are in: "KEY@LOCALE", the refusal with its places.
struct TaggedStrings : engine::StringTables {
    int locale = 0;
    std::string Get(std::string_view, std::string_view key) const override {
        const std::string tag = "@" + std::to_string(locale);
        // The only text with places to fill. The name put into it is looked up separately and
        // brings its own tag, so a finished message shows the language of both parts.
        if (key == "perk_short") return "{name} {level} {cost} {shards}" + tag;
        return std::string(key) + tag;
    }
    bool Has(std::string_view, std::string_view) const override { return true; }
    int Locale() const override { return locale; }
    void SetLocale(int l) override { locale = l; }
};

// A title with the perk board and the spell board over a data folder in memory; `inProgress`
// stands for the saved game waiting to be continued.
struct Board {
    // The resources, files and strings come before the engine so that they are destroyed after it,
    // since the engine is given references to them.
    engine::Resources resources;
    cloudtest::MemoryFiles files;
    TaggedStrings strings;
    engine::Node* message = nullptr;
    std::unique_ptr<engine::Engine> engine;
    TitleState* title = nullptr;
    PerkManager* perks = nullptr;
    SpellManager* spells = nullptr;
    SpellAdapter* adapter = nullptr;
    bool inProgress = false;
    int deletes = 0;

    explicit Board(const std::string& userFile = {}) {
        // The title's data outlives a single board, so it is cleared before the scene is built and
        // again in the destructor; otherwise one test's shards and perks would leak into the next.
        TitleState::ResetData();
        // The file has to be in place before the scene is loaded, because the title takes its
        // stored values from it while starting.
        if (!userFile.empty()) files.files[kUserFile] = userFile;
        engine::Services services;
        services.files = &files;
        services.strings = &strings;
        engine = std::make_unique<engine::Engine>(services, resources, 1);
        engine->RegisterScene("title", [this](engine::Scene& s) { Build(s); });
        engine->LoadScene("title");
        engine->RunFrame();
    }
    ~Board() { TitleState::ResetData(); }

    void Build(engine::Scene& s) {
        s.CreateNode("GameInfo").AddBehaviour<GameInfo>();
        TitleContent content;
        // The title's level limits are derived from the price table, so the two cannot disagree in
        // these tests.
        for (size_t i = 0; i < kCosts.size(); ++i) content.limits.perkMaxLevel[i] = static_cast<int>(kCosts[i].size());
        title = &s.CreateNode("TitleState").AddBehaviour<TitleState>(SaveWriter{}, content);
        message = &s.CreateNode("PerkMessage");
        message->MakeLabel();
        perks = &s.CreateNode("PerkManager")
                     .AddBehaviour<PerkManager>(title, PerkManager::Links{nullptr, nullptr, message}, 11, [this] {
                         // Counts the request and clears the flag, as if the saved game were gone,
                         // so a test can see both that deletion was asked for and how often.
                         ++deletes;
                         inProgress = false;
                     });
        std::array<Perk*, PerkManager::kPerks> buttons{};
        for (int i = 0; i < PerkManager::kPerks; ++i)
            buttons[static_cast<size_t>(i)] =
                &s.CreateNode("perk" + std::to_string(i))
                     .AddBehaviour<Perk>(i, kCosts[static_cast<size_t>(i)], Perk::Links{}, perks);
        // The buttons need the manager when they are made, so the manager is created first and
        // given its buttons afterwards. The spell manager is handed over late in the same way.
        perks->SetPerks(buttons);
        SpellAdapter::Links links;
        // Spells are numbered from 1, so the node for spell n lands at index n - 1 of the list.
        for (int n = 1; n <= 10; ++n) {
            engine::Node& b = s.CreateNode(std::to_string(n));
            b.MakeButton();
            s.CreateNode("Outline", &b);
            s.CreateNode("Lock", &b);
            links.spellList.push_back(&b);
        }
        adapter = &s.CreateNode("SpellAdapter").AddBehaviour<SpellAdapter>(title, links);
        // The last argument is asked at the time of a tap, not copied here, so a test can switch
        // inProgress after the board is built.
        spells = &s.CreateNode("SpellManager")
                      .AddBehaviour<SpellManager>(title, adapter, SpellManager::Links{}, kSpellCosts,
                                                  [this] { return inProgress; });
        perks->SetSpellManager(spells);
    }

    int Shards() const { return title->GetShard(); }
    void Tap(const std::string& control) { perks->OnEventPerk(control); }
    std::array<int, 5> Slots() const { return title->GetEquipedSpells(); }
    // The user file as a new program would read it.
    UserData Stored() const {
        // With no file yet, this returns a default record instead of failing.
        UserData u;
        auto text = files.Read(kUserFile);
        if (text) UserDataFile::Read(*text, u);
        return u;
    }
};

struct Purchase {
    const char* what;
    int perk;
    int shards;
    int taps;
    int shardsAfter;
    int levelAfter;
};

// Perk 3 costs 100 + 200 + 500 = 800, so 1000 shards leave 200 and the fourth tap finds no level
// to buy. Perk 5 takes 500 of 1000, and its second level at 900 is then refused without touching
// the remaining 500.
TEST(PerkBoard, BuysALevelWhenTheShardsCoverItAndChargesNothingOtherwise) {
    const Purchase cases[] = {
        {"one shard short", 2, 299, 1, 299, 0},
        {"exactly the price", 2, 300, 1, 0, 1},
        {"three levels, then the top", 3, 1000, 4, 200, 3},
        {"two-level perk tapped thrice", 11, 5000, 3, 1000, 2},
        {"same price every level", 0, 2700, 3, 0, 3},
        {"the second level short", 5, 1000, 2, 500, 1},
    };
    for (const Purchase& c : cases) {
        SCOPED_TRACE(c.what);
        Board b;
        b.title->SetShard(c.shards);
        for (int i = 0; i < c.taps; ++i) b.Tap("perk" + std::to_string(c.perk));
        EXPECT_EQ(b.Shards(), c.shardsAfter);
        EXPECT_EQ(b.title->GetPerk(c.perk), c.levelAfter);
        // The level is kept in the title and also shown by the button, so both are compared.
        EXPECT_EQ(b.perks->GetPerkButton(c.perk)->Level(), c.levelAfter);
        // What a new program reads holds both the price and the level.
        const UserData stored = b.Stored();
        EXPECT_EQ(stored.shard, c.shardsAfter);
        EXPECT_EQ(stored.perks[static_cast<size_t>(c.perk)], c.levelAfter);
    }
}

// The message says what it said, in the language chosen since, with the values it named then.
TEST(PerkBoard, TheLastMessageFollowsALanguageChange) {
    Board b;
    b.title->SetShard(299);
    b.Tap("perk2");
    ASSERT_EQ(b.perks->MessageText(), "perk2@0 1 300 299@0");
    // Changing the shards after the refusal proves the point: the later text must still say 299,
    // the amount at the time of the tap, and not 5.
    b.title->SetShard(5);
    b.title->UserLocalization(2);
    // The new text is expected only after a frame has run, not directly after the language is set.
    b.engine->RunFrame();
    EXPECT_EQ(b.perks->MessageKey(), "perk_short");
    EXPECT_EQ(b.perks->MessageText(), "perk2@2 1 300 299@2");
}

TEST(PerkBoard, APurchaseIsOneWriteHoldingThePriceAndTheLevel) {
    Board b;
    b.title->SetShard(800);
    // Only the difference counts, so writes made while setting up the board do not matter.
    const int before = b.files.writes;
    // SetPerk returns the shards paid, here the first price of perk 7, and 0 when it refuses. The
    // second call needs 900 with 200 left.
    EXPECT_EQ(b.perks->SetPerk(7), 600);
    // Two writes (the shards, then the level) would let a power cut between them lose the
    // payment; the board writes the user file once per purchase.
    EXPECT_EQ(b.files.writes - before, 1);
    EXPECT_EQ(b.Stored().shard, 200);
    EXPECT_EQ(b.Stored().perks[7], 1);
    EXPECT_EQ(b.perks->MessageKey(), "perk_bought");
    // A refused purchase writes nothing that differs and says why.
    EXPECT_EQ(b.perks->SetPerk(7), 0);
    EXPECT_EQ(b.perks->MessageKey(), "perk_short");
    EXPECT_EQ(b.Stored().shard, 200);
}

TEST(PerkBoard, ResetAsksThenRefundsEveryShardPaidAndDeletesTheGameInProgress) {
    Board b;
    b.title->SetShard(10000);
    for (const char* tap : {"perk2", "perk2", "perk3", "perk3", "perk3", "perk11", "perk0"}) b.Tap(tap);
    const int paid = 10000 - b.Shards();
    // The terms are both levels of perk 2, all three of perk 3 and the first levels of 11 and 0.
    // That makes 4000, so the reset must bring 6000 back to 10000.
    ASSERT_EQ(paid, 300 + 500 + 800 + 1500 + 900);
    // Spell 3 can be equipped because the first level of perk 11, bought above, opens spells 1 to
    // 5.
    b.spells->ClickSpell(3);
    b.spells->ClickSpell(3);
    ASSERT_EQ(b.Slots()[0], 3);
    // Set only now, because with a game in progress the spell taps above would have been refused.
    b.inProgress = true;

    b.Tap("perkReset");
    // Cancelling must leave the levels, and the game in progress, untouched; only the confirm
    // button carries out the reset.
    b.Tap("ButtonPerkResetCancel");
    EXPECT_EQ(b.title->GetPerk(3), 3) << "cancelling reset the perks";
    EXPECT_EQ(b.deletes, 0);

    b.Tap("perkReset");
    b.Tap("ButtonPerkResetConfirm");
    EXPECT_EQ(b.Shards(), 10000);
    for (int i = 0; i < PerkManager::kPerks; ++i) EXPECT_EQ(b.title->GetPerk(i), 0) << "perk " << i;
    // With perk 11 back at level 0 no spell is open any more, so an equipped one may not remain.
    EXPECT_EQ(b.Slots(), (std::array<int, 5>{}));
    EXPECT_EQ(b.adapter->BlockLevel(), 0);
    EXPECT_EQ(b.deletes, 1);
    const UserData stored = b.Stored();
    EXPECT_EQ(stored.shard, 10000);
    EXPECT_EQ(stored.perks, (std::array<int, 12>{}));
    EXPECT_EQ(stored.spells, (std::array<int, 5>{}));
}

TEST(PerkBoard, StoredLevelsAreShownAndOpenTheSpells) {
    UserData u;
    u.perks = {0, 0, 2, 1, 0, 0, 0, 0, 0, 0, 0, 1};
    u.spells = {2, 5, 0, 0, 0};
    Board b(UserDataFile::Write(u));
    EXPECT_EQ(b.perks->GetPerkButton(2)->Level(), 2);
    // Perk 2 has two levels and both are owned, so -1 says there is nothing left to buy. Perk 3
    // owns one level and shows its second price, 200.
    EXPECT_EQ(b.perks->GetPerkButton(2)->GetPerk(), -1);
    EXPECT_EQ(b.perks->GetPerkButton(3)->ShownCost(), 200);
    // Perk 11 at level 1 gives access level 1, without any call from the test: spell 5 is the last
    // one open and 6 is still locked.
    EXPECT_EQ(b.adapter->BlockLevel(), 1);
    EXPECT_TRUE(b.adapter->IsOpen(5));
    EXPECT_FALSE(b.adapter->IsOpen(6));
}

TEST(SpellBoard, FirstTapShowsTheSpellSecondEquipsIt) {
    Board b;
    // Access level 2 opens all ten spells, so only the tapping rules decide what happens here.
    b.spells->SetBlockSpell(2);
    b.spells->ClickSpell(4);
    EXPECT_EQ(b.spells->Shown(), 4);
    EXPECT_EQ(b.spells->ShownCost(), 300);
    EXPECT_EQ(b.Slots()[0], 0) << "the first tap equipped";
    b.spells->ClickSpell(4);
    EXPECT_EQ(b.Slots()[0], 4);
    // Tapping another spell once forgets the first's single tap.
    b.spells->ClickSpell(1);
    b.spells->ClickSpell(2);
    b.spells->ClickSpell(1);
    EXPECT_EQ(b.Slots()[1], 0);
    // Spell 1 has been tapped twice in all, but with spell 2 in between, so the last tap counts as
    // a first one and merely selects it.
    EXPECT_EQ(b.spells->MarkOf(1), SpellManager::kSelected);
    // An equipped spell is not equipped twice; five at most.
    b.spells->ClickSpell(4);
    for (int n : {1, 2, 3, 5, 6, 7}) {
        b.spells->ClickSpell(n);
        b.spells->ClickSpell(n);
    }
    // Slots fill in the order of equipping. Spells 6 and 7 find all five taken and are dropped
    // without replacing anything.
    EXPECT_EQ(b.Slots(), (std::array<int, 5>{4, 1, 2, 3, 5}));
    EXPECT_EQ(b.spells->Shown(), 7) << "a sixth spell is still shown";
    // Taking off a slot moves the later ones up.
    b.spells->RemoveSpell(1);
    EXPECT_EQ(b.Slots(), (std::array<int, 5>{4, 2, 3, 5, 0}));
    EXPECT_EQ(b.spells->MarkOf(1), SpellManager::kUntouched);
    b.spells->RemoveSpell(4);  // an empty slot: nothing
    EXPECT_EQ(b.Slots(), (std::array<int, 5>{4, 2, 3, 5, 0}));
}

TEST(SpellBoard, AccessLevelOpensSpellsOneToFiveThenAll) {
    struct Case {
        int level;
        int spell;
        bool equips;
    };
    // The rows sit on both sides of each limit: nothing at level 0, spell 5 but not 6 at level 1,
    // and at level 2 the last spell, 10, but not 11, which does not exist.
    const Case cases[] = {{0, 1, false}, {1, 5, true}, {1, 6, false}, {2, 10, true}, {2, 11, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " spell " + std::to_string(c.spell));
        Board b;
        b.spells->SetBlockSpell(c.level);
        b.spells->ClickSpell(c.spell);
        b.spells->ClickSpell(c.spell);
        EXPECT_EQ(b.Slots()[0], c.equips ? c.spell : 0);
    }
}

TEST(SpellBoard, TheStoredLoadoutIsContinuedNotReplaced) {
    UserData u;
    // Level 2 is needed for the stored spell 8 and for adding 9, both of which lie beyond the five
    // that level 1 opens.
    u.perks[11] = 2;
    u.spells = {3, 8, 0, 0, 0};
    Board b(UserDataFile::Write(u));
    b.spells->LoadEquipedSpell();
    // A stored spell counts as equipped: it is not added twice, its slot can be emptied, and a
    // new spell goes after the stored ones instead of replacing them.
    b.spells->ClickSpell(3);
    b.spells->ClickSpell(3);
    EXPECT_EQ(b.Slots(), (std::array<int, 5>{3, 8, 0, 0, 0}));
    b.spells->ClickSpell(9);
    b.spells->ClickSpell(9);
    EXPECT_EQ(b.Slots(), (std::array<int, 5>{3, 8, 9, 0, 0}));
    // Emptying slot 0 moves the other two up, so the stored 8 and the newly added 9 are treated
    // alike.
    b.spells->RemoveSpell(0);
    EXPECT_EQ(b.Slots(), (std::array<int, 5>{8, 9, 0, 0, 0}));
}

TEST(SpellBoard, NothingChangesWhileAGameIsInProgress) {
    Board b;
    b.spells->SetBlockSpell(2);
    b.spells->ClickSpell(6);
    b.spells->ClickSpell(6);
    // Set after spell 6 is equipped, so there is something to lose: neither adding spell 2 nor
    // removing slot 0 may take effect.
    b.inProgress = true;
    b.spells->ClickSpell(2);
    b.spells->ClickSpell(2);
    b.spells->RemoveSpell(0);
    EXPECT_EQ(b.Slots(), (std::array<int, 5>{6, 0, 0, 0, 0}));
}

}  // namespace
