/*
 * Appends rows to a JSON array; an error is a row like the others, so rows added before it stay in
 * the answer.
 */
#include "standin/ApiReply.h"

namespace standin {

void ApiReply::add(const std::string& key, engine::Json data) {
    rows_.push_back({{"action_key", key}, {"action_data", std::move(data)}});
}

void ApiReply::error(const std::string& text) {
    add("error_msg", text);
}

}  // namespace standin
