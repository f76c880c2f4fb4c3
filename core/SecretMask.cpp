#include "core/SecretMask.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

// The platform user id is the login's credential: whoever sends it is that player.
constexpr std::array<std::string_view, 4> kMemberNames = {"pass_key", "id_name", "id_number", "platform_uid"};
constexpr std::array<std::string_view, 6> kFormNames = {"pass_key",     "id_name",     "id_number",
                                                        "platform_uid", "server_time", "server_imei"};

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

size_t backslashesBefore(std::string_view s, size_t pos, size_t floor) {
    size_t n = 0;
    while (pos > floor + n && s[pos - n - 1] == '\\') ++n;
    return n;
}

// A JSON document inside a JSON string has its quotes written \" , one level deeper \\\" ,
// and so on: a quote after 2^level - 1 backslashes. -1 when `run` is no such count.
int levelOf(size_t run) {
    size_t n = run + 1;
    if (!std::has_single_bit(n)) return -1;
    return std::countr_zero(n);
}

size_t quoteRun(int level) {
    return (size_t(1) << level) - 1;
}

// Whether a quote after `run` backslashes ends a string that opened at `level`: undo the
// outer levels' escaping one at a time, then an even run leaves the quote unescaped.
bool endsString(size_t run, int level) {
    for (int l = 0; l < level; ++l) {
        if (run % 2 == 0) return true;  // the enclosing string ends here, so does this one
        run = (run - 1) / 2;
    }
    return run % 2 == 0;
}

// True when s[pos..] is `run` backslashes then a quote.
bool quoteAt(std::string_view s, size_t pos, size_t run) {
    if (pos + run >= s.size()) return false;
    for (size_t i = 0; i < run; ++i)
        if (s[pos + i] != '\\') return false;
    return s[pos + run] == '"';
}

std::string quotedMask(int level) {
    std::string q(quoteRun(level), '\\');
    q += '"';
    return q + std::string(SecretMask::kMask) + q;
}

// The end of a bracketed value that starts at `pos`; the end of the text when unbalanced.
size_t bracketEnd(std::string_view s, size_t pos) {
    int depth = 0;
    for (size_t i = pos; i < s.size(); ++i) {
        if (s[i] == '{' || s[i] == '[') ++depth;
        if (s[i] == '}' || s[i] == ']') {
            if (--depth == 0) return i + 1;
        }
    }
    return s.size();
}

std::string maskMembers(std::string_view s) {
    std::string out;
    size_t copied = 0;
    size_t q = 0;
    while ((q = s.find('"', q)) != std::string_view::npos) {
        const size_t at = q++;
        const size_t run = backslashesBefore(s, at, 0);
        const int level = levelOf(run);
        if (level < 0) continue;
        std::string_view rest = s.substr(at + 1);
        size_t nameLength = 0;
        for (std::string_view name : kMemberNames)
            if (rest.starts_with(name) && quoteAt(s, at + 1 + name.size(), run)) nameLength = name.size();
        if (nameLength == 0) continue;

        size_t p = at + 1 + nameLength + run + 1;
        while (p < s.size() && isBlank(s[p])) ++p;
        if (p >= s.size() || s[p] != ':') continue;
        ++p;
        while (p < s.size() && isBlank(s[p])) ++p;
        if (p >= s.size()) break;

        if (quoteAt(s, p, run)) {
            const size_t contentStart = p + run + 1;
            size_t contentEnd = s.size();
            size_t resume = s.size();
            for (size_t j = s.find('"', contentStart); j != std::string_view::npos; j = s.find('"', j + 1)) {
                const size_t r = backslashesBefore(s, j, contentStart);
                if (endsString(r, level)) {
                    contentEnd = j - std::min(r, run);
                    resume = j + 1;
                    break;
                }
            }
            if (contentEnd > contentStart) {
                out.append(s.substr(copied, contentStart - copied));
                out.append(SecretMask::kMask);
                copied = contentEnd;
            }
            q = resume;
            continue;
        }
        size_t end = p;
        if (s[p] == '{' || s[p] == '[') {
            end = bracketEnd(s, p);
        } else if (s.substr(p).starts_with("true")) {
            end = p + 4;
        } else if (s.substr(p).starts_with("false")) {
            end = p + 5;
        } else if (s[p] == '-' || (s[p] >= '0' && s[p] <= '9')) {
            ++end;
            while (end < s.size() && s[end] != '\0' && std::strchr("0123456789+-.eE", s[end])) ++end;
        }
        if (end == p) continue;
        out.append(s.substr(copied, p - copied));
        out.append(quotedMask(level));
        copied = end;
        q = end;
    }
    if (copied == 0) return std::string(s);
    out.append(s.substr(copied));
    return out;
}

std::string maskFormPairs(std::string s) {
    for (std::string_view name : kFormNames) {
        size_t pos = 0;
        while ((pos = s.find(name, pos)) != std::string::npos) {
            const size_t valueStart = pos + name.size() + 1;
            const bool delimitedBefore = pos == 0 || !isWordChar(s[pos - 1]);
            const bool pair = valueStart <= s.size() && s[valueStart - 1] == '=';
            pos += name.size();
            if (!delimitedBefore || !pair) continue;
            size_t end = valueStart;
            while (end < s.size() && s[end] != '\0' && !std::strchr("& \t\r\n\"'<>\\", s[end])) ++end;
            if (end == valueStart) continue;
            s.replace(valueStart, end - valueStart, SecretMask::kMask);
            pos = valueStart + SecretMask::kMask.size();
        }
    }
    return s;
}

}  // namespace

bool SecretMask::isSecretMember(std::string_view name) {
    for (std::string_view secret : kMemberNames)
        if (name == secret) return true;
    return false;
}

std::string SecretMask::text(std::string_view text) {
    return maskFormPairs(maskMembers(text));
}
