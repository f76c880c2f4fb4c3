#pragma once
// The screen fixture (ScreenFixture.h) with a player logged in on the stand-in, the game's
// tables loaded, and the player's state set up on the server side: the city's levels, the
// gold, a pending attack or raid. Used by the tests of the top bar, the raid screen, the
// city and its map, and by their pictures.
//
//   class CityScreen : public CityScreenFixture {};
//   TEST_F(CityScreen, Levels) {
//       setPlayer([](standin::Player& p) { p.buildings["building_seat_level_a"] = 3; });
//       auto city = open<SlotCityView>(WinEnum::SLOT_CITY_VIEW);
//   }
//
// Windows that other changes build (the player-info and red-packet windows) may have no
// row in the window table yet: `opened(id)` then asks a stand-in controller that the
// fixture registers in its place, which notes each opening.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ScreenFixture.h"
#include "framework/BaseController.h"
#include "framework/ModuleManager.h"
#include "models/UserModel.h"
#include "standin/GameState.h"

class CityScreenFixture : public ScreenFixture {
  protected:
    CityScreenFixture() { options.seed = 20240304; }

    void SetUp() override {
        ScreenFixture::SetUp();
        ASSERT_TRUE(
            exchange([](auto cb) { UserModel::getInstance().API_ADData(engine::Owner::none(), cb); }));
        ASSERT_TRUE(login());
        for (WinEnum id : {WinEnum::GAME_USER_INFO, WinEnum::GAME_RED_REWARD}) {
            if (ModuleManager::GetController(id)) continue;
            auto watch = std::make_shared<OpenWatch>();
            watch->setControllerName(id);
            ModuleManager::CreateModule(watch);
            watches_[id] = watch;
        }
    }

    // Changes the stand-in's player while no action runs, then logs in again, so that the
    // client holds the new state as a player coming back would.
    void setPlayer(const std::function<void(standin::Player&)>& edit) {
        standin->withState([&](standin::GameState& state) {
            standin::Player* p = state.findPlayer(1);
            ASSERT_TRUE(p) << "no player 1";
            edit(*p);
        });
        ASSERT_TRUE(login());
    }
    // Every building of the current city at these levels, and this much gold.
    void setCity(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int64_t gold, int32_t city = 1) {
        setPlayer([&](standin::Player& p) {
            const std::map<std::string, int32_t> levels{{"a", a}, {"b", b}, {"c", c}, {"d", d}, {"e", e}};
            for (const auto& [letter, level] : levels) p.buildings["building_seat_level_" + letter] = level;
            p.buildings["city_id"] = city;
            p.user["gold"] = gold;
        });
    }
    // An attack ("attack") or a raid ("stole", with the seats already taken as a JSON text)
    // left pending by the last spin, which paid `gold`.
    void setPending(const std::string& status, const std::string& stolenSeats = "", int64_t gold = 0) {
        setPlayer([&](standin::Player& p) {
            p.slot["slot_status"] = status;
            p.slot["enemy_stole_seats"] = stolenSeats;
            p.slot["last_reward_gold"] = gold;
            p.slot["last_spin_level"] = 1;
        });
    }

    // Whether window `id` has been opened: shown, for a window of the table; asked for, for
    // one the fixture stands in for.
    bool opened(WinEnum id) {
        auto watch = watches_.find(id);
        return watch == watches_.end() ? shown(id) : watch->second->openings > 0;
    }

  private:
    class OpenWatch : public BaseController {
      public:
        int openings = 0;
        void show() override { ++openings; }
        void close() override {}
    };
    std::map<WinEnum, std::shared_ptr<OpenWatch>> watches_;
};
