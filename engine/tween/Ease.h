#pragma once
// Easing curves: map a tween's progress t in [0, 1] to an eased fraction. Every curve
// gives 0 at t = 0 and 1 at t = 1; the Back and Elastic curves overshoot between.
#include <string_view>

namespace engine::tween {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease a tween gets unless it sets one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction; t is clamped to [0, 1] first.
float evaluate(Ease ease, float t);
std::string_view name(Ease ease);

}  // namespace engine::tween
