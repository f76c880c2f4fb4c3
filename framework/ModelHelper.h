#pragma once
// The request context: the game server's base address, the extra fields that every request
// carries, and the hooks that the main screen installs at start.
//
//   ModelHelper::getInstance().initModelBase(settings.server, HttpFields{}, [] { ... },
//                                            [] {}, [](const std::string&, const engine::Json&) {});
//   ModelHelper::getInstance().setExtHash("user_id", "42");   // after login
//
// The signing key and suffix are settings ("sign_key", "sign_suffix"), read from
// Settings::current() whenever a request is signed; this class keeps no copy of them.
// Engine::reset() puts the context back as it was before initModelBase. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/HttpFields.h"
#include "engine/Json.h"
#include "framework/GameWiring.h"
#include "framework/IBaseModel.h"

class ModelHelper {
  public:
    using ErrorRowHook = std::function<void(const std::string& command_key, const engine::Json& rowData)>;

    // Made on the first call, without a lock; kept until the process ends.
    static ModelHelper& getInstance();

    // The extra fields added to every request; none until initModelBase.
    std::optional<HttpFields> _extHash;
    // The game server's base address, ending in "/".
    std::string baseUrl;
    // Runs before every request is built.
    std::function<void()> _sendBeforeAction;
    // Runs with the request key once a request is built, when set.
    // Kept: nothing sets it; the request builder still calls it when set.
    std::function<void(const std::string& key)> _sendAfterAction;
    // Filled by addModalWhiteList.
    // Kept: nothing reads it; addModalWhiteList names its keys.
    std::map<std::string, bool> modalWhiteList;
    // Runs first when a reply carries an "error_msg" row.
    ErrorRowHook _CheckErrorBreakFunc;
    // Runs when a request fails.
    std::function<void()> CallNetErrorCallbackIFunc;

    void initModelBase(const std::string& url, HttpFields extHash, std::function<void()> sendBeforeAction,
                       std::function<void()> etErrorCallbackIFunc, ErrorRowHook CheckErrorBreakFunc);

    // Sets an extra field, replacing an earlier value of that name in its place. Throws
    // std::logic_error before initModelBase.
    void setExtHash(const std::string& key_name, const std::string& val);
    void setExtHash(const std::string& key_name, int64_t val);
    // An absent text is stored as absent: the field is then not sent.
    void setExtHash(const std::string& key_name, const std::optional<std::string>& val);
    void setExtHash(const std::string& key_name, const char* val) { setExtHash(key_name, std::string(val)); }

    // The signing key is not handed out: this gives a mask.
    // Kept: nothing calls it; the request context's interface names it.
    std::string getSecretKey() const;

    // One of the game's data models as initModeListen makes it: its class, the data key it
    // listens to and its getInstance.
    using ModelEntry = ModelRow;
    // The 23 models in the order in which initModeListen makes them: the model order that
    // the composition root installs (framework/GameWiring.h).
    static const std::vector<ModelEntry>& modelOrder();
    // Creates the game's 23 models in modelOrder(); each subscribes to its data key as it is
    // made. Models already made are left as they are.
    void initModeListen();
    // Empties the value objects of SlotResultModel and UserSlotModel (the root's hook).
    // Kept: nothing calls it; the root still wires its hook.
    void clearData();

    // Runs the network-failure hook when set.
    void NetErrorCallbackI();

    // Handles a reply's "error_msg" row: runs the error-row hook, pauses the heartbeat and
    // shows the row's "action_data" text (empty for null) in the alert window, whose close
    // resumes the heartbeat (the heartbeat's hooks of GameWiring). Always true: the reply's
    // handling stops.
    bool CheckErrorBreak(const std::string& command_key, const engine::Json& rowData);

    // Marks "Service/update", "index/user/login" and "user/login".
    // Kept: nothing calls it; the request context's interface names it.
    void addModalWhiteList();

  private:
    ModelHelper() = default;
};
