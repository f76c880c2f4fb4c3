#include "framework/ReplyHandler.h"

#include <cstdint>
#include <exception>
#include <string_view>

#include "core/GameConfig.h"
#include "core/PropertyTable.h"
#include "core/SecretMask.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "framework/ModelEventManager.h"
#include "framework/ModelHelper.h"
#include "framework/ModuleManager.h"

namespace {

// How much of a rejected body an error line quotes.
constexpr size_t kQuotedBody = 300;

// Cut first, then masked: masking a text's beginning hides what masking the whole would hide
// there, and the cost stays that of the quote, whatever the body's size. The cut falls
// before a character that would cross it, never inside one.
std::string quotedBody(std::string_view text) {
    if (text.size() <= kQuotedBody) return SecretMask::text(text);
    size_t cut = kQuotedBody;
    while (cut > kQuotedBody - 3 && (uint8_t(text[cut]) & 0xC0) == 0x80) --cut;
    return SecretMask::text(text.substr(0, cut)) + "...";
}

void logDebug(const std::string& url, const std::string& result) {
    if (!GameConfig::isDebug) return;
    engine::log::info("http url=>" + url);
    engine::log::info("http result=>" + SecretMask::text(result));
}

// Why `row` cannot be handled; empty when it is a well-formed row.
const char* malformed(const engine::Json& row) {
    if (!row.is_object()) return "is not an object";
    auto key = row.find("action_key");
    if (key == row.end()) return "has no \"action_key\"";
    if (key->is_null()) return "has a null \"action_key\"";
    if (!row.contains("action_data")) return "has no \"action_data\"";
    return "";
}

}  // namespace

void ReplyHandler::operator()(bool issucc, const std::string& result) const {
    // No window is registered under this id, so this closes nothing.
    ModuleManager::getInstance().closeModule(WinEnum::Game_Public_HttpModal_view);
    if (!issucc) {
        logDebug(url, result);
        ModelHelper::getInstance().NetErrorCallbackI();
        engine::log::error("请求失败。。。。。返回");
        return;
    }

    beforeAction();
    logDebug(url, result);

    std::string why;
    const engine::Json rows = engine::parseJson(result, &why);
    if (rows.is_discarded()) {
        engine::log::error("reply from " + url + " is not JSON (" + why + "): " + quotedBody(result));
        return;
    }
    if (!rows.is_array()) {
        engine::log::error("reply from " + url + " is not a JSON array: " + quotedBody(result));
        return;
    }

    for (size_t index = 0; index < rows.size(); ++index) {
        const engine::Json& row = rows[index];
        if (const char* why = malformed(row); *why) {
            engine::log::error("reply from " + url + ": row " + std::to_string(index) + " " + why + ": " +
                               quotedBody(row.dump()) + "; the rest of the reply is dropped");
            return;
        }
        // A key that is no text goes by its text ("7", "True", its JSON): no model has it.
        const std::string key = property::valueText(row["action_key"]);
        const engine::Json& data = row["action_data"];

        if (key == "error_msg") {
            ModelHelper::getInstance().CheckErrorBreak(key, row);
            return;
        }
        if (key == "command_key") {
            engine::log::error(SecretMask::text(row.dump()));
            engine::log::error("errorcode=" + SecretMask::text(property::valueText(data)));
        }
        try {
            ModelEventManager::DispatchEvent(key, data);
        } catch (const std::exception& e) {
            engine::log::error(SecretMask::text(e.what()));
            engine::log::info(key + "=============error:" + SecretMask::text(data.dump()));
        } catch (...) {
            engine::log::error("unknown error");
            engine::log::info(key + "=============error:" + SecretMask::text(data.dump()));
        }
    }
    cb();
}
