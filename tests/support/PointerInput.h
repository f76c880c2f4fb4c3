#pragma once
// Drives the pointer routing on objects named by path, at the centre of their rectangle on
// the screen. A path starts with the name of a scene root ("Window/bg/close"). Each call
// fails the current test and returns false when there is no object at the path.
#include <string>

#include "engine/GameObject.h"

class PointerInput {
  public:
    static engine::GameObject* objectAt(const std::string& path);
    static bool press(const std::string& path);
    static bool release(const std::string& path);
    static bool moveTo(const std::string& path);
    // Press and release on the same object.
    static bool click(const std::string& path);
};
