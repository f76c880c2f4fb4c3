/*
 * Checks how GameResourceManager finds sprites by name, puts downloaded pictures on an Image and
 * copies template objects. Downloads go over HTTP to a loopback server that serves one good
 * picture and several bad ones. urlImage only starts a transfer, so a test has to run frames until
 * the transport has nothing pending before it looks at the image, the log or the server's request
 * count. A refused picture must leave the sprite set in SetUp in place.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <string>

#include "EngineFixture.h"
#include "LoopbackServer.h"
#include "TempAssets.h"
#include "engine/http/HttpTransport.h"
#include "engine/ui/Image.h"
#include "framework/GameResourceManager.h"

using engine::GameObject;
using engine::ui::Image;
using engine::ui::Sprite;

namespace {

// A PNG of `w` × `h` pixels, each (x, y, 200, 255).
std::string pngBytes(int w, int h) {
    // The red and green bytes hold the pixel's own column and row, so a test can tell from the
    // colour whether pixels landed in the right place. This works up to 256 pixels a side, where a
    // byte wraps.
    std::string rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) rgba += {char(x), char(y), char(200), char(255)};
    // Zeroed first, as libpng's simplified API requires, with the version set before any call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(w);
    image.height = png_uint_32(h);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer this call just reports in `size` how much room is needed; the second one
    // writes.
    png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::string out(size, '\0');
    EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr));
    // The second call sets `size` to the bytes actually written, which may be fewer than were
    // reserved.
    out.resize(size);
    return out;
}

}  // namespace

TEST(GameResourceManagerPaths, SpritesComeFromTheirFoldersAndRewardsAreRenamed) {
    TempAssets assets;
    // The files hold a single letter, not a picture, so the lookups below must succeed without
    // decoding anything.
    for (const char* path :
         {"Image/slotitems/item3.png", "Image/rewarditem/coin.png", "Image/rewarditem/gold.png",
          "Image/rewarditem/spin.png", "Image/rewarditem/shield.png", "Image/slotbuildings/1/a3.png"})
        assets.write(path, "x");
    struct Case {
        GameResourceManager::SpritePtr sprite;
        const char* path;  // null: no sprite
    };
    // getRewardItemSprite maps gold to coin and spins to spin, while loadRewardItem takes the name
    // as it stands. Both coin.png and gold.png exist, so the path shows which route was taken.
    const Case cases[] = {
        {GameResourceManager::loadSlotItem("item3"), "Image/slotitems/item3"},
        {GameResourceManager::loadSlotItem("item9"), nullptr},
        {GameResourceManager::getRewardItemSprite("gold"), "Image/rewarditem/coin"},
        {GameResourceManager::getRewardItemSprite("spins"), "Image/rewarditem/spin"},
        {GameResourceManager::getRewardItemSprite("coin"), "Image/rewarditem/coin"},
        {GameResourceManager::getRewardItemSprite("shield"), "Image/rewarditem/shield"},
        {GameResourceManager::loadRewardItem("gold"), "Image/rewarditem/gold"},
        {GameResourceManager::loadRewardItem("spins"), nullptr},  // no renaming here
        {GameResourceManager::getBuildingSpite("1/a3"), "Image/slotbuildings/1/a3"},
        {GameResourceManager::getSprite("Image/slotbuildings/1/a3"), "Image/slotbuildings/1/a3"},
        {GameResourceManager::getSprite(""), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path ? c.path : "(none)");
        if (!c.path) {
            EXPECT_EQ(c.sprite, nullptr);
            continue;
        }
        ASSERT_TRUE(c.sprite);
        EXPECT_EQ(c.sprite->path(), c.path);
    }
    EXPECT_EQ(GameResourceManager::getHurtMaterial(), nullptr);
}

class GameResourceManagerTest : public EngineFixture {
  protected:
    void SetUp() override {
        // The engine has to be up before an object can be created in it.
        EngineFixture::SetUp();
        obj = GameObject::create("avatar");
        image = obj->addComponent<Image>();
        image->setSprite(Sprite::load("Image/rewarditem/coin"));
        // Kept so that tests can compare pointers later: an equal pointer means the image was not
        // touched.
        before = image->sprite();
        ASSERT_TRUE(before);
        server.handle("/ok.png", [](const LoopbackServer::Request&, httplib::Response& res) {
            res.set_content(pngBytes(3, 2), "image/png");
        });
        server.handle("/missing.png", [](const LoopbackServer::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        server.handle("/page.png", [](const LoopbackServer::Request&, httplib::Response& res) {
            res.set_content("<html>not a picture</html>", "image/png");
        });
        // Sixty bytes keep the 8-byte signature and the 25-byte header chunk, so the body is
        // recognised as PNG and fails only when its pixels are read.
        server.handle("/broken.png", [](const LoopbackServer::Request&, httplib::Response& res) {
            res.set_content(pngBytes(40, 40).substr(0, 60), "image/png");
        });
        // Starts with a complete picture and is padded past the limit, so its size is the one
        // reason to refuse it.
        server.handle("/huge.png", [](const LoopbackServer::Request&, httplib::Response& res) {
            std::string body = pngBytes(2, 2);
            body.resize(GameResourceManager::kMaxPictureBytes + 1024, '\0');
            res.set_content(body, "image/png");
        });
    }
    // Starts the download and runs frames until it has ended.
    void download(const std::string& url) {
        GameResourceManager::urlImage(image.get(), url);
        // Frames must run for the transfer to finish. A failed ASSERT here leaves this helper, not
        // the test that called it.
        ASSERT_TRUE(runUntil([] { return engine::HttpTransport::instance().pending() == 0; }));
    }

    LoopbackServer server;
    GameObject::Ptr obj;
    std::shared_ptr<Image> image;
    GameResourceManager::SpritePtr before;
};

TEST_F(GameResourceManagerTest, ADownloadedPictureGoesOnTheImage) {
    download(server.url("ok.png"));
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].method, "GET");
    auto sprite = image->sprite();
    ASSERT_TRUE(sprite);
    ASSERT_TRUE(sprite->pixels());
    EXPECT_EQ(sprite->pixels()->width, 3);
    EXPECT_EQ(sprite->pixels()->height, 2);
    // Row by row from the top: pixel (2, 1) is the last one.
    const auto& px = sprite->pixels()->rgba;
    ASSERT_EQ(px.size(), 3u * 2 * 4);
    // Pixel (2, 1) starts at byte (1 * 3 + 2) * 4 = 20 of 24. Rows stored bottom up would show 0
    // instead of 1 in its green byte.
    EXPECT_EQ(px[(1 * 3 + 2) * 4 + 0], 2);
    EXPECT_EQ(px[(1 * 3 + 2) * 4 + 1], 1);
    EXPECT_EQ(px[(1 * 3 + 2) * 4 + 2], 200);
    EXPECT_FALSE(log.containsError("LoadSpriteByWWW")) << log.all();
}

TEST_F(GameResourceManagerTest, AFailedOrUnusableDownloadChangesNothingAndLogs) {
    struct Case {
        std::string url;
        const char* logged;
    };
    const Case cases[] = {
        {server.url("missing.png"), "HTTP 404"},
        {server.url("page.png"), "not a PNG or JPEG picture"},
        {server.url("broken.png"), "not a readable PNG"},
        {server.url("huge.png"), "larger than the limit"},
        {"file:///etc/hostname", "unsupported scheme"},
        {"ftp://127.0.0.1/x.png", "unsupported scheme"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Emptied for each case, so a message left by the one before cannot satisfy the checks.
        log.clear();
        download(c.url);
        // The very same sprite object, not just an equal one.
        EXPECT_EQ(image->sprite(), before);
        EXPECT_TRUE(log.containsError("LoadSpriteByWWW " + c.url)) << log.all();
        EXPECT_TRUE(log.containsError(c.logged)) << log.all();
    }
    // Only the http addresses reached the server.
    EXPECT_EQ(server.requestCount(), 4u);
}

TEST_F(GameResourceManagerTest, AnImageGoneBeforeThePictureArrivesIsLeftAlone) {
    GameResourceManager::urlImage(image.get(), server.url("ok.png"));
    // Destroyed before any frame has run, so the picture arrives for an object that no longer
    // exists. The fixture's shared pointer still holds the component, which is why its sprite can
    // be read below.
    GameObject::destroy(obj.get());
    ASSERT_TRUE(runUntil([] { return engine::HttpTransport::instance().pending() == 0; }));
    EXPECT_EQ(image->sprite(), before);
    EXPECT_TRUE(log.containsError("the image is gone")) << log.all();
}

TEST_F(GameResourceManagerTest, AnEmptyAddressStartsNothing) {
    GameResourceManager::urlImage(image.get(), "");
    EXPECT_EQ(engine::HttpTransport::instance().pending(), 0u);
    // Gives a request that was started by mistake some time to show up at the server.
    advance(0.1);
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(image->sprite(), before);
}

TEST_F(GameResourceManagerTest, MakeGobCopiesATemplateObjectUnderItsParent) {
    TempAssets assets;
    assets.write("Prefabs/Gold.json", R"({"name": "Gold", "rect": {"sizeDelta": [80, 80]},
        "components": [{"type": "Image", "fields": {"color": "#FFD700"}}],
        "children": [{"name": "shine", "active": false}]})");
    // Counted beforehand, so a template left behind as an extra root would show.
    const size_t roots = eng().roots().size();
    auto gob = GameResourceManager::makeGob("Prefabs/Gold", obj.get());
    ASSERT_TRUE(gob);
    EXPECT_EQ(gob->parent(), obj.get());
    EXPECT_TRUE(gob->activeSelf());
    EXPECT_TRUE(gob->getComponent<Image>());
    ASSERT_TRUE(gob->find("shine"));
    // The child's inactive state comes from the template and must survive the copying.
    EXPECT_FALSE(gob->find("shine")->activeSelf());
    EXPECT_EQ(eng().roots().size(), roots);  // the template built to copy from is gone again

    // Without a parent the copy becomes a root itself, so exactly one is added.
    auto top = GameResourceManager::makeGob("Prefabs/Gold", nullptr);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->parent(), nullptr);
    EXPECT_EQ(eng().roots().size(), roots + 1);

    // An unknown template gives null and an error naming the path.
    EXPECT_EQ(GameResourceManager::makeGob("Prefabs/Missing", obj.get()), nullptr);
    EXPECT_TRUE(log.containsError("makeGob: no template Prefabs/Missing"));
}
