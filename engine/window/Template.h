#pragma once
// Templates: JSON files under the assets folder that describe a tree of objects with their
// rectangles, transforms, active flags, components and component fields. docs/templates.md
// holds the format.
//
// Building a template makes the whole tree with its root inactive, adds every component,
// then sets the fields (so that references to other objects of the tree resolve), and only
// then gives the root its own active flag, so components wake with their fields set.
// Bad parts of a template (an unknown key, a component type that is not registered, a
// field that does not fit) are logged with the template's path and skipped. A node may be
// built from a shared piece ("use", engine/window/TemplatePieces.h).
#include <string>

#include "engine/GameObject.h"
#include "engine/Json.h"

namespace engine {

class Template {
  public:
    struct Instance {
        GameObject::Ptr root;      // null when the template could not be built
        bool rootHasRect = false;  // the root carries a UI rectangle ("rect")
        bool rootActive = true;    // the root's own active flag in the template
    };

    // Builds the template at `path` ("Windows/SlotPublic/PromptView", ".json" implied) as a
    // new scene root. A missing file, one that is not valid JSON (`error` names the line and
    // column) or one that is not a template gives no root and fills `error`.
    static Instance instantiate(const std::string& path, std::string& error);
    // Builds a parsed template; `source` names it in logs.
    static Instance build(const Json& tree, const std::string& source, std::string& error);
    // Like instantiate, but the root stays inactive, so nothing of it wakes: a prototype to
    // copy (engine/Instantiate.h). `rootActive` tells the flag the template gives the root.
    static Instance load(const std::string& path, std::string& error);

  private:
    // Builds the tree with its root inactive.
    static Instance make(const Json& tree, const std::string& source, std::string& error);
};

}  // namespace engine
