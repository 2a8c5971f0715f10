#pragma once
// What a fuzz target asserts: a broken property stops the run where libFuzzer sees it.
namespace fuzz {

inline void Require(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace fuzz
