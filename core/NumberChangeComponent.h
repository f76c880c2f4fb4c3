#pragma once
// A text that counts to each new number it is given: writing Value counts the text from
// the previous target to the new one in 0.33 s and ends on the exact value.
#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"

namespace engine {
class ComponentRegistry;
}

class NumberChangeComponent : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> text;  // the text on the same object when not set
    // "N0": digit groups separated by ",", no decimals; "N<d>" adds d decimals.
    std::string NumberFormat = "N0";
    int64_t _value = 0;
    int64_t oldval = 0;
    int64_t newVal = 0;
    engine::NotCopied<engine::tween::Sequence> seq;  // the count in flight is the original's

    int64_t Value() const { return _value; }
    void setValue(int64_t value);

    void UpdateText(int64_t inval, bool noAni, const std::string& preExtStr, const std::string& lastExtStr,
                    float showSecond);

    // `value` in `format` ("N0", "N2", ...); plain digits for a format it does not know.
    static std::string formatNumber(int64_t value, const std::string& format);

    std::string typeName() const override { return "NumberChangeComponent"; }
    // Registers the type with its template fields.
    static void registerType(engine::ComponentRegistry& registry);

  private:
    void show(const std::string& s);
};
