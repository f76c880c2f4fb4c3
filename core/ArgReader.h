#pragma once
// Reads a program's arguments flag by flag; the client's and the stand-in's command lines
// are both parsed with it.
//
//   ArgReader in(args, error);
//   while (in.next()) {
//       std::string v;
//       if (in.flag() == "--port") {
//           if (!in.value(v)) return std::nullopt;  // "--port needs a value"
//           if (!readNumber(v, port)) {
//               in.refuse("a port number", v);      // "--port takes a port number, not \"x\""
//               return std::nullopt;
//           }
//       } else {
//           in.unknown();                           // "unknown flag \"--x\""
//           return std::nullopt;
//       }
//   }
//
// Every failure sets the error text given to the constructor and returns false.
#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/NumberText.h"

class ArgReader {
  public:
    ArgReader(const std::vector<std::string>& args, std::string& error) : args_(args), error_(error) {}

    // Steps to the next flag; false after the last argument.
    bool next();
    // The flag stepped to.
    const std::string& flag() const { return args_[flag_]; }
    // Takes the argument after the flag as its value.
    bool value(std::string& out);
    // "<flag> takes <what>, not \"<value>\"".
    bool refuse(const std::string& what, const std::string& value);
    // "unknown flag \"<flag>\"".
    bool unknown();

  private:
    const std::vector<std::string>& args_;
    std::string& error_;
    size_t flag_ = 0;
    size_t unread_ = 0;  // the first argument not yet taken
};

// All of `text` as a number of type N: no blanks, no trailing characters, within N's range
// (a whole number is read by NumberText's exact form).
template <class N>
bool readNumber(std::string_view text, N& out) {
    if constexpr (std::is_integral_v<N>) {
        auto parsed = NumberText::whole<N>(text, NumberText::Form::Exact);
        if (!parsed) return false;
        out = *parsed;
    } else {
        N parsed{};
        auto r = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (r.ec != std::errc{} || r.ptr != text.data() + text.size()) return false;
        out = parsed;
    }
    return true;
}
