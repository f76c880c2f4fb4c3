// The SDL tests, and the clients they start, draw with SDL's software renderer unless
// SDL_RENDER_DRIVER says otherwise: a GL driver's worker threads trip up the leak checker at
// exit now and then, and the pictures are the same.
#include <cstdlib>

namespace {
const bool chosen = [] { return setenv("SDL_RENDER_DRIVER", "software", 0) == 0; }();
}  // namespace
