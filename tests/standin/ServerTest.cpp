#include <gtest/gtest.h>

#include <fstream>

#include "EngineFixture.h"
#include "standin/Server.h"

TEST(StandinServerTest, MissingOrBrokenFilesStopTheStartWithAMessage) {
    TempDir dir;
    std::ofstream(dir.path() / "version.json") << "[1, 2]";
    std::ofstream(dir.path() / "bad-settings.json") << "{ not json";
    struct Case {
        const char* name;
        standin::Options options;
        const char* message;
    };
    standin::Options missingSettings, brokenSettings, brokenData, missingData;
    missingSettings.settingsFile = dir.path() / "none.json";
    brokenSettings.settingsFile = dir.path() / "bad-settings.json";
    brokenData.dataDir = dir.path();
    missingData.dataDir = dir.path() / "none";
    const Case cases[] = {
        {"missing settings", missingSettings, "cannot read settings file"},
        {"broken settings", brokenSettings, "is not a JSON object"},
        {"version data not an object", brokenData, "is not a JSON object"},
        {"missing version data", missingData, "cannot read version data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(standin::Server::create(c.options, error), nullptr);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(StandinServerTest, APortInUseIsReported) {
    std::string error;
    auto first = standin::Server::create(standin::Options{}, error);
    auto second = standin::Server::create(standin::Options{}, error);
    ASSERT_TRUE(first && second);
    int port = first->start(0);
    ASSERT_GT(port, 0);
    EXPECT_EQ(second->bind(port), -1);
}
