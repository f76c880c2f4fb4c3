/*
 * Implements independent static helpers, many of them thin steps over engine objects that return
 * early on a null pointer. The number texts share one path: a double becomes its shortest decimal
 * digits, is rounded on those digits and is then written out, so results follow the number as
 * printed and not its binary value. The gold, stock and format helpers all build on that path. The
 * weighted pick totals the weights and passes its draw to a separate deterministic step, and the
 * two projection helpers share one camera lookup and one screen size.
 */
#include "framework/CommonsFunc.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

#include "core/GameConfig.h"
#include "core/UIGray.h"
#include "engine/Camera.h"
#include "engine/Clipboard.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/TrailRenderer.h"
#include "engine/WorldSpace.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr char kHex[] = "0123456789abcdef";
constexpr char kHexUpper[] = "0123456789ABCDEF";

// A finite number as decimal digits: |value| = 0.digits x 10^point. `digits` has no
// leading or trailing zeros and is empty for zero.
struct Decimal {
    // Kept even when the value is zero or rounds to zero; fixedText decides whether the sign is
    // shown.
    bool negative = false;
    std::string digits;
    // 123.45 is "12345" with point 3, 1200 is "12" with point 4, and 0.05 is "5" with point -1.
    int point = 0;
};

// The shortest digits that read back as the same double.
Decimal shortest(double v) {
    Decimal d;
    d.negative = std::signbit(v);
    char buf[64];
    // Without a precision argument to_chars writes the shortest text that round-trips, independent
    // of locale. Forcing scientific form leaves a single layout to parse below.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    if (ec != std::errc()) return d;
    std::string_view s(buf, end - buf);  // d[.ddd]e[+-]XX
    size_t e = s.find('e');
    for (char c : s.substr(0, e))
        if (c != '.') d.digits += c;
    int exponent = 0;
    std::string_view ex = s.substr(e + 1);
    // from_chars accepts a leading minus but not a plus, so the plus has to go first.
    if (!ex.empty() && ex.front() == '+') ex.remove_prefix(1);
    std::from_chars(ex.data(), ex.data() + ex.size(), exponent);
    // Scientific form has one digit before the point and Decimal has none, hence the extra 1:
    // 1.2345e+03 becomes "12345" with point 4.
    d.point = exponent + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    // Zero loses its only digit in the stripping above, and resetting the point gives it a single
    // representation.
    if (d.digits.empty()) d.point = 0;
    return d;
}

// `d` rounded to `decimals` places after the point, halves away from zero.
Decimal roundTo(Decimal d, int decimals) {
    // The number of leading digits that survive. For 2.675 to 2 places this is 3, the dropped
    // digit is 5, and "267" becomes "268".
    const int keep = d.point + decimals;
    if (keep >= int(d.digits.size())) return d;
    // The first dropped place is then a zero ahead of the stored digits, so the result is zero:
    // 0.004 to 1 place. When keep is exactly 0 the first stored digit still decides, and 0.05 to 1
    // place becomes 0.1.
    if (keep < 0) return Decimal{d.negative, "", 0};
    // Must be read before the resize below removes this digit.
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            // Every kept digit was a 9, or none was kept, so the carry needs a new leading digit.
            // 9.996 to 2 places turns "999" into "1000" and moves the point from 1 to 2, giving
            // 10.00.
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.point = 0;
    return d;
}

// Positions outside the stored digits read as 0, which supplies both the zeros just after the
// decimal point and the padding at the end.
char digitAt(const Decimal& d, int i) {
    return i >= 0 && i < int(d.digits.size()) ? d.digits[i] : '0';
}

// Plain notation with exactly `decimals` places; no sign for a result of zero.
std::string fixedText(const Decimal& d, int decimals) {
    // Does no rounding: digits past `decimals` are simply left out, so callers round first or ask
    // for enough places.
    std::string out;
    if (d.negative && !d.digits.empty()) out += '-';
    if (d.point <= 0) {
        out += '0';
    } else {
        for (int i = 0; i < d.point; ++i) out += digitAt(d, i);
    }
    if (decimals > 0) {
        out += '.';
        // For 0.05 the point is -1, so the loop reads positions -1 and 0 and writes "05".
        for (int i = 0; i < decimals; ++i) out += digitAt(d, d.point + i);
    }
    return out;
}

