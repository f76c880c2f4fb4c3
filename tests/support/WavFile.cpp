#include "WavFile.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace {
std::string u32(uint32_t v) {
    return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}
std::string u16(uint16_t v) {
    return {char(v), char(v >> 8)};
}
}  // namespace

void writeWav(const std::filesystem::path& file, double seconds, int sampleRate) {
    const uint32_t bytes = uint32_t(seconds * sampleRate + 0.5) * 2;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << "RIFF" << u32(36 + bytes) << "WAVE";
    out << "fmt " << u32(16) << u16(1) << u16(1) << u32(sampleRate) << u32(sampleRate * 2) << u16(2)
        << u16(16);
    out << "data" << u32(bytes) << std::string(bytes, '\0');
}
