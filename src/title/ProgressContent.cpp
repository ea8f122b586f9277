/*
 * Reads the perk prices, skin counts and event gift from one JSON document and checks them as it
 * goes. A bad value stops the load through Fail, so a caller gets a full result or none. Each
 * perk's highest level is taken from the length of its price list, so the two cannot disagree.
 */
#include "title/ProgressContent.h"

#include "engine/ContentReader.h"

namespace game {

ProgressContent ProgressContent::Load(const std::string& path) {
    using engine::ContentReader;
    ContentReader r("progress.json");
    const nlohmann::json doc = ContentReader::ParseFile(path, "progress.json");
    ProgressContent c;
    const nlohmann::json& perks = r.NeedArray(doc, "perks", "", UserData::kPerks);
    if (perks.size() != UserData::kPerks) r.Fail("perks", "must list the 12 perks");
    for (size_t i = 0; i < perks.size(); ++i) {
        const std::string where = ContentReader::Index("perks", i);
        const nlohmann::json& costs = r.NeedArray(perks[i], "costs", where, 1);
        std::vector<int> levels;
        for (size_t l = 0; l < costs.size(); ++l) {
            // The type is tested first, so that text or a fraction is reported with its place in
            // the document instead of failing inside get.
            if (!costs[l].is_number_integer() || costs[l].get<int>() <= 0)
                r.Fail(ContentReader::Index(ContentReader::Join(where, "costs"), l), "must be a price above 0");
            levels.push_back(costs[l].get<int>());
        }
        // Counted before the move below empties the list: three prices make level 3 the highest.
        c.title.limits.perkMaxLevel[i] = static_cast<int>(levels.size());
        c.perkCosts.push_back(std::move(levels));
    }
    auto count = [&](const char* key) {
        int n = r.Int(doc, key, "");
        if (n < 1) r.Fail(key, "must be 1 or more");
        return n;
    };
    // Backs come first and faces second; the braces also evaluate the two calls in that order.
    c.title.limits.cardSkinCount = {count("cardBacks"), count("cardFaces")};
    c.title.limits.mapSkinCount = count("mapSkins");
    const nlohmann::json& gift = r.Need(doc, "eventGift", "");
    c.title.eventRedShards = r.Int(gift, "redShards", "eventGift");
    // Zero is allowed here, unlike in the counts above.
    if (c.title.eventRedShards < 0) r.Fail("eventGift.redShards", "must be 0 or more");
    const nlohmann::json& skin = r.Need(gift, "unitSkin", "eventGift");
    c.title.eventSkinRow = r.Int(skin, "row", "eventGift.unitSkin");
    c.title.eventSkinSlot = r.Int(skin, "slot", "eventGift.unitSkin");
    c.title.eventSkinValue = r.Int(skin, "value", "eventGift.unitSkin");
    // Rows count from 0 but slots from 1.
    if (c.title.eventSkinRow < 0 || c.title.eventSkinRow >= 14) r.Fail("eventGift.unitSkin.row", "must be 0..13");
    if (c.title.eventSkinSlot < 1 || c.title.eventSkinSlot >= 20) r.Fail("eventGift.unitSkin.slot", "must be 1..19");
    return c;
}

}  // namespace game
