#pragma once
// Copies of built objects, like a prefab's instances.
//
// instantiate(original, parent) copies `original` and everything below it: names, active
// flags, transforms with their rectangles, the order of children, and every component with
// all of its members (engine/ComponentCopy.h says how). A reference (engine::Ref) held by a
// copied component that leads to an object or component inside the original subtree leads
// to its counterpart in the copy; one that leads outside stays as it is. The copy is built
// inactive, placed under `parent` (a scene root when null) as its last child, and then given
// the original's own active flag, so its components wake, are enabled and start as those of
// a template-built tree do, with their members already copied.
//
// Objects and components that are being destroyed are not copied. A view (engine::View and
// the windows) belongs to the load of its template that bound it and is left out of a copy,
// as is any component whose type recorded no copier; each is logged.
// Main thread only.
#include "engine/GameObject.h"

namespace engine {

// Null when `original` is null or destroyed.
GameObject::Ptr instantiate(const GameObject* original, GameObject* parent = nullptr);

}  // namespace engine
