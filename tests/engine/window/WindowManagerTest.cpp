/*
 * Drives the window manager through a window's life, from registering a class under an id to
 * loading, showing on a layer, closing and unloading, against JSON templates written to temporary
 * assets. Panel binds children of the template, and its hooks append to one shared list, which the
 * tests compare to learn which hooks ran and in what order. The fixture empties that list and
 * writes the template before each test, so a test has only to register an id and load it. The
 * classes derived from Panel each make a different step of the load fail. The last test builds the
 * same classes as parts of another object, without going through the manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "TempAssets.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/window/WindowManager.h"

using engine::GameObject;
using engine::Ref;
using engine::Window;
using engine::WindowLayer;
using engine::WindowManager;

namespace {

// The title sits below bg, so its path is "bg/title". Binding paths start below the template's
// root and leave out its name "Panel".
const char* kPanel = R"({
    "name": "Panel",
    "rect": {"sizeDelta": [600, 800]},
    "children": [
        {"name": "bg", "components": [{"type": "Image"}],
         "children": [{"name": "title", "components": [{"type": "Text"}]}]}
    ]
})";

struct Events {
    std::vector<std::string> lines;
};
// Kept outside the windows because they are built inside the manager and because "unload" must
// still be readable once a window's life has ended.
Events events;

class Panel : public Window {
  public:
    // The paths are declared before the template's objects exist; the refs are filled by the time
    // onLoad runs. "bg" is bound twice, once as the object and once as its Image component, so the
    // type of the ref decides what is looked up. The path argument lets a test point the same
    // class at another template.
    explicit Panel(const char* path = "Windows/Test/Panel") : Window(path) {
        bindChild("bg/title", title);
        bindChild("bg", bg);
        bindChild("bg", bgImage);
    }
    Ref<engine::ui::Text> title;
    Ref<GameObject> bg;
    Ref<engine::ui::Image> bgImage;

  protected:
    void onLoad() override {
        // The state of title goes into the line itself, so a hook that ran before the binding
        // would show up as "load unbound".
        events.lines.push_back("load " + std::string(title ? "bound" : "unbound"));
        title->setText("ready");
    }
    void onUnload() override { events.lines.push_back("unload"); }
};

// Declares a child the template lacks.
class Greedy : public Panel {
  public:
    // Panel's constructor has already declared its three bindings, which all resolve in this
    // template, so this one alone makes the load fail.
    Greedy() { bindChild("bg/missing/icon", icon); }
    Ref<GameObject> icon;
};

// Binds an image where the template has a text.
class WrongType : public Panel {
  public:
    // The path resolves, but the object there carries only a Text, so the lookup fails on the type
    // and not on the name.
    WrongType() { bindChild("bg/title", picture); }
    Ref<engine::ui::Image> picture;
};

class Throwing : public Panel {
  protected:
    // Replaces Panel's hook, so no "load" line is written. The throw comes after the template's
    // objects were built, which is what makes their removal worth testing.
    void onLoad() override { throw std::runtime_error("init failed"); }
};

}  // namespace

class WindowManagerTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The list outlives a single test, so lines left by an earlier one would spoil the exact
        // comparisons.
        events = {};
        assets.write("Windows/Test/Panel.json", kPanel);
    }
    WindowManager& wm() { return WindowManager::instance(); }
    TempAssets assets;
};

TEST_F(WindowManagerTest, LoadShowCloseUnloadByIdWithTheChildrenBound) {
    // Registering builds nothing: get answers null until the first load.
    ASSERT_TRUE(wm().add<Panel>(7, "PanelWindow"));
    EXPECT_EQ(wm().get(7), nullptr);

    // The manager returns the base type, so the cast also proves that the registered class was
    // built. Holding w keeps the window readable after the manager lets go of it.
    auto w = std::dynamic_pointer_cast<Panel>(wm().load(7));
    ASSERT_TRUE(w);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"load bound"}));
    EXPECT_EQ(w->windowId(), 7);
    EXPECT_EQ(w->windowName(), "PanelWindow");
    EXPECT_TRUE(w->rootHasRect());
    EXPECT_EQ(w->root()->name(), "Panel");
    EXPECT_EQ(w->bg.get(), w->root()->find("bg"));
    EXPECT_EQ(w->bgImage.get(), w->root()->find("bg")->getComponent<engine::ui::Image>().get());
    EXPECT_EQ(w->title->text(), "ready");
    EXPECT_EQ(wm().get(7), w);
    EXPECT_EQ(wm().load(7), w);  // already loaded: the same window, no second load
    EXPECT_EQ(events.lines.size(), 1u);

    EXPECT_TRUE(wm().show(7, WindowLayer::Center, engine::Json{{"k", 1}}, true, true));
    EXPECT_TRUE(wm().isShown(7));
    EXPECT_EQ(w->root()->parent(), wm().layer(WindowLayer::Center));
    EXPECT_EQ(wm().layer(WindowLayer::Center)->name(), "Center");
    EXPECT_EQ(w->showData()["k"], 1);
    EXPECT_TRUE(w->resetMask());
    // Showing a window that is already shown moves it to the new layer, with no close in between.
    // The history still lists 7 once after both calls.
    EXPECT_TRUE(wm().show(7, WindowLayer::Bottom, nullptr, false, false));
    EXPECT_EQ(w->root()->parent(), wm().layer(WindowLayer::Bottom));
    EXPECT_EQ(wm().history(), (std::vector<int>{7}));

    // Closing hides the root but keeps the window, so get returns the same pointer; onUnload waits
    // for the unload.
    wm().close(7);
    EXPECT_FALSE(wm().isShown(7));
    EXPECT_FALSE(w->root()->activeSelf());
    EXPECT_EQ(wm().get(7), w);  // closed, still loaded

    // Fetched before the unload and read only before the next advance, because the object behind
    // this raw pointer goes at the end of the frame.
    GameObject* root = w->root();
    wm().unload(7);
    EXPECT_EQ(events.lines.back(), "unload");
    EXPECT_FALSE(w->alive());  // its life ends at the unload
    EXPECT_EQ(wm().get(7), nullptr);
    EXPECT_FALSE(root->destroyed());  // objects go at the end of the frame
    advance(0.02);
    EXPECT_TRUE(w->destroyed());

    auto again = wm().load(7);
    ASSERT_TRUE(again);
    // w still holds the old window, so its address cannot have been reused and a different pointer
    // really means a new window.
    EXPECT_NE(again, w);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"load bound", "unload", "load bound"}));
}

TEST_F(WindowManagerTest, AFailedLoadNamesTheWindowAndLeavesNothing) {
    // This template has a bg but no title and no Image, so Panel's own bindings fail on it.
    assets.write("Windows/Test/Other.json", R"({"name": "Other", "children": [{"name": "bg"}]})");
    wm().add<Greedy>(1, "GreedyWindow");
    wm().add<WrongType>(2, "WrongTypeWindow");
    // The factory form of add is needed here because the constructor takes a path other than its
    // default.
    wm().add(3, "NoTemplateWindow", [] { return std::make_shared<Panel>("Windows/Test/Nowhere"); });
    wm().add(4, "OtherWindow", [] { return std::make_shared<Panel>("Windows/Test/Other"); });
    // Each text in logged must occur in an error, so a message has to name both the window and
    // what was wrong with it. Id 99 is left unregistered on purpose.
    struct Row {
        int id;
        std::vector<const char*> logged;
    };
    const Row rows[] = {
        {1, {"GreedyWindow", "bg/missing/icon"}},
        {2, {"WrongTypeWindow", "bg/title", "engine::ui::Image"}},
        {3, {"NoTemplateWindow", "Windows/Test/Nowhere"}},
        {4, {"OtherWindow", "bg/title"}},
        {99, {"window 99 is not registered"}},
    };
    // Taken before the first load; an equal count after each row shows that no half-built root was
    // left behind.
    const size_t roots = eng().roots().size();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        // Without this, a message from an earlier row could satisfy the check of a later one, as
        // "bg/title" occurs in two of them.
        log.clear();
        EXPECT_EQ(wm().load(row.id), nullptr);
        for (const char* part : row.logged) EXPECT_TRUE(log.containsError(part)) << log.all();
        EXPECT_EQ(wm().get(row.id), nullptr);
        EXPECT_FALSE(wm().show(row.id, WindowLayer::Bottom));
        EXPECT_EQ(eng().roots().size(), roots);
    }
    EXPECT_TRUE(events.lines.empty());  // no onLoad ran
}

TEST_F(WindowManagerTest, AnOnLoadThatThrowsLeavesTheWindowUnloaded) {
    wm().add<Throwing>(5, "ThrowingWindow");
    // The hook's exception reaches the caller of load, and the manager must not keep the window.
    EXPECT_THROW(wm().load(5), std::runtime_error);
    EXPECT_EQ(wm().get(5), nullptr);
    // Destruction waits for the end of a frame, so the Panel root can only be expected gone after
    // one has run.
    advance(0.02);
    EXPECT_EQ(eng().findRoot("Panel"), nullptr);
}

TEST_F(WindowManagerTest, ARegisteredIdKeepsItsFirstClass) {
    EXPECT_TRUE(wm().add<Panel>(8, "First"));
    // The second class is refused with false and an error naming the first; the load below then
    // shows that the first registration still works.
    EXPECT_FALSE(wm().add<Greedy>(8, "Second"));
    EXPECT_TRUE(log.containsError("already registered as First"));
    auto w = wm().load(8);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowName(), "First");
}

TEST_F(WindowManagerTest, ObjectsDestroyedBehindTheManagersBackCountAsUnloaded) {
    wm().add<Panel>(9, "PanelWindow");
    auto w = wm().load(9);
    // Bypasses unload. w keeps the window object itself alive, so get must judge by the destroyed
    // objects and not by whether a pointer is still held.
    GameObject::destroy(w->root());
    advance(0.02);
    EXPECT_EQ(wm().get(9), nullptr);
    EXPECT_NE(wm().load(9), nullptr);
}

TEST_F(WindowManagerTest, AResetForgetsClassesAndWindows) {
    wm().add<Panel>(10, "PanelWindow");
    wm().load(10);
    wm().show(10, WindowLayer::Top);
    // The reset drops registrations as well as windows, so an id has to be added again before it
    // can be loaded.
    eng().reset();
    EXPECT_FALSE(wm().registered(10));
    EXPECT_EQ(wm().get(10), nullptr);
    EXPECT_TRUE(wm().history().empty());
    EXPECT_NE(wm().layer(WindowLayer::Top), nullptr);  // made afresh
}

TEST_F(WindowManagerTest, ASubComponentBuildsItsOwnTemplateUnderItsParent) {
    auto holder = GameObject::create("Holder");
    auto part = engine::View::create<Panel>(holder.get());
    ASSERT_TRUE(part);
    EXPECT_EQ(part->root()->parent(), holder.get());
    // Searched from the holder, the path has to begin with the template's root name, unlike the
    // binding paths.
    EXPECT_EQ(holder->find("Panel/bg/title"), part->title.get()->gameObject());
    EXPECT_EQ(events.lines, (std::vector<std::string>{"load bound"}));

    // A failed binding gives null here too. The holder must keep just the one child from the
    // successful create, and this is checked without waiting for a frame.
    EXPECT_EQ(engine::View::create<Greedy>(holder.get()), nullptr);
    EXPECT_TRUE(log.containsError("bg/missing/icon"));
    EXPECT_EQ(holder->childCount(), 1u);
}
