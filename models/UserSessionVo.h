#pragma once
// The login record, merged from every "DATA_USER_SESSION" row. `pass_key` is a secret:
// it goes back to the server with every request and never into a log.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/BaseVo.h"

class UserSessionVo : public BaseVo {
  public:
    int64_t up_time = 0;
    std::optional<std::string> open_date;
    std::optional<std::string> pass_key;
    int64_t user_id = 0;
    std::optional<std::string> user_name;

    const Table& properties() const override;
};
