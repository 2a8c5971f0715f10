#include "game/housekeeping/R_Manager.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "services/CatchAll.h"
#include "services/ServiceHub.h"

void R_Manager::OnCreate() { StartRoutine(RequestReview()); }

eng::Routine R_Manager::RequestReview() {
  // The answers may come after this component is gone: they write into shared state, never
  // into the component itself.
  struct Step {
    bool done = false;
    std::string error;
    svc::ReviewInfo info;
  };
  auto ticket = std::make_shared<Step>();
  auto& hub = svc::ServiceHub::Of(engine());
  _reviewManager = &hub.review();
  bool asked = svc::CatchAll([&] {
    _reviewManager->RequestReviewFlow([ticket](const svc::ReviewInfo& info, const std::string& error) {
      ticket->done = true;
      ticket->info = info;
      ticket->error = error;
    });
  });
  if (!asked) {
    finished_ = true;
    co_return;
  }
  // Named awaiters: GCC mishandles a temporary awaiter holding a capturing lambda in a
  // co_await and frees its storage early.
  eng::WaitUntil answered{[ticket] { return ticket->done; }};
  co_await answered;
  if (!ticket->error.empty()) {
    finished_ = true;
    co_return;
  }
  _playReviewInfo = ticket->info;
  _reviewManager = &hub.review();  // the hub's client, read again after the wait
  auto flow = std::make_shared<bool>(false);
  bool launched =
      svc::CatchAll([&] { _reviewManager->LaunchReviewFlow(*_playReviewInfo, [flow] { *flow = true; }); });
  eng::WaitUntil flowEnded{[flow] { return *flow; }};
  if (launched) co_await flowEnded;
  _playReviewInfo.reset();
  finished_ = true;
}
