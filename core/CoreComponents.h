#pragma once
// Registers the game's core components (the game button and the UI widgets) under their
// type names, with their template fields, so that window templates can carry them.
// Safe to call more than once.
void registerCoreComponents();