// Expects NaN or an infinity; any finite value would come out as "Infinity".
std::string nonFiniteText(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

// The default text of a number: its shortest digits, in plain notation from 1E-04 up to
// below 1E+15, else as d.dddE+XX.
std::string defaultText(double v) {
    if (!std::isfinite(v)) return nonFiniteText(v);
    Decimal d = shortest(v);
    if (d.digits.empty()) return "0";
    // The power of ten of the first digit. 0.0001 has exponent -4 and stays plain, while 0.00001
    // has -5 and becomes "1E-05".
    const int exponent = d.point - 1;
    if (exponent <= -5 || exponent >= 15) {
        std::string out = d.negative ? "-" : "";
        out += d.digits[0];
        if (d.digits.size() > 1) {
            out += '.';
            out.append(d.digits, 1);
        }
        out += exponent < 0 ? "E-" : "E+";
        std::string e = std::to_string(std::abs(exponent));
        // The exponent has at least two digits; three-digit ones stay as they are, as in "1E+100".
        if (e.size() < 2) e.insert(e.begin(), '0');
        return out + e;
    }
    // Just enough places to show every digit: 0.05 needs 1 - (-1) = 2, while 1200 would give 2 - 4
    // and is held at 0.
    const int decimals = std::max(0, int(d.digits.size()) - d.point);
    return fixedText(d, decimals);
}

// The whole-number digits of |v|, rounded to the nearest whole number.
std::string wholeDigits(double v) {
    // Rounding can add a digit, so 999.5 gives "1000". Zero gives "0", so the result is never
    // empty.
    return fixedText(roundTo(shortest(std::fabs(v)), 0), 0);
}

std::string hexText(const unsigned char* bytes, size_t n, const char* alphabet) {
    std::string out;
    out.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        out += alphabet[bytes[i] >> 4];
        out += alphabet[bytes[i] & 0x0f];
    }
    return out;
}

}  // namespace

std::string CommonsFunc::MD5P(const std::string& str) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The buffer has room for the largest EVP digest, and `length` reports the 16 bytes that MD5
    // fills. A failure throws, so no partial digest is returned.
    if (EVP_Digest(str.data(), str.size(), digest, &length, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 digest failed");
    return hexText(digest, length, kHexUpper);
}

std::string CommonsFunc::uuid() {
    std::array<unsigned char, 16> b{};
    // If OpenSSL cannot supply random bytes, each byte is taken from the low 8 bits of a
    // random_device value instead.
    if (RAND_bytes(b.data(), int(b.size())) != 1) {
        std::random_device rd;
        for (auto& x : b) x = static_cast<unsigned char>(rd());
    }
    // The two masks must be applied before the bytes become text. They overwrite only the marker
    // bits: 0xab becomes 0x4b here, and 0xff becomes 0xbf in byte 8.
    b[6] = static_cast<unsigned char>((b[6] & 0x0f) | 0x40);  // version 4
    b[8] = static_cast<unsigned char>((b[8] & 0x3f) | 0x80);  // RFC 4122 variant
    std::string hex = hexText(b.data(), b.size(), kHex);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) +
           "-" + hex.substr(20);
}

int64_t CommonsFunc::dateTimeSecond() {
    return dateTimeSecond(std::chrono::system_clock::now());
}

int64_t CommonsFunc::dateTimeSecond(std::chrono::system_clock::time_point now) {
    // duration_cast truncates toward zero.
    return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
}

std::optional<std::string> CommonsFunc::weightRoundFor(const KeyedTable<std::string, int32_t>& datas,
                                                       int64_t r) {
    if (datas.empty()) return std::nullopt;
    int64_t running = 0;
    for (const auto& [key, weight] : datas) {
        // The 64-bit total keeps many large 32-bit weights from overflowing.
        running += std::max<int32_t>(weight, 0);
        // The comparison is strict so that a zero weight wins no draw. With weights 2, 0 and 3,
        // draws 0 and 1 pick the first key and 2 to 4 the third.
        if (running > r) return key;
    }
    return datas.entryAt(0).first;
}

