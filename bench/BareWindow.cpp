// The yardstick for start-up time: a bare SDL2 program that opens a 1280x720 window, presents one
// frame and quits.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE);
    if (!window) return 1;
    const char* driver = SDL_GetCurrentVideoDriver();
    bool dummy = driver && SDL_strcmp(driver, "dummy") == 0;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, dummy ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_SetRenderDrawColor(renderer, 20, 24, 30, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
