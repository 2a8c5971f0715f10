/*
 * Looks up the rectangle on the graphic's own object; without one, or without a sprite,
 * SetNativeSize does nothing.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform* Graphic::rectTransform() const { return object().GetComponent<RectTransform>(); }

void Image::SetNativeSize() {
  if (!sprite) return;
  if (auto* rt = rectTransform()) rt->SetSizeWithCurrentAnchors(sprite->nativeSize);
}

}  // namespace eng
