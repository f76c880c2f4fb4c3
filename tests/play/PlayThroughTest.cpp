// The game played in a real window from a fresh install, through window input only (see
// tests/play/driver/PlayThrough.h for the steps). With REELCITY_PLAY_PICTURES_DIR set
// (scripts/play-screens sets it to docs/screens/play), each step keeps its pictures there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "EngineFixture.h"
#include "PlayThrough.h"
#include "standin/Server.h"

class PlayThrough : public EngineFixture {
  protected:
    void TearDown() override {
        play.reset();
        // The client's idle connections first, so that the stand-in need not wait them out.
        eng().reset();
        server.reset();
        EngineFixture::TearDown();
    }
    std::unique_ptr<standin::Server> server;
    std::unique_ptr<PlayDriver> play = std::make_unique<PlayDriver>();
    TempDir data;
};

TEST_F(PlayThrough, AFreshInstallIsPlayedThroughEveryWindow) {
    std::string error;
    server = startPlayServer(error);
    ASSERT_TRUE(server) << error;
    ASSERT_TRUE(play->start(playOptions(server->baseUrl(), data.path()))) << play->report();

    PlayContext context{*play, server.get()};
    if (const char* dir = std::getenv("REELCITY_PLAY_PICTURES_DIR")) {
        context.picturesDir = dir;
        std::filesystem::create_directories(context.picturesDir);
    }
    for (const PlayStep& step : playSteps()) {
        if (const std::string missing = missingWindow(step); !missing.empty()) {
            std::cout << "[ passed over ] \"" << step.name << "\": this build has no " << missing << "\n";
            continue;
        }
        SCOPED_TRACE(step.name);
        ASSERT_TRUE(step.run(context)) << "the play stopped at \"" << step.name << "\":\n"
                                       << play->report() << "client log:\n"
                                       << log.all();
        EXPECT_TRUE(play->problems().empty()) << play->report();
    }
}
