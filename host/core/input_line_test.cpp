// The limit on a line typed at the prompt, which a line editor does not keep.
#include "host/core/input_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace qevhost {
namespace {

TEST(InputLine, ATypedLinePastTheLimitIsRefusedSayingSo) {
  std::ostringstream out;
  EXPECT_TRUE(TypedLineFits(std::string(kMaxInputLine, 'x'), out));
  EXPECT_EQ(out.str(), "");
  EXPECT_FALSE(TypedLineFits(std::string(2000000, 'x'), out));
  EXPECT_EQ(out.str(),
            "error: the line of 2000000 characters is longer than the 1048576 allowed; it was not "
            "taken\n");
}

}  // namespace
}  // namespace qevhost
