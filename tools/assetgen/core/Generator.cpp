#include "core/Generator.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "audio/WavWriter.h"
#include "core/AtlasPacker.h"
#include "core/Parallel.h"
#include "core/Prng.h"
#include "core/Rasteriser.h"

namespace assetgen {

namespace fs = std::filesystem;

namespace {

bool PlainWord(const std::string& s) {
    return !s.empty() && std::none_of(s.begin(), s.end(), [](unsigned char c) { return c <= ' '; });
}

std::string FloatText(double value) {
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, static_cast<float>(value)).ptr;
    return std::string(buf, end);
}

// The same index as atlas.json in a form the game reads in a fraction of the time: whitespace-
// separated words, with every value as the game takes it from atlas.json (numbers as floats in
// their shortest exact form). Empty when a name cannot be written as one word.
std::string CompactIndex(const nlohmann::json& doc, const std::string& jsonText) {
    std::ostringstream out;
    out << "deckbound-atlas-index 1\n";
    // The size and FNV-1a hash of atlas.json tie the index to the file it was made from.
    out << "json " << jsonText.size() << " " << std::hex << Prng::Hash(jsonText) << std::dec << "\n";
    out << "pages " << doc.at("pages").size() << "\n";
    for (const auto& p : doc.at("pages")) {
        if (!PlainWord(p.get<std::string>())) return {};
        out << p.get<std::string>() << "\n";
    }
    for (const char* kind : {"sounds", "music"}) {
        out << kind << " " << doc.at(kind).size() << "\n";
        for (const auto& [name, file] : doc.at(kind).items()) {
            if (!PlainWord(name) || !PlainWord(file.get<std::string>())) return {};
            out << name << " " << file.get<std::string>() << "\n";
        }
    }
    out << "sequences " << doc.at("sequences").size() << "\n";
    for (const auto& [path, list] : doc.at("sequences").items()) {
        if (!PlainWord(path)) return {};
        out << path << " " << list.size() << "\n";
        for (const auto& f : list)
            out << f.at("page").get<int>() << " " << f.at("x").get<int>() << " " << f.at("y").get<int>() << " "
                << f.at("w").get<int>() << " " << f.at("h").get<int>() << " " << FloatText(f.value("pivotX", 0.5))
                << " " << FloatText(f.value("pivotY", 0.5)) << " " << FloatText(f.value("ppu", 100.0)) << " "
                << f.value("fw", 0) << " " << f.value("fh", 0) << " " << f.value("ox", 0) << " " << f.value("oy", 0)
                << "\n";
    }
    return out.str();
}

// Writes a file under a temporary name and renames it into place.
void WriteWhole(const fs::path& path, const std::string& text) {
    const fs::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc | std::ios::binary);
        out << text;
        if (!out) throw std::runtime_error("cannot write " + temp.string());
    }
    fs::rename(temp, path);
}

RenderedFrame RenderOne(const SequenceEntry& entry, int frame) {
    Canvas canvas = entry.draw(frame);
    RenderedFrame out;
    out.sequence = &entry;
    out.frame = frame;
    out.ppu = canvas.Ppu();
    out.pivotX = canvas.PivotX();
    out.pivotY = canvas.PivotY();
    try {
        out.image = Rasteriser::Render(canvas);
    } catch (const std::exception& e) {
        throw std::runtime_error(entry.path + " frame " + std::to_string(frame) + ": " + e.what());
    }
    out.image.BleedEdges();
    // Transparent margins cost page space and memory; the game draws the kept part where it was.
    // The bled edge colours stay inside the margin kept around the visible pixels.
    out.fullW = out.image.width;
    out.fullH = out.image.height;
    Image::Bounds keep = out.image.VisibleBounds(2);
    if (keep.w < out.fullW || keep.h < out.fullH) {
        out.image = out.image.Crop(keep);
        out.offsetX = keep.x;
        out.offsetY = keep.y;
    }
    return out;
}

// The game decodes uncompressed pages about eight times faster than PNG ones, which is most of
// what a scene's first frame waits for.
constexpr const char* kPageExtension = ".bmp";

// atlasN pages left over from a run that needed more pages (or wrote another format).
void RemoveStalePages(const fs::path& dir, size_t pageCount) {
    static const std::regex pageName("atlas([0-9]+)\\.(png|bmp)");
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::smatch m;
        std::string name = entry.path().filename().string();
        if (std::regex_match(name, m, pageName) &&
            (std::stoul(m[1].str()) >= pageCount || "." + m[2].str() != kPageExtension))
            fs::remove(entry.path());
    }
}

}  // namespace

