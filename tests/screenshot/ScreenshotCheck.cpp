// Checks that a screenshot was really drawn: its size, that it is not blank, and that known places
// show the colours they should. Usage:
//   screenshot_check FILE WIDTH HEIGHT [X,Y,KIND ...]   KIND: green | road | dark | bright
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace {

struct Average {
    double r = 0, g = 0, b = 0;
};

// Averages the 5x5 block centred on the point and leaves out pixels beyond the picture, so n may
// be below 25: at 0,0 only nine pixels count. With none inside, the result stays black.
Average Sample(SDL_Surface* s, int cx, int cy) {
    Average a;
    int n = 0;
    for (int y = cy - 2; y <= cy + 2; ++y)
        for (int x = cx - 2; x <= cx + 2; ++x) {
            if (x < 0 || y < 0 || x >= s->w || y >= s->h) continue;
            // Rows are found by pitch, their length in bytes, which may exceed w * 4. The step of
            // 4 holds because main converts the picture to a 32-bit format first.
            Uint32 px = *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4);
            Uint8 r, g, b, al;
            SDL_GetRGBA(px, s->format, &r, &g, &b, &al);
            a.r += r;
            a.g += g;
            a.b += b;
            ++n;
        }
    if (n) a = {a.r / n, a.g / n, a.b / n};
    return a;
}

// An unknown kind matches nothing, so a misspelt one counts as a failed check.
bool Matches(const Average& a, const std::string& kind) {
    double luma = 0.3 * a.r + 0.59 * a.g + 0.11 * a.b;
    if (kind == "green") return a.g > a.r + 15 && a.g > a.b + 15;
    // Road is whatever is not green and not too dark: rgb(120, 110, 90) has a luma of 110.8 and
    // passes.
    if (kind == "road") return !(a.g > a.r + 15 && a.g > a.b + 15) && luma > 90;
    if (kind == "dark") return luma < 80;
    if (kind == "bright") return luma > 170;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s FILE WIDTH HEIGHT [X,Y,KIND ...]\n", argv[0]);
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) {
        std::fprintf(stderr, "cannot read %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    // Both pixel loops read whole Uint32 values, so any file format must become four bytes per
    // pixel here.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    int failures = 0;
    if (s->w != std::atoi(argv[2]) || s->h != std::atoi(argv[3])) {
        std::fprintf(stderr, "size is %dx%d, expected %sx%s\n", s->w, s->h, argv[2], argv[3]);
        ++failures;
    }
    // Every third pixel each way is enough to count colours: 427 x 240 samples at 1280x720.
    std::set<Uint32> colours;
    for (int y = 0; y < s->h; y += 3)
        for (int x = 0; x < s->w; x += 3)
            colours.insert(*reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4));
    if (colours.size() < 200) {
        std::fprintf(stderr, "only %zu colours: the frame looks blank\n", colours.size());
        ++failures;
    }
    // A failed check is counted and the rest still run, ending in exit code 1; a malformed one
    // stops at once with 2.
    for (int i = 4; i < argc; ++i) {
        int x = 0, y = 0;
        char kind[32] = {};
        if (std::sscanf(argv[i], "%d,%d,%31s", &x, &y, kind) != 3) {
            std::fprintf(stderr, "bad check %s\n", argv[i]);
            return 2;
        }
        Average a = Sample(s, x, y);
        if (!Matches(a, kind)) {
            std::fprintf(stderr, "at %d,%d expected %s, found rgb(%.0f, %.0f, %.0f)\n", x, y, kind, a.r, a.g, a.b);
            ++failures;
        }
    }
    SDL_FreeSurface(s);
    if (failures == 0) std::printf("%s: drawn as expected (%zu colours)\n", argv[1], colours.size());
    return failures ? 1 : 0;
}
