// The yardstick for start-up time: a bare SDL2 program that opens a 1280x720 window, presents one
// frame and quits.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, SDL_WINDOW_RESIZABLE);
    if (!window) return 1;
    const char* driver = SDL_GetCurrentVideoDriver();
    bool dummy = driver && SDL_strcmp(driver, "dummy") == 0;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, dummy ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_SetRenderDrawColor(renderer, 20, 24, 30, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    // When the frame was shown, in wall-clock microseconds, as the game reports it.
    auto since = std::chrono::system_clock::now().time_since_epoch();
    std::printf("first-frame-us %lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(since).count()));
    std::fflush(stdout);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
