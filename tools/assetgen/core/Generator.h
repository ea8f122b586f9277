#pragma once

#include <string>
#include <vector>

#include "core/Image.h"
#include "core/Registry.h"

namespace assetgen {

struct RenderedFrame {
    const SequenceEntry* sequence = nullptr;
    int frame = 0;
    Image image;
    double ppu = 1, pivotX = 0.5, pivotY = 0.5;
    // The drawn picture's size before its transparent margins were trimmed, and where the kept
    // part sits in it.
    int fullW = 0, fullH = 0, offsetX = 0, offsetY = 0;
};

// Draws, packs and writes everything in a registry.
class Generator {
public:
    static constexpr int kPageSize = 2048;
    static constexpr int kPadding = 2;

    Generator(const Registry& registry, int threads) : registry(registry), threads(threads) {}

    // Writes atlas pages, sounds, music and, last, atlas.json and its compact index (atlas.idx)
    // into outDir.
    void Run(const std::string& outDir) const;

    // The group of pages a sequence goes on. Pictures shown together share pages, and pictures
    // that may not be shown in a game (other skins, other enemy kinds, rare boards and banners)
    // have pages of their own, which are then never loaded. The interface comes first: the title
    // needs nothing else.
    static std::string PageGroup(const std::string& path);

    // Every frame of the given sequences, in order.
    std::vector<RenderedFrame> RenderFrames(const std::vector<const SequenceEntry*>& which) const;

private:
    const Registry& registry;
    int threads;
};

}  // namespace assetgen
