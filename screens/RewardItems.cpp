/*
 * Splits reward text into names and amounts and gives windows helpers that tolerate absent
 * objects.
 */
#include "screens/RewardItems.h"

#include "engine/Log.h"
#include "engine/ui/Text.h"

// "gold:5;gem:2" gives two items, split at the first colon of each entry. A final semicolon adds
// nothing, but an empty entry between two semicolons is logged and skipped.
std::vector<RewardItem> parseRewardItems(const std::string& items, const std::string& what) {
    std::vector<RewardItem> out;
    size_t start = 0;
    while (start < items.size()) {
        size_t end = items.find(';', start);
        if (end == std::string::npos) end = items.size();
        const std::string entry = items.substr(start, end - start);
        start = end + 1;
        const size_t colon = entry.find(':');
        if (colon == std::string::npos || colon == 0) {
            engine::log::error(what + ": reward entry \"" + entry + "\" has no name and amount, not shown");
            continue;
        }
        out.push_back({entry.substr(0, colon), entry.substr(colon + 1)});
    }
    return out;
}

void showRewardPicture(engine::ui::Image* image, std::shared_ptr<const engine::ui::Sprite> sprite) {
    if (!image) return;
    // Without a sprite the image is switched off. The test must precede the move, which empties
    // the pointer.
    image->setEnabled(sprite != nullptr);
    image->setSprite(std::move(sprite));
}

// Does nothing when the object, the child or its Text is absent.
void setChildText(engine::GameObject* object, const std::string& path, const std::string& text) {
    if (auto* child = object ? object->find(path) : nullptr)
        if (auto t = child->getComponent<engine::ui::Text>()) t->setText(text);
}
