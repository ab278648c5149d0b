#include "platform/KeyState.h"

#include <utility>

namespace platform {
namespace {

std::function<bool(Key)>& Source() {
  static std::function<bool(Key)> source;
  return source;
}

}  // namespace

bool IsKeyDown(Key key) {
  const auto& source = Source();
  return source ? source(key) : false;
}

void SetKeyStateSource(std::function<bool(Key)> source) { Source() = std::move(source); }

}  // namespace platform