std::string Generator::PageGroup(const std::string& path) {
    auto starts = [&](const char* prefix) { return path.rfind(prefix, 0) == 0; };
    // The path up to its n-th slash (all of it when it has fewer): folder(3) is "unit/Tower/archer".
    auto folder = [&](int n) {
        size_t at = 0;
        for (int i = 0; i < n && at != std::string::npos; ++i) at = path.find('/', i == 0 ? 0 : at + 1);
        return path.substr(0, at);
    };
    // What the opening and title screens show first gets a small page of its own.
    if (path == "ui/logo" || path == "ui/button" || path == "ui/button_off" || path == "ui/white") return "0 title";
    // The title's landscape and the maker's logo are big and shown only before a game; the menus,
    // the dictionary and the loading scene's runners each have their own pages too.
    if (path == "title/background") return "0 title background";
    if (starts("title/maker_logo")) return "0 title logo";
    if (starts("title/") || starts("dict/")) return "0 title menus";
    // The shop's pictures of every look, shown only when the shop is open: the unit section's
    // apart from the others'.
    if (path == "shop/slot" || path == "shop/ring") return "0 title menus";
    if (starts("shop/unit/")) return "0 title shop units";
    if (starts("shop/")) return "0 title shop";
    if (starts("loading/")) return "0 loading";
    // The tutorial's narrator, boards and pages are shown only in the tutorial.
    if (starts("tutorial/page/")) return "0 tutorial pages";
    if (starts("tutorial/")) return "0 tutorial";
    // The tutorial's narrator, boards and pages are shown only in the tutorial.
    if (starts("tutorial/page/")) return "0 tutorial pages";
    if (starts("tutorial/")) return "0 tutorial";
    // Big interface pictures that only some moments show (a board opened, a reinforcement, a life
    // lost) are kept apart, so the interface every game shows (digits, icons, bars, buttons, the
    // poker board) stays one small page.
    for (const char* occasional : {"ui/mission_board", "ui/mission_tab/", "ui/stamp_cleared"})
        if (starts(occasional)) return "0 interface missions";
    if (path == "ui/panel") return "0 interface panel";
    if (starts("ui/reinforce_flash")) return "0 interface reinforce";
    if (starts("ui_animation/ui_hp")) return "0 interface life";
    if (starts("ui/") || starts("num/") || starts("ui_animation/")) return "0 interface";
    if (starts("unit/Tower/") || starts("unit/Enemy/") || starts("unit/Projectile/")) {
        // One group per unit, enemy or projectile folder ("unit/Tower/archer2/..."); a portal's map
        // skins ("unit/Enemy/enemy_portal/enemy_portal_on/summer") each have their own.
        std::string group = "2 " + folder(3);
        if (std::count(path.begin(), path.end(), '/') >= 4) group += " " + path.substr(path.rfind('/') + 1);
        return group;
    }
    if (starts("map/")) return "1 " + path;  // one map a game
    // One map skin's decorations a game ("Map/Summer/..."); the backgrounds go with the board.
    if (starts("Map/Background/")) return "1 board";
    if (starts("Map/")) return "1 " + folder(2);
    // One card set a game; each frame tier is shown only on hands of its rank.
    if (starts("cards/border/")) return "1 " + path;
    if (starts("cards/")) return "1 " + folder(2);
    // The end banners, shown once a game, are big: one page each, away from the board's markers.
    if (starts("GameComplete/")) return "3 " + path;
    // The range markers (a unit picked) and the spells' effects (a spell cast) show only at times.
    if (starts("unit/TowerRange/")) return "1 board ranges";
    if (starts("unit/Perk/")) return "1 board spells";
    return "1 board";
}

std::vector<RenderedFrame> Generator::RenderFrames(const std::vector<const SequenceEntry*>& which) const {
    std::vector<std::pair<const SequenceEntry*, int>> jobs;
    for (const SequenceEntry* s : which)
        for (int f = 0; f < s->frames; ++f) jobs.emplace_back(s, f);
    std::vector<RenderedFrame> out(jobs.size());
    ParallelFor(jobs.size(), threads, [&](size_t i) { out[i] = RenderOne(*jobs[i].first, jobs[i].second); });
    return out;
}

