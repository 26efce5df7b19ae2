#include <gtest/gtest.h>

#include "engine/core/Culture.h"

int main(int argc, char** argv) {
  // Tests state their culture where it matters; everything else formats with '.'.
  engine::culture::SetDecimalSeparator('.');
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
