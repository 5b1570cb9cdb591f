#include "runtime/variant.h"

#include <gtest/gtest.h>

namespace brisvane {
namespace {
TEST(VariantSmokeTest, EmptyIsEmpty) { EXPECT_TRUE(Variant().IsEmpty()); }
}  // namespace
}  // namespace brisvane
