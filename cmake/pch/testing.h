// System headers that nearly every test uses.

#include "system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
