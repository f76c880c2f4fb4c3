#include <gtest/gtest.h>

#include "core/GameConfig.h"
#include "core/Settings.h"

namespace {
// Puts the settings back as they were.
struct SettingsRestore {
    Settings saved = Settings::current();
    ~SettingsRestore() { Settings::current() = saved; }
};
}  // namespace

TEST(GameConfig, AddressesAndIdsComeFromTheSettingsInForce) {
    SettingsRestore restore;
    struct Row {
        const char* name;
        engine::Json raw;
        std::string appId;
    };
    const Row rows[] = {
        {"a text id", {{"ad_app_id", "5123456"}}, "5123456"},
        {"no id", engine::Json::object(), ""},
        {"an id that is not a text", {{"ad_app_id", 5123456}}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Settings::current().version_url = "http://127.0.0.1:9/?version=";
        Settings::current().raw = row.raw;
        EXPECT_EQ(GameConfig::version_url(), "http://127.0.0.1:9/?version=");
        EXPECT_EQ(GameConfig::adAppIdAndroid(), row.appId);
        EXPECT_EQ(GameConfig::adAppIdIos(), row.appId);
    }
}
