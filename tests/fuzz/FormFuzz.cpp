// The stand-in's request form parsing: a game API request to a fresh stand-in, fed through
// the HTTP library's own request parsing and the stand-in's routing (ApiForm, GameApi and
// the actions), without a socket.
//
// The first byte picks the request's kind: bit 0 a multipart form (else URL-encoded), bit 1
// a logged-in player's "user_id" and "pass_key" first in the form, bit 2 no signature. The
// rest is the body, after the fields the target puts first (the signature, the player):
// the stand-in reads the first field of each name, so the input's own fields of those names
// come too late to count.
//
// Properties, beyond surviving under the sanitizers:
// - an unsigned request is answered 403; a signed one 200 (a multipart body may also be
//   refused by the library as a bad request, 400), never 500. Signed means that the stand-in
//   read the signature as the target sent it: in a multipart body the input may run on in
//   the value of the last part the target wrote, and a signature so lengthened is refused;
// - a 200 answer is a JSON array of rows {"action_key": text, "action_data": value};
// - an ID number sent in the form is never answered in the clear (as an "id_number" member).
#include <httplib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "framework/RequestBuilder.h"
#include "standin/ApiForm.h"
#include "standin/Server.h"

namespace {

constexpr const char* kNonce = "6f1c2a0e-5b7d-4c3e-9a8f-0d1e2f3a4b5c";
constexpr const char* kBoundary = "fuzzboundary";

// The HTTP library's server, fed one raw request at a time from a buffer.
class BufferServer : public httplib::Server {
  public:
    std::string exchange(const std::string& raw) {
        httplib::detail::BufferStream stream;
        stream.write(raw.data(), raw.size());
        bool closed = false;
        process_request(stream, true, closed, nullptr);
        return stream.get_buffer().substr(raw.size());
    }
};

std::filesystem::path settingsFile() {
    return std::filesystem::path(fuzz::scratchDir()) / "standin-settings.json";
}

struct Exchange {
    int status = 0;
    std::string body;
    std::string formIdNumber;  // the form's "id_number" as the stand-in read it
    std::string formNonce;     // its "server_time" and "server_imei"
    std::string formSignature;
};

struct Standin {
    std::unique_ptr<standin::Server> server;
    BufferServer http;
    std::string idNumber;
    std::string nonce;
    std::string signature;

    Standin() {
        standin::Options options;
        options.settingsFile = settingsFile();
        options.seed = 7;
        std::string error;
        server = standin::Server::create(options, error);
        if (!server) fuzz::fail("the stand-in does not start: " + error);
        http.Post("/api", [this](const httplib::Request& req, httplib::Response& res) {
            const standin::ApiForm form = standin::ApiForm::parse(req);
            idNumber = form.text("id_number");
            nonce = form.text("server_time");
            signature = form.text("server_imei");
            server->api().serve(req, res);
        });
    }

