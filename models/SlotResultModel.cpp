/*
 * Keeps a single spin result that rows update in place until clear() replaces it with a fresh
 * record.
 */
#include "models/SlotResultModel.h"

#include "framework/UpdateStyle.h"

void SlotResultModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::merge(data, obj);
}

void SlotResultModel::clear() {
    data = SlotResultVo();
}