std::optional<std::string> CommonsFunc::weightRound(const KeyedTable<std::string, int32_t>& datas) {
    if (datas.empty()) return std::nullopt;
    int64_t total = 0;
    // Clamps exactly as weightRoundFor does; otherwise the draw range would not match its running
    // totals.
    for (const auto& [key, weight] : datas) total += std::max<int32_t>(weight, 0);
    // Without this return the distribution below would get the invalid range 0 to -1.
    if (total == 0) return datas.entryAt(0).first;
    std::uniform_int_distribution<int64_t> draw(0, total - 1);
    return weightRoundFor(datas, draw(engine::Engine::instance().random().generator()));
}

int CommonsFunc::Range(int min, int max) {
    if (max < min) return min;
    // Passing max + 1 lets max itself be drawn. For INT_MAX that sum would overflow, so that case
    // uses a distribution whose upper bound is inclusive.
    if (max < INT_MAX) return engine::Engine::instance().random().range(min, max + 1);
    std::uniform_int_distribution<int> d(min, max);
    return d(engine::Engine::instance().random().generator());
}

float CommonsFunc::middleSeatPoint(int index, int allCount, float gap) {
    return float(index - allCount / 2 - allCount % 2) * gap;
}

void CommonsFunc::animoDelay(float delayedTimer, int loopTimes, engine::Owner owner,
                             std::function<void()> cb) {
    // Calling an empty std::function throws, so no sequence is created for one.
    if (!cb) return;
    engine::tween::sequence(std::move(owner))
        .appendCallback(std::move(cb))
        .setDelay(delayedTimer)
        .setLoops(loopTimes);
}

void CommonsFunc::setImageAlphaVal(engine::ui::Image* img, float alpha) {
    if (!img) return;
    engine::Color c = img->color();
    c.a = alpha;
    img->setColor(c);
}

float CommonsFunc::getParticalMaxPlayTime(const engine::GameObject* obj) {
    float longest = 0;
    if (!obj) return longest;
    // Compares only the duration fields; start delays and looping do not enter the result.
    for (const auto& ps : obj->getComponentsInChildren<engine::ParticleSystem>())
        longest = std::max(longest, ps->duration);
    return longest;
}

void CommonsFunc::clearTrailRender(engine::GameObject* gob) {
    if (!gob) return;
    for (const auto& trail : gob->getComponentsInChildren<engine::TrailRenderer>()) trail->clear();
    for (const auto& ps : gob->getComponentsInChildren<engine::ParticleSystem>()) ps->clear();
}

std::string CommonsFunc::date_now_format() {
    return date_now_format(std::time(nullptr));
}

std::string CommonsFunc::date_now_format(std::time_t now) {
    std::tm local{};
    // localtime_r writes into the caller's struct, not into a shared static one.
    localtime_r(&now, &local);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y%m%d", &local);
    return buf;
}

void CommonsFunc::copy(const std::string& datastr) {
    engine::clipboard::setText(datastr);
}

void CommonsFunc::copy(int64_t datastr) {
    engine::clipboard::setText(std::to_string(datastr));
}

engine::Vec3 CommonsFunc::GetCurvePoint(engine::Vec3 _p0, engine::Vec3 _p1, engine::Vec3 _p2, float t) {
    t = engine::clamp01(t);
    const float u = 1 - t;
    // The weights add up to 1. At t = 0.5 they are 0.25, 0.5 and 0.25, so the curve runs from _p0
    // to _p2 and is pulled toward _p1 without generally passing through it.
    return _p0 * (u * u) + _p1 * (2 * t * u) + _p2 * (t * t);
}

void CommonsFunc::animoMovePath(engine::GameObject* xx, engine::Vec3 startPos, engine::Vec3 middlePos,
                                engine::Vec3 targetPos, engine::Owner owner, std::function<void()> cb,
                                float duration) {
    // With a null object `cb` is not called, so a caller cannot count on it as a sign that the
    // move ended.
    if (!xx) return;
    engine::setWorldPosition(*xx, startPos);
    auto move = engine::tween::localPath(xx, {startPos, middlePos, targetPos}, duration,
                                         engine::tween::PathType::CatmullRom, 10);
    move.setEase(engine::tween::Ease::InCubic);
    move.onComplete(std::move(owner), std::move(cb));
}

