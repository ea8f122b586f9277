/*
 * Assembles the title's shop out of controls that the layout has already created. BuildShop moves
 * the shop's root into the menu page and creates the ShopManager first, because the detail panels
 * and the button manager are constructed with a pointer to it. The manager then receives its
 * links, each item is tied to its nodes, and callbacks carry row changes, purchases and balance
 * updates back to the scene. Last come a state section and a cheat, whose callbacks hold
 * references to the scene and its managers and so rely on those staying alive.
 */
#include "scenes/ShopObjects.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "game/interface/SoundManager.h"
#include "persistence/SaveFile.h"
#include "title/ShopButtonManager.h"
#include "title/ShopInfoChanger.h"
#include "title/ShopManager.h"
#include "title/TitleState.h"

namespace scenes {
namespace {

// Entry k of these arrays belongs to section k, so their order must follow the section numbers.
// The panel and tab lists have a fourth entry, PP, which has no detail panel and therefore no
// entry in the two info lists.
constexpr const char* kSectionPanels[] = {"ShopUnit", "ShopCard", "ShopMap", "ShopPP"};
constexpr const char* kSectionTabs[] = {"ButtonUnit", "ButtonCard", "ButtonMap", "ButtonPP"};
constexpr const char* kInfoNames[] = {"ShopUnitInfo", "ShopCardInfo", "ShopMapInfo"};
constexpr const char* kInfoPrefixes[] = {"ShopUnit", "ShopCard", "ShopMap"};
// The suit picture of each pattern (the suit pictures go club, heart, diamond, spade) and the
// pattern's colour.
constexpr int kPatternSuit[] = {3, 2, 1, 0};
// Indexed by the same pattern number as kPatternSuit, so the two arrays change together. Pattern
// 1, for example, takes suit picture 2, the diamond, and the yellow of the second entry here.
constexpr engine::Color kPatternColour[] = {{1.0f, 1.0f, 1.0f, 1.0f},
                                            {0.9843f, 0.949f, 0.2118f, 1.0f},
                                            {0.7843f, 0.0588f, 0.0588f, 1.0f},
                                            {0.2784f, 0.1921f, 0.8941f, 1.0f}};

// The cast to unsigned char matters: std::tolower is undefined for a negative value other than
// EOF, which a plain char above 127 can become.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The string-table key of an item's description (units) or name (cards and maps).
std::string InfoKey(int section, int row, int slot, const std::string& rowName) {
    // Slots count from 1 in the keys. Slot 2 of a unit row named "Archer" gives "archer2_key",
    // slot 2 of card row 0 gives "BackCard2", and slot 2 of any later card row gives "FrontCard2".
    const std::string n = std::to_string(slot);
    if (section == game::ShopManager::kUnit) return Lower(rowName) + n + "_key";
    if (section == game::ShopManager::kCard) return (row == 0 ? "BackCard" : "FrontCard") + n;
    return "MapSkin" + n;
}

// Completes the items the manager already holds, finding their nodes by control name: for control
// "X" the tick is "XCheck" and the price "XPrice". The manager's ranks must run parallel to the
// content, since the same r and i index both without a check.
void LinkItems(engine::Scene& scene, game::ShopManager& shop, const game::ShopContent& content) {
    const char* tags[] = {"UnitSkin", "CardSkin", "MapSkin"};
    for (int s = 0; s < game::ShopManager::kSections; ++s) {
        auto& ranks = shop.Ranks(s);
        for (size_t r = 0; r < ranks.size(); ++r) {
            // Units and cards have one content row per rank, while the maps are a single row, so r
            // plays no part in choosing it.
            const game::ShopRowContent& row = s == game::ShopManager::kUnit   ? content.units[r]
                                              : s == game::ShopManager::kCard ? content.cards[r]
                                                                              : content.maps;
            for (size_t i = 0; i < ranks[r].Items.size(); ++i) {
                game::ShopItem& item = ranks[r].Items[i];
                item.node = scene.Find(item.control, tags[s]);
                item.objectCheck = scene.Find(item.control + "Check");
                item.objectLocked = scene.Find(item.control + "Price");
                item.AnimTower = row.items[i].frames;
                // The loop index starts at 0 and the key's slot at 1, hence the added one.
                item.ItemInfoKey = InfoKey(s, static_cast<int>(r), static_cast<int>(i) + 1, row.name);
            }
        }
    }
}

void AddShopState(engine::Scene& scene, const game::ShopManager& shop, const game::ShopButtonManager& buttons) {
    // Writes just the "shop" key of the section it is given, because the title scene adds its own
    // fields to a section of the same name.
    scene.AddStateSection("title", [&scene, &shop, &buttons](nlohmann::json& t) {
        auto shown = [&scene](const char* name) {
            engine::Node* n = scene.Find(name);
            return n && n->ActiveInHierarchy();
        };
        // A hidden label reads as empty, so a check on this text also proves that the player can
        // see it. The key lookup below follows the same rule.
        auto text = [&scene](const std::string& name) {
            engine::Node* n = scene.Find(name);
            return n && n->label && n->ActiveInHierarchy() ? n->label->text : std::string();
        };
        auto key = [&scene](const std::string& name) {
            engine::Node* n = scene.Find(name);
            return n && n->label && n->ActiveInHierarchy() ? n->label->key : std::string();
        };
        nlohmann::json s;
        s["section"] = buttons.GetSection();
        s["unit"] = buttons.GetCurrentItems();
        s["card"] = buttons.GetCurrentCards();
        s["map"] = buttons.GetCurrentMaps();
        s["uploads"] = shop.Uploads();
        const char* sections[] = {"units", "cards", "maps"};
        // The names in sections, purchase, equip and kInfoPrefixes are all picked by k, so they
        // must keep the order units, cards, maps.
        for (int k = 0; k < game::ShopManager::kSections; ++k) {
            nlohmann::json rows = nlohmann::json::array();
            for (const game::ShopRank& rank : shop.Ranks(k)) {
                nlohmann::json items = nlohmann::json::array();
                for (const game::ShopItem& item : rank.Items)
                    items.push_back({{"control", item.control},
                                     {"owned", item.checkPurchase},
                                     {"equipped", item.check},
                                     {"cost", item.costItems},
                                     {"value", item.skinValue},
                                     {"reward", item.reward},
                                     {"checkShown", item.objectCheck && item.objectCheck->ActiveInHierarchy()}});
                rows.push_back(items);
            }
            s[sections[k]] = rows;
        }
        // The JSON library turns a braced list into an object when every element is a pair
        // starting with a string, as here. The three plain booleans of "confirm" below become an
        // array instead, in the order unit, card, map.
        s["windows"] = {{"warning", shown("ShopWarning")},   {"succeed", shown("ShopSucceed")},
                        {"failed", shown("ShopFailed")},     {"failed2", shown("ShopFailed2")},
                        {"mapPreview", shown("MapPreview")}, {"page", shown("ShopRoot")}};
        s["confirm"] = {shown("UnitButtonConfirm"), shown("CardButtonConfirm"), shown("MapButtonConfirm")};
        s["confirmPrice"] = text("ShopWarningPrice");
        nlohmann::json panels = nlohmann::json::object();
        const char* purchase[] = {"ButtonPurchase", "ButtonPurchaseCard", "ButtonPurchaseMap"};
        const char* equip[] = {"ButtonEquip", "ButtonEquipCard", "ButtonEquipMap"};
        for (int k = 0; k < game::ShopManager::kSections; ++k) {
            const std::string p = kInfoPrefixes[k];
            // A section without a panel reports an empty preview path and frame -1, so -1 can be
            // told from the first frame, 0.
            const game::ShopInfoChanger* info = shop.InfoChanger(k);
            panels[sections[k]] = {{"name", text(p + "Name")},
                                   {"grade", text("ShopUnitRank")},
                                   {"info", text(p + "SkinInfo")},
                                   {"equipState", text(p + "EquipState")},
                                   {"equipStateKey", key(p + "EquipState")},
                                   {"infoKey", key(p + "SkinInfo")},
                                   {"price", text(p + "Cost")},
                                   {"purchaseState", text(p + "PurchaseState")},
                                   {"purchaseStateKey", key(p + "PurchaseState")},
                                   {"purchaseShown", shown(purchase[k])},
                                   {"equipShown", shown(equip[k])},
                                   {"preview", info ? info->PreviewPath() : std::string()},
                                   {"previewing", info && info->Previewing()},
                                   {"previewFrame", info ? info->PreviewFrame() : -1}};
        }
        // The preview is raised by a negative y, because canvas y grows downwards. Negating it
        // again gives back the content's number: a raise of 20 is stored as y -20 and reported as
        // 20.
        const engine::Node* preview = scene.Find("ShopUnitPreview");
        panels["units"]["previewRaise"] = preview ? -preview->position.y : 0.0f;
        s["panels"] = panels;
        t["shop"] = s;
    });
}

}  // namespace

game::ShopManager& BuildShop(engine::Scene& scene, const SceneContext& context, game::TitleState& title) {
    const engine::Resources& res = context.engine->resources;
    const game::ShopContent& content = context.content->shop;
    // The shop's controls live in their own layout file; they join the menu's shop page here.
    engine::Node* root = scene.Find("ShopRoot");
    // Both nodes must exist or the root stays where the layout put it. Zeroing the position after
    // the change of parent puts the shop at the page's own origin.
    if (engine::Node* page = scene.Find("PageShop"); root && page) {
        root->SetParent(page);
        root->position = {0, 0};
    }

    game::ShopManager::Links links;
    // The links are still empty here. The panels below need the manager's address, and the manager
    // needs the panels, so it is created first and gets the filled links through SetLinks.
    game::ShopManager& shop = scene.CreateNode("ShopManager").AddBehaviour<game::ShopManager>(&title, content, links);
    std::array<game::ShopInfoChanger*, game::ShopManager::kSections> infos{};
    for (int k = 0; k < game::ShopManager::kSections; ++k) {
        const std::string p = kInfoPrefixes[k];
        game::ShopInfoChanger::Links l;
        l.imageUnit = scene.Find(p + "Preview");
        l.imagePattern = scene.Find("ShopUnitPattern");
        l.costItem = scene.Find(p + "Cost");
        l.TextUnitName = scene.Find(p + "Name");
        l.TextUnitRank = k == game::ShopManager::kUnit ? scene.Find("ShopUnitRank") : nullptr;
        l.TextSkinInfo = scene.Find(p + "SkinInfo");
        l.TextEquipState = scene.Find(p + "EquipState");
        l.TextPurchaseState = scene.Find(p + "PurchaseState");
        // Only the unit panel shows a suit pattern. Clearing the link for cards and maps keeps
        // those panels from sharing the unit panel's node.
        if (k != game::ShopManager::kUnit) l.imagePattern = nullptr;
        infos[static_cast<size_t>(k)] =
            &scene.CreateNode(kInfoNames[k]).AddBehaviour<game::ShopInfoChanger>(&shop, &title, l);
    }
    links.infoChangers = infos;
    // One pair per section, in section order, with the purchase button before the equip button.
    links.buttons = {{{scene.Find("ButtonPurchase", "UnitSkin"), scene.Find("ButtonEquip", "UnitSkin")},
                      {scene.Find("ButtonPurchaseCard", "CardSkin"), scene.Find("ButtonEquipCard", "CardSkin")},
                      {scene.Find("ButtonPurchaseMap", "MapSkin"), scene.Find("ButtonEquipMap", "MapSkin")}}};
    // From here on the manager knows its panels and buttons; LinkItems then fills in the items it
    // keeps in its ranks.
    shop.SetLinks(links);
    LinkItems(scene, shop, content);
    // The unit panel's pattern follows the selected row, and so does the preview's height above
    // its anchor (the preview is the anchor's child).
    shop.onUnitRow = [&res, &content, info = infos[0], preview = scene.Find("ShopUnitPreview")](int row) {
        // Rows outside the content are ignored, leaving the last pattern and height in place. The
        // row's pattern must lie in 0 to 3, as it indexes both pattern tables directly.
        if (!info || row < 0 || row >= static_cast<int>(content.units.size())) return;
        const game::ShopRowContent& unit = content.units[static_cast<size_t>(row)];
        info->SetPattern(res.First("ui/suit/" + std::to_string(kPatternSuit[unit.pattern])),
                         kPatternColour[unit.pattern]);
        if (preview) preview->position.y = -static_cast<float>(unit.previewRaise);
    };
    // The sound is copied into the callback, while the SoundManager is looked up at each purchase,
    // so a scene without one simply stays silent.
    shop.onPurchased = [&scene, sound = content.purchaseSound] {
        if (engine::Node* node = scene.Find("SoundManager"))
            if (auto* player = node->GetBehaviour<game::SoundManager>()) player->PlaySound(sound);
    };

    game::ShopButtonManager::Links b;
    b.shopWarning = scene.Find("ShopWarning");
    b.warningPrice = scene.Find("ShopWarningPrice");
    b.buttonPurchase = {scene.Find("ShopSucceed"), scene.Find("ShopFailed"), scene.Find("ShopFailed2")};
    // The name arrays hold four entries, which is the upper limit for the button manager's section
    // count.
    for (int i = 0; i < game::ShopButtonManager::kSections; ++i) {
        b.objectShop[static_cast<size_t>(i)] = scene.Find(kSectionPanels[i]);
        b.objectButton[static_cast<size_t>(i)] = scene.Find(kSectionTabs[i], "ButtonShop");
    }
    b.unitConfirmButton = scene.Find("UnitButtonConfirm");
    b.cardConfirmButton = scene.Find("CardButtonConfirm");
    b.mapConfirmButton = scene.Find("MapButtonConfirm");
    b.mapPreview = scene.Find("MapPreview");
    b.imageMapPreview = scene.Find("ImageMapPreview");
    // The pictures are stored in the order of the map items, while the file name comes from the
    // item's value: a first item with value 3 puts "map/map3" at index 0.
    for (const game::ShopItemContent& item : content.maps.items)
        b.spriteMapPreview.push_back(res.First("map/map" + std::to_string(item.value)));
    for (int r = 0; r < game::ShopButtonManager::kUnitRows; ++r) {
        b.unitRows[static_cast<size_t>(r)] = scene.Find("UnitItems" + std::to_string(r));
        b.unitRowButtons[static_cast<size_t>(r)] = scene.Find("UnitRow" + std::to_string(r), "UnitSkin");
    }
    auto& buttons = scene.CreateNode("ShopButtonManager").AddBehaviour<game::ShopButtonManager>(&shop, b);
    // Controls are bound once every link has been passed in, and after the shop itself has its
    // panels and items.
    buttons.BindControls();

    // Without the shard label the callback is left unset. Otherwise it rewrites the label from the
    // title's current red shard count each time it is called.
    if (engine::Node* shards = scene.Find("ShopPPShards"))
        shop.onPresent = [shards, &title] {
            if (shards->label) shards->label->text = std::to_string(title.GetRedShard());
        };

    AddShopState(scene, shop, buttons);
    scene.AddCheat("goldreward", [&title](const std::vector<std::string>& args) -> std::string {
        const char* usage = "usage: cheat goldreward I (0 the gold card back, 1 the gold archer, 2 the gold knight)";
        // Anything but exactly one argument skips the parsing and leaves n empty, so it ends in
        // the usage text together with unparsable numbers and values such as 3. An empty reply
        // means the cheat was applied.
        std::optional<int> n = args.size() == 1 ? game::SaveFile::ParseInt(args[0]) : std::nullopt;
        if (!n || *n < 0 || *n > 2) return usage;
        title.SetGoldReward(*n);
        return {};
    });
    return shop;
}

}  // namespace scenes
