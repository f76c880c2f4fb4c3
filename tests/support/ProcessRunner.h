#pragma once
// Starts a program and collects what it writes to standard output and standard error.
#include <filesystem>
#include <string>
#include <vector>

struct ProcessResult {
    int exitCode = -1;   // -1 when the program could not start or was killed by a signal
    std::string output;  // standard output and standard error, interleaved
};

ProcessResult runProcess(const std::filesystem::path& program, const std::vector<std::string>& args);

// The game client of this build.
std::filesystem::path reelcityBinary();
