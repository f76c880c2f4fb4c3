#pragma once
// Registers the game's core components (the game button and the UI widgets) under their
// type names, with their template fields, so that window templates can carry them. Each
// type lists its fields in its own file (registerType); this is the list of the types.
// Safe to call more than once.
void registerCoreComponents();
