#pragma once
// The login record: every "DATA_USER_SESSION" row is merged into `data`. Its pass_key
// becomes an extra field of every request after login (UserModel's login completion).
#include "engine/Json.h"
#include "framework/BaseModel.h"
#include "models/UserSessionVo.h"

class UserSessionModel : public BaseModel<UserSessionModel> {
  public:
    static constexpr const char* DATA_KEY = "DATA_USER_SESSION";

    UserSessionVo data;

    void initDataVo() override;
    void updateCommandData(const engine::Json& obj) override;
};
