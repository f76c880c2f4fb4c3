#pragma once
// What the stand-in's HTTP server lets through to its handlers, and how it reads a body.
//
// - Only POST "/" and POST "/api" are served: any other method or path is answered 404
//   before its body, if any, is read.
// - A body is read only as far as `limit` bytes, whatever its type: one announced larger
//   (Content-Length) is answered 413 before any of it is read (also in place of a
//   "100 Continue"); a chunked one is cut off, 413, once it passes the limit. A request with
//   neither a length nor chunks has no body (it is not read until the client closes).
// - An error answer without a text of its own says what it is ("bad request", ...).
//
// A refused body is left unread; the server then closes the connection (it serves one
// request per connection), so the body is never taken for a next request.
#include <httplib.h>

#include <cstddef>
#include <string>

namespace standin {

// The pre-routing check: answers (res.status) and gives Handled when the request is refused.
httplib::Server::HandlerResponse admitRequest(const httplib::Request& req, httplib::Response& res,
                                              size_t limit);

// Reads the body of `req` through `content` into `full` (a copy of `req`): its bytes, or for
// a multipart form its parts (`files`), of which the names, file names, types and contents
// count towards `limit`. On failure sets res.status (413 past the limit, 400 for a body
// that cannot be read) and gives false.
bool readBody(const httplib::Request& req, const httplib::ContentReader& content, size_t limit,
              httplib::Request& full, httplib::Response& res);

// The body of an error answer that has none: "bad request", "not found", "request too
// large", ...
std::string errorText(int status);

}  // namespace standin
