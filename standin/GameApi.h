#pragma once
// The game API at the base address + "api": POST a form (URL-encoded or multipart) naming
// "module" and "action", signed as the client signs it.
//
// - The signature: "server_imei" must equal the one computed from "server_time" with the
//   settings' "sign_key" and "sign_suffix"; a missing or wrong one is answered 403.
// - A signed request runs the action registered under its module and action, which fills
//   the answer's rows (200, a JSON array). A request that names no action, or one that is
//   not registered, gets one "error_msg" row. An action that throws gives 500.
//
// Requests arrive on the HTTP server's threads; actions run one at a time.
#include <httplib.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>

#include "standin/ActionRegistry.h"

namespace standin {

class GameApi {
  public:
    GameApi(std::string signKey, std::string signSuffix);

    // Where actions are registered; fill it before the server serves.
    ActionRegistry& actions() { return actions_; }
    const ActionRegistry& actions() const { return actions_; }

    void serve(const httplib::Request& req, httplib::Response& res);
    // How many requests serve() has taken, whatever their answer. Counted before the answer
    // is written, so a client that has its answer sees its request counted (the request log
    // is written only after the answer has gone out).
    size_t served() const { return served_.load(); }

    // Whether the form carries a valid signature.
    bool signedCorrectly(const ApiForm& form) const;

    // Runs `fn` while no action runs, under the same lock as the actions; for code outside
    // the server's threads (tests) that touches the state the actions share.
    void runAlone(const std::function<void()>& fn);

  private:
    std::string signKey_;
    std::string signSuffix_;
    ActionRegistry actions_;
    std::mutex running_;
    std::atomic<size_t> served_{0};
};

}  // namespace standin
