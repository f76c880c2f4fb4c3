/*
 * Takes each request through parsing, the signature check, the action lookup and the action
 * itself, then writes the gathered rows as JSON. The lock is held only around the action, so
 * several requests can be parsed and checked at the same time.
 */
#include "standin/GameApi.h"

#include <exception>

#include "framework/RequestBuilder.h"
#include "standin/TextRules.h"

namespace standin {

GameApi::GameApi(std::string signKey, std::string signSuffix)
    : signKey_(std::move(signKey)), signSuffix_(std::move(signSuffix)) {}

bool GameApi::signedCorrectly(const ApiForm& form) const {
    auto nonce = form.field("server_time");
    auto signature = form.field("server_imei");
    if (!nonce || !signature || nonce->empty()) return false;
    return sameSecret(*signature, RequestBuilder::signature(signKey_, signSuffix_, *nonce));
}

// The mutex is not recursive: `fn` must not call runAlone() or serve(), and an action must not
// call runAlone(), or the thread would wait for itself.
void GameApi::runAlone(const std::function<void()>& fn) {
    std::lock_guard lock(running_);
    fn();
}

void GameApi::serve(const httplib::Request& req, httplib::Response& res) {
    ++served_;
    const ApiForm form = ApiForm::parse(req);
    if (!signedCorrectly(form)) {
        res.status = 403;
        res.set_content("bad signature", "text/plain");
        return;
    }
    ApiReply reply;
    auto module = form.field("module");
    auto action = form.field("action");
    // `run` is null both for a missing name and for an unregistered one; the branches below tell
    // the two apart, and the first must come first because the second dereferences both names.
    const ActionRegistry::Action* run = module && action ? actions_.find(*module, *action) : nullptr;
    if (!module || !action) {
        reply.error("request without module and action");
    } else if (!run) {
        reply.error("unknown action \"" + *module + "/" + *action + "\"");
    } else {
        std::lock_guard lock(running_);
        try {
            (*run)(form, reply);
        } catch (const std::exception& e) {
            // The rows gathered so far are dropped, but whatever the action changed in the shared
            // state before it threw remains.
            res.status = 500;
            res.set_content(std::string("action failed: ") + e.what(), "text/plain");
            return;
        }
    }
    res.set_content(reply.body(), "application/json; charset=utf-8");
}

}  // namespace standin
