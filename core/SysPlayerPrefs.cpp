#include "core/SysPlayerPrefs.h"

#include <algorithm>
#include <cctype>

#include "engine/Preferences.h"

std::string SysPlayerPrefs::GetValue(const std::string& name) {
    return engine::Preferences::instance().getString(name);
}

bool SysPlayerPrefs::isTrueText(const std::string& text) {
    constexpr std::string_view kTrue = "true";
    return std::equal(text.begin(), text.end(), kTrue.begin(), kTrue.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

void SysPlayerPrefs::ClearAll() {
    engine::Preferences::instance().deleteAll();
}

void SysPlayerPrefs::setString(const std::string& name, const std::string& value) {
    engine::Preferences::instance().setString(name, value);
}
void SysPlayerPrefs::setInt(const std::string& name, int32_t value) {
    engine::Preferences::instance().setInt(name, value);
}
void SysPlayerPrefs::setFloat(const std::string& name, float value) {
    engine::Preferences::instance().setFloat(name, value);
}
int32_t SysPlayerPrefs::getInt(const std::string& name) {
    return engine::Preferences::instance().getInt(name);
}
float SysPlayerPrefs::getFloat(const std::string& name) {
    return engine::Preferences::instance().getFloat(name);
}
