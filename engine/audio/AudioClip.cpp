/*
 * Turns a WAV file into a clip by reading its header only. load resolves the asset path, fromFile
 * opens the file and measures it, and parseWav walks the chunks until it reaches the samples, then
 * checks that the format makes sense. Failures in the file come back as an error text, which
 * fromFile logs before returning null.
 */
#include "engine/audio/AudioClip.h"

#include <fstream>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace engine {

namespace {
uint32_t le32(const unsigned char* p) {
    // The top byte is widened to unsigned first, since shifting an int of 128 or more by 24 would
    // run into the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
uint16_t le16(const unsigned char* p) {
    return uint16_t(p[0] | (p[1] << 8));
}
}  // namespace

std::optional<WavFormat> AudioClip::parseWav(std::istream& in, uint64_t fileSize, std::string& error) {
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12)) {
        error = "too short for a RIFF header";
        return std::nullopt;
    }
    if (std::string(reinterpret_cast<char*>(head), 4) != "RIFF" ||
        std::string(reinterpret_cast<char*>(head + 8), 4) != "WAVE") {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    WavFormat f;
    bool haveFormat = false;
    uint64_t pos = 12;
    while (pos + 8 <= fileSize) {
        unsigned char ch[8];
        // Seeks from the computed position each time, because skipped chunks and the rest of a
        // long format chunk are left unread.
        in.seekg(std::streamoff(pos));
        if (!in.read(reinterpret_cast<char*>(ch), 8)) break;
        std::string id(reinterpret_cast<char*>(ch), 4);
        uint64_t size = le32(ch + 4);
        uint64_t body = pos + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > fileSize) {
                error = "format chunk too short";
                return std::nullopt;
            }
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), 16)) {
                error = "format chunk unreadable";
                return std::nullopt;
            }
            f.format = le16(fmt);
            f.channels = le16(fmt + 2);
            f.sampleRate = le32(fmt + 4);
            f.blockAlign = le16(fmt + 12);
            f.bitsPerSample = le16(fmt + 14);
            haveFormat = true;
        } else if (id == "data") {
            // The walk stops at the data chunk, so a format chunk placed after it would not be
            // found.
            if (!haveFormat) {
                error = "data chunk before the format chunk";
                return std::nullopt;
            }
            f.dataOffset = body;
            // A truncated file holds fewer samples than its header claims.
            f.dataBytes = std::min(size, fileSize - body);
            break;
        }
        // A chunk at 12 with size 5 has its body at 20 and ends at 25, so the next one starts at
        // 26.
        pos = body + size + (size & 1);  // chunks are padded to an even size
    }
    if (!haveFormat) {
        error = "no format chunk";
        return std::nullopt;
    }
    // Zero can mean "not found" because the earliest possible data body is at offset 20. An empty
    // data chunk passes and gives a clip of length 0.
    if (f.dataOffset == 0) {
        error = "no data chunk";
        return std::nullopt;
    }
    if (f.format != 1 && f.format != 3 && f.format != 0xFFFE) {
        error = "unsupported sample format " + std::to_string(f.format);
        return std::nullopt;
    }
    // Sample sizes round up to whole bytes: 16-bit stereo needs 2 * (23 / 8) = 4 bytes per frame,
    // and 12-bit samples also take 2 bytes each.
    if (f.channels == 0 || f.sampleRate == 0 || f.bitsPerSample == 0 ||
        f.blockAlign != f.channels * ((f.bitsPerSample + 7) / 8)) {
        error = "inconsistent format (channels, rate or sample size)";
        return std::nullopt;
    }
    return f;
}

std::shared_ptr<AudioClip> AudioClip::fromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::error_code ec;
    uint64_t size = std::filesystem::file_size(file, ec);
    if (!in || ec) {
        log::error("audio clip " + file.string() + " cannot be read");
        return nullptr;
    }
    std::string error;
    auto format = parseWav(in, size, error);
    if (!format) {
        log::error("audio clip " + file.string() + " is not a usable WAV file: " + error);
        return nullptr;
    }
    return std::make_shared<AudioClip>(file.stem().string(), file, *format);
}

std::shared_ptr<AudioClip> AudioClip::load(const std::string& relative) {
    auto file = assets::locate(relative, {".wav"});
    if (!file) return nullptr;
    return fromFile(*file);
}

}  // namespace engine
