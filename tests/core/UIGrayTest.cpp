/*
 * Checks that UIGray puts one shared grey material on an image and on the active graphics below
 * it, and that Recovery takes it off again. The fixture builds a button with a label, an icon and
 * an inactive child, plus an image beside the button that must stay untouched.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "TempAssets.h"
#include "UiScene.h"
#include "core/UIGray.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using engine::GameObject;
using engine::ui::Image;
using engine::ui::Text;

class UIGrayTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* w = UiScene::canvas("w");
        button = UiScene::image(w, "btn");
        label = UiScene::node(button, "label")->addComponent<Text>();
        icon = UiScene::image(button, "icon")->getComponent<Image>();
        GameObject* hidden = UiScene::image(button, "hidden");
        // Switched off once the image exists, so the test can still look at its material while a
        // search through active objects passes it by.
        hidden->setActive(false);
        hiddenImage = hidden->getComponent<Image>();
        outside = UiScene::image(w, "other")->getComponent<Image>();
    }
    Image* btnImage() { return button->getComponent<Image>().get(); }
    GameObject* button = nullptr;
    std::shared_ptr<Text> label;
    std::shared_ptr<Image> icon, hiddenImage, outside;
};

TEST_F(UIGrayTest, GreysTheImageAndTheActiveGraphicsUnderItThenRecovers) {
    // Taken before the change, since the version is compared and not the drawing itself.
    uint64_t before = label->materialVersion();
    UIGray::SetUIGray(btnImage());
    auto gray = UIGray::GetGrayMat();
    ASSERT_NE(gray, nullptr);
    EXPECT_EQ(gray->shaderName(), "Custom/UI-Gray");
    EXPECT_EQ(btnImage()->material(), gray);
    EXPECT_EQ(label->material(), gray);
    EXPECT_EQ(icon->material(), gray);
    EXPECT_GT(label->materialVersion(), before) << "marked for redraw";
    EXPECT_EQ(hiddenImage->material(), nullptr) << "inactive objects are not searched";
    EXPECT_EQ(outside->material(), nullptr);
    EXPECT_EQ(UIGray::GetGrayMat(), gray) << "one material for the process";

    UIGray::Recovery(btnImage());
    // No material of its own is the state these graphics started in.
    EXPECT_EQ(btnImage()->material(), nullptr);
    EXPECT_EQ(label->material(), nullptr);
    EXPECT_EQ(icon->material(), nullptr);
}

TEST_F(UIGrayTest, WithoutTheShaderEachGraphicLogsNullAndNothingIsGreyed) {
    // Puts an asset set without the grey shader in place for the rest of this test.
    TempAssets empty;
    UIGray::SetUIGray(btnImage());
    EXPECT_EQ(btnImage()->material(), nullptr);
    EXPECT_EQ(label->material(), nullptr);
    // The image itself, the text, then the two active images (the image again).
    EXPECT_EQ(log.count("null"), 4u);
    // A null image must be accepted by both calls; the test passes if they return.
    UIGray::SetUIGray(nullptr);
    UIGray::Recovery(nullptr);
}
