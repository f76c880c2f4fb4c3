#include "core/SecretMask.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// The platform user id is the login's credential: whoever sends it is that player.
constexpr std::array<std::string_view, 4> kMemberNames = {"pass_key", "id_name", "id_number", "platform_uid"};
constexpr std::array<std::string_view, 6> kFormNames = {"pass_key",     "id_name",     "id_number",
                                                        "platform_uid", "server_time", "server_imei"};

// Texts inside texts are masked this many levels deep; a text that would lead deeper is
// masked whole. Real replies nest two or three levels; the bound keeps the work linear.
constexpr int kMaxLevels = 8;
// A secret name written with escapes is at most this long: the longest name, every letter
// an escape of 6 bytes ("\u0069" in JSON, "%u0069" in a form).
constexpr size_t longestName() {
    size_t n = 0;
    for (std::string_view name : kFormNames) n = name.size() > n ? name.size() : n;
    for (std::string_view name : kMemberNames) n = name.size() > n ? name.size() : n;
    return n;
}
constexpr size_t kMaxEscapedName = 6 * longestName();

template <size_t N>
bool isOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
    for (std::string_view n : names)
        if (name == n) return true;
    return false;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Characters of a form field's name as a URL-encoded body writes it.
bool isFormNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '%' || c == '.' || c == '-' || c == '+' || c == '~';
}

// Where a form value ends.
bool endsFormValue(char c) {
    return c == '\0' || std::strchr("& \t\r\n\"'<>\\", c) != nullptr;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The value of `digits` hexadecimal digits at s[pos..], or -1.
long hexAt(std::string_view s, size_t pos, size_t digits) {
    if (pos + digits > s.size()) return -1;
    long v = 0;
    for (size_t i = 0; i < digits; ++i) {
        const int h = hexValue(s[pos + i]);
        if (h < 0) return -1;
        v = v * 16 + h;
    }
    return v;
}

void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// The characters of a JSON string's content, its escapes decoded as the JSON parser decodes
// them (surrogate pairs included). What is no valid escape is kept as it stands.
std::string decodeJsonString(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\' || i + 1 >= raw.size()) {
            out += raw[i];
            continue;
        }
        const char e = raw[++i];
        switch (e) {
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                long cp = hexAt(raw, i + 1, 4);
                if (cp < 0) {
                    out += "\\u";
                    break;
                }
                i += 4;
                if (cp >= 0xD800 && cp <= 0xDBFF && i + 2 < raw.size() && raw[i + 1] == '\\' &&
                    raw[i + 2] == 'u') {
                    const long low = hexAt(raw, i + 3, 4);
                    if (low >= 0xDC00 && low <= 0xDFFF) {
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                        i += 6;
                    }
                }
                appendUtf8(out, uint32_t(cp));
                break;
            }
            default:  // \" \\ \/ and anything else: the character itself
                out += e;
        }
    }
    return out;
}

// A text as the content of a JSON string.
std::string encodeJsonString(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (uint8_t(c) < 0x20) {
                    static const char* digits = "0123456789abcdef";
                    out += "\\u00";
                    out += digits[uint8_t(c) >> 4];
                    out += digits[uint8_t(c) & 15];
                } else {
                    out += c;
                }
        }
    }
    return out;
}

// A URL-encoded text decoded as the stand-in's form parser decodes it: %XX, %uXXXX and "+".
std::string decodeUrl(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 1 < s.size()) {
            if (s[i + 1] == 'u') {
                if (long cp = hexAt(s, i + 2, 4); cp >= 0) {
                    appendUtf8(out, uint32_t(cp));
                    i += 5;
                    continue;
                }
            } else if (long b = hexAt(s, i + 1, 2); b >= 0) {
                out += char(b);
                i += 2;
                continue;
            }
            out += '%';
        } else {
            out += s[i] == '+' ? ' ' : s[i];
        }
    }
    return out;
}

std::string encodeUrl(std::string_view s) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (char c : s) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += digits[uint8_t(c) >> 4];
            out += digits[uint8_t(c) & 15];
        }
    }
    return out;
}

