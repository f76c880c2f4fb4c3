#pragma once
// A UI picture: a sprite tinted by the graphic's colour, optionally filled only in part.
// The mesh is always the whole rectangle; a drawing layer applies the fill from the
// fill fields (method, origin, direction, amount).
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {
class ComponentRegistry;
}

namespace engine::ui {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
  public:
    // Null: a plain rectangle in the graphic's colour.
    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<const Sprite> sprite);

    ImageType type() const { return type_; }
    void setType(ImageType type);
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method);
    // Which edge or corner the fill starts from (0: left / bottom / first corner).
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int origin);
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool clockwise);
    // In [0, 1]; values outside are clamped.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);

    std::string typeName() const override { return "Image"; }
    // Registers the type with its template fields.
    static void registerType(ComponentRegistry& registry);

  protected:
    void populateMesh(VertexList& out, const Rect& r) override;

  private:
    std::shared_ptr<const Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1;
};

}  // namespace engine::ui
