#pragma once
// What every data model offers: its set-up hooks, its subscription to its data key and the
// handling of one reply row.
#include <string>

#include "engine/Json.h"

class IBaseModel {
  public:
    virtual ~IBaseModel() = default;

    virtual void initDataListener() = 0;
    virtual void setDataListen(const std::string& listenKey, bool isBothOnBeforeListen,
                               bool isBothOnAfterListen) = 0;
    // One reply row's "action_data".
    virtual void updateCommandData(const engine::Json& obj) = 0;
    virtual void initDataVo() = 0;
    virtual void init() = 0;
};
