#pragma once
// The game's resource paths: short names of sprites become asset paths, loaded through the
// asset loader, which gives nothing for a missing asset. Slot symbols live under
// "Image/slotitems/", reward items under "Image/rewarditem/", city buildings under
// "Image/slotbuildings/". Also loads and copies template objects, loads the hurt material
// and shows a picture downloaded from an address on an image. Static operations, no state.
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Sprite.h"

class GameResourceManager {
  public:
    using SpritePtr = std::shared_ptr<const engine::ui::Sprite>;

    // A downloaded picture larger than this is refused.
    static constexpr size_t kMaxPictureBytes = 4u << 20;

    static SpritePtr getSprite(const std::string& path);
    // "Image/slotitems/" + itemName ("item1" … "item6").
    static SpritePtr loadSlotItem(const std::string& itemName);
    // "Image/rewarditem/" + itemname, as it is.
    static SpritePtr loadRewardItem(const std::string& itemname);
    // "Image/rewarditem/" + the reward's picture name: "gold" shows "coin", "spins" "spin".
    static SpritePtr getRewardItemSprite(const std::string& rewardName);
    // The picture name of a reward.
    static std::string rewardPictureName(const std::string& rewardName);
    // "Image/slotbuildings/" + path ("1/a" and the level, say "1/a3").
    static SpritePtr getBuildingSpite(const std::string& path);
    // A copy of the template object at `path` under `parent` (a scene root when null); null,
    // logged, when there is no such template.
    static engine::GameObject::Ptr makeGob(const std::string& path, engine::GameObject* parent);
    // The material "Mat/HurtMat", or null when it is missing.
    static std::shared_ptr<engine::ui::Material> getHurtMaterial();
    // Starts showing the picture at `url` on `img`; nothing for an empty address.
    static void urlImage(engine::ui::Image* img, const std::string& url);
    // Downloads the picture at `_url` and, once it has come and decoded, puts it on `_image`.
    // Only http and https addresses are fetched. A failed download, a reply other than 200,
    // a body larger than kMaxPictureBytes or not a PNG or JPEG picture, or an image that is
    // gone by then changes nothing and logs the error.
    static void LoadSpriteByWWW(const std::string& _url, engine::ui::Image* _image);
};
