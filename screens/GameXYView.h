#pragma once
// The agreement window: the title and text of the user agreement or the privacy policy, as
// the version configuration gives them, in a scroll view; its button closes it.
//
// setXy picks the agreement; on the next fixed step the text's rectangle is fitted to its
// lines and the scrolled content is sized to it, once per setXy, so the scroll view scrolls
// over the whole text.
#include <string>

#include "engine/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/BaseView.h"

class GameXYView : public BaseView {
  public:
    GameXYView();

    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::ScrollRect> scrollView;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::ui::Text> text;
    // The content has been sized to the current text.
    bool isInitSize = false;

    void Init() override;
    // "yhxy": the user agreement; "ysxy": the privacy policy; anything else keeps the
    // template's title and text.
    void setXy(const std::string& type);
    void FixedUpdate() override;

  private:
    void onClose(const EventValue& value);
};
