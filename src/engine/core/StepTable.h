#pragma once
// The components that one per-frame phase calls, in creation order, laid out for the frame's
// walk: a pointer and a byte of flags each, in two arrays side by side. The walk decides whom
// it calls from the flags alone, so a component is touched only when it is called, and the
// one it calls a few entries later is fetched while this one runs.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace eng {

class Component;

class StepTable {
 public:
  // Why an entry is not called; the walk calls the entries without any of these.
  static constexpr uint8_t kNotStarted = 1, kDisabled = 2, kInactive = 4;
  static constexpr uint8_t kGone = 8;  // destroyed, or left the phase: a hole until compacted
  static constexpr uint32_t kNoSlot = UINT32_MAX;

  // Appends a newly created component; returns its slot.
  uint32_t Add(Component* c, uint8_t flags) {
    components_.push_back(c);
    flags_.push_back(static_cast<uint8_t>(flags & ~kGone));
    return static_cast<uint32_t>(components_.size() - 1);
  }
  void Set(uint32_t slot, uint8_t bits, bool on) {
    if (slot >= flags_.size() || (flags_[slot] & kGone)) return;
    flags_[slot] = on ? static_cast<uint8_t>(flags_[slot] | bits) : static_cast<uint8_t>(flags_[slot] & ~bits);
  }
  // The entry becomes a hole; the component is never called through it again.
  void Remove(uint32_t slot) {
    if (slot >= flags_.size() || (flags_[slot] & kGone)) return;
    flags_[slot] = kGone;
    components_[slot] = nullptr;
    ++holes_;
  }

  size_t size() const { return components_.size(); }  // live entries and holes
  size_t live() const { return components_.size() - holes_; }
  Component* component(size_t i) const { return components_[i]; }
  bool gone(size_t i) const { return flags_[i] & kGone; }

  // Asks the memory for entry i's component ahead of its call: Component's own line (the
  // call starts from its vtable pointer) and the next, where a derived type's members begin.
  void Fetch(size_t i) const {
    const char* p = reinterpret_cast<const char*>(components_[i]);
    if (!p) return;  // a hole
    __builtin_prefetch(p);
    __builtin_prefetch(p + 64);
  }

  // The first entry at or after `from` (below `end`) to call; `end` when there is none.
  size_t Next(size_t from, size_t end) const {
    const uint8_t* f = flags_.data();
    size_t i = from;
    // Eight flags at a time while none of them is to be called: holes and switched-off
    // stretches cost an eighth of a pass.
    constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
    while (i + 8 <= end && f[i]) {
      uint64_t word;
      std::memcpy(&word, f + i, sizeof word);
      if ((word - kOnes) & ~word & kHighs) break;  // some flag byte is zero
      i += 8;
    }
    for (; i < end; ++i)
      if (!f[i]) return i;
    return end;
  }

  // Closes the holes once they are at least half of the table (so removing one entry of a
  // large scene costs no pass over it), keeping the order; tells each component that moved
  // its new slot. Put off while a walk is under way.
  template <class Moved>
  void CompactIfWorthIt(Moved moved) {
    if (walks_ > 0 || holes_ == 0 || holes_ * 2 < components_.size()) return;
    size_t out = 0;
    for (size_t i = 0; i < components_.size(); ++i) {
      if (flags_[i] & kGone) continue;
      if (out != i) {
        components_[out] = components_[i];
        flags_[out] = flags_[i];
        moved(*components_[out], static_cast<uint32_t>(out));
      }
      ++out;
    }
    components_.resize(out);
    flags_.resize(out);
    holes_ = 0;
  }
  // Calls `fn` for each live entry's component (before the table is dropped).
  template <class Fn>
  void ForEachLive(Fn fn) const {
    for (size_t i = 0; i < components_.size(); ++i)
      if (!(flags_[i] & kGone)) fn(*components_[i]);
  }
  void Clear() {
    components_.clear();
    flags_.clear();
    holes_ = 0;
  }

  // Held for the length of a walk: slots keep their meaning while it runs.
  class Walk {
   public:
    explicit Walk(StepTable& t) : t_(t) { ++t_.walks_; }
    ~Walk() { --t_.walks_; }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

   private:
    StepTable& t_;
  };

 private:
  std::vector<Component*> components_;
  std::vector<uint8_t> flags_;
  size_t holes_ = 0;
  int walks_ = 0;
};

}  // namespace eng
