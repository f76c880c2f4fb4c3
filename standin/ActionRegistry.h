#pragma once
// The game API's actions by module and action name. Each is a function of the request's
// form that fills the answer's rows:
//
//   registry.add("Slot", "result", [&state](const ApiForm& form, ApiReply& reply) {
//       reply.add("DATA_USER_SLOT_INFO", state.spin(form.text("user_id")));
//   });
//
// Actions are registered while the server is being built, before it serves, and are then
// only read. GameApi runs one action at a time, so what actions share needs no lock.
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "standin/ApiForm.h"
#include "standin/ApiReply.h"

namespace standin {

class ActionRegistry {
  public:
    using Action = std::function<void(const ApiForm& form, ApiReply& reply)>;

    // Throws std::logic_error for a name registered before.
    void add(const std::string& module, const std::string& action, Action run);
    // Null when nothing is registered under that name.
    const Action* find(const std::string& module, const std::string& action) const;
    size_t size() const { return actions_.size(); }

  private:
    std::map<std::pair<std::string, std::string>, Action> actions_;  // by (module, action)
};

}  // namespace standin
