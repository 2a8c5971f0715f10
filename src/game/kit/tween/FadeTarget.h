/*
 * Holds handles to three kinds of visual and sends reads, writes and fades to one of them. LookUp
 * or direct initialisation fills the handles; after that, GetColor, SetColor and Fade test them in
 * the same order as Visual, so all four agree on which visual is in use.
 */
#pragma once
// The visual an alpha tween component fades: the first present of a sprite renderer, an
// image or a text on the component's object.
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

struct FadeTarget {
  eng::Handle<eng::SpriteRenderer> spriteRenderer;
  eng::Handle<eng::Image> image;
  eng::Handle<eng::Text> text;

  void LookUp(eng::Object& o) {
    spriteRenderer = o.GetComponent<eng::SpriteRenderer>();
    image = o.GetComponent<eng::Image>();
    text = o.GetComponent<eng::Text>();
  }
  eng::Component* Visual() const {
    if (auto* s = spriteRenderer.get()) return s;
    if (auto* i = image.get()) return i;
    if (auto* t = text.get()) return t;
    return nullptr;
  }
  eng::Color GetColor() const {
    if (auto* s = spriteRenderer.get()) return s->color;
    if (auto* i = image.get()) return i->color;
    if (auto* t = text.get()) return t->color;
    return {};
  }
  void SetColor(eng::Color c) const {
    if (auto* s = spriteRenderer.get()) s->color = c;
    else if (auto* i = image.get()) i->color = c;
    else if (auto* t = text.get()) t->color = c;
  }
  // Needs a visual: callers test Visual() first, because the text case is the fallthrough and has
  // no check of its own.
  eng::Tween Fade(float alpha, float duration) const {
    if (auto* s = spriteRenderer.get()) return eng::Tweens::Fade(*s, alpha, duration);
    if (auto* i = image.get()) return eng::Tweens::Fade(*i, alpha, duration);
    return eng::Tweens::Fade(*text.get(), alpha, duration);
  }
};
