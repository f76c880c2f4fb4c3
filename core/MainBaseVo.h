#pragma once
// Base of the main part's value objects (VersionDataVo), filled from a JSON object by exact
// property name. Stricter than BaseVo: a value that does not convert stops the filling.
//
//   class VersionDataVo : public MainBaseVo<VersionDataVo> {
//     public:
//       int32_t Code = 0;
//       static const Table& properties();   // Table::of<VersionDataVo>({{"Code", &VersionDataVo::Code},
//       ...})
//   };
#include <stdexcept>
#include <string>

#include "core/PropertyTable.h"
#include "core/SecretMask.h"
#include "engine/Json.h"
#include "engine/Log.h"

template <class T>
class MainBaseVo {
  public:
    using Table = PropertyTable<T>;

    // Applies each member of `result`, in order, to the property of the same name:
    // - a key without a property is logged ("unset field:" + key) and skipped;
    // - JSON null, a value that does not convert to the property's type (for an integer,
    //   anything but a whole number) or a key naming a read-only property throws
    //   std::invalid_argument; the members before it stay applied.
    // A `result` that is not a JSON object throws at once.
    void initData(const engine::Json& result) {
        if (!result.is_object())
            throw std::invalid_argument(std::string("value object filled from a JSON ") + result.type_name() +
                                        ", not an object");
        static constexpr ConversionRules rules{.integerFromDecimal = false, .nullIsEmptyText = false};
        T& self = static_cast<T&>(*this);
        const Table& table = T::properties();
        for (const auto& [key, value] : result.items()) {
            const typename Table::Property* p = table.find(key);
            if (!p) {
                engine::log::error("unset field:" + key);
                continue;
            }
            switch (p->assign(self, value, rules)) {
                case AssignResult::Ok:
                    break;
                case AssignResult::ReadOnly:
                    throw std::invalid_argument("property " + key + " is read-only");
                case AssignResult::NotConvertible:
                case AssignResult::OutOfRange:
                    throw std::invalid_argument("cannot set " + key + " (" +
                                                std::string(property::typeName(p->type())) + ") to " +
                                                SecretMask::text(value.dump()));
            }
        }
    }

  protected:
    MainBaseVo() = default;
    ~MainBaseVo() = default;
};
