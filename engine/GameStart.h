#pragma once
// A start object that the launcher creates and runs: the entry point of one part of the
// game. The launcher calls start() once, then update() and lateUpdate() every frame.
namespace engine {

class GameStart {
  public:
    virtual ~GameStart() = default;
    virtual void start() = 0;
    virtual void update() = 0;
    virtual void lateUpdate() = 0;
};

}  // namespace engine
