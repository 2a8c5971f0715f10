#pragma once
// The store's in-app review service, as the game calls it: ask for a review ticket, then
// launch the review flow with it. The store alone decides whether a dialog is shown; the
// game learns only that each request has finished. Every callback arrives on the main
// thread (a real client continues on the main thread too).
#include <functional>
#include <string>

namespace svc {

// The ticket the service hands out for one review flow.
struct ReviewInfo {
  int id = 0;
};

// Finished ticket request: `error` is empty on success.
using ReviewInfoCallback = std::function<void(const ReviewInfo& info, const std::string& error)>;

class ReviewClient {
 public:
  virtual ~ReviewClient() = default;
  virtual void RequestReviewFlow(ReviewInfoCallback done) = 0;
  // `done` runs once the flow has ended (dialog dismissed, or never shown).
  virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) = 0;
};

}  // namespace svc
