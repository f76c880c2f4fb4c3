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
    std::string body() const { return rows_.dump(); }

  private:
    engine::Json rows_ = engine::Json::array();
};

}  // namespace standin
