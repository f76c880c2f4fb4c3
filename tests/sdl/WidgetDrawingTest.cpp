// Scroll views, input fields and downloaded pictures as the player sees them, and the
// window's text, wheel and finger events reaching them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Picture.h"
#include "SdlFixture.h"
#include "UiScene.h"
#include "engine/Input.h"
#include "engine/gesture/GestureRecognizer.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/SdlScreen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

using engine::GameObject;
using engine::Vec2;
using namespace engine::ui;

namespace {

// Black is also the background that start sets, so a black probe means that nothing was drawn
// there.
const Rgba kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kWhite{255, 255, 255, 255},
    kBlue{0, 0, 255, 255};

class WidgetDrawingTest : public SdlFixture {
  protected:
    // A 200 × 200 scroll view centred on the screen over a list of ten 60 high rows, red and
    // green by turns.
    GameObject* scrollView(GameObject* root) {
        GameObject* view = UiScene::image(root, "view", {0, 0}, {200, 200});
        // Fully transparent, so the probes see the rows or the background and not the view itself.
        view->getComponent<Image>()->setColor({1, 1, 1, 0});
        view->addComponent<RectMask>();
        auto scroll = view->addComponent<ScrollRect>();
        GameObject* content = UiScene::node(view, "content", {}, {0, 600});
        // Hung from the view's top edge by its own top edge, the content starts with row 0 at the
        // top, and raising its anchoredPosition.y brings later rows into view.
        content->transform().anchorMin = {0, 1};
        content->transform().anchorMax = {1, 1};
        content->transform().pivot = {0.5f, 1};
        for (int i = 0; i < 10; ++i) {
            // Wider than the view by 50 on either side, so the mask has something to cut off left
            // and right as well as below.
            GameObject* row = UiScene::image(content, "row" + std::to_string(i), {}, {300, 60});
            row->transform().anchorMin = row->transform().anchorMax = {0.5f, 1};
            // Places the row's centre below the content's top: -30 for row 0, -90 for row 1, and
            // so on, which leaves no gaps between the 60 high rows.
            row->transform().anchoredPosition = {0, -30.f - 60.f * float(i)};
            row->getComponent<Image>()->setColor(i % 2 ? engine::Color{0, 1, 0, 1}
                                                       : engine::Color{1, 0, 0, 1});
        }
        scroll->content = engine::Ref<GameObject>(content->weak());
        return view;
    }
};

}  // namespace

TEST_F(WidgetDrawingTest, AScrollViewShowsItsContentOnlyInsideItsViewport) {
    start(true);
    GameObject* view = scrollView(UiScene::canvas("W"));
    // Rows 300 wide, the view 200: the view spans x 80..280 and y 220..420.
    Picture p = shoot();
    struct Probe {
        const char* what;
        int x, y;
        Rgba colour;
    };
    // With y up and the view's top at 420, row 0 covers 360..420, row 1 300..360, row 2 240..300
    // and row 3 180..240. The mask cuts row 3 at 220, so y 230 is green and y 200 is black.
    const Probe before[] = {
        {"first row, top of the view", 180, 400, kRed},
        {"second row", 180, 330, kGreen},
        {"fourth row, at the bottom", 180, 230, kGreen},
        {"rows beyond the left edge", 60, 400, kBlack},
        {"rows beyond the right edge", 300, 330, kBlack},
        {"rows below the view", 180, 200, kBlack},
        {"above the view", 180, 440, kBlack},
    };
    for (const Probe& q : before)
        EXPECT_TRUE(p.near(q.x, q.y, q.colour)) << q.what << ": " << p.describe(q.x, q.y);

    // Dragged up by 90: the second row's lower half is now at the top.
    Vec2 c = screenCenter(*view);
    pointerDown(c.x, c.y);
    // Nine moves of 10 with a frame after each, so the drag reaches the scroll view in steps, as a
    // hand would make it.
    for (int i = 1; i <= 9; ++i) {
        pointerMove(c.x, c.y + 10.f * float(i));
        advance(0.02);
    }
    // Taken with the pointer still down, so the picture shows the drag itself and not what follows
    // a release.
    p = shoot();
    // Shifted up by 90, row 1 covers 390..450 and row 2 330..390, which makes 410 green and 360
    // red. Row 1 would also reach 440 if the mask did not stop it at 420.
    EXPECT_TRUE(p.near(180, 410, kGreen)) << p.describe(180, 410);
    EXPECT_TRUE(p.near(180, 360, kRed)) << p.describe(180, 360);
    EXPECT_TRUE(p.near(180, 440, kBlack)) << p.describe(180, 440);  // still clipped above
    pointerUp(c.x, c.y + 90);
}

