#pragma once
// The version configuration that the stand-in answers at start-up: the object of a data
// file (standin/data/version.json), whose keys are the client's version fields. An empty
// "GameServer" is filled with the stand-in's own base address.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Json.h"

namespace standin {

class VersionEndpoint {
  public:
    // Reads the data file. On failure returns nothing and sets `error`.
    static std::optional<VersionEndpoint> load(const std::filesystem::path& file, std::string& error);

    // The reply body. Every version asked for ("tapcheck", "DEVLOPER", a version number)
    // gets the same configuration.
    std::string reply(const std::string& selfBaseUrl) const;
    const engine::Json& data() const { return data_; }

  private:
    explicit VersionEndpoint(engine::Json data) : data_(std::move(data)) {}
    engine::Json data_;
};

}  // namespace standin
