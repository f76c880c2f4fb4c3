#pragma once
// Handles the game server's answer to one request: a JSON array of rows
// {"action_key": key, "action_data": value}, each dispatched in order on the model data bus
// (ModelEventManager::DispatchEvent), then the request's completion.
//
// - A failed request (no answer, or a status other than 200): "请求失败。。。。。返回" at error
//   level after the network-failure hook; no completion.
// - An "error_msg" row goes to ModelHelper::CheckErrorBreak (the alert with its text) and ends
//   the handling: later rows are not applied and the completion does not run.
// - A "command_key" row is logged (the row, then "errorcode=" + its value) and dispatched.
// - A row whose listener throws is logged and skipped; the next row is handled.
// - A row whose "action_key" is a number, a boolean, an object or an array goes by that
//   value's text, which no model listens to; the handling goes on.
// - A body that is not JSON, not an array, or holds a row that is not an object with a
//   non-null "action_key" and an "action_data" ends the handling there, logged; no completion.
// So the completion runs exactly once when, and only when, every row was handled, and its
// owner still lives then (engine/Owner.h): the rows reach the models either way.
//
// With GameConfig::isDebug on, every answer is logged ("http url=>", "http result=>") with
// its secrets masked (SecretMask), as is every row or body that a log line quotes.
#include <string>

#include "engine/Owner.h"

class ReplyHandler {
  public:
    ReplyHandler(engine::Owned<void()> beforeAction, engine::Owned<void()> cb)
        : beforeAction(std::move(beforeAction)), cb(std::move(cb)) {}

    // Runs before the rows of a successful answer, when set.
    engine::Owned<void()> beforeAction;
    // The request's full address, for the debug log.
    std::string url;
    // The request's completion.
    engine::Owned<void()> cb;

    // Called once by HttpClient with its result.
    void operator()(bool issucc, const std::string& result) const;
};
