#pragma once
// Reward texts as the server sends them for the check-in days and the ranking places:
// entries joined by ";", each a reward name and an amount joined by ":"
// ("gold:5000;spins:10"); and the pictures and texts of the displays that show them.
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

struct RewardItem {
    std::string name;
    std::string amount;  // as sent
};

// The entries of `items` in order. An entry without ":" or with an empty name shows nothing:
// it is skipped and logged with `what` (whose text it is, for the log). An empty text gives
// no entries and logs nothing.
std::vector<RewardItem> parseRewardItems(const std::string& items, const std::string& what);

// Puts a reward's picture on `image`. A picture that is missing leaves the image without a
// sprite, and the image is then not drawn (rather than as a blank box).
void showRewardPicture(engine::ui::Image* image, std::shared_ptr<const engine::ui::Sprite> sprite);

// Sets the text of the Text at `path` under `object`; nothing when there is none.
void setChildText(engine::GameObject* object, const std::string& path, const std::string& text);
