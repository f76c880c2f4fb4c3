#pragma once
// Shared helpers: digests and ids, the clock, random picks, layout offsets, delayed calls,
// number and colour texts, angles, and a few switches on UI objects.
//
// Number texts never depend on the process locale: the decimal separator is always ".".
// Everything runs on the main thread; the random helpers draw from the engine's one
// generator (engine::Engine::instance().random()).
#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Owner.h"
#include "framework/KeyedTable.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class CommonsFunc {
  public:
    CommonsFunc() = delete;

    // MD5 of the text's UTF-8 bytes as 32 upper-case hexadecimal digits.
    static std::string MD5P(const std::string& str);
    // A new random (version 4) GUID: 36 characters, lower-case hexadecimal digits in groups
    // of 8, 4, 4, 4 and 12 joined by hyphens.
    static std::string uuid();

    // Whole seconds since 1970-01-01 00:00:00 UTC, fractions dropped (toward zero).
    static int64_t dateTimeSecond();
    static int64_t dateTimeSecond(std::chrono::system_clock::time_point now);

    // One key picked with a chance proportional to its weight: the draw r is uniform over
    // 0 .. total - 1 and the first key whose running total exceeds r wins, so a key of
    // weight 0 is never picked while another has weight. Negative weights count as 0. When
    // every weight is 0 the first key is returned. An empty table gives nothing.
    static std::optional<std::string> weightRound(const KeyedTable<std::string, int32_t>& datas);
    // The key that the draw `r` (0 <= r < total weight) picks; the first key for a total of 0
    // or a draw outside; nothing for an empty table.
    static std::optional<std::string> weightRoundFor(const KeyedTable<std::string, int32_t>& datas,
                                                     int64_t r);

    // A uniform integer in [min, max], both included; min when max < min.
    static int Range(int min, int max);

    // A new list of the same items in a random order; the input is unchanged.
    template <class T>
    static std::vector<T> RandomSortList(const std::vector<T>& ListT) {
        const int n = int(ListT.size());
        std::vector<int> index(n);
        for (int i = 0; i < n; ++i) index[i] = i;
        std::vector<T> out;
        out.reserve(n);
        for (int last = n - 1; last >= 0; --last) {
            int k = Range(0, last);
            out.push_back(ListT[index[k]]);
            index[k] = index[last];
        }
        return out;
    }

    // Offset of item `index` (counted from 1) of `allCount` items spaced `gap` apart:
    // (index - allCount / 2 - allCount % 2) * gap, the bracket in integers. Odd counts are
    // centred (3 items: -1, 0, +1 gaps); even counts run from -(n/2 - 1) to n/2 gaps.
    static float middleSeatPoint(int index, int allCount, float gap);

    // Calls `cb` on the main thread `delayedTimer` seconds of game time from now, repeated
    // `loopTimes` times at once (0 and 1: once; -1: once, the call then never completes).
    // Nothing runs once `owner` is gone (a destroyed object or component, an expired token).
    static void animoDelay(float delayedTimer, int loopTimes, engine::Owner owner, std::function<void()> cb);

    // --- Helpers that the game itself does not call ---

    // Keeps the image's red, green and blue and sets its alpha.
    static void setImageAlphaVal(engine::ui::Image* img, float alpha);
    // The longest duration among the particle systems of `obj` and everything under it; 0
    // when there are none.
    static float getParticalMaxPlayTime(const engine::GameObject* obj);
    // Clears every trail, then every particle system, of `gob` and everything under it.
    static void clearTrailRender(engine::GameObject* gob);
    // Today's local date as "yyyyMMdd".
    static std::string date_now_format();
    static std::string date_now_format(std::time_t now);
    // Puts the text (or the number's decimal text) on the clipboard (engine/Clipboard.h).
    static void copy(const std::string& datastr);
    static void copy(int64_t datastr);
    // The quadratic Bezier point at t (clamped to [0, 1]).
    static engine::Vec3 GetCurvePoint(engine::Vec3 _p0, engine::Vec3 _p1, engine::Vec3 _p2, float t);
    // Puts `xx` at the world position `startPos`, then moves its local position along a
    // Catmull-Rom path through the three points over `duration` seconds (in-cubic ease);
    // `cb` runs when the move completes, while `owner` lives. The move stops, without `cb`,
    // if `xx` is destroyed.
    static void animoMovePath(engine::GameObject* xx, engine::Vec3 startPos, engine::Vec3 middlePos,
                              engine::Vec3 targetPos, engine::Owner owner, std::function<void()> cb,
                              float duration);
    // Short gold text: below 1000 the number itself; then three significant digits and a
    // unit letter per power of 1000, "a" (thousands) to "p" (10^48): 1234 gives "1.23a",
    // 12345 "12.3a", 123456 "123a". Past "p" the number's plain text.
    static std::string userShortGoldNum(double gold);
    // The first digits of `goldaa`'s whole-number digits, dropping the last `countZ`: three
    // kept as they are, fewer followed by "." and the next digits up to three (truncated).
    static std::string bigToShortConver(double goldaa, int countZ);
    static engine::Vec2 getScrollViewContextPos(int i, int j, float startPosx, float startPosy, float width,
                                                float height, float gap);
    // Sets the text to numberFormatStr(val, 2) + ext, coloured white when val equals
    // compare, red above, green below.
    static void setStockValAndColor(engine::ui::Text* text, double val, double compare,
                                    const std::string& ext);
    static void setStockValAndColor(engine::ui::Text* text, double val, const std::string& ext);
    // saveCount <= 0: the number's shortest text; else exactly saveCount decimals, rounded
    // half away from zero on the number as written ("2.675" with 2 gives "2.68").
    static std::string numberFormatStr(double val, int saveCount);
    // saveCount <= 0: truncated toward zero; else rounded to max(saveCount, 2) decimals.
    static double numberFormat(double val, int saveCount);
    // The screen in design-frame units: the design width and the height it scales to while
    // GameConfig::isFllowerWidth is set, else the width that the design height scales to.
    static engine::Vec2 gameSceneSize();
    // The main camera's screen point of a world position, in design-frame units, from the
    // lower-left corner (WordToScenePoint) or from the screen centre (WordToSceneAnchorPoint).
    // Without a main camera: (0, 0) and an error line.
    static engine::Vec2 WordToScenePoint(engine::Vec3 wordPosition);
    static engine::Vec2 WordToSceneAnchorPoint(engine::Vec3 wordPosition);
    // <color="#color">str</color>
    static std::string setTextColor(const std::string& str, const std::string& color);
    // <color=color>str</color>
    static std::string colorTextStr(const std::string& str, const std::string& color);
    // Direction from start to end in degrees [0, 360), measured from the negative x axis
    // toward positive y, rounded to 5 decimals; the 3D form uses x and z.
    static float Angle(engine::Vec2 start, engine::Vec2 end);
    static float Angle(engine::Vec3 start, engine::Vec3 end);
    // (-cos(angle) * hyp_length, sin(angle) * hyp_length), angle in degrees.
    static engine::Vec2 mathTraingleForSideGap(float hyp_length, float angle);
    // orginal_pos moved one unit in the direction of `angle` (degrees): x gains -cos(angle),
    // y (default_type "y", any case) or else z gains sin(angle). Quarter turns are exact.
    static engine::Vec3 AngleToDirect(engine::Vec3 orginal_pos, float angle, const std::string& default_type);
    // The grey material on (UIGray::SetUIGray) or off (UIGray::Recovery) for an image and
    // the texts and images under it.
    static void showGray(engine::ui::Image* image, bool isShowGray);
    static void setToGray(engine::ui::Image* img);
    static void setToNonGray(engine::ui::Image* img);
};
