/*
 * Opens and closes one window on behalf of its controller, using the controller's id to reach the
 * window manager. Showing loads the window if needed, stops a leftover close animation, puts the
 * window on its layer, starts the pop-in and finally sets the sort order from the module manager's
 * window count. The view is looked up by id each time instead of being stored, so a window that
 * has gone away simply reads as null.
 */
#include "framework/BaseController.h"

#include "core/GameConfig.h"
#include "engine/Log.h"
#include "engine/TypeName.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RaycastReceiver.h"
#include "engine/window/WindowManager.h"
#include "framework/BaseView.h"
#include "framework/ModuleManager.h"

namespace {
// The game's windows are laid out in the design frame; the layer they show on maps that
// frame onto the screen (by width while GameConfig::isFllowerWidth is set, else by height).
void scaleToScreen(engine::GameObject& layer) {
    auto scaler = layer.getComponent<engine::ui::CanvasScaler>();
    if (!scaler) scaler = layer.addComponent<engine::ui::CanvasScaler>();
    scaler->referenceResolution = {GameConfig::BASE_WIDTH, GameConfig::BASE_HEIGHT};
    scaler->matchWidthOrHeight = GameConfig::isFllowerWidth ? 0.f : 1.f;
    scaler->apply();
}
}  // namespace

void BaseController::init() {
    layer = engine::WindowLayer::Bottom;
}

void BaseController::initData(std::function<void()>) {}

std::shared_ptr<BaseView> BaseController::getWindow() const {
    return std::dynamic_pointer_cast<BaseView>(engine::WindowManager::instance().get(int(controller_name)));
}

void BaseController::logWrongView(const std::type_info& wanted) const {
    engine::log::error("window " + winEnumName(controller_name) + " is not a " +
                       engine::readableTypeName(wanted));
}

void BaseController::close() {
    auto& wm = engine::WindowManager::instance();
    const int id = int(controller_name);
    if (!wm.get(id)) return;
    wm.close(id);
    if (isCLoseAndUnloader) {
        // Cleared before the unload, because the view's onUnload runs inside that call: were it to
        // show this window again, the flag set by that show would otherwise be overwritten.
        isLoad = false;
        wm.unload(id);
    }
}

void BaseController::show() {
    if (isMainUI) ModuleManager::moduleCount = 1;
    auto& wm = engine::WindowManager::instance();
    const int id = int(controller_name);
    // The flag alone is not enough: the manager can lose the window, for example in a reset, while
    // isLoad is still true. When only the flag is false, load returns the window that already
    // exists.
    if (!isLoad || !wm.get(id)) {
        if (!wm.load(id)) {
            engine::log::error("show window " + winEnumName(controller_name) + ": the window did not load");
            return;
        }
        isLoad = true;
    }
    auto view = getWindow();
    if (!view) {
        engine::log::error("show window " + winEnumName(controller_name) + ": the window is not a BaseView");
        return;
    }
    // A close animation still running belongs to the opening that is now over.
    view->cancelCloseAnimation();
    wm.show(id, layer, nullptr, resetMask, true);
    scaleToScreen(*wm.layer(layer));
    engine::log::info("show window " + winEnumName(controller_name));
    checkAndSetPopWindow();

    engine::GameObject* root = view->root();
    if (!view->rootHasRect()) return;
    // The order grows by one gap per counted window: with a count of 3 it is three gaps, and a
    // main window, which sets the count to 1, gets exactly one.
    const int order = ModuleManager::moduleCount * GameConfig::layerIndexGap;
    // A root that already has a canvas, from its template or an earlier showing, only gets the new
    // order; sort overriding and the raycast receiver are set up only along with a canvas added
    // here.
    if (auto canvas = root->getComponent<engine::ui::Canvas>()) {
        canvas->sortingOrder = order;
        return;
    }
    auto canvas = root->addComponent<engine::ui::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
    if (!isNoRayClick && !root->getComponent<engine::ui::RaycastReceiver>())
        root->addComponent<engine::ui::RaycastReceiver>();
}

void BaseController::after() {
    if (auto view = getWindow()) view->OnInitFinish();
}

void BaseController::checkAndSetPopWindow() {
    // Stopped before the flag is checked, so two pop-ins never drive the same scale when the
    // window is shown again within the 0.4 seconds one takes.
    popIn_.kill();
    if (isNoUseScaleWindow) return;
    auto view = getWindow();
    if (!view) return;
    engine::GameObject* root = view->root();
    root->transform().localScale = {0, 0, 0};
    popIn_ = engine::tween::sequence(root);
    popIn_.append(engine::tween::scale(root, 1.05f, 0.35)).append(engine::tween::scale(root, 1.f, 0.05));
}
