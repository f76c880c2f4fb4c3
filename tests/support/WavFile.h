#pragma once
// Writes a silent 16-bit mono WAV file of a given length, for tests that need clips of
// exact lengths.
#include <filesystem>

void writeWav(const std::filesystem::path& file, double seconds, int sampleRate = 1000);
