#include "framework/RequestBuilder.h"

#include <stdexcept>
#include <vector>

#include "core/GameConfig.h"
#include "core/HttpClient.h"
#include "core/Settings.h"
#include "framework/CommonsFunc.h"
#include "framework/ModelHelper.h"
#include "framework/ReplyHandler.h"

namespace {

std::vector<std::string> splitKeepingEmpty(const std::string& key) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t slash; (slash = key.find('/', start)) != std::string::npos; start = slash + 1)
        parts.push_back(key.substr(start, slash - start));
    parts.push_back(key.substr(start));
    return parts;
}

}  // namespace

void RequestBuilder::request(const std::string& key, HttpFields& datas, engine::Owner owner, Completion cb,
                             Completion beforeAction, bool isShowModalRun) {
    if (!cb) throw std::invalid_argument("request \"" + key + "\" without a completion");
    _request(key, datas, std::move(owner), std::move(cb), std::move(beforeAction), isShowModalRun, false);
}

void RequestBuilder::_request(const std::string& key, HttpFields& datas, engine::Owner owner, Completion cb,
                              Completion beforeAction, bool /*isShowModalRun*/, bool isResendData) {
    ModelHelper& helper = ModelHelper::getInstance();
    ReplyHandler reply(engine::Owned<void()>(owner, std::move(beforeAction)),
                       engine::Owned<void()>(owner, std::move(cb)));
    if (helper._sendBeforeAction) helper._sendBeforeAction();
    reply.url = helper.baseUrl;

    if (!isResendData) {
        if (auto names = moduleAndAction(key)) {
            datas.add("module", names->first);
            datas.add("action", names->second);
        }
        addExtServerData(datas);
    }

    const Settings& settings = Settings::current();
    const std::string t = CommonsFunc::uuid();
    datas.add("server_time", t);
    datas.add("server_imei", signature(settings.sign_key, settings.sign_suffix, t));
    datas.add("version", GameConfig::version);

    if (helper._sendAfterAction) helper._sendAfterAction(key);
    reply.url += "api";
    const std::string url = reply.url;
    // The reply's rows are the models', which live for the process.
    HttpClient::getInstance().post(url, datas, engine::Owner::none(), std::move(reply));
}

HttpFields& RequestBuilder::addExtServerData(HttpFields& datas) {
    const auto& ext = ModelHelper::getInstance()._extHash;
    if (!ext) return datas;
    for (const auto& [name, value] : *ext) datas.add(name, value);
    return datas;
}

std::optional<std::pair<std::string, std::string>> RequestBuilder::moduleAndAction(const std::string& key) {
    std::vector<std::string> parts = splitKeepingEmpty(key);
    if (parts.size() == 2) return std::pair{parts[0], parts[1]};
    if (parts.size() == 3) return std::pair{parts[1], parts[2]};
    return std::nullopt;
}

std::string RequestBuilder::signature(const std::string& secretKey, const std::string& suffix,
                                      const std::string& nonce) {
    const std::string h = CommonsFunc::MD5P(secretKey + suffix + nonce);
    return CommonsFunc::MD5P(h.substr(0, 10) + nonce);
}
