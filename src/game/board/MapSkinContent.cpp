#include "game/board/MapSkinContent.h"

#include "engine/ContentReader.h"

namespace game {
namespace {

using engine::ContentReader;

template <size_t N>
std::array<engine::Vec2, N> Spots(const ContentReader& r, const nlohmann::json& obj, const std::string& key,
                                  const std::string& where) {
    const std::string field = ContentReader::Join(where, key);
    const auto& list = r.NeedArray(obj, key, where, N);
    if (list.size() != N) r.Fail(field, "must hold exactly " + std::to_string(N) + " places");
    std::array<engine::Vec2, N> out{};
    for (size_t i = 0; i < N; ++i) out[i] = r.Point(list[i], ContentReader::Index(field, i));
    return out;
}

MapSkinLook ReadLook(const ContentReader& r, const nlohmann::json& s, const std::string& where, size_t backgrounds) {
    MapSkinLook look;
    look.name = r.String(s, "name", where);
    look.picture = r.String(s, "picture", where);
    look.background = r.Int(s, "background", where);
    if (look.background < 0 || static_cast<size_t>(look.background) >= backgrounds)
        r.Fail(ContentReader::Join(where, "background"),
               "background " + std::to_string(look.background) + " does not exist");
    look.music = r.String(s, "music", where);
    const std::string flagWhere = ContentReader::Join(where, "flags");
    const nlohmann::json& flags = r.Need(s, "flags", where);
    look.flagFrames = r.String(flags, "frames", flagWhere);
    look.flag = r.Point(flags, "at", flagWhere);
    if (s.contains("props")) {
        const auto& props = r.NeedArray(s, "props", where);
        for (size_t i = 0; i < props.size(); ++i) {
            const std::string at = ContentReader::Index(ContentReader::Join(where, "props"), i);
            look.props.push_back({r.String(props[i], "picture", at), r.Point(props[i], "at", at)});
        }
    }
    return look;
}

}  // namespace

MapSkinContent MapSkinContent::Load(const std::string& path, const std::string& fileName) {
    ContentReader r(fileName);
    nlohmann::json doc = ContentReader::ParseFile(path, fileName);
    MapSkinContent c;
    const auto& backgrounds = r.NeedArray(doc, "backgrounds", "", 1);
    for (size_t i = 0; i < backgrounds.size(); ++i)
        c.backgrounds.push_back(r.String(backgrounds[i], "picture", ContentReader::Index("backgrounds", i)));
    const auto& skins = r.NeedArray(doc, "skins", "", kSkins);
    if (skins.size() != kSkins) r.Fail("skins", "must hold exactly " + std::to_string(kSkins) + " map skins");
    for (size_t i = 0; i < kSkins; ++i)
        c.skins[i] = ReadLook(r, skins[i], ContentReader::Index("skins", i), c.backgrounds.size());

    const nlohmann::json& summer = r.Need(doc, "summer", "");
    c.parasol = r.Point(summer, "parasol", "summer");
    c.unitSpawnSpots = Spots<kSpots>(r, summer, "unitSpawnSpots", "summer");
    c.fishSpawnSpots = Spots<kSpots>(r, summer, "fishSpawnSpots", "summer");

    const nlohmann::json& halloween = r.Need(doc, "halloween", "");
    c.pumpkin = r.Point(halloween, "pumpkin", "halloween");
    const auto& faces = r.NeedArray(halloween, "pumpkinFaces", "halloween", 2);
    if (faces.size() != 2) r.Fail("halloween.pumpkinFaces", "must name exactly two faces");
    for (size_t i = 0; i < 2; ++i)
        c.pumpkinFaces[i] = r.String(faces[i], "picture", ContentReader::Index("halloween.pumpkinFaces", i));
    const nlohmann::json& spider = r.Need(halloween, "spider", "halloween");
    c.spider = r.Point(spider, "at", "halloween.spider");
    const nlohmann::json& spiderSprites = r.Need(spider, "sprites", "halloween.spider");
    c.spiderIdle = r.String(spiderSprites, "idle", "halloween.spider.sprites");
    c.spiderMove = r.String(spiderSprites, "move", "halloween.spider.sprites");
    const nlohmann::json& candles = r.Need(halloween, "candles", "halloween");
    const nlohmann::json& candleSprites = r.Need(candles, "sprites", "halloween.candles");
    c.candleBody = r.String(candleSprites, "body", "halloween.candles.sprites");
    c.candleLit = r.String(candleSprites, "lit", "halloween.candles.sprites");
    c.candleOn = r.String(candleSprites, "on", "halloween.candles.sprites");
    c.candleOff = r.String(candleSprites, "off", "halloween.candles.sprites");
    const auto& places = r.NeedArray(candles, "at", "halloween.candles", 1);
    if (places.size() > static_cast<size_t>(kMaxCandles))
        r.Fail("halloween.candles.at", "at most " + std::to_string(kMaxCandles) + " candles");
    for (size_t i = 0; i < places.size(); ++i)
        c.candles.push_back(r.Point(places[i], ContentReader::Index("halloween.candles.at", i)));
    const nlohmann::json& ghost = r.Need(halloween, "ghostSpawnRange", "halloween");
    c.ghostSpawnRange.centre = r.Point(ghost, "at", "halloween.ghostSpawnRange");
    c.ghostSpawnRange.size = {static_cast<float>(r.Number(ghost, "w", "halloween.ghostSpawnRange")),
                              static_cast<float>(r.Number(ghost, "h", "halloween.ghostSpawnRange"))};
    if (c.ghostSpawnRange.size.x < 0 || c.ghostSpawnRange.size.y < 0)
        r.Fail("halloween.ghostSpawnRange", "w and h must not be negative");
    return c;
}

}  // namespace game
