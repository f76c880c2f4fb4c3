#pragma once
// The last spin result row ("DATA_SLOT_RESULT", merged into `data`).
#include "engine/Json.h"
#include "framework/BaseModel.h"
#include "models/SlotResultVo.h"

class SlotResultModel : public BaseModel<SlotResultModel> {
  public:
    static constexpr const char* DATA_KEY = "DATA_SLOT_RESULT";

    SlotResultVo data;

    void updateCommandData(const engine::Json& obj) override;
    void clear();
};
