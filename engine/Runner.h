#pragma once
// Runs the engine's main loop in real time until a quit is requested or `runSeconds`
// (when > 0) of wall-clock time have passed.
namespace engine {
void runRealTime(double runSeconds);
}
