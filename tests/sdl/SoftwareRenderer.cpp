// The SDL tests, and the clients they start, draw with SDL's software renderer unless
// SDL_RENDER_DRIVER says otherwise, and a window shows its pixels through X11 rather than a
// GL texture unless SDL_FRAMEBUFFER_ACCELERATION says otherwise: a GL driver loaded into the
// process trips up the leak checker's scan at exit (a window test that drew texts failed
// that way almost every time in a fresh build), and the pictures are the same.
#include <cstdlib>

namespace {
const bool chosen = [] {
    return setenv("SDL_RENDER_DRIVER", "software", 0) == 0 &&
           setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0) == 0;
}();
}  // namespace
