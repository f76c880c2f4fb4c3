#pragma once
// Turns a model's request into one signed form POST to the game server.
//
//   HttpFields datas{{"spin_level", 3}};
//   RequestBuilder::request("Slot/result", datas, this, [this] { /* the models are updated */ });
//
// The form is the caller's table with, added to it: "module" and "action" (from the key),
// the extra fields of ModelHelper, "server_time" (a fresh GUID, the nonce), "server_imei"
// (the signature over the nonce) and "version". It goes to ModelHelper::baseUrl + "api";
// the reply is handled by ReplyHandler, which runs the completion after the reply's rows,
// while the completion's owner (engine/Owner.h) lives. The rows reach the models whatever
// became of the owner.
//
// A name that the builder adds and the caller's table already holds throws
// std::invalid_argument out of request(): nothing is posted and no completion follows.
// The before-send hook has run by then. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/HttpFields.h"
#include "engine/Owner.h"

class RequestBuilder {
  public:
    using Completion = std::function<void()>;

    RequestBuilder() = delete;

    // Builds, signs and posts the request. `cb` is required: an empty one throws
    // std::invalid_argument before anything runs. `cb` and `beforeAction` run while `owner`
    // lives.
    // Kept: `isShowModalRun` is not read (no request modal is registered); every model's
    // request passes it on.
    static void request(const std::string& key, HttpFields& datas, engine::Owner owner, Completion cb,
                        Completion beforeAction = {}, bool isShowModalRun = true);
    // request() without the check of `cb`. With `isResendData` the module, action and
    // extra fields are not added (the table already carries them).
    static void _request(const std::string& key, HttpFields& datas, engine::Owner owner, Completion cb,
                         Completion beforeAction, bool isShowModalRun, bool isResendData);
    // Adds every extra field of ModelHelper to `datas`, in order; nothing before
    // initModelBase. Throws std::invalid_argument for a name already in `datas`.
    static HttpFields& addExtServerData(HttpFields& datas);

    // The module and action that a key names: "M/a" gives (M, a), "x/M/a" gives (M, a)
    // (empty parts count), any other number of parts gives nothing.
    static std::optional<std::pair<std::string, std::string>> moduleAndAction(const std::string& key);
    // MD5P(the first 10 characters of MD5P(secretKey + suffix + nonce), then nonce).
    static std::string signature(const std::string& secretKey, const std::string& suffix,
                                 const std::string& nonce);
};
