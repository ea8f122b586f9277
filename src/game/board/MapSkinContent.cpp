/*
 * Reads the map skin content from JSON into plain structures and finds the season for a given
 * date. Load walks the document section by section and passes each helper the position of the
 * field in hand, so that a failure can name it. The counts and ranges checked here are ones
 * MapManager relies on when it indexes skins, spots, faces and candles without checking again.
 */
#include "game/board/MapSkinContent.h"

#include <cctype>

#include "engine/ContentReader.h"

namespace game {
namespace {

using engine::ContentReader;

// The count must match exactly because MapManager draws an index below kSpots and uses it
// directly.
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

std::vector<MapProp> ReadProps(const ContentReader& r, const nlohmann::json& obj, const std::string& where) {
    std::vector<MapProp> out;
    // Props are optional. A season without any still hides the standard props, leaving the map
    // bare for its duration.
    if (!obj.contains("props")) return out;
    const auto& props = r.NeedArray(obj, "props", where);
    for (size_t i = 0; i < props.size(); ++i) {
        const std::string at = ContentReader::Index(ContentReader::Join(where, "props"), i);
        out.push_back({r.String(props[i], "picture", at), r.Point(props[i], "at", at)});
    }
    return out;
}

// "MM-DD", a day that some year has (29 February included).
CalendarDay ReadDay(const ContentReader& r, const nlohmann::json& obj, const std::string& key,
                    const std::string& where) {
    // February has 29 days here as the text carries no year: "02-29" passes and "02-30" fails.
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const std::string text = r.String(obj, key, where);
    CalendarDay d;
    // The length is tested first, so the character tests that follow stay inside the text. The
    // casts matter because isdigit is undefined for negative char values.
    bool ok = text.size() == 5 && text[2] == '-' && std::isdigit(static_cast<unsigned char>(text[0])) &&
              std::isdigit(static_cast<unsigned char>(text[1])) && std::isdigit(static_cast<unsigned char>(text[3])) &&
              std::isdigit(static_cast<unsigned char>(text[4]));
    if (ok) {
        d.month = (text[0] - '0') * 10 + (text[1] - '0');
        d.day = (text[3] - '0') * 10 + (text[4] - '0');
        // The month is checked before it is used as an index; "00-10" would otherwise read in
        // front of kDays.
        ok = d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= kDays[d.month - 1];
    }
    if (!ok) r.Fail(ContentReader::Join(where, key), "must be a day of the year as MM-DD, not \"" + text + "\"");
    return d;
}

MapSkinLook ReadLook(const ContentReader& r, const nlohmann::json& s, const std::string& where, size_t backgrounds) {
    MapSkinLook look;
    look.name = r.String(s, "name", where);
    look.picture = r.String(s, "picture", where);
    look.background = r.Int(s, "background", where);
    // The negative case has to be tested before the cast, which would turn -1 into a huge unsigned
    // number.
    if (look.background < 0 || static_cast<size_t>(look.background) >= backgrounds)
        r.Fail(ContentReader::Join(where, "background"),
               "background " + std::to_string(look.background) + " does not exist");
    look.music = r.String(s, "music", where);
    const std::string flagWhere = ContentReader::Join(where, "flags");
    const nlohmann::json& flags = r.Need(s, "flags", where);
    look.flagFrames = r.String(flags, "frames", flagWhere);
    look.flag = r.Point(flags, "at", flagWhere);
    look.props = ReadProps(r, s, where);
    return look;
}

}  // namespace

MapSkinContent MapSkinContent::Load(const std::string& path, const std::string& fileName) {
    ContentReader r(fileName);
    nlohmann::json doc = ContentReader::ParseFile(path, fileName);
    MapSkinContent c;
    // Read before the skins, since ReadLook needs the number of backgrounds to check each skin's
    // index.
    const auto& backgrounds = r.NeedArray(doc, "backgrounds", "", 1);
    for (size_t i = 0; i < backgrounds.size(); ++i)
        c.backgrounds.push_back(r.String(backgrounds[i], "picture", ContentReader::Index("backgrounds", i)));
    const auto& skins = r.NeedArray(doc, "skins", "", kSkins);
    if (skins.size() != kSkins) r.Fail("skins", "must hold exactly " + std::to_string(kSkins) + " map skins");
    // Position in the file is the skin number: the first entry is the standard map, then summer,
    // then Halloween.
    for (size_t i = 0; i < kSkins; ++i)
        c.skins[i] = ReadLook(r, skins[i], ContentReader::Index("skins", i), c.backgrounds.size());

    const nlohmann::json& summer = r.Need(doc, "summer", "");
    c.parasol = r.Point(summer, "parasol", "summer");
    c.unitSpawnSpots = Spots<kSpots>(r, summer, "unitSpawnSpots", "summer");
    c.fishSpawnSpots = Spots<kSpots>(r, summer, "fishSpawnSpots", "summer");

    const nlohmann::json& halloween = r.Need(doc, "halloween", "");
    c.pumpkin = r.Point(halloween, "pumpkin", "halloween");
    const auto& faces = r.NeedArray(halloween, "pumpkinFaces", "halloween", 2);
    // The first face is the one shown at the start, the second the one a touch switches to.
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
    // Protects the fixed array in which MapManager keeps each candle's lit flag.
    if (places.size() > static_cast<size_t>(kMaxCandles))
        r.Fail("halloween.candles.at", "at most " + std::to_string(kMaxCandles) + " candles");
    for (size_t i = 0; i < places.size(); ++i)
        c.candles.push_back(r.Point(places[i], ContentReader::Index("halloween.candles.at", i)));
    const nlohmann::json& ghost = r.Need(halloween, "ghostSpawnRange", "halloween");
    c.ghostSpawnRange.centre = r.Point(ghost, "at", "halloween.ghostSpawnRange");
    c.ghostSpawnRange.size = {static_cast<float>(r.Number(ghost, "w", "halloween.ghostSpawnRange")),
                              static_cast<float>(r.Number(ghost, "h", "halloween.ghostSpawnRange"))};
    // SpawnGhost draws offsets from minus half to plus half the size, so a negative size would
    // reverse the bounds. Zero is allowed.
    if (c.ghostSpawnRange.size.x < 0 || c.ghostSpawnRange.size.y < 0)
        r.Fail("halloween.ghostSpawnRange", "w and h must not be negative");
    // Without seasons SeasonOn gives -1 for any date and the standard map keeps its own props.
    if (doc.contains("seasons")) {
        const auto& seasons = r.NeedArray(doc, "seasons", "");
        for (size_t i = 0; i < seasons.size(); ++i) {
            const std::string where = ContentReader::Index("seasons", i);
            MapSeason season;
            season.name = r.String(seasons[i], "name", where);
            season.from = ReadDay(r, seasons[i], "from", where);
            // May fall earlier in the year than "from"; Holds reads that as a season running over
            // the new year.
            season.to = ReadDay(r, seasons[i], "to", where);
            season.props = ReadProps(r, seasons[i], where);
            c.seasons.push_back(std::move(season));
        }
    }
    return c;
}

bool MapSeason::Holds(CalendarDay d) const {
    auto key = [](CalendarDay x) { return x.month * 100 + x.day; };
    const int k = key(d), a = key(from), b = key(to);
    // Both end days belong to the season. From 12-20 to 01-05 the keys are 1220 and 105, so the
    // range wraps: 12-31 (1231) passes the first test, 01-03 (103) the second, and 06-01 (601)
    // neither.
    return a <= b ? k >= a && k <= b : k >= a || k <= b;
}

int MapSkinContent::SeasonOn(CalendarDay day) const {
    // Where seasons overlap, the one listed first wins, so a short season inside a longer one must
    // come before it in the file.
    for (size_t i = 0; i < seasons.size(); ++i)
        if (seasons[i].Holds(day)) return static_cast<int>(i);
    return -1;
}

}  // namespace game