// The index of the quote that ends a JSON string whose content starts at `pos`; the text's
// size when it never ends.
size_t stringEnd(std::string_view s, size_t pos) {
    for (size_t i = pos; i < s.size(); ++i) {
        if (s[i] == '\\')
            ++i;
        else if (s[i] == '"')
            return i;
    }
    return s.size();
}

// The end of a bracketed value that starts at `pos` (strings inside skipped); the end of the
// text when it never closes.
size_t bracketEnd(std::string_view s, size_t pos) {
    size_t depth = 0;
    for (size_t i = pos; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') {
            i = stringEnd(s, i + 1);
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return i + 1;
        }
    }
    return s.size();
}

size_t skipBlanks(std::string_view s, size_t pos) {
    while (pos < s.size() && isBlank(s[pos])) ++pos;
    return pos;
}

bool isSecretJsonName(std::string_view raw) {
    if (raw.size() > kMaxEscapedName) return false;
    if (raw.find('\\') == std::string_view::npos) return isOneOf(raw, kMemberNames);
    return isOneOf(decodeJsonString(raw), kMemberNames);
}

bool isSecretFormName(std::string_view raw) {
    if (raw.size() > kMaxEscapedName) return false;
    if (raw.find_first_of("%+") == std::string_view::npos) return isOneOf(raw, kFormNames);
    return isOneOf(decodeUrl(raw), kFormNames);
}

std::string maskText(std::string_view s, int level);

// One text being masked: copies the input to `out`, replacing what must not be shown.
//
// The text need not be JSON, so which quotes open strings and which close them is not known.
// Every quote that is not escaped (not after an odd run of backslashes) is taken as both: a
// JSON parser starting anywhere in the text can only read a string from one such quote to the
// next. So each span between two such quotes is checked as a member name (then the value
// after its colon is masked) and, when it is no secret name, read again as a text of its own
// (a string that holds JSON or a form). A text without quotes is read for form pairs.
class Masker {
  public:
    Masker(std::string_view s, int level) : s_(s), level_(level) {}

    std::string run() {
        for (size_t i = 0, backslashes = 0; i < s_.size(); ++i) {
            if (s_[i] == '"' && backslashes % 2 == 0) quotes_.push_back(i);
            backslashes = s_[i] == '\\' ? backslashes + 1 : 0;
        }
        if (quotes_.empty()) {
            if (s_.find('=') != std::string_view::npos)
                formPairs();
            else
                urlEncodedText();
        } else {
            size_t pos = 0;  // what lies before is done
            for (size_t k = 0; k <= quotes_.size(); ++k) {
                const size_t q = k < quotes_.size() ? quotes_[k] : s_.size();
                if (q < pos) continue;
                if (q > pos) span(pos, q);  // text up to this quote
                if (k == quotes_.size()) break;
                pos = q + 1;
                const size_t end = k + 1 < quotes_.size() ? quotes_[k + 1] : s_.size();
                if (k + 1 < quotes_.size() && isSecretJsonName(s_.substr(pos, end - pos))) {
                    if (size_t after = secretValue(end + 1, k + 2); after > 0) pos = after;
                }
            }
        }
        if (copied_ == 0) return std::string(s_);
        out_.append(s_.substr(copied_));
        return std::move(out_);
    }

  private:
    // Copies the input up to `pos`, then `text` in place of the input up to `resume`.
    void replace(size_t pos, std::string_view text, size_t resume) {
        out_.append(s_.substr(copied_, pos - copied_));
        out_.append(text);
        copied_ = resume;
    }