std::string CommonsFunc::userShortGoldNum(double gold) {
    static constexpr const char* kUnits[] = {"a", "b", "c", "d", "e", "f", "g", "h",
                                             "i", "j", "k", "l", "m", "n", "o", "p"};
    if (!std::isfinite(gold)) return defaultText(gold);
    // Counts the digits after rounding, so 999.6 counts as "1000" and gives "1.00a".
    const int n = int(wholeDigits(gold).size());
    // 4 to 6 digits give 1, 7 to 9 give 2, and so on. The limit of 16 below matches the entries in
    // kUnits, which is indexed by k - 1.
    const int k = (n - 1) / 3;
    if (k == 0 || k > 16) return defaultText(gold);
    return bigToShortConver(gold, 3 * k) + kUnits[k - 1];
}

std::string CommonsFunc::bigToShortConver(double goldaa, int countZ) {
    if (!std::isfinite(goldaa)) return defaultText(goldaa);
    const std::string digits = wholeDigits(goldaa);
    const int kept = int(digits.size()) - countZ;
    if (kept <= 0) return "0";
    // The check against "0" keeps a small negative value from reading "-0".
    std::string out = goldaa < 0 && digits != "0" ? "-" : "";
    out += digits.substr(0, kept);
    if (kept < 3) {
        out += '.';
        // Digits are cut, not rounded: both 12345 and 12399 with countZ 3 give "12.3".
        out.append(digits, size_t(kept), size_t(3 - kept));
    }
    return out;
}

engine::Vec2 CommonsFunc::getScrollViewContextPos(int i, int j, float startPosx, float startPosy, float width,
                                                  float height, float gap) {
    // Here y grows with j, while CalcScroll::getPos lets it fall as the row grows.
    return {startPosx + (width + gap) * float(i), startPosy + (height + gap) * float(j)};
}

void CommonsFunc::setStockValAndColor(engine::ui::Text* text, double val, double compare,
                                      const std::string& ext) {
    if (!text) return;
    if (val == compare)
        text->setColor({1, 1, 1, 1});
    else if (val > compare)
        text->setColor({1, 0, 0, 1});
    else
        text->setColor({0, 1, 0, 1});
    // The colour was chosen from the unrounded values, so 1.001 against 1 shows "1.00" in red.
    text->setText(numberFormatStr(val, 2) + ext);
}

void CommonsFunc::setStockValAndColor(engine::ui::Text* text, double val, const std::string& ext) {
    // Comparing with 0 makes the sign of `val` choose the colour.
    setStockValAndColor(text, val, 0, ext);
}

std::string CommonsFunc::numberFormatStr(double val, int saveCount) {
    if (saveCount <= 0) return defaultText(val);
    if (!std::isfinite(val)) return nonFiniteText(val);
    return fixedText(roundTo(shortest(val), saveCount), saveCount);
}

double CommonsFunc::numberFormat(double val, int saveCount) {
    if (saveCount <= 0) return std::trunc(val);
    if (!std::isfinite(val)) return val;
    const std::string text =
        fixedText(roundTo(shortest(val), std::max(saveCount, 2)), std::max(saveCount, 2));
    double out = 0;
    // Reading the rounded text back gives the double nearest to that decimal, without the error of
    // multiplying and dividing by a power of ten. A tiny negative value comes back as plain 0,
    // because its text has no sign.
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

engine::Vec2 CommonsFunc::gameSceneSize() {
    const engine::Engine& e = engine::Engine::instance();
    const float w = float(e.screenWidth()), h = float(e.screenHeight());
    // Dividing by the screen-to-design ratio keeps the aspect ratio: on a screen twice the design
    // width, the height is halved.
    if (GameConfig::isFllowerWidth) return {GameConfig::BASE_WIDTH, h / (w / GameConfig::BASE_WIDTH)};
    return {w / (h / GameConfig::BASE_HEIGHT), GameConfig::BASE_HEIGHT};
}

namespace {
// The main camera's screen point, or nothing (logged) without a main camera.
std::optional<engine::Vec3> screenPoint(engine::Vec3 world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::log::error("no main camera to project a world position");
        return std::nullopt;
    }
    return camera->worldToScreenPoint(world);
}
}  // namespace

engine::Vec2 CommonsFunc::WordToScenePoint(engine::Vec3 wordPosition) {
    const auto p = screenPoint(wordPosition);
    if (!p) return {};
    const engine::Engine& e = engine::Engine::instance();
    const float w = float(e.screenWidth()), h = float(e.screenHeight());
    const engine::Vec2 size = gameSceneSize();
    // Pixels become a fraction of the screen and then design units, so a point halfway across
    // gives half of size.x.
    return {p->x / w * size.x, p->y / h * size.y};
}

