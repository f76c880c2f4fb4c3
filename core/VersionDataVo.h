#pragma once
// The version configuration fetched at start-up. Of it the game reads only the two
// agreement titles and texts.
#include <cstdint>
#include <optional>
#include <string>

#include "core/MainBaseVo.h"

class VersionDataVo : public MainBaseVo<VersionDataVo> {
  public:
    int32_t Code = 0;
    std::optional<std::string> GameServer;
    std::optional<std::string> ResServer;
    std::optional<std::string> Env;
    std::optional<std::string> Msg;
    float new_version = 0;
    std::optional<std::string> hot_update;
    std::optional<std::string> self_verisonconfig;
    std::optional<std::string> need_apk;
    std::optional<std::string> down_url;
    std::optional<std::string> down_path;
    std::optional<std::string> package_name;
    float msg_version = 0;
    std::optional<std::string> customer_protocol_name;
    std::optional<std::string> customer_protocol;
    std::optional<std::string> customer_secret_protocol_name;
    std::optional<std::string> customer_secret_protocol;

    // Read-only: `GameServer`, or the game server of the settings when it is absent or empty.
    std::optional<std::string> game_server() const;
    // Read-only: the agreement titles, "用户协议" and "隐私协议" in place of an empty text.
    std::optional<std::string> CustomerProtocolName() const;
    std::optional<std::string> CustomerSecretProtocolName() const;
    std::optional<std::string> CustomerProtocol() const { return customer_protocol; }
    std::optional<std::string> CustomerSecretProtocol() const { return customer_secret_protocol; }

    static const Table& properties();
};
