#include "PlayThrough.h"

#include <cstdio>
#include <optional>

#include "engine/Log.h"
#include "models/UserModel.h"
#include "standin/Server.h"

namespace {

using W = WinEnum;

// The player of this client as the stand-in keeps him.
struct ServerPlayer {
    bool found = false;
    int64_t gold = 0;
    int64_t spins = 0;
};

// Nothing when no stand-in is at hand.
std::optional<ServerPlayer> serverPlayer(PlayContext& c) {
    if (!c.server) return std::nullopt;
    ServerPlayer p;
    const int64_t id = UserModel::getInstance().data.user_id;
    c.server->withState([&](standin::GameState& state) {
        const standin::Player* player = state.findPlayer(id);
        if (!player) return;
        p.found = true;
        p.gold = player->user.value("gold", int64_t(0));
        p.spins = player->slot.value("user_spins", int64_t(0));
    });
    return p;
}

// The start-up screen gives way to the login window; the player ticks the agreement and
// logs in.
bool logIn(PlayContext& c) {
    PlayDriver& play = c.play;
    if (!play.waitShown(W::Game_Login_View, 15)) return false;
    // The login button appears once the ad data has been answered.
    if (!play.waitUntil(
            [&] {
                auto* b = play.find(W::Game_Login_View, "bottom/btn_login");
                return b && play.reachable(*b);
            },
            10, "the login button"))
        return false;
    if (!play.looksRight(W::Game_Login_View)) return false;
    c.picture("login");
    engine::GameObject* tick = play.find(W::Game_Login_View, "bottom/btn_check_agree/Image");
    if (!tick) return false;
    const bool ticked = tick->activeSelf();
    if (!ticked) {
        // Not yet agreed: the login is refused with a notice.
        if (!play.click(W::Game_Login_View, "bottom/btn_login")) return false;
        if (!play.waitUntil(
                [&] { return play.showsText(W::Game_Public_Prompt_View, "请阅读并同意相关协议"); }, 3,
                "the notice to agree first"))
            return false;
        if (UserModel::getInstance().data.user_id > 0) {
            play.note("the login went out without the agreement");
            return false;
        }
    }
    if (!play.click(W::Game_Login_View, "bottom/btn_check_agree")) return false;
    if (tick->activeSelf() == ticked) {
        play.note("the agreement box did not change when pressed");
        return false;
    }
    if (!tick->activeSelf() && !play.click(W::Game_Login_View, "bottom/btn_check_agree")) return false;
    if (!play.click(W::Game_Login_View, "bottom/btn_login")) return false;
    if (!play.waitUntil([] { return UserModel::getInstance().data.user_id > 0; }, 10, "the login's answer"))
        return false;
    if (auto p = serverPlayer(c); p && !p->found) {
        play.note("the stand-in has no player " + std::to_string(UserModel::getInstance().data.user_id));
        return false;
    }
    return true;
}

}  // namespace

void PlayContext::picture(const std::string& name) {
    if (picturesDir.empty()) return;
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%02d-", ++pictures);
    play.screenshot(picturesDir / (prefix + name + ".png"));
}

const std::vector<PlayStep>& playSteps() {
    static const std::vector<PlayStep> steps = {
        {"log in", logIn},
    };
    return steps;
}

std::unique_ptr<standin::Server> startPlayServer(std::string& error, uint32_t seed,
                                                 std::function<void(const std::string&)> log) {
    standin::Options options;
    options.seed = seed;
    auto server = standin::Server::create(options, error);
    if (!server) return nullptr;
    server->setLog(log ? std::move(log) : [](const std::string&) {});
    if (server->start(0) <= 0) {
        error = "the stand-in cannot listen on a loopback port";
        return nullptr;
    }
    return server;
}

size_t runPlaySteps(PlayContext& context) {
    size_t passed = 0;
    for (const PlayStep& step : playSteps()) {
        engine::log::info("play: " + step.name);
        if (!step.run(context)) {
            context.play.note("the step \"" + step.name + "\" failed");
            break;
        }
        ++passed;
    }
    return passed;
}
