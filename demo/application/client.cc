/*
 * Announces the client's start once, however often it is reported.
 */
#include "demo/application/client.h"

#include <utility>

namespace demo {

void Client::MarkStarted() {
  // The flag is set before the signal goes out, so listeners already find started() true.
  if (!std::exchange(started_, true)) did_start.Emit();
}

}  // namespace demo
