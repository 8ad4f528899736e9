#pragma once

#include "util/log.h"

// A log line about one video area.
#define RENDER_LOG(level, key) ORVANE_LOG(level) << "key[" << (key) << "] "