    // After a secret member's name (its closing quote just before `pos`): blanks, a colon,
    // then its value, which is masked. `next` is the index of the first quote after the name.
    // Returns where the text goes on after the value; 0 when no colon and value follow.
    size_t secretValue(size_t pos, size_t next) {
        size_t v = skipBlanks(s_, pos);
        if (v >= s_.size() || s_[v] != ':') return 0;
        v = skipBlanks(s_, v + 1);
        if (v >= s_.size()) return 0;
        const char c = s_[v];
        if (c == '"') {
            if (next >= quotes_.size() || quotes_[next] != v) return 0;
            const size_t end = next + 1 < quotes_.size() ? quotes_[next + 1] : s_.size();
            if (end > v + 1) replace(v + 1, SecretMask::kMask, end);  // empty stays empty
            return end;
        }
        size_t end = v;
        if (c == '{' || c == '[') {
            end = bracketEnd(s_, v);
        } else if (s_.substr(v).starts_with("true")) {
            end = v + 4;
        } else if (s_.substr(v).starts_with("false")) {
            end = v + 5;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            ++end;
            while (end < s_.size() && s_[end] != '\0' && std::strchr("0123456789+-.eE", s_[end])) ++end;
        }
        if (end == v) return 0;  // null, or no value: nothing to hide
        replace(v, "\"" + std::string(SecretMask::kMask) + "\"", end);
        return end;
    }

    // The text from `start` to `end` (no quote inside) may be a string's content holding JSON
    // or a form, or wholly URL-encoded: it is masked as a text of its own, and written back
    // encoded when that changed it. Without a backslash (so no quote once decoded), an "=" or
    // a "%" there is nothing to mask.
    void span(size_t start, size_t end) {
        const std::string_view raw = s_.substr(start, end - start);
        if (raw.find_first_of("\\=%") == std::string_view::npos) return;
        std::string text = decodeJsonString(raw);
        std::string masked = maskText(text, level_ + 1);
        if (masked != text) replace(start, encodeJsonString(masked), end);
    }

    // A text without quotes: form pairs. A secret field's value is masked; another value
    // that is URL-encoded may carry JSON or a form of its own.
    void formPairs() {
        size_t runStart = 0;  // where the form name that a "=" would end begins
        for (size_t i = 0; i < s_.size();) {
            if (s_[i] == '=') {
                i = formPair(runStart, i);
                runStart = i;
            } else {
                if (!isFormNameChar(s_[i])) runStart = i + 1;
                ++i;
            }
        }
    }

    // A text without quotes or "=" holds no member and no pair as it stands, but may be one
    // URL-encoded value (a JSON text sent as "%7B%22pass_key%22..."): it is read decoded, and
    // written back encoded when masking changed it. Reading it only this way keeps each text
    // read once, so the cost stays linear.
    void urlEncodedText() {
        if (s_.find('%') == std::string_view::npos) return;
        std::string text = decodeUrl(s_);
        if (text == s_) return;  // "100%" is no escape
        std::string masked = maskText(text, level_ + 1);
        if (masked != text) replace(0, encodeUrl(masked), s_.size());
    }

    size_t formPair(size_t runStart, size_t eq) {
        const size_t valueStart = eq + 1;
        if (runStart == eq) return valueStart;
        if (isSecretFormName(s_.substr(runStart, eq - runStart))) {
            size_t end = valueStart;
            while (end < s_.size() && !endsFormValue(s_[end])) ++end;
            if (end > valueStart) replace(valueStart, SecretMask::kMask, end);
            return end;
        }
        size_t end = valueStart;
        while (end < s_.size() && !endsFormValue(s_[end]) && s_[end] != '=') ++end;
        const std::string_view value = s_.substr(valueStart, end - valueStart);
        if (value.find('%') == std::string_view::npos) return valueStart;
        std::string text = decodeUrl(value);
        std::string masked = maskText(text, level_ + 1);
        if (masked == text) return valueStart;
        replace(valueStart, encodeUrl(masked), end);
        return end;
    }

    std::string_view s_;
    int level_;
    std::vector<size_t> quotes_;  // the quotes that are not escaped
    std::string out_;
    size_t copied_ = 0;
};

std::string maskText(std::string_view s, int level) {
    if (level > kMaxLevels) return std::string(SecretMask::kMask);
    return Masker(s, level).run();
}

}  // namespace

bool SecretMask::isSecretMember(std::string_view name) {
    return isOneOf(name, kMemberNames);
}

std::string SecretMask::text(std::string_view text) {
    return maskText(text, 0);
}
