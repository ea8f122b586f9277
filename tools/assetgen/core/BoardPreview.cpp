/*
 * Draws a picture of a board by looking up five sequences, rendering all their frames in one call
 * and pasting chosen frames onto a copy of the map's frame 0. Tiles go down in the order of
 * board.tiles, so a later one is drawn over an earlier one where they overlap. A missing sequence
 * or frame throws.
 */
#include "core/BoardPreview.h"

#include <algorithm>
#include <stdexcept>

namespace assetgen {

namespace {

const SequenceEntry& Need(const Registry& r, const std::string& path) {
    const SequenceEntry* e = r.Find(path);
    if (!e) throw std::runtime_error("board preview needs " + path);
    return *e;
}

// Draws a frame with its pivot on the world point.
void Place(Image& target, const RenderedFrame& f, const Image& map, double mapPpu, Point world) {
    // World (0, 0) is the map's centre with y up, while pixels count from the top left with y
    // down. On a 1000 by 800 map at 100 pixels per unit, world (1, 2) becomes pixel (600, 200).
    double px = (world.x + map.width / mapPpu / 2) * mapPpu, py = (map.height / mapPpu / 2 - world.y) * mapPpu;
    target.Over(f.image, static_cast<int>(px - f.pivotX * f.image.width + 0.5),
                static_cast<int>(py - f.pivotY * f.image.height + 0.5));
}

}  // namespace

Image BoardPreview::Compose(const Generator& generator, const Registry& registry, const BoardInfo& board, int skin) {
    std::string s = std::to_string(skin);
    std::vector<const SequenceEntry*> want = {&Need(registry, "map/map" + s), &Need(registry, "unit/Select"),
                                              &Need(registry, "tile/ban" + s), &Need(registry, "tile/heart_tile_light"),
                                              &Need(registry, "tile/clover_tile_light")};
    std::vector<RenderedFrame> frames = generator.RenderFrames(want);
    auto first = [&](const SequenceEntry* e, int frame) -> const RenderedFrame& {
        // RenderFrames stores the pointers it was given, so comparing addresses identifies the
        // sequence.
        for (const RenderedFrame& f : frames)
            if (f.sequence == e && f.frame == frame) return f;
        throw std::runtime_error("missing frame");
    };
    Image out = first(want[0], 0).image;
    double ppu = first(want[0], 0).ppu;
    for (size_t i = 0; i < board.tiles.size(); ++i) {
        int index = static_cast<int>(i);
        bool blocked =
            std::find(board.blockedTiles.begin(), board.blockedTiles.end(), index) != board.blockedTiles.end();
        // A blocked tile takes the ban frame even at index 20.
        Place(out, blocked ? first(want[2], 0) : first(want[1], index == 20 ? 4 : 0), out, ppu, board.tiles[i]);
        if (index == 5) Place(out, first(want[3], 2), out, ppu, board.tiles[i]);
        if (index == 33) Place(out, first(want[4], 5), out, ppu, board.tiles[i]);
    }
    return out;
}

}  // namespace assetgen
