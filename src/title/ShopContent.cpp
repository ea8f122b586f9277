/*
 * Turns shop.json into the rows the title's shop sells, refusing the file at the first field that
 * breaks a rule. Load walks the unit rows, then the card rows, then the single map row, passing
 * each through ReadItems, and one set of control names runs through them all so that no two items
 * in the shop share a name. The gifts come last because ReadGift checks each one against rows
 * already read.
 */
#include "title/ShopContent.h"

#include <set>

#include "engine/ContentReader.h"
#include "game/flow/SkinLists.h"

namespace game {

namespace {

using engine::ContentReader;

constexpr const char* kPatterns[] = {"Spade", "Diamond", "Heart", "Clover"};

// Reads a row's items; `slots` is the width of its skin table row (slot 0 is the look in use).
void ReadItems(const ContentReader& r, const nlohmann::json& row, const std::string& where, size_t slots,
               int valueLimit, std::set<std::string>& controls, ShopRowContent& out) {
    const nlohmann::json& items = r.NeedArray(row, "items", where, 1);
    // An item takes slot index + 1, since slot 0 is not for sale: a table row 10 wide takes at
    // most 9 items, and a tenth would land past its end.
    if (items.size() >= slots) r.Fail(ContentReader::Join(where, "items"), "has more items than the table has slots");
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string at = ContentReader::Index(ContentReader::Join(where, "items"), i);
        ShopItemContent item;
        item.control = r.String(items[i], "control", at);
        // insert reports false for a name already in the set, so this one test both records the
        // name and catches a repeat from an earlier row or section.
        if (item.control.empty() || !controls.insert(item.control).second)
            r.Fail(ContentReader::Join(at, "control"), "must be a name no other item has");
        item.value = r.Int(items[i], "value", at);
        // Load later indexes lookUnit with a unit item's value without a check of its own, so the
        // range has to be settled here.
        if (item.value < 0 || item.value >= valueLimit)
            r.Fail(ContentReader::Join(at, "value"),
                   "is no look the game has (0.." + std::to_string(valueLimit - 1) + ")");
        item.cost = r.Int(items[i], "cost", at);
        if (item.cost < 0 || item.cost > ShopContent::kMaxPrice || item.cost % ShopContent::kPriceStep != 0)
            r.Fail(ContentReader::Join(at, "cost"), "must be 0 or a multiple of 100 up to 900");
        item.reward = r.Bool(items[i], "reward", at, false);
        item.frames = r.String(items[i], "frames", at);
        out.items.push_back(std::move(item));
    }
}

// The checks run in the order they depend on each other: the row must be valid before rows is
// indexed, and the slot before items is. Slots count from 1, so slot 3 is checked against
// items[2]. Matching the value and the reward flag keeps a gift from naming a look other than the
// one the shop shows at that slot.
ShopGift ReadGift(const ContentReader& r, const nlohmann::json& gifts, const char* key, const ShopRowContent* rows,
                  size_t rowCount) {
    const std::string where = ContentReader::Join("gifts", key);
    const nlohmann::json& g = r.Need(gifts, key, "gifts");
    ShopGift gift{r.Int(g, "row", where), r.Int(g, "slot", where), r.Int(g, "value", where)};
    if (gift.row < 0 || gift.row >= static_cast<int>(rowCount)) r.Fail(ContentReader::Join(where, "row"), "is no row");
    const auto& items = rows[gift.row].items;
    if (gift.slot < 1 || gift.slot > static_cast<int>(items.size()))
        r.Fail(ContentReader::Join(where, "slot"), "is no item of the row");
    const ShopItemContent& item = items[static_cast<size_t>(gift.slot - 1)];
    if (!item.reward || item.value != gift.value) r.Fail(where, "must name a reward item and its value");
    return gift;
}

}  // namespace

