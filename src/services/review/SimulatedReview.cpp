/*
 * Plays the store's side of an in-app review. A request hands out tickets numbered from 1 after a
 * simulated round trip, and a launch with an issued ticket opens a dialog, held open by its stored
 * callback. Dismiss or the optional timeout then ends the flow through EndFlow. Delayed callbacks
 * hold a weak reference to alive_ and do nothing once the client is gone.
 */
#include "services/review/SimulatedReview.h"

#include "services/ServiceHub.h"
#include "services/ads/AdTypes.h"

namespace svc {

void SimulatedReview::Check(const char* operation) const {
  if (profile_.throws) throw ServiceError(std::string(kService) + ": " + operation + " failed (broken client)");
}

void SimulatedReview::RequestReviewFlow(ReviewInfoCallback done) {
  Check("RequestReviewFlow");
  hub_.Record(kService, "request_review_flow");
  std::weak_ptr<bool> alive = alive_;
  hub_.After(profile_.requestSeconds, DeliverOn::Main, [this, alive, done = std::move(done)] {
    if (alive.expired()) return;
    if (profile_.requestFails) {
      hub_.Record(kService, "review_flow_error", {{"error", "the store could not be reached"}});
      if (done) done({}, "the store could not be reached");
      return;
    }
    ReviewInfo info{++nextTicket_};
    hub_.Record(kService, "review_info", {{"ticket", info.id}});
    if (done) done(info, {});
  });
}

void SimulatedReview::LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) {
  Check("LaunchReviewFlow");
  hub_.Record(kService, "launch_review_flow", {{"ticket", info.id}});
  std::weak_ptr<bool> alive = alive_;
  // A ticket that was never issued, or a second flow while one is shown, ends unseen.
  if (!profile_.showsDialog || info.id <= 0 || info.id > nextTicket_ || pendingFlow_) {
    hub_.After(0, DeliverOn::Main, [this, alive, done = std::move(done)] {
      if (alive.expired()) return;
      hub_.Record(kService, "review_flow_finished", {{"shown", false}});
      if (done) done();
    });
    return;
  }
  shownTicket_ = info.id;
  // An empty `done` becomes a no-op, since an empty pendingFlow_ means that no dialog is shown.
  pendingFlow_ = done ? std::move(done) : [] {};
  hub_.Record(kService, "review_dialog_shown", {{"ticket", info.id}});
  if (profile_.dismissAfterSeconds) {
    const int ticket = info.id;
    hub_.After(*profile_.dismissAfterSeconds, DeliverOn::Main, [this, alive, ticket] {
      // Comparing tickets keeps the timer of an already answered dialog from closing a later one
      // opened with another ticket.
      if (!alive.expired() && pendingFlow_ && shownTicket_ == ticket) EndFlow("timeout", 0);
    });
  }
}

void SimulatedReview::Dismiss(int stars) {
  if (!pendingFlow_) return;
  if (stars < 0) stars = 0;
  if (stars > 5) stars = 5;
  EndFlow(stars > 0 ? "rated" : "not_now", stars);
}

void SimulatedReview::EndFlow(const char* how, int stars) {
  // The callback is moved out and the member cleared before the call, so `done` may itself launch
  // the next flow.
  auto done = std::move(pendingFlow_);
  pendingFlow_ = nullptr;
  // The store keeps the rating to itself: the log says how the dialog ended, the game
  // hears only that the flow is over.
  hub_.Record(kService, "review_flow_finished", {{"shown", true}, {"answer", how}, {"stars", stars}});
  if (done) done();
}

}  // namespace svc
