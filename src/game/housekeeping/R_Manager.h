#pragma once
// Asks the store's in-app review service for a review, once, when its object is first
// shown: a ticket first, then the review flow with it. The store decides whether a dialog
// appears; an error ends the routine silently.
#include <optional>

#include "engine/core/Component.h"
#include "services/review/ReviewClient.h"

class R_Manager : public eng::Component {
 public:
  svc::ReviewClient* _reviewManager = nullptr;
  std::optional<svc::ReviewInfo> _playReviewInfo;

  bool finished() const { return finished_; }

 protected:
  void OnCreate() override;

 private:
  eng::Routine RequestReview();
  bool finished_ = false;
};