ShopContent ShopContent::Load(const std::string& path, const std::vector<int>& lookUnit, std::array<int, 2> cardLooks,
                              int mapLooks) {
    ContentReader r("shop.json");
    const nlohmann::json doc = ContentReader::ParseFile(path, "shop.json");
    ShopContent c;
    std::set<std::string> controls;
    const int previewRaise = r.Int(doc, "previewRaise", "");
    if (previewRaise < 0 || previewRaise > kMaxPreviewRaise)
        r.Fail("previewRaise", "must be 0.." + std::to_string(kMaxPreviewRaise));
    c.purchaseSound = r.String(doc, "purchaseSound", "");
    const nlohmann::json& units = r.NeedArray(doc, "units", "", kUnitRows);
    if (units.size() != kUnitRows) r.Fail("units", "must list the 14 unit kinds");
    for (size_t u = 0; u < units.size(); ++u) {
        const std::string where = ContentReader::Index("units", u);
        ShopRowContent& row = c.units[u];
        row.name = r.String(units[u], "name", where);
        const std::string pattern = r.String(units[u], "pattern", where);
        // -1 survives the loop only when no name matches; "Heart" gives 2, its index in kPatterns.
        row.pattern = -1;
        for (int p = 0; p < 4; ++p)
            if (pattern == kPatterns[p]) row.pattern = p;
        if (row.pattern < 0) r.Fail(ContentReader::Join(where, "pattern"), "must be Spade, Diamond, Heart or Clover");
        row.grade = r.String(units[u], "grade", where);
        const nlohmann::json& colour = r.NeedArray(units[u], "gradeColour", where, 3);
        for (size_t k = 0; k < 3; ++k)
            if (!colour[k].is_number() || colour[k].get<double>() < 0 || colour[k].get<double>() > 1)
                r.Fail(ContentReader::Join(where, "gradeColour"), "must be three fractions 0..1");
        row.gradeColour = {colour[0].get<float>(), colour[1].get<float>(), colour[2].get<float>(), 1.0f};
        // The file's own previewRaise, checked above, stands in for a unit that gives none.
        row.previewRaise = r.Int(units[u], "previewRaise", where, previewRaise);
        if (row.previewRaise < 0 || row.previewRaise > kMaxPreviewRaise)
            r.Fail(ContentReader::Join(where, "previewRaise"), "must be 0.." + std::to_string(kMaxPreviewRaise));
        ReadItems(r, units[u], where, std::tuple_size_v<UnitSkinList::value_type>, static_cast<int>(lookUnit.size()),
                  controls, row);
        for (size_t i = 0; i < row.items.size(); ++i)
            if (lookUnit[static_cast<size_t>(row.items[i].value)] != static_cast<int>(u))
                r.Fail(ContentReader::Index(ContentReader::Join(where, "items"), i) + ".value",
                       "is a look of another unit");
        // ShopManager treats the first item of a row as owned from the start, so it must be the
        // unit's base look at no cost: row 3 has to begin with value 3.
        if (row.items.front().value != static_cast<int>(u) || row.items.front().cost != 0)
            r.Fail(ContentReader::Join(where, "items[0]"), "must be the unit's own look, free");
    }
    const nlohmann::json& cards = r.NeedArray(doc, "cards", "", kCardRows);
    if (cards.size() != kCardRows) r.Fail("cards", "must list the card backs and the card faces");
    for (size_t k = 0; k < cards.size(); ++k) {
        const std::string where = ContentReader::Index("cards", k);
        // The size check above keeps k within cardLooks and c.cards, which both have two entries.
        ReadItems(r, cards[k], where, std::tuple_size_v<CardSkinList::value_type>, cardLooks[k], controls, c.cards[k]);
    }
    // MapSkinList is itself the one row of slots, so its own length is the limit, where units and
    // cards use the length of one row.
    ReadItems(r, r.Need(doc, "maps", ""), "maps", std::tuple_size_v<MapSkinList>, mapLooks, controls, c.maps);
    for (const ShopRowContent* row : {&c.cards[0], &c.cards[1], &c.maps})
        if (row->items.front().value != 0 || row->items.front().cost != 0)
            r.Fail("items[0]", "the first card and map items must be the base look (value 0), free");
    const nlohmann::json& gifts = r.Need(doc, "gifts", "");
    c.goldArcher = ReadGift(r, gifts, "goldArcher", c.units.data(), c.units.size());
    c.goldUnit = ReadGift(r, gifts, "goldUnit", c.units.data(), c.units.size());
    c.goldCard = ReadGift(r, gifts, "goldCard", c.cards.data(), c.cards.size());
    return c;
}

}  // namespace game
