// The safety net under the game's templates: every template shipped under assets/Windows
// builds without a logged problem (a field name with a typo is one), and every event that a
// game button of a window raises is heard by that window. Both walk what is shipped: the
// files under assets/Windows and the rows of the window table, so a new window is checked
// as soon as its template and its row exist (the views without a controller too).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "ProtocolFixture.h"
#include "app/StartScene.h"
#include "core/BaseGEManager.h"
#include "core/GameButton.h"
#include "engine/Assets.h"
#include "engine/window/Template.h"
#include "engine/window/WindowManager.h"
#include "framework/BaseView.h"
#include "framework/ModelHelper.h"
#include "framework/ModuleHelper.h"
#include "framework/ModuleManager.h"
#include "screens/GameRoot.h"

namespace {

// Events that a button may raise without its window hearing them, because a part of the
// game that outlives every window does. None yet: name one here with the part that hears it.
const std::set<std::string> kGlobalButtonEvents = {};

// Every template under assets/Windows, as the path a view names it by.
std::vector<std::string> shippedTemplates() {
    std::vector<std::string> paths;
    const auto root = engine::assets::root();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Windows")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        auto relative = std::filesystem::relative(entry.path(), root);
        relative.replace_extension();
        paths.push_back(relative.generic_string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

bool under(const engine::GameObject* object, const engine::GameObject* root) {
    for (; object; object = object->parent())
        if (object == root) return true;
    return false;
}

// The events a button raises, by the name of its field.
std::vector<std::pair<const char*, std::string>> eventsOf(const GameButton& b) {
    std::vector<std::pair<const char*, std::string>> out;
    for (auto [field, event] : {std::pair{"game_event", &b.game_event},
                                {"gray_btn_event", &b.gray_btn_event},
                                {"just_down_event", &b.just_down_event},
                                {"just_up_event", &b.just_up_event},
                                {"long_tap_event", &b.long_tap_event}})
        if (!event->empty()) out.emplace_back(field, *event);
    return out;
}

// Whether something of the window other than a button itself (a radio item hears its own
// event) listens to `event`.
bool windowHears(const std::string& event, const engine::GameObject* root) {
    for (const Listener& l : BaseGEManager::instance().listeners(event)) {
        auto component = l.owner().component();
        if (component && !dynamic_cast<GameButton*>(component.get()) && under(component->gameObject(), root))
            return true;
    }
    return false;
}

// Every event that a game button under a window's root raises is heard by that window, or
// is one of the global events.
void expectEveryButtonEventHeard(const engine::GameObject* root) {
    for (const auto& button : root->getComponentsInChildren<GameButton>())
        for (const auto& [field, event] : eventsOf(*button)) {
            if (kGlobalButtonEvents.count(event)) continue;
            EXPECT_TRUE(windowHears(event, root))
                << button->gameObject()->path() << " raises " << event << " (its " << field
                << ") and nothing of the window hears it";
        }
}

}  // namespace

class ShippedTemplatesTest : public ProtocolFixture {};

TEST_F(ShippedTemplatesTest, EveryShippedTemplateBuildsWithoutAProblem) {
    buildGameScene();
    const auto paths = shippedTemplates();
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        log.clear();
        std::string why;
        auto made = engine::Template::instantiate(path, why);
        ASSERT_TRUE(made.root) << why;
        EXPECT_TRUE(log.lines().empty()) << log.all();
        engine::GameObject::destroyImmediate(made.root.get());
    }
}

TEST_F(ShippedTemplatesTest, EveryButtonEventOfAWindowIsHeardByThatWindow) {
    GameRoot::install();
    for (const WindowRow& row : GameRoot::windows()) {
        SCOPED_TRACE(winEnumName(row.id) + " (" + row.templatePath + ")");
        eng().reset();
        buildGameScene();
        ModuleHelper::getInstance().initModule();
        // A window that asks the server as it opens gets the test server's empty answer.
        ModelHelper::getInstance().baseUrl = server.url();
        log.clear();
        ModuleManager::OpenModule(row.id);
        auto view = ModuleManager::GetWindow(row.id);
        ASSERT_TRUE(view) << log.all();
        advance(0.5);  // past the pop-in, with the window's own start-up done
        // The empty answer holds no city table, and the city's price lookup says so.
        const bool city = row.id == WinEnum::SLOT_CITY_VIEW;
        for (const auto& line : log.lines())
            EXPECT_TRUE(line.level != engine::log::Level::Error ||
                        (city && line.text.starts_with("getNextBuildingPirce: CONFIG_MAP has no entry")))
                << log.all();

        expectEveryButtonEventHeard(view->root());
    }
}

TEST_F(ShippedTemplatesTest, EveryButtonEventOfAViewWithoutAControllerIsHeardByThatView) {
    GameRoot::install();
    for (const ViewRow& row : GameRoot::viewsWithoutController()) {
        SCOPED_TRACE(winEnumName(row.id) + " (" + row.templatePath + ")");
        eng().reset();
        buildGameScene();
        ModuleHelper::getInstance().initModule();
        log.clear();
        auto view = engine::WindowManager::instance().load(int(row.id));
        ASSERT_TRUE(view) << log.all();
        advance(0.5);
        EXPECT_FALSE(log.containsError("")) << log.all();

        expectEveryButtonEventHeard(view->root());
    }
}
