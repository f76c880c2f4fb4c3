#include "framework/WinEnum.h"

std::string winEnumName(WinEnum id) {
    switch (id) {
#define REELCITY_WINDOW_ID_CASE(name, value) \
    case WinEnum::name:                      \
        return #name;
        REELCITY_WINDOW_IDS(REELCITY_WINDOW_ID_CASE)
#undef REELCITY_WINDOW_ID_CASE
    }
    return std::to_string(static_cast<int32_t>(id));
}
