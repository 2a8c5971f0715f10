#pragma once
// A move-only callable kept in a fixed inline buffer, so that the small lambdas tweens take
// (a completion, a setter) cost no heap allocation. A callable too large for the buffer, or
// one that may throw when moved, goes to the heap instead; it still works, it only allocates.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace eng {

template <class Signature, std::size_t Capacity = 48>
class InlineFunction;

template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
 public:
  InlineFunction() = default;
  InlineFunction(std::nullptr_t) {}

  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, InlineFunction> && std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
  InlineFunction(F&& fn) {  // NOLINT: implicit, so lambdas pass straight in
    using Fn = std::decay_t<F>;
    if constexpr (std::is_constructible_v<bool, Fn&>)
      if (!static_cast<bool>(fn)) return;  // an empty function pointer or std::function stays empty
    if constexpr (FitsInline<Fn>()) {
      ::new (static_cast<void*>(buffer_)) Fn(std::forward<F>(fn));
      ops_ = &InlineOps<Fn>;
    } else {
      *reinterpret_cast<Fn**>(buffer_) = new Fn(std::forward<F>(fn));
      ops_ = &HeapOps<Fn>;
    }
  }

  InlineFunction(InlineFunction&& other) noexcept { MoveFrom(other); }
  InlineFunction& operator=(InlineFunction&& other) noexcept {
    if (this != &other) {
      Reset();
      MoveFrom(other);
    }
    return *this;
  }
  InlineFunction& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }
  InlineFunction(const InlineFunction&) = delete;
  InlineFunction& operator=(const InlineFunction&) = delete;
  ~InlineFunction() { Reset(); }

  explicit operator bool() const { return ops_ != nullptr; }
  // Calling an empty function is a no-op returning R{}.
  R operator()(Args... args) {
    if (!ops_) {
      if constexpr (std::is_void_v<R>) return;
      else return R{};
    }
    return ops_->invoke(buffer_, std::forward<Args>(args)...);
  }
  void Reset() {
    if (ops_) ops_->destroy(buffer_);
    ops_ = nullptr;
  }
  // True when the callable lives in the inline buffer (tests and benchmarks).
  bool IsInline() const { return ops_ && ops_->isInline; }

  template <class Fn>
  static constexpr bool FitsInline() {
    return sizeof(Fn) <= Capacity && alignof(Fn) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<Fn>;
  }

 private:
  struct Ops {
    R (*invoke)(void*, Args&&...);
    void (*moveTo)(void* from, void* to) noexcept;
    void (*destroy)(void*) noexcept;
    bool isInline;
  };

  template <class Fn>
  static constexpr Ops InlineOps{
      [](void* b, Args&&... a) -> R { return (*static_cast<Fn*>(b))(std::forward<Args>(a)...); },
      [](void* from, void* to) noexcept {
        ::new (to) Fn(std::move(*static_cast<Fn*>(from)));
        static_cast<Fn*>(from)->~Fn();
      },
      [](void* b) noexcept { static_cast<Fn*>(b)->~Fn(); },
      true,
  };
  template <class Fn>
  static constexpr Ops HeapOps{
      [](void* b, Args&&... a) -> R { return (**static_cast<Fn**>(b))(std::forward<Args>(a)...); },
      [](void* from, void* to) noexcept { *static_cast<Fn**>(to) = *static_cast<Fn**>(from); },
      [](void* b) noexcept { delete *static_cast<Fn**>(b); },
      false,
  };

  void MoveFrom(InlineFunction& other) noexcept {
    if (!other.ops_) return;
    other.ops_->moveTo(other.buffer_, buffer_);
    ops_ = other.ops_;
    other.ops_ = nullptr;
  }

  alignas(std::max_align_t) unsigned char buffer_[Capacity < sizeof(void*) ? sizeof(void*) : Capacity];
  const Ops* ops_ = nullptr;
};

}  // namespace eng
