/*
 * Builds form and raw POST requests, sends both through one path and turns each finished response
 * into a callback. The public calls hand over to a builder, which fills in the request, and send()
 * adds the shared limits and passes it to the transport. When the transport reports back,
 * decodeResult() picks the success flag and text. The limits are read while a request is being
 * built, so changing them does not affect requests already sent.
 */
#include "core/HttpClient.h"

#include "core/SecretMask.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"

HttpClient::HttpClient() {
    // Capturing this is sound because the singleton is never destroyed.
    engine::Engine::instance().onReset([this] { limits_ = Limits{}; });
}

void HttpClient::post(const std::string& url, const HttpFields& param, engine::Owner owner, HttpCallback cb) {
    _requestPost(url, param, std::move(owner), std::move(cb));
}

void HttpClient::get(const std::string& url, engine::Owner owner, HttpCallback cb) {
    _requestGet(url, std::move(owner), std::move(cb));
}

void HttpClient::_requestPost(const std::string& url, const HttpFields& param, engine::Owner owner,
                              HttpCallback cb) {
    engine::HttpRequest request;
    request.url = url;
    request.connectTimeout = limits_.postConnect;
    // An absent value yields no text and is left out, while an empty string is still sent as a
    // field with empty text.
    for (const auto& [name, value] : param)
        if (auto text = HttpFields::textOf(value)) request.form.emplace_back(name, std::move(*text));
    send(std::move(request), std::move(owner), std::move(cb));
}

void HttpClient::_requestGet(const std::string& url, engine::Owner owner, HttpCallback cb) {
    engine::HttpRequest request;
    request.url = url;
    request.body = engine::HttpRequest::Body::Raw;
    request.raw = "Field Value";
    request.rawContentType = "text/plain; charset=utf-8";
    send(std::move(request), std::move(owner), std::move(cb));
}

void HttpClient::send(engine::HttpRequest request, engine::Owner owner, HttpCallback cb) {
    request.totalTimeout = limits_.total;
    request.maxBodyBytes = limits_.replyBytes;
    // Copied before the request is moved away, since the completion callback still needs the
    // address for its logs.
    std::string url = request.url;
    // The transport checks the owner when the request ends; this client lives for the process.
    engine::HttpTransport::instance().post(
        std::move(request), std::move(owner),
        [this, cb = std::move(cb), url = std::move(url)](const engine::HttpResponse& response) {
            decodeResult(response, cb, url);
        });
}

void HttpClient::decodeResult(const engine::HttpResponse& outResponse, const HttpCallback& cb,
                              const std::string& url) {
    engine::Engine::guarded("HttpClient.decodeResult " + url, [&] {
        // Without a completed exchange there is no status to judge, so this case is settled before
        // status and body are read.
        if (outResponse.state != engine::HttpState::Completed) {
            engine::log::error("失败的网络状态=====>>>>>>=======" +
                               std::string(engine::httpStateName(outResponse.state)));
            if (!outResponse.detail.empty()) engine::log::info("http: " + outResponse.detail);
            cb(false, "");
            return;
        }
        // The body as text: a bad byte (a name typed on another device) costs one character,
        // not the whole reply.
        const std::string body = engine::decodeUtf8(outResponse.body);
        if (outResponse.status == 200) {
            cb(true, body);
            return;
        }
        // The log gets the body through SecretMask::text; the callback below gets it as decoded.
        engine::log::error("request url=" + url + " error:" + SecretMask::text(body));
        cb(false, body);
    });
}

void HttpClient::OnRequestFinished(const engine::HttpResponse& outResponse) {
    engine::log::error(SecretMask::text(outResponse.body));
}
