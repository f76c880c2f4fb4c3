#pragma once
// The clipboard. This machine has no desktop session to share a clipboard with, so the
// text is kept inside the process: the game can read back what it copied, and nothing
// outside the process sees it.
#include <string>

namespace engine::clipboard {

void setText(std::string text);
std::string text();

}  // namespace engine::clipboard
