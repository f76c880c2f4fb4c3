/*
 * Decides from the request head whether a request goes on to its handler, then collects its body
 * under a byte limit. admitRequest() runs first and sees only method, path and announced length;
 * readBody() counts what really arrives, which also covers chunked bodies that announce nothing.
 * errorText() supplies the words for a bare status.
 */
#include "standin/RequestGate.h"

#include <strings.h>

namespace standin {

namespace {

bool announcesMoreThan(const httplib::Request& req, size_t limit) {
    // A length equal to the limit passes: with 65536, a body of 65536 is let in and one of 65537
    // is not.
    return req.has_header("Content-Length") && req.get_header_value<uint64_t>("Content-Length") > limit;
}

// As the library reads it: only a Transfer-Encoding of "chunked" alone.
bool isChunked(const httplib::Request& req) {
    return ::strcasecmp(req.get_header_value("Transfer-Encoding").c_str(), "chunked") == 0;
}

}  // namespace

httplib::Server::HandlerResponse admitRequest(const httplib::Request& req, httplib::Response& res,
                                              size_t limit) {
    // The path is tested before the size, so an oversized body sent to an unknown path gets 404,
    // not 413.
    if (req.method != "POST" || (req.path != "/" && req.path != "/api"))
        res.status = 404;
    else if (announcesMoreThan(req, limit))
        res.status = 413;
    else
        return httplib::Server::HandlerResponse::Unhandled;
    return httplib::Server::HandlerResponse::Handled;
}

bool readBody(const httplib::Request& req, const httplib::ContentReader& content, size_t limit,
              httplib::Request& full, httplib::Response& res) {
    // Without either, the library would read until the client closes.
    if (!req.has_header("Content-Length") && !isChunked(req)) return true;
    size_t taken = 0;
    bool tooLarge = false;
    auto take = [&](size_t n) {
        // Counts before anything is stored, so the piece that crosses the limit is dropped: with a
        // limit of 10, pieces of 6 and 5 make 11 and the second is not appended.
        taken += n;
        tooLarge = taken > limit;
        return !tooLarge;
    };
    bool read;
    if (req.is_multipart_form_data()) {
        // The part now being filled; end() until the first part header has been seen. Content that
        // came before a header would be refused and end as 400, since tooLarge stays false.
        auto part = full.files.end();
        read = content(
            [&](const httplib::MultipartFormData& header) {
                if (!take(header.name.size() + header.filename.size() + header.content_type.size()))
                    return false;
                part = full.files.emplace(header.name, header);
                return true;
            },
            [&](const char* data, size_t n) {
                if (part == full.files.end() || !take(n)) return false;
                part->second.content.append(data, n);
                return true;
            });
    } else {
        read = content([&](const char* data, size_t n) {
            if (!take(n)) return false;
            full.body.append(data, n);
            return true;
        });
    }
    if (read) return true;
    res.status = tooLarge ? 413 : 400;
    return false;
}

std::string errorText(int status) {
    switch (status) {
        case 400:
            return "bad request";
        case 404:
            return "not found";
        case 413:
            return "request too large";
        case 414:
            return "request target too long";
        case 416:
            return "range not satisfiable";
        case 500:
            return "server error";
        default:
            return "error " + std::to_string(status);
    }
}

}  // namespace standin
