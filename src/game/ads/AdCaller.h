#pragma once
// The interstitial pacer: decides whether a level completion is followed by an
// interstitial (a lifetime count of completions must first reach the remote level gate,
// then a timer must have run out since the last interstitial or rewarded ad), and keeps two
// stored revenue accumulators over every paid impression, sending a revenue event each time
// one crosses its remote threshold. Lives for the whole run; the HUD reaches it via _inst.
#include <optional>
#include <string>

#include "engine/core/Component.h"

class AdCaller : public eng::Component {
 public:
  static eng::Handle<AdCaller> _inst;
  float time = 30;  // the interval until a remote one arrives (a setting of the scene)
  float _timeTake = 30;
  float remoteTakeTime = 0;
  bool isShowAd = false;
  double custom_revenue = 0;
  double currentAccumulatedRevenue = 0;
  double custom_revenue_forImpressrion = 0;
  double currentAccumulatedRevenue_OnImpression = 0;
  int impressionCount = 0;

  // Asked after each completed level; decides by itself whether an interstitial shows now.
  virtual void calInterAd();
  void Callads();
  void resetTimer();
  void ChangeTimeFromRemote();
  void CheckTheRevenue(double revenue);
  void CheckTheImpressionForRevenue(double revenue);

  // Stored decimal text with a point separator (optional sign, exponent, surrounding
  // white space); nothing when it does not parse.
  static std::optional<double> ParseStoredRevenue(const std::string& text);
  static std::string FormatStoredRevenue(double value);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void TimerGate();
  void RequestStep();
  void ArmTimer();
};
