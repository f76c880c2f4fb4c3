/*
 * Keeps one string for the whole process behind a mutex; readers get their own copy.
 */
#include "engine/Clipboard.h"

#include <mutex>

namespace engine::clipboard {
namespace {
std::mutex mutex;
std::string content;
}  // namespace

void setText(std::string text) {
    std::lock_guard lock(mutex);
    content = std::move(text);
}

std::string text() {
    std::lock_guard lock(mutex);
    return content;
}

}  // namespace engine::clipboard
