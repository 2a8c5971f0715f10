#pragma once
// The in-app review service as a stand-in: a ticket after a short round trip (or an error),
// then a review dialog that the desktop player paints and the player answers with "Not now"
// or a rating. Requests and answers go to the event log under "review".
#include <memory>

#include "services/review/ReviewClient.h"
#include "services/review/ReviewProfile.h"

namespace svc {

class ServiceHub;

class SimulatedReview : public ReviewClient {
 public:
  static constexpr const char* kService = "review";
  SimulatedReview(ServiceHub& hub, const ReviewProfile& profile) : hub_(hub), profile_(profile) {}

  void RequestReviewFlow(ReviewInfoCallback done) override;
  void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) override;

  // The store's dialog is on screen (the player paints it).
  bool dialogShown() const { return static_cast<bool>(pendingFlow_); }
  // The player's answer to the dialog: a rating of 1 to 5 stars, or 0 for "Not now". Ends
  // the flow; nothing when no dialog is shown.
  void Dismiss(int stars);
  int ticketsIssued() const { return nextTicket_; }

 private:
  void Check(const char* operation) const;
  void EndFlow(const char* how, int stars);

  ServiceHub& hub_;
  const ReviewProfile& profile_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  int nextTicket_ = 0;
  int shownTicket_ = 0;
  std::function<void()> pendingFlow_;  // the launch's `done`, while its dialog is shown
};

}  // namespace svc
