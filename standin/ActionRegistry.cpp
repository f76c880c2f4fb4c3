/*
 * Keeps the actions in a map keyed by the pair of module and action name, and refuses empty
 * functions on the way in, so whatever a lookup finds can be called.
 */
#include "standin/ActionRegistry.h"

#include <stdexcept>

namespace standin {

void ActionRegistry::add(const std::string& module, const std::string& action, Action run) {
    const std::string name = module + "/" + action;
    if (!run) throw std::logic_error("action " + name + " without a function");
    // `emplace` leaves an existing entry alone and returns false in `second`, so a repeated name
    // throws and the first action stays registered.
    if (!actions_.emplace(std::pair{module, action}, std::move(run)).second)
        throw std::logic_error("action " + name + " registered twice");
}

const ActionRegistry::Action* ActionRegistry::find(const std::string& module,
                                                   const std::string& action) const {
    auto it = actions_.find(std::pair{module, action});
    return it == actions_.end() ? nullptr : &it->second;
}

}  // namespace standin
