#pragma once
// The A/B registration event and the attribution service's token events.
#include <string>

#include "services/telemetry/EventParams.h"

class EventsManager {
 public:
  // The attribution service's token for the game's custom events.
  static constexpr const char* gameDataEventToken = "vbe8ru";

  // Announces the device's A/B group, unless it is "default".
  static void SendABTestEvents();
  // One attribution event under the game-data token, named by "adjust_event_name".
  static void TrackTokenEvent(const std::string& name, const svc::StringPairs& parameters = {});
};
