#pragma once
// Reaches into loaded windows by id: the object at a path under a window's root, and clicks
// on it through the pointer routing (press and release at the centre of its rectangle).
// Each call fails the current test and gives null / false when the window is not loaded
// or has nothing at the path.
//
//   WindowInput::click(WinEnum::Game_Public_AlertView, "bg/btn_ok");
#include <string>
#include <type_traits>

#include "engine/GameObject.h"

class WindowInput {
  public:
    // "" is the window's root.
    static engine::GameObject* find(int windowId, const std::string& path);
    static bool click(int windowId, const std::string& path);

    template <class Id>
    requires std::is_enum_v<Id>
    static engine::GameObject* find(Id windowId, const std::string& path) {
        return find(static_cast<int>(windowId), path);
    }
    template <class Id>
    requires std::is_enum_v<Id>
    static bool click(Id windowId, const std::string& path) {
        return click(static_cast<int>(windowId), path);
    }
};
