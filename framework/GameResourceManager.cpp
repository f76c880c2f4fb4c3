/*
 * Turns short names into sprites by putting an asset folder in front and handing the path to one
 * loader, so the folder layout is spelled out only here. Objects are built from a template that is
 * copied and then destroyed, which leaves the caller with the copy alone. Downloaded pictures
 * arrive later, in a callback that checks the transport state, the HTTP status, the image and the
 * decoding in that order, and the first failure ends it with a log line.
 */
#include "framework/GameResourceManager.h"

#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Owner.h"
#include "engine/http/HttpTransport.h"
#include "engine/window/Template.h"

using Sprite = engine::ui::Sprite;

GameResourceManager::SpritePtr GameResourceManager::getSprite(const std::string& path) {
    return Sprite::load(path);
}

GameResourceManager::SpritePtr GameResourceManager::loadSlotItem(const std::string& itemName) {
    return getSprite("Image/slotitems/" + itemName);
}

GameResourceManager::SpritePtr GameResourceManager::loadRewardItem(const std::string& itemname) {
    return getSprite("Image/rewarditem/" + itemname);
}

// Maps reward names whose picture file is named differently; other names pass through unchanged.
// So "gold" leads getRewardItemSprite to "Image/rewarditem/coin", while loadRewardItem("gold")
// would ask for "Image/rewarditem/gold".
std::string GameResourceManager::rewardPictureName(const std::string& rewardName) {
    if (rewardName == "gold") return "coin";
    if (rewardName == "spins") return "spin";
    return rewardName;
}

GameResourceManager::SpritePtr GameResourceManager::getRewardItemSprite(const std::string& rewardName) {
    return getSprite("Image/rewarditem/" + rewardPictureName(rewardName));
}

GameResourceManager::SpritePtr GameResourceManager::getBuildingSpite(const std::string& path) {
    return getSprite("Image/slotbuildings/" + path);
}

engine::GameObject::Ptr GameResourceManager::makeGob(const std::string& path, engine::GameObject* parent) {
    std::string error;
    // The template is built asleep, copied, and the built prototype goes again: only the copy wakes.
    engine::Template::Instance prototype = engine::Template::load(path, error);
    if (!prototype.root) {
        engine::log::error("makeGob: " + error);
        return nullptr;
    }
    // The prototype must be inactive before it is copied, or the copy would start from an active
    // root.
    prototype.root->setActive(false);
    auto copy = engine::instantiate(prototype.root.get(), parent);
    engine::GameObject::destroyImmediate(prototype.root.get());
    // The active state comes from rootActive, not from the prototype's root, which was switched
    // off above and is destroyed by now.
    copy->setActive(prototype.rootActive);
    return copy;
}

std::shared_ptr<engine::ui::Material> GameResourceManager::getHurtMaterial() {
    return engine::ui::Material::load("Mat/HurtMat");
}

void GameResourceManager::urlImage(engine::ui::Image* img, const std::string& url) {
    if (url.empty()) return;
    LoadSpriteByWWW(url, img);
}

void GameResourceManager::LoadSpriteByWWW(const std::string& _url, engine::ui::Image* _image) {
    if (_url.empty()) return;
    engine::HttpRequest request;
    request.url = _url;
    request.method = engine::HttpRequest::Method::Get;
    // 4u << 20 is 4 × 1,048,576 = 4,194,304 bytes.
    request.maxBodyBytes = kMaxPictureBytes;
    // The picture goes only to a living image (its owner check below); the completion itself
    // runs whatever became of the image, so that a gone image is logged as a failure.
    engine::Owner owner(static_cast<const engine::Component*>(_image));
    // A weak pointer keeps the pending request from prolonging the image's life. A null image
    // gives an empty one, so the download still runs and ends at the "image is gone" check.
    std::weak_ptr<engine::Component> target =
        _image ? _image->weak_from_this() : std::weak_ptr<engine::Component>();
    engine::HttpTransport::instance().post(
        request, engine::Owner::none(), [owner, target, _url](const engine::HttpResponse& r) {
            // The static cast is valid because the target was made from an Image; an expired
            // target locks to null and stays null through the cast.
            auto image = std::static_pointer_cast<engine::ui::Image>(target.lock());
            // The status is looked at only for a completed exchange; any other state is reported
            // by its name and detail.
            if (r.state != engine::HttpState::Completed) {
                engine::log::error("LoadSpriteByWWW " + _url + ": " +
                                   std::string(engine::httpStateName(r.state)) + " " + r.detail);
                return;
            }
            if (r.status != 200) {
                engine::log::error("LoadSpriteByWWW " + _url + ": HTTP " + std::to_string(r.status));
                return;
            }
            if (!owner.alive() || !image) {
                engine::log::error("LoadSpriteByWWW " + _url + ": the image is gone");
                return;
            }
            std::string why;
            auto sprite = Sprite::decode(_url, r.body, why);
            if (!sprite) {
                engine::log::error("LoadSpriteByWWW " + _url + ": " + why);
                return;
            }
            image->setSprite(sprite);
        });
}