engine::Vec2 CommonsFunc::WordToSceneAnchorPoint(engine::Vec3 wordPosition) {
    const auto p = screenPoint(wordPosition);
    if (!p) return {};
    const engine::Engine& e = engine::Engine::instance();
    const float w = float(e.screenWidth()), h = float(e.screenHeight());
    const engine::Vec2 size = gameSceneSize();
    // Half the screen is subtracted first, so the centre gives (0, 0) and the right edge gives
    // size.x / 2.
    return {(p->x - w / 2) / w * size.x, (p->y - h / 2) / h * size.y};
}

std::string CommonsFunc::setTextColor(const std::string& str, const std::string& color) {
    // The "#" is added here, so `color` must come without it. colorTextStr inserts its argument
    // unchanged and needs the "#" included for a hexadecimal colour.
    return "<color=\"#" + color + "\">" + str + "</color>";
}

std::string CommonsFunc::colorTextStr(const std::string& str, const std::string& color) {
    return "<color=" + color + ">" + str + "</color>";
}

float CommonsFunc::Angle(engine::Vec2 start, engine::Vec2 end) {
    const double dx = double(end.x) - start.x, dy = double(end.y) - start.y;
    // Negating dx puts 0 degrees on the negative x axis: an end point to the left gives 0, above
    // gives 90 and to the right gives 180. Equal points also give 180, since -dx is then negative
    // zero.
    double degrees = std::atan2(dy, -dx) * 360.0 / (2 * std::numbers::pi);
    // atan2 covers -180 to 180, so directions below the start are shifted: straight down turns
    // from -90 into 270.
    if (degrees < 0) degrees += 360;
    // Five decimals, halves to even (nearbyint under the default rounding mode).
    return float(std::nearbyint(degrees * 1e5) / 1e5);
}

float CommonsFunc::Angle(engine::Vec3 start, engine::Vec3 end) {
    return Angle(engine::Vec2{start.x, start.z}, engine::Vec2{end.x, end.z});
}

engine::Vec2 CommonsFunc::mathTraingleForSideGap(float hyp_length, float angle) {
    const double r = double(angle) * std::numbers::pi / 180.0;
    // Uses the same orientation as Angle, so an angle from there gives an offset pointing from its
    // start toward its end.
    return {float(-std::cos(r) * hyp_length), float(std::sin(r) * hyp_length)};
}

engine::Vec3 CommonsFunc::AngleToDirect(engine::Vec3 orginal_pos, float angle,
                                        const std::string& default_type) {
    // Reducing the angle first keeps the int conversion below in range. fmod keeps the sign, so
    // the result may be negative.
    const double a = std::fmod(double(angle), 360.0);
    double c = 0, s = 0;
    if (std::fmod(a, 90.0) == 0) {
        // Quarter turns: exact values instead of cos(90 degrees) = 6e-17.
        static constexpr double kCos[] = {1, 0, -1, 0};
        static constexpr double kSin[] = {0, 1, 0, -1};
        // The added 4 brings negative turns into 0 to 3: -90 gives -1 and then 3, which selects
        // cosine 0 and sine -1.
        const int quarter = ((int(a) / 90) % 4 + 4) % 4;
        c = kCos[quarter], s = kSin[quarter];
    } else {
        const double r = a * std::numbers::pi / 180.0;
        c = std::cos(r), s = std::sin(r);
    }
    std::string type = default_type;
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char ch) { return char(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch); });
    // Starts from a copy, so the axis that is not chosen keeps its original value.
    engine::Vec3 out = orginal_pos;
    out.x += float(-c);
    if (type == "y")
        out.y += float(s);
    else
        out.z += float(s);
    return out;
}

void CommonsFunc::showGray(engine::ui::Image* image, bool isShowGray) {
    if (isShowGray)
        UIGray::SetUIGray(image);
    else
        UIGray::Recovery(image);
}

void CommonsFunc::setToGray(engine::ui::Image* img) {
    UIGray::SetUIGray(img);
}

void CommonsFunc::setToNonGray(engine::ui::Image* img) {
    UIGray::Recovery(img);
}
