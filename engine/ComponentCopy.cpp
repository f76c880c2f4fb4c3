/*
 * Maps a component's type to the function that copies it. The table is made on first use, so
 * static initialisers in other files can record into it whatever order they run in.
 */
#include "engine/ComponentCopy.h"

#include <mutex>
#include <unordered_map>

#include "engine/GameObject.h"

namespace engine::copying {
namespace {
struct Table {
    std::mutex mutex;  // copiers are recorded from static initialisers of any thread
    std::unordered_map<std::type_index, Copier> copiers;
};
Table& table() {
    static Table t;
    return t;
}
}  // namespace

void addCopier(std::type_index type, Copier copier) {
    auto& t = table();
    std::lock_guard lock(t.mutex);
    // Recording a type again replaces its copier.
    t.copiers.insert_or_assign(type, copier);
}

Copier copierFor(std::type_index type) {
    auto& t = table();
    std::lock_guard lock(t.mutex);
    auto it = t.copiers.find(type);
    return it == t.copiers.end() ? nullptr : it->second;
}

// Builds a fresh Component instead of copy-constructing the original.
std::shared_ptr<Component> copyOfPlain(const Component& original) {
    auto copy = std::make_shared<Component>();
    copy->setEnabled(original.enabled());
    return copy;
}

}  // namespace engine::copying
