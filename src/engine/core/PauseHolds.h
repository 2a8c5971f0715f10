#pragma once
// Who is holding game time still. Whatever pauses the game (the consent form, a full-screen
// ad, the window out of focus, a HUD panel) takes a hold of its own with a name that says
// why, and gives back only that hold; a hold dropped with its owner (a component or screen
// destroyed while paused) goes with it. Game time runs at Time::timeScale only while nobody
// holds a pause, so no pauser saves or restores another's scale, and no release ends a
// pause someone else still holds.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

namespace detail {
struct PauseHoldList {
  std::vector<std::pair<uint64_t, std::string>> holds;  // id and owner's name, oldest first
  uint64_t nextId = 1;
};
}  // namespace detail

// One owner's pause, held from PauseHolds::Take until Release, reassignment or destruction.
// Move-only; an empty hold (default-made, released or moved from) holds nothing. Safe to
// outlive the engine that gave it.
class PauseHold {
 public:
  PauseHold() = default;
  PauseHold(PauseHold&& other) noexcept
      : list_(std::move(other.list_)), id_(std::exchange(other.id_, 0)) {}
  PauseHold& operator=(PauseHold&& other) noexcept {
    if (this != &other) {
      Release();
      list_ = std::move(other.list_);
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  PauseHold(const PauseHold&) = delete;
  PauseHold& operator=(const PauseHold&) = delete;
  ~PauseHold() { Release(); }

  // Gives back this hold only; nothing when it holds nothing.
  void Release() {
    if (auto list = list_.lock()) std::erase_if(list->holds, [&](const auto& h) { return h.first == id_; });
    list_.reset();
    id_ = 0;
  }
  bool held() const {
    auto list = list_.lock();
    if (!list) return false;
    for (const auto& h : list->holds)
      if (h.first == id_) return true;
    return false;
  }

 private:
  friend class PauseHolds;
  PauseHold(std::weak_ptr<detail::PauseHoldList> list, uint64_t id) : list_(std::move(list)), id_(id) {}
  std::weak_ptr<detail::PauseHoldList> list_;
  uint64_t id_ = 0;
};

// The engine's list of pause holds (eng::Engine::pauses()); main thread only.
class PauseHolds {
 public:
  // A new hold under `owner`'s name; game time stands still from the next frame on. Keep the
  // returned hold as long as the pause lasts: dropping it releases it.
  [[nodiscard]] PauseHold Take(std::string owner) {
    uint64_t id = list_->nextId++;
    list_->holds.emplace_back(id, std::move(owner));
    return PauseHold(list_, id);
  }
  bool paused() const { return !list_->holds.empty(); }
  size_t count() const { return list_->holds.size(); }
  // The holders' names, oldest first (for logs and tests).
  std::vector<std::string> owners() const {
    std::vector<std::string> out;
    for (const auto& h : list_->holds) out.push_back(h.second);
    return out;
  }
  // This frame's factor on game time: 0 while anyone holds a pause, else `timeScale`.
  float Scale(float timeScale) const { return paused() ? 0.0f : timeScale; }

 private:
  std::shared_ptr<detail::PauseHoldList> list_ = std::make_shared<detail::PauseHoldList>();
};

}  // namespace eng
