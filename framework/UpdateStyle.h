#pragma once
// The three ways a model applies one row of its data key to what it holds.
//
//   merge:      UpdateStyle::merge(data, row)             the row fills the one value object;
//                                                          keys it lacks keep their values
//   replace:    UpdateStyle::replace(data, row)           a new value object per row
//   keyed:      UpdateStyle::keyed(confs, row, &Vo::Id)   a new value object per row, stored
//                                                          under one of its fields; a known key
//                                                          is replaced in its place
//   keyedMerge: UpdateStyle::keyedMerge(datas, row, &Vo::flag_id)
//                                                          as keyed, but a row for a known key
//                                                          is merged into the stored object
//
// Each throws, leaving what the model holds unchanged, when the row is not a JSON object
// or, for the keyed styles, when the key field is an absent text after filling.
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/Json.h"
#include "framework/KeyedTable.h"

struct UpdateStyle {
    template <class Vo>
    static void merge(Vo& vo, const engine::Json& row) {
        vo.initData(row);
    }

    template <class Vo>
    static void replace(Vo& vo, const engine::Json& row) {
        Vo fresh;
        fresh.initData(row);
        vo = std::move(fresh);
    }

    template <class K, class Vo, class F>
    static Vo& keyed(KeyedTable<K, Vo>& table, const engine::Json& row, F Vo::*keyField) {
        Vo fresh;
        fresh.initData(row);
        K key = keyOf<K>(fresh.*keyField);
        return table.put(key, std::move(fresh));
    }

    template <class K, class Vo, class F>
    static Vo& keyedMerge(KeyedTable<K, Vo>& table, const engine::Json& row, F Vo::*keyField) {
        Vo fresh;
        fresh.initData(row);
        K key = keyOf<K>(fresh.*keyField);
        if (Vo* held = table.find(key)) {
            held->initData(row);
            return *held;
        }
        return table.put(key, std::move(fresh));
    }

  private:
    template <class K, class F>
    static K keyOf(const F& field) {
        if constexpr (std::is_same_v<F, std::optional<K>>) {
            if (!field) throw std::invalid_argument("row without its key field");
            return *field;
        } else {
            static_assert(std::is_same_v<F, K>, "the key field must be of the table's key type");
            return field;
        }
    }
};