TEST_F(WidgetDrawingTest, AnInputFieldShowsItsTextAndItsCaret) {
    start(true);
    GameObject* root = UiScene::canvas("W");
    GameObject* box = UiScene::image(root, "field", {0, 0}, {300, 60});
    box->setActive(false);  // it wakes with its fields set
    GameObject* label = UiScene::node(box, "Text", {}, {280, 60});
    auto text = label->addComponent<Text>();
    text->setFontSize(30);
    text->setColor({0, 0, 0, 1});
    text->setAlignment(TextAnchor::MiddleLeft);
    text->setRaycastTarget(false);
    auto field = box->addComponent<InputField>();
    field->textComponent = text;
    field->caretColor = {0, 0, 1, 1};
    field->caretWidth = 4;
    // Keeps the caret lit, so the picture cannot fall into the dark part of a blink.
    field->caretBlinkRate = 0;
    box->setActive(true);
    advance(0.02);
    field->activate();
    // No frame is run here, because shoot runs one before it draws.
    engine::input::typeText("张三 Li");
    Picture p = shoot();
    // The field spans x 30..330, y 290..350; the text starts at x 40.
    int ink = 0, inkX0 = 1 << 20, inkX1 = -1;
    // Looks 5 pixels inside the field's edges, so the black background is not counted as ink.
    // White fails both colour limits and the blue caret fails the one on b, which leaves the dark
    // text. The start values of inkX0 and inkX1 lie outside any column, so the first dark pixel
    // sets both.
    for (int y = 295; y < 345; ++y)
        for (int x = 35; x < 325; ++x)
            if (p.at(x, y).r < 100 && p.at(x, y).b < 100) {
                ++ink;
                inkX0 = std::min(inkX0, x), inkX1 = std::max(inkX1, x);
            }
    EXPECT_GT(ink, 150);
    // Measured with the platform's own fonts, so the expected width follows whatever font is in
    // use.
    const float width = platform->fonts()->width("张三 Li", 30);
    // The label is 280 wide and centred at 180, so its text starts at 40. The tolerances allow for
    // glyphs that do not fill their advance width right to the ends.
    EXPECT_NEAR(float(inkX0), 40.f, 4.f);
    EXPECT_NEAR(float(inkX1 - inkX0 + 1), width, 6.f);
    // The caret: a blue bar just after the text, as high as a line.
    const int caretX = int(40 + width);
    EXPECT_TRUE(p.near(caretX, 320, kBlue, 30)) << p.describe(caretX, 320);
    // 11 above the middle of the line, which a caret shorter than the text would not reach.
    EXPECT_TRUE(p.near(caretX, 331, kBlue, 30)) << p.describe(caretX, 331);
    EXPECT_TRUE(p.near(caretX + 10, 320, kWhite)) << p.describe(caretX + 10, 320);
    EXPECT_TRUE(p.near(caretX, 355, kBlack)) << p.describe(caretX, 355);  // not above the field
}

TEST_F(WidgetDrawingTest, APictureOfPixelsIsDrawnLikeAFileSprite) {
    start(true);
    // 2 × 2: red and green on top, blue and white below.
    auto pixels = std::make_shared<Pixels>();
    pixels->width = pixels->height = 2;
    // Four bytes a pixel, row by row from the top: 2 × 2 × 4 makes the 16 values.
    pixels->rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    auto sprite = std::make_shared<const Sprite>("downloaded", pixels);
    GameObject* root = UiScene::canvas("W");
    auto image = UiScene::image(root, "avatar", {0, 0}, {200, 200})->getComponent<Image>();
    image->setSprite(sprite);
    Picture p = shoot();
    // Each source pixel becomes a 100 × 100 block of the square 80..280 × 220..420. The probes lie
    // outward of the block centres (130 and 230 across, 270 and 370 up), where smoothing between
    // neighbours would not yet mix the colours.
    EXPECT_TRUE(p.near(120, 380, kRed, 30)) << p.describe(120, 380);
    EXPECT_TRUE(p.near(240, 380, kGreen, 30)) << p.describe(240, 380);
    EXPECT_TRUE(p.near(120, 260, kBlue, 30)) << p.describe(120, 260);
    EXPECT_TRUE(p.near(240, 260, kWhite, 30)) << p.describe(240, 260);
}

