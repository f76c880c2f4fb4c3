#pragma once
// Base of the game's value objects: filled from a JSON object by exact property name.
//
// A value object declares its properties in a static table (core/PropertyTable.h):
//
//     class RankVo : public BaseVo {
//     public:
//         int64_t score = 0;
//         std::optional<std::string> user_name;
//         const Table& properties() const override;
//     };
//
//     const BaseVo::Table& RankVo::properties() const {
//         static const Table table = Table::of<RankVo>({
//             {"score", &RankVo::score},
//             {"user_name", &RankVo::user_name},
//         });
//         return table;
//     }
#include "core/PropertyTable.h"
#include "engine/Json.h"

class BaseVo {
  public:
    using Table = PropertyTable<BaseVo>;

    virtual ~BaseVo() = default;

    // Applies each member of `result`, in order, to the property of the same name. A key
    // without a property is skipped silently; a value that does not convert, or a key that
    // names a read-only property, is logged ("解析出错" + key + "=======" + the value's text)
    // and skipped, leaving that property as it was. Keys the object lacks leave their
    // properties unchanged, so filling one object from several rows merges them.
    // Throws std::invalid_argument when `result` is not a JSON object.
    void initData(const engine::Json& result);

    // The properties of the object's class.
    virtual const Table& properties() const = 0;

  protected:
    BaseVo() = default;
    BaseVo(const BaseVo&) = default;
    BaseVo& operator=(const BaseVo&) = default;
    BaseVo(BaseVo&&) = default;
    BaseVo& operator=(BaseVo&&) = default;
};
