#pragma once
// Put the penguin in the fridge: the fridge is too small until it has been zoomed to its
// limit, which locks the zoom; only then does the penguin go in and the door close on it.
#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/framework/BaseLevel.h"
#include "game/framework/CorrectImage.h"
#include "game/kit/drag/DragComponent.h"
#include "game/kit/drag/PinchAndMouseZoomUI.h"

class Level48_Penguin : public BaseLevel {
 public:
  Level48_Penguin();

  static constexpr float kOpenScaleLocked = 1.1f;
  static constexpr float kOpenScaleSmall = 0.7f;

  eng::Handle<PinchAndMouseZoomUI> pinchZoom;       // on the closed fridge
  eng::Handle<PinchAndMouseZoomUI> pinchZoomOpend;  // on the open one
  eng::Handle<eng::Button> fridgeButton;
  eng::Handle<eng::Image> fridgeImage;  // the closed fridge's picture
  eng::Handle<eng::Object> fridgeOpened;
  eng::Handle<DragComponent> penguin;
  eng::Handle<CorrectImage> correctImage;
  eng::AudioClipRef fridgeOpenClip;
  eng::AudioClipRef fridgeCloseClip;

  void EnableFridgeButton();
  void OpenFridgeDoor();
  void CloseFridgeDoor();
  void closeDoorWithDelay();
  void ShowCorrectImage();
};
