#pragma once
// The city map, opened over the city: its areas are the active objects at and under `area`
// that carry a GameObjctProperty, in tree order (parents before children); area k shows as
// done while k is below the current city's number, else as locked. The areas are drawn once,
// when the map opens. Its close button closes it.
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "framework/BaseView.h"

class SlotCityMapsView : public BaseView {
  public:
    SlotCityMapsView();

    engine::Ref<engine::ui::Image> area;

    void Init() override;
    void drawAreas();

  private:
    void closeMaps(const EventValue& value);
};
