#include "core/VersionModel.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "core/GameConfig.h"
#include "core/GameEventManager.h"
#include "core/HttpClient.h"
#include "core/SysPlayerPrefs.h"

namespace {

// 1.01 gives "1.01", 1.2 gives "1.2": the shortest text that reads back to the float.
std::string decimalText(float value) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

}  // namespace

float VersionModel::getLocalVersion() const {
    return std::max(SysPlayerPrefs::GetValue<float>("local_version"), GameConfig::version);
}

void VersionModel::setLocalVersion(float version) {
    SysPlayerPrefs::Save("local_version", version);
}

void VersionModel::getVersionData(engine::Owner owner, std::function<void()> cb) {
    std::string url = GameConfig::version_url() + decimalText(getLocalVersion());
    if (GameConfig::isDev) url = GameConfig::version_url() + "DEVLOPER";
    if (GameConfig::isTAPCheck) url = GameConfig::version_url() + "tapcheck";

    // Runs inside the HTTP client's guard: a throw stops the steps after it. The reply is
    // this singleton's; only the caller's callback depends on the caller.
    engine::Owned<void()> done(std::move(owner), std::move(cb));
    HttpClient::getInstance().get(
        url, engine::Owner::none(), [this, done = std::move(done)](bool success, const std::string& text) {
            if (!success) return;
            std::string why;
            engine::Json parsed = engine::parseJson(text, &why);
            if (parsed.is_discarded())
                throw std::invalid_argument("the version reply is not JSON (" + why + ")");
            data = std::make_shared<VersionDataVo>();
            data->initData(parsed);
            done();
            GameEventManager::DispatchEvent("UPDATE_VERSION_CONFIG_FINISH");
        });
}
