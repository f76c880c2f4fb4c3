#pragma once
// What every window controller offers.
class IController {
  public:
    virtual ~IController() = default;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void close() = 0;
    virtual void init() = 0;
};