    Exchange post(const std::string& contentType, const std::string& body) {
        const std::string raw = "POST /api HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " + contentType +
                                "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
        idNumber.clear();
        nonce.clear();
        signature.clear();
        const std::string answer = http.exchange(raw);
        Exchange out;
        if (answer.rfind("HTTP/1.1 ", 0) == 0) out.status = std::atoi(answer.c_str() + 9);
        if (auto at = answer.find("\r\n\r\n"); at != std::string::npos) out.body = answer.substr(at + 4);
        out.formIdNumber = idNumber;
        out.formNonce = nonce;
        out.formSignature = signature;
        return out;
    }
};

std::string pair(const std::string& name, const std::string& value) {
    return name + "=" + value + "&";
}

std::string part(const std::string& name, const std::string& value) {
    return std::string("--") + kBoundary + "\r\nContent-Disposition: form-data; name=\"" + name +
           "\"\r\n\r\n" + value + "\r\n";
}

// Logs a player in; gives its "user_id" and "pass_key".
std::pair<std::string, std::string> login(Standin& s) {
    const std::string signature = RequestBuilder::signature(fuzz::kSignKey, fuzz::kSignSuffix, kNonce);
    const Exchange e =
        s.post("application/x-www-form-urlencoded",
               "module=User&action=login&platform_uid=fuzz&device_id=d1&server_time=" + std::string(kNonce) +
                   "&server_imei=" + signature);
    const engine::Json rows = engine::parseJson(e.body);
    if (rows.is_array())
        for (const auto& row : rows)
            if (row.value("action_key", "") == "DATA_USER_SESSION") {
                const engine::Json& d = row["action_data"];
                return {std::to_string(d.value("user_id", int64_t(0))), d.value("pass_key", "")};
            }
    fuzz::fail("the stand-in's login gave no session: " + e.body);
}

// Whether a member "id_number" anywhere in the answer's rows holds `number`.
bool answersIdNumber(const engine::Json& rows, const std::string& number) {
    std::vector<const engine::Json*> stack{&rows};
    while (!stack.empty()) {
        const engine::Json* node = stack.back();
        stack.pop_back();
        if (node->is_object())
            if (auto it = node->find("id_number"); it != node->end() && it->is_string() && *it == number)
                return true;
        if (node->is_structured())
            for (const auto& child : *node) stack.push_back(&child);
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::setStderrEnabled(false);
    std::ofstream(settingsFile()) << R"({"sign_key":")" << fuzz::kSignKey << R"(","sign_suffix":")"
                                  << fuzz::kSignSuffix << R"("})";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t mode = data[0];
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    fuzz::setInput(fuzz::asText(data, size));
    const bool multipart = mode & 1;
    const bool player = mode & 2;
    const bool signed_ = !(mode & 4);

    Standin s;
    std::vector<std::pair<std::string, std::string>> first;
    const std::string signature = RequestBuilder::signature(fuzz::kSignKey, fuzz::kSignSuffix, kNonce);
    if (signed_) {
        first.emplace_back("server_time", kNonce);
        first.emplace_back("server_imei", signature);
    }
    if (player) {
        auto [id, key] = login(s);
        first.emplace_back("user_id", id);
        first.emplace_back("pass_key", key);
    }
    std::string body;
    for (const auto& [name, value] : first) body += multipart ? part(name, value) : pair(name, value);
    body += rest;
    const std::string type = multipart ? std::string("multipart/form-data; boundary=") + kBoundary
                                       : "application/x-www-form-urlencoded";
    const Exchange e = s.post(type, body);

    if (!signed_) {
        fuzz::check(e.status == 403 || (multipart && e.status == 400),
                    "an unsigned request got " + std::to_string(e.status));
        return 0;
    }
    const bool arrivedSigned = e.formNonce == kNonce && e.formSignature == signature;
    if (multipart && !arrivedSigned) {
        fuzz::check(e.status == 403 || e.status == 400,
                    "a request whose signature the input changed got " + std::to_string(e.status));
        return 0;
    }
    fuzz::check(e.status == 200 || (multipart && e.status == 400),
                "a signed request got " + std::to_string(e.status) + ": " + e.body.substr(0, 300));
    if (e.status != 200) return 0;
    const engine::Json rows = engine::parseJson(e.body);
    fuzz::check(rows.is_array(), "the answer is no JSON array: " + e.body.substr(0, 300));
    for (const auto& row : rows)
        fuzz::check(row.is_object() && row.contains("action_data") &&
                        row.value("action_key", engine::Json()).is_string(),
                    "a row of the answer is malformed: " + row.dump().substr(0, 300));
    // The stand-in keeps and answers an ID number only masked ("1101**********1234").
    if (!e.formIdNumber.empty() && e.formIdNumber.find('*') == std::string::npos)
        fuzz::check(!answersIdNumber(rows, e.formIdNumber), "the ID number is answered in the clear");
    return 0;
}
