/*
 * Feeds Input key events and reads buttons back with no BeginFrame between.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace sg {
namespace {

TEST(VirtualButton, JumpIsHeldWithTheSpaceBarAndUnknownButtonsNever) {
  Input in;
  EXPECT_FALSE(in.GetButton("Jump"));
  in.KeyDown("space");
  EXPECT_TRUE(in.GetButton("Jump"));
  // Asked while space is down, when ignoring the name would show.
  EXPECT_FALSE(in.GetButton("Fire"));
  in.KeyUp("space");
  EXPECT_FALSE(in.GetButton("Jump"));
}

}  // namespace
}  // namespace sg