void Generator::Run(const std::string& outDir) const {
    const fs::path dir(outDir);
    fs::create_directories(dir / "sounds");
    fs::create_directories(dir / "music");

    // Sounds and pictures share one pool; music is slowest, so it goes first.
    std::vector<const SoundEntry*> soundJobs;
    for (const SoundEntry& s : registry.Sounds())
        if (s.music) soundJobs.push_back(&s);
    for (const SoundEntry& s : registry.Sounds())
        if (!s.music) soundJobs.push_back(&s);
    std::vector<std::pair<const SequenceEntry*, int>> artJobs;
    for (const SequenceEntry& s : registry.Sequences())
        for (int f = 0; f < s.frames; ++f) artJobs.emplace_back(&s, f);

    std::vector<RenderedFrame> frames(artJobs.size());
    ParallelFor(soundJobs.size() + artJobs.size(), threads, [&](size_t i) {
        if (i < soundJobs.size()) {
            const SoundEntry& s = *soundJobs[i];
            Sound sound = s.make();
            WavWriter::Write(sound, (dir / (s.music ? "music" : "sounds") / (s.name + ".wav")).string());
            return;
        }
        size_t a = i - soundJobs.size();
        frames[a] = RenderOne(*artJobs[a].first, artJobs[a].second);
    });

    // Each group of pictures gets pages of its own, so a screen that shows only the interface
    // (the title) loads only the interface's pages.
    std::vector<PackedRect> placed(frames.size());
    std::vector<AtlasPacker::Size> pageSizes;
    std::map<std::string, std::vector<size_t>> groups;
    for (size_t i = 0; i < frames.size(); ++i) groups[PageGroup(artJobs[i].first->path)].push_back(i);
    for (const auto& [group, members] : groups) {
        std::vector<AtlasPacker::Size> sizes;
        for (size_t i : members) sizes.push_back({frames[i].image.width, frames[i].image.height});
        AtlasPacker packer(kPageSize, kPadding);
        std::vector<PackedRect> groupPlaced = packer.Pack(sizes);
        int firstPage = static_cast<int>(pageSizes.size());
        for (size_t k = 0; k < members.size(); ++k) {
            placed[members[k]] = groupPlaced[k];
            placed[members[k]].page += firstPage;
        }
        pageSizes.insert(pageSizes.end(), packer.PageSizes().begin(), packer.PageSizes().end());
    }

    std::vector<Image> pages;
    for (const auto& s : pageSizes) pages.emplace_back(s.w, s.h);
    for (size_t i = 0; i < frames.size(); ++i) pages[placed[i].page].Blit(frames[i].image, placed[i].x, placed[i].y);
    ParallelFor(pages.size(), threads,
                [&](size_t p) { pages[p].SaveBmp((dir / ("atlas" + std::to_string(p) + kPageExtension)).string()); });
    RemoveStalePages(dir, pages.size());

    nlohmann::json doc;
    doc["version"] = 1;
    doc["pages"] = nlohmann::json::array();
    for (size_t p = 0; p < pages.size(); ++p) doc["pages"].push_back("atlas" + std::to_string(p) + kPageExtension);
    nlohmann::json& seqs = doc["sequences"];
    seqs = nlohmann::json::object();
    for (size_t i = 0; i < frames.size(); ++i) {
        const RenderedFrame& f = frames[i];
        nlohmann::json& list = seqs[f.sequence->path];
        if (list.is_null()) list = nlohmann::json::array();
        list.push_back({{"page", placed[i].page},
                        {"x", placed[i].x},
                        {"y", placed[i].y},
                        {"w", f.image.width},
                        {"h", f.image.height},
                        {"pivotX", f.pivotX},
                        {"pivotY", f.pivotY},
                        {"ppu", f.ppu}});
        if (f.image.width != f.fullW || f.image.height != f.fullH) {
            nlohmann::json& frame = list.back();
            frame["fw"] = f.fullW;
            frame["fh"] = f.fullH;
            frame["ox"] = f.offsetX;
            frame["oy"] = f.offsetY;
        }
    }
    doc["sounds"] = nlohmann::json::object();
    doc["music"] = nlohmann::json::object();
    for (const SoundEntry& s : registry.Sounds())
        doc[s.music ? "music" : "sounds"][s.name] = std::string(s.music ? "music/" : "sounds/") + s.name + ".wav";

    // Written to a temporary name and renamed, so a broken run never leaves a complete-looking
    // index behind. The compact index names the atlas.json it was made from; the game reads it
    // instead when it still matches.
    const std::string text = doc.dump(1) + "\n";
    const std::string compact = CompactIndex(doc, text);
    std::error_code ignored;
    fs::remove(dir / "atlas.idx", ignored);
    WriteWhole(dir / "atlas.json", text);
    if (!compact.empty()) WriteWhole(dir / "atlas.idx", compact);
}

}  // namespace assetgen
