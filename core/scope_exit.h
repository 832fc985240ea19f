#pragma once
// Runs a function when the scope ends, also when an exception leaves it. The renderers
// use it so that no context field outlives the call that set it.

#include <utility>

namespace rizuzu {

template <class F>
class ScopeExit {
public:
  explicit ScopeExit(F f) : FAction(std::move(f)) {}
  ~ScopeExit() { FAction(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

private:
  F FAction;
};

}  // namespace rizuzu
