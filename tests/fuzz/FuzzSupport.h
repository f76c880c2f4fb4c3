#pragma once
// What the fuzz targets share: failing with a message, an oracle for the secrets that an
// input carries, and the check that none of them reached the log.
//
// The oracle reads the input apart from the client's own code: nlohmann's event parser
// (the one the client parses with, so names are decoded alike) gives every member in order
// up to the first syntax error, and every string that holds JSON or a form is read again as
// a text of its own.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "engine/Log.h"

namespace fuzz {

// Prints `why` (and the input, when one is set) and aborts, which libFuzzer reports as a
// crash and keeps the input.
[[noreturn]] void fail(std::string_view why);
inline void check(bool ok, std::string_view why) {
    if (!ok) fail(why);
}

// The input of the run, for the message of a failure.
void setInput(std::string_view input);

// The values of "pass_key", "id_name", "id_number" and "platform_uid" in the input: JSON
// members (at any depth, in texts that hold JSON too) and form pairs inside texts, as decoded
// texts; numbers in their JSON form. Values shorter than kMinSecret are left out: short ones
// turn up in any log by chance.
inline constexpr size_t kMinSecret = 6;
std::vector<std::string> secretValues(std::string_view input);

// Fails when a secret of `input` stands in a line of `log`. A secret that the input also
// carries outside secret members, or that the lines of a harmless run (`baseline`) hold
// anyway, proves nothing and is skipped.
void expectNoSecretLogged(std::string_view input, const engine::log::Capture& log, std::string_view baseline);

// The signing key used by every target; it must never reach a log (unless the input itself
// carries the text: the fuzzer learns it from the check).
inline constexpr const char* kSignKey = "0123456789ABCDEF";
inline constexpr const char* kSignSuffix = "FEDCBA9876543210";
void expectNoSigningKeyLogged(std::string_view input, const engine::log::Capture& log);

// Counts arrays and objects inside one another in a parsed tree, without recursion.
int depthOf(const engine::Json& root);
// The text parsed apart from the client's own parse: the document, or a discarded value
// when it is no JSON or nests deeper than kMaxJsonDepth.
engine::Json oracleParse(std::string_view text);

// Fails when one of `secrets` stands in `text` (a log or a message), with the same
// exceptions as expectNoSecretLogged.
void expectNoneIn(std::string_view text, const std::vector<std::string>& secrets, std::string_view input,
                  std::string_view baseline);

// An HTTP server on 127.0.0.1 (a free port) that answers every request with one body.
class LocalServer {
  public:
    LocalServer();
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;
    // "http://127.0.0.1:PORT/" followed by `pathAndQuery`.
    std::string url(const std::string& pathAndQuery) const;
    void answer(int status, std::string body);

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// A folder of the process's own under the system's temporary folder, made on first use and
// removed at exit.
const std::string& scratchDir();

// The input as text (libFuzzer hands bytes).
inline std::string_view asText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
