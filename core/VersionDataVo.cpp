#include "core/VersionDataVo.h"

#include "core/Settings.h"

std::optional<std::string> VersionDataVo::game_server() const {
    if (GameServer && !GameServer->empty()) return GameServer;
    return Settings::current().server;
}

std::optional<std::string> VersionDataVo::CustomerProtocolName() const {
    if (customer_protocol_name && customer_protocol_name->empty()) return std::string("用户协议");
    return customer_protocol_name;
}

std::optional<std::string> VersionDataVo::CustomerSecretProtocolName() const {
    if (customer_secret_protocol_name && customer_secret_protocol_name->empty())
        return std::string("隐私协议");
    return customer_secret_protocol_name;
}

const VersionDataVo::Table& VersionDataVo::properties() {
    using V = VersionDataVo;
    static const Table table = Table::of<V>({
        {"Code", &V::Code},
        {"GameServer", &V::GameServer},
        {"ResServer", &V::ResServer},
        {"Env", &V::Env},
        {"Msg", &V::Msg},
        {"new_version", &V::new_version},
        {"hot_update", &V::hot_update},
        {"self_verisonconfig", &V::self_verisonconfig},
        {"need_apk", &V::need_apk},
        {"down_url", &V::down_url},
        {"down_path", &V::down_path},
        {"package_name", &V::package_name},
        {"msg_version", &V::msg_version},
        {"customer_protocol_name", &V::customer_protocol_name},
        {"customer_protocol", &V::customer_protocol},
        {"customer_secret_protocol_name", &V::customer_secret_protocol_name},
        {"customer_secret_protocol", &V::customer_secret_protocol},
        {"game_server", &V::game_server},
        {"CustomerProtocolName", &V::CustomerProtocolName},
        {"CustomerSecretProtocolName", &V::CustomerSecretProtocolName},
        {"CustomerProtocol", &V::CustomerProtocol},
        {"CustomerSecretProtocol", &V::CustomerSecretProtocol},
    });
    return table;
}
