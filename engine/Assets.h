#pragma once
// Asset loader by relative path under the assets folder ("Windows/...", "Image/...",
// "Music/..."). A missing asset gives nothing.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Json.h"

namespace engine::assets {

void setRoot(const std::filesystem::path& root);
const std::filesystem::path& root();
// Whether the assets folder is a folder this process may list and enter; else false with
// `error` naming the folder and the reason ("cannot read the assets folder DIR: REASON").
bool rootReadable(std::string& error);
// The file for a relative path, when it exists. `extensions` are tried in order when the
// path has none ("Windows/SlotPublic/PromptView" -> ".json").
std::optional<std::filesystem::path> locate(const std::string& relative,
                                            std::initializer_list<const char*> extensions = {});
std::optional<std::string> readText(const std::string& relative,
                                    std::initializer_list<const char*> extensions = {});
// Parsed JSON, or nothing when the file is missing or not valid JSON. A file that is not
// valid JSON is logged with the line and column where the parser stopped; `error`, when
// given, says why there is nothing: empty for a missing file, else the parser's complaint
// ("line 3, column 14: syntax error while parsing object - ...").
std::optional<Json> readJson(const std::string& relative, std::string* error = nullptr);

}  // namespace engine::assets
