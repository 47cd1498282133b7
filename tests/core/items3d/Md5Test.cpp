// The MD5 digest against RFC 1321's test suite (appendix A.5), and feeding in pieces.
#include <gtest/gtest.h>

#include <string>

#include "core/util/Md5.h"

namespace {

TEST(Md5, Rfc1321TestSuite) {
  struct Row {
    const char* message;
    const char* digest;
  };
  const Row rows[] = {
      {"", "D41D8CD98F00B204E9800998ECF8427E"},
      {"a", "0CC175B9C0F1B6A831C399E269772661"},
      {"abc", "900150983CD24FB0D6963F7D28E17F72"},
      {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
      {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57EDF4A22BE3C955AC49DA2E2107B67A"},
  };
  for (const Row& row : rows) EXPECT_EQ(quibbo::Md5::ToUpperHex(quibbo::Md5::Of(row.message)), row.digest) << row.message;
}

TEST(Md5, AnySplitOfAMessageGivesTheSameDigest) {
  // 55, 56 and 64 bytes sit at the padding's edges: the length must still fit in the last block.
  for (std::size_t length : {55u, 56u, 63u, 64u, 65u, 200u}) {
    const std::string message(length, 'q');
    const auto whole = quibbo::Md5::Of(message);
    for (std::size_t cut : {std::size_t{0}, std::size_t{1}, length / 2, length}) {
      quibbo::Md5 md5;
      md5.Update(message.substr(0, cut));
      md5.Update(message.substr(cut));
      EXPECT_EQ(md5.Finish(), whole) << length << " cut at " << cut;
    }
  }
}

}  // namespace
