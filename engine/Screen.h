#pragma once
// A screen that the screen navigator opens: it builds what the screen shows in BeginInit.
namespace engine {

class Screen {
  public:
    virtual ~Screen() = default;
    // Called once by the navigator when it opens the screen.
    virtual void BeginInit() = 0;

    int Name = 0;         // the screen's id, set by the navigator
    bool IsLoad = false;  // for the screen's own use
};

}  // namespace engine