// Needs a real window, unlike the drawing tests above: the events go through SDL's queue and are
// taken by the engine in the next advance.
class WidgetWindowInputTest : public SdlFixture {
  protected:
    void SetUp() override {
        SdlFixture::SetUp();
        start(false);
        // The fatal failure ended start but not this method, so the check keeps SetUp from going
        // on without a window.
        if (HasFatalFailure()) return;
        // Pumping first gathers what the window system has already sent, and the flush then drops
        // it. Otherwise a stray event could mix with the ones a test pushes.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // SDL copies the event into its queue, so a caller may change its own and push it again, as
    // the key presses below do.
    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
};

TEST_F(WidgetWindowInputTest, TypedTextCompositionsAndKeysReachTheFocusedField) {
    GameObject* root = UiScene::canvas("W");
    GameObject* box = UiScene::image(root, "field", {0, 0}, {300, 60});
    box->setActive(false);
    auto text = UiScene::node(box, "Text", {}, {280, 60})->addComponent<Text>();
    auto field = box->addComponent<InputField>();
    field->textComponent = text;
    box->setActive(true);
    advance(0.02);
    field->activate();
    // Focus switches SDL's text input on; without it SDL would send no typed text. The end of the
    // test checks that losing focus switches it off.
    EXPECT_TRUE(SDL_IsTextInputActive());

    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "王a");
    push(typed);
    SDL_Event editing{};
    editing.type = SDL_TEXTEDITING;
    std::snprintf(editing.edit.text, sizeof editing.edit.text, "%s", "wu");
    editing.edit.start = 2;
    // An unfinished composition: it shows after the typed text but is not part of it, so text()
    // stays 王a while shownText() adds wu.
    push(editing);
    advance(0.02);
    EXPECT_EQ(field->text(), "王a");
    EXPECT_EQ(field->shownText(), "王awu");

    SDL_Event done{};
    done.type = SDL_TEXTEDITING;
    // The zeroed event carries an empty composition, which ends wu before the keys arrive.
    push(done);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    push(key);
    // Backspace takes the a away and leaves 王; Return, handled in the same frame, then ends the
    // focus.
    key.key.keysym.sym = SDLK_RETURN;
    push(key);
    advance(0.02);
    EXPECT_EQ(field->text(), "王");
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(WidgetWindowInputTest, TheWheelScrollsAndEveryFingerReachesTheGestures) {
    GameObject* root = UiScene::canvas("W");
    GameObject* view = UiScene::image(root, "view", {0, 0}, {200, 200});
    auto scroll = view->addComponent<ScrollRect>();
    GameObject* content = UiScene::node(view, "content", {}, {0, 600});
    content->transform().anchorMin = {0, 1};
    content->transform().anchorMax = {1, 1};
    content->transform().pivot = {0.5f, 1};
    scroll->content = engine::Ref<GameObject>(content->weak());
    advance(0.02);

    // The wheel where the mouse is: over the view.
    Vec2 at = platform->screen()->screenToWindow(screenCenter(*view));
    // The wheel event below is given no position, so the cursor itself has to be over the view.
    // The events caused by moving it are flushed, leaving the wheel alone in the queue.
    SDL_WarpMouseInWindow(platform->screen()->window(), int(at.x), int(at.y));
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -1;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    push(wheel);
    advance(0.02);
    // One notch of -1 raises the content by 40 screen pixels, towards its later rows.
    EXPECT_FLOAT_EQ(content->transform().anchoredPosition.y, 40);

    int twoFingers = 0;
    engine::gesture::GestureRecognizer::instance().subscribe(
        engine::gesture::Event::TouchDown2Fingers, engine::Owner::none(),
        [&](const engine::gesture::Gesture&) { ++twoFingers; });
    // Both fingers go down before the same frame, and finger positions are fractions of the
    // window. The gesture is reported once for the pair, and as neither finger is lifted,
    // touchCount stays at 2.
    for (int finger : {7, 8}) {
        SDL_Event e{};
        e.type = SDL_FINGERDOWN;
        e.tfinger.fingerId = finger;
        e.tfinger.x = finger == 7 ? 0.3f : 0.7f;
        e.tfinger.y = 0.5f;
        push(e);
    }
    advance(0.02);
    EXPECT_EQ(twoFingers, 1);
    EXPECT_EQ(engine::gesture::GestureRecognizer::instance().touchCount(), 2);
}
