#pragma once
// The rows of one game API answer: {"action_key": key, "action_data": data}, in order.
#include <string>

#include "engine/Json.h"

namespace standin {

class ApiReply {
  public:
    // A row for a model data key ("DATA_USER", "CONFIG_MAP", ...).
    void add(const std::string& key, engine::Json data);
    // The "error_msg" row: the client shows `text` in its alert and applies no later row.
    void error(const std::string& text);

    const engine::Json& rows() const { return rows_; }
    // Texts from a form need not be UTF-8: what is not is written as U+FFFD.
    std::string body() const { return rows_.dump(-1, ' ', false, engine::Json::error_handler_t::replace); }

  private:
    engine::Json rows_ = engine::Json::array();
};

}  // namespace standin
