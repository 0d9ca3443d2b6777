// Rasterises SVGs through SDL2_image (nanosvg), the same path the game uses,
// so previews show exactly what the engine will draw.
// Build: cc svg_preview.c -o svg_preview $(sdl2-config --cflags --libs) -lSDL2_image
// Use:   svg_preview in.svg out.png [in2.svg out2.png ...]
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>

int main(int argc, char** argv) {
    if (argc < 3 || argc % 2 == 0) {
        fprintf(stderr, "usage: %s in.svg out.png ...\n", argv[0]);
        return 2;
    }
    int failures = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        SDL_Surface* s = IMG_Load(argv[i]);
        if (!s) {
            fprintf(stderr, "%s: %s\n", argv[i], IMG_GetError());
            ++failures;
            continue;
        }
        if (IMG_SavePNG(s, argv[i + 1]) != 0) {
            fprintf(stderr, "%s: %s\n", argv[i + 1], IMG_GetError());
            ++failures;
        }
        SDL_FreeSurface(s);
    }
    return failures ? 1 : 0;
}
