/*
 * Loads a JSON object from disk once and answers requests from that copy, filling in the server
 * address when a reply is built.
 */
#include "standin/VersionEndpoint.h"

#include <fstream>
#include <sstream>

namespace standin {

std::optional<VersionEndpoint> VersionEndpoint::load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read version data " + file.string();
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    engine::Json j = engine::parseJson(ss.str());
    if (j.is_discarded() || !j.is_object()) {
        error = "version data " + file.string() + " is not a JSON object";
        return std::nullopt;
    }
    return VersionEndpoint(std::move(j));
}

std::string VersionEndpoint::reply(const std::string& selfBaseUrl) const {
    // Works on a copy, since data_ must keep its empty address for a later reply with another base
    // address.
    engine::Json out = data_;
    auto server = out.find("GameServer");
    // is_string() has to come first: get<std::string>() throws on another JSON type.
    if (server != out.end() && server->is_string() && server->get<std::string>().empty())
        *server = selfBaseUrl;
    return out.dump();
}

}  // namespace standin
