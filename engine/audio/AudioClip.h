#pragma once
// A sound asset: a WAV file's format and length. The samples stay in the file; a playing
// backend reads them from `path()`.
#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct WavFormat {
    uint16_t format = 0;  // 1 integer PCM, 3 float, 0xFFFE extensible
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t bitsPerSample = 0;
    uint16_t blockAlign = 0;  // bytes per frame (all channels)
    uint64_t dataBytes = 0;   // sample bytes present in the file
    uint64_t dataOffset = 0;  // where the samples begin

    uint64_t frames() const { return blockAlign ? dataBytes / blockAlign : 0; }
    double seconds() const { return sampleRate ? double(frames()) / sampleRate : 0; }
};

class AudioClip {
  public:
    // The clip at an asset path ("Music/click"; ".wav" is tried when the path has no
    // extension). Nothing when the asset is missing; nothing, with an error logged, when the
    // file is not a WAV file we can read.
    static std::shared_ptr<AudioClip> load(const std::string& relative);
    static std::shared_ptr<AudioClip> fromFile(const std::filesystem::path& file);
    // Reads a RIFF/WAVE header; the error says what is wrong.
    static std::optional<WavFormat> parseWav(std::istream& in, uint64_t fileSize, std::string& error);

    AudioClip(std::string name, std::filesystem::path path, WavFormat format)
        : name_(std::move(name)), path_(std::move(path)), format_(format) {}

    // The file name without extension ("click").
    const std::string& name() const { return name_; }
    const std::filesystem::path& path() const { return path_; }
    const WavFormat& format() const { return format_; }
    // Length in seconds.
    double length() const { return format_.seconds(); }

  private:
    std::string name_;
    std::filesystem::path path_;
    WavFormat format_;
};

}  // namespace engine
