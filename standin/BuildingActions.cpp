/*
 * Registers the action that raises one building of the player's current city by one level for
 * gold. Level, price and gold are checked before anything is written, so a refused upgrade leaves
 * the player as it was. When all five buildings stand at the top level and the table has a next
 * city, the player moves there with levels at 0 and that city's prices. The answer carries either
 * just the changed members or the whole rows.
 */
#include "standin/BuildingActions.h"

#include <string>

namespace standin {

namespace {

using engine::Json;

const char* const kLetters[] = {"a", "b", "c", "d", "e"};

std::string levelKey(const std::string& letter) {
    return "building_seat_level_" + letter;
}

std::string priceKey(const std::string& letter) {
    return "building" + letter + "_price";
}

// A city counts as present when its row has a price of 0 or more for building "a"; the fallback -1
// covers both a missing row and a missing price.
bool hasCity(const GameState& state, int64_t city) {
    return state.tableValue("CONFIG_MAP", city, "buildinga_price", -1) >= 0;
}

// These copies are for the client to show. The upgrade itself reads its price from the table, so
// changing a `next_spend_` member does not change what is charged.
void setPrices(const GameState& state, Player& player, int64_t city) {
    for (const char* letter : kLetters)
        player.buildings[std::string("next_spend_") + letter] =
            state.tableValue("CONFIG_MAP", city, priceKey(letter), 0);
}

}  // namespace

void registerBuildingActions(ActionRegistry& actions, GameState& state) {
    // The lambda holds `state` by reference, so the state must outlive the registry.
    actions.add("Buildings", "upBuildings",
                state.playerAction([&state](Player& player, const ApiForm& form, ApiReply& reply) {
                    const std::string letter = form.text("building_type");
                    bool onlyLevel = false;  // an upgrade in the same city changes one level
                    bool known = false;
                    for (const char* l : kLetters) known = known || letter == l;
                    if (known) {
                        const int64_t city = player.buildings.value("city_id", int64_t{1});
                        const int64_t level = player.buildings.value(levelKey(letter), int64_t{0});
                        // The fallback -1 tells a missing price, refused below, from a price of 0,
                        // which is a free upgrade.
                        const int64_t price = state.tableValue("CONFIG_MAP", city, priceKey(letter), -1);
                        const int64_t gold = player.user.value("gold", int64_t{0});
                        if (level >= kTopBuildingLevel) {
                            reply.error("该建筑已满级");
                            return;
                        }
                        if (price < 0) {
                            reply.error("没有这座城市的价格");
                            return;
                        }
                        if (gold < price) {
                            reply.error("金币不足");
                            return;
                        }
                        // With 1000 gold, a price of 300 and level 2, the player is left with 700
                        // gold and level 3.
                        player.user["gold"] = gold - price;
                        player.buildings[levelKey(letter)] = level + 1;
                        onlyLevel = true;
                        bool cityDone = true;
                        for (const char* l : kLetters)
                            cityDone = cityDone &&
                                       player.buildings.value(levelKey(l), int64_t{0}) >= kTopBuildingLevel;
                        // The new level is already stored, so levels 6, 6, 6, 6, 5 become complete
                        // when the last one is raised. In the last city the levels stay at 6, and
                        // a further upgrade is refused as already at the top.
                        if (cityDone && hasCity(state, city + 1)) {
                            player.buildings["city_id"] = city + 1;
                            for (const char* l : kLetters) player.buildings[levelKey(l)] = 0;
                            setPrices(state, player, city + 1);
                            onlyLevel = false;  // a new city: the whole row
                        }
                    }
                    // A letter outside "a" to "e" changes nothing; the rows are sent all the same,
                    // after an upgrade only what it changed.
                    if (onlyLevel) {
                        reply.add("DATA_USER_BUILDING_INFO",
                                  Json{{levelKey(letter), player.buildings[levelKey(letter)]}});
                        reply.add("DATA_USER", GameState::partOf(player.user, {"gold"}));
                    } else {
                        // A move to a new city changes the city id, five levels and five prices,
                        // so the partial row would leave the client with old values.
                        reply.add("DATA_USER_BUILDING_INFO", player.buildings);
                        reply.add("DATA_USER", player.user);
                    }
                }));
}

}  // namespace standin
