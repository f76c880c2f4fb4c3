#pragma once
// Where the ad service's short notices go: the SDK's toast.
#include <string>

class AdToast {
  public:
    static void show(const std::string& text);
};
