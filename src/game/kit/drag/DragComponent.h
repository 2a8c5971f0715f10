#pragma once
// What BasicDrag, BasicDrag2 and BasicDrag4 have in common: the object follows the pointer
// while keeping the grab offset, and on release may glide back to where the drag began.
// The three types differ only in when the release raises mouseUpEvent, so each passes its
// rule to this base; levels still tell them apart by exact type.
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace eng {
class Collider2D;
}

class DragComponent : public eng::Component {
 public:
  // The object accepts a press and follows the pointer; levels clear it to lock the object.
  bool is_dragable = true;
  // On release the object glides back to oldPosition.
  bool is_allowed_to_return = true;
  // Set by an accepted press, cleared by the release.
  bool isDragging = false;

 protected:
  // Follow factor per frame, used clamped to 0..1; 1 keeps the object under the pointer.
  float DragSpeed = 1;
  // Local position to glide back to: taken at creation and at every accepted press.
  eng::Vec3 oldPosition;
  // Its depth is the screen depth of the pointer's world point; nothing assigns it.
  eng::Vec3 screenPoint;

 public:
  // Object world position minus the pointer's world point at the press.
  eng::Vec3 offset;
  bool isDragSound = false;
  bool isReleaseSound = false;
  // At a press, move the object last among its siblings so it draws above them.
  bool isChangeSortingOrder = false;
  // BasicDrag4 only: raise mouseUpEvent once more at the end of every release.
  bool callMouUp = false;

 private:
  eng::AudioClipRef itemPickSound;
  eng::AudioClipRef itemReleaseSound;

 public:
  eng::AudioClipRef DragSound;

 private:
  eng::Handle<eng::Collider2D> col;

 public:
  eng::SceneEvent mouseDownEvent;
  eng::SceneEvent mouseUpEvent;

 protected:
  // World position after the previous hold frame; kept from one drag to the next.
  eng::Vec3 lastDragPosition;

 public:
  // Scene builders set the private and protected scene values through these.
  void SetItemPickSound(eng::AudioClipRef clip) { itemPickSound = std::move(clip); }
  void SetItemReleaseSound(eng::AudioClipRef clip) { itemReleaseSound = std::move(clip); }
  void SetDragSpeed(float speed) { DragSpeed = speed; }
  const eng::Vec3& OldPosition() const { return oldPosition; }

  void OnPointerPress() override;
  void OnPointerHold() override;
  void OnPointerRelease() override;
  // Sends the object back to oldPosition and, once there, makes it draggable and returning.
  virtual void ResetPosition();

 protected:
  // When the release raises mouseUpEvent.
  enum class UpEventRule {
    Always,                 // whether or not the object glides back
    WhenReturning,          // only when it glides back
    WhenReturningThenFlag,  // only when it glides back, and again at the end with callMouUp
  };
  explicit DragComponent(UpEventRule rule);

  void OnCreate() override;

  // The pointer's screen position turned into a world point at screenPoint's depth.
  eng::Vec3 PointerWorldPoint() const;
  // Hold step 1: whether this frame of the held press may move the object.
  bool CanFollow() const;
  // Hold steps 3 to 5: moves toward `target` by DragSpeed and keeps the drag sound going.
  void MoveToward(eng::Vec3 target);

 private:
  // The 0.5 s local glide to oldPosition with the collider off; at its end the collider is
  // on again and, with `rearm`, the object is draggable and returning again.
  void GlideBack(bool rearm);

  UpEventRule rule_;
};
