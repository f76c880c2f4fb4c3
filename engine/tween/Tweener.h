#pragma once
// A node that interpolates one value from its start to its end over one cycle.
//
// The start is read from the getter when the tweener first renders (after its delay, or
// when its sequence reaches it), unless a fixed start was given. Values are interpolated
// without clamping, so overshooting eases overshoot the value too.
#include <functional>
#include <optional>

#include "engine/Math.h"
#include "engine/tween/Node.h"

namespace engine::tween {

inline float interpolate(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec2 interpolate(const Vec2& a, const Vec2& b, float t) {
    return {interpolate(a.x, b.x, t), interpolate(a.y, b.y, t)};
}
inline Vec3 interpolate(const Vec3& a, const Vec3& b, float t) {
    return {interpolate(a.x, b.x, t), interpolate(a.y, b.y, t), interpolate(a.z, b.z, t)};
}
inline Color interpolate(const Color& a, const Color& b, float t) {
    return {interpolate(a.r, b.r, t), interpolate(a.g, b.g, t), interpolate(a.b, b.b, t),
            interpolate(a.a, b.a, t)};
}

namespace detail {

template <class T>
class Tweener : public Node {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    Tweener(Getter getter, Setter setter, T end, double duration)
        : getter_(std::move(getter)),
          setter_(std::move(setter)),
          end_(end),
          duration_(duration < 0 ? 0 : duration) {}
    Tweener(T start, Setter setter, T end, double duration)
        : setter_(std::move(setter)), start_(start), end_(end), duration_(duration < 0 ? 0 : duration) {}

    double cycleDuration() const override { return duration_; }
    void release() override {
        Node::release();
        getter_ = nullptr;
        setter_ = nullptr;
    }

  protected:
    void render(double, double to, bool) override {
        if (!setter_) return;
        if (!start_) start_ = getter_ ? getter_() : end_;
        float t = duration_ > 0 ? float(to / duration_) : 1.f;
        setter_(interpolate(*start_, end_, evaluate(ease, t)));
    }

  private:
    Getter getter_;
    Setter setter_;
    std::optional<T> start_;
    T end_;
    double duration_;
};

}  // namespace detail
}  // namespace engine::tween
