/*
 * Fills a value object by looking up each JSON member in the property table of its class; a value
 * that fails to assign is logged and the remaining members are still applied.
 */
#include "framework/BaseVo.h"

#include <stdexcept>
#include <string>

#include "core/SecretMask.h"
#include "engine/Log.h"

void BaseVo::initData(const engine::Json& result) {
    if (!result.is_object())
        throw std::invalid_argument(std::string("value object filled from a JSON ") + result.type_name() +
                                    ", not an object");
    const Table& table = properties();
    for (const auto& [key, value] : result.items()) {
        const Table::Property* p = table.find(key);
        if (!p) continue;
        if (p->assign(*this, value) != AssignResult::Ok) {
            std::string text = property::valueText(value);
            // An empty text is not replaced by the mask even under a secret key, so the log still
            // shows that the value was empty.
            if (!text.empty() && SecretMask::isSecretMember(key))
                text = SecretMask::kMask;
            else
                text = SecretMask::text(text);  // an object or a text may carry secrets of its own
            engine::log::error("解析出错" + key + "=======" + text);
        }
    }
}
