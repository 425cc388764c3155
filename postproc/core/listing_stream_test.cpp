/*
 * Runs the same string of operations on ListingStream and on a simple in-memory model, and
 * compares the results, the bits of the values and the end and failure states after each
 * operation. The texts go through temporary files and are read with buffers from the 64-byte
 * minimum up to the default, so that refills cut numbers and lines at varying places. Hand-picked
 * inputs come first, then random texts from fixed seeds. Further tests hold the wide fixed-shape
 * routines against their portable counterparts and check target bounds and a failed open.
 */
#include "postproc/core/listing_stream.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "postproc/core/fixed_shape.h"
#include "testing/temporary_folder.h"

namespace qev {
namespace {

using testing::TemporaryFile;

// The same stream, written in the plainest way over the whole text: the
// number grammar as regular expressions, conversion by strtod.
class ReferenceStream {
 public:
  explicit ReferenceStream(std::string text) : text_(std::move(text)) {}

  bool Usable() const { return !failed_ || atEnd_; }
  bool AtEnd() const { return atEnd_; }

  std::string ReadLine() {
    std::string line;
    // A failure before the end of the text is final: the position stays and every later line is
    // empty.
    if (failed_ && !atEnd_) return line;
    if (pos_ == text_.size()) {
      atEnd_ = failed_ = true;
      return line;
    }
    for (;;) {
      // Characters cut off by the end of the text still make a valid line, so atEnd_ is set
      // without failed_; the next call finds nothing left and fails.
      if (pos_ == text_.size()) {
        atEnd_ = true;
        return line;
      }
      // Line ends are tested before the length limit, so a line of exactly 254 characters takes
      // its line end along instead of leaving an empty line for the next call. A '\r' without '\n'
      // behind it is an ordinary character.
      if (text_.compare(pos_, 2, "\r\n") == 0) {
        pos_ += 2;
        return line;
      }
      if (text_[pos_] == '\n') {
        ++pos_;
        return line;
      }
      if (line.size() == 254) return line;
      line += text_[pos_++];
    }
  }

  bool ExtractNumber(double& value) {
    if (failed_) return false;
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    if (pos_ == text_.size()) {
      atEnd_ = failed_ = true;
      return false;
    }
    // Matches whatever could still grow into a number, such as "-", "." or "1e+", so that the loop
    // consumes the same characters as the scanner even when the token then fails.
    static const std::regex prefix(
        R"([+-]?([0-9]*(\.[0-9]*)?|([0-9]+\.?[0-9]*|\.[0-9]+)[eE][+-]?[0-9]*))");
    static const std::regex whole(R"([+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?)");
    std::string token;
    while (token.size() < 27 && pos_ < text_.size() &&
           std::regex_match(token + text_[pos_], prefix)) {
      token += text_[pos_++];
    }
    // Set before the token is judged: "1e" at the very end of the text fails, yet the stream
    // counts as at its end and so stays usable.
    if (pos_ == text_.size()) atEnd_ = true;
    if (!std::regex_match(token, whole)) {
      failed_ = true;
      return false;
    }
    errno = 0;
    const double converted = std::strtod(token.c_str(), nullptr);
    // ERANGE may also report underflow, which counts as converted here, so only an infinite result
    // is a failure.
    if (errno == ERANGE && std::isinf(converted)) {
      failed_ = true;
      return false;
    }
    value = converted;
    return true;
  }

 private:
  std::string text_;
  std::size_t pos_ = 0;
  bool failed_ = false;
  bool atEnd_ = false;
};

// Runs the same operations on both streams and reports the first difference.
void ExpectSameAsReference(const std::string& text, const std::string& ops,
                           std::size_t bufferSize) {
  SCOPED_TRACE("buffer " + std::to_string(bufferSize) + ", ops " + ops);
  TemporaryFile file(text);
  ListingStream stream(bufferSize);
  ASSERT_TRUE(stream.Open(file.path()));
  ReferenceStream reference(text);
  for (std::size_t k = 0; k < ops.size(); ++k) {
    SCOPED_TRACE("operation " + std::to_string(k));
    if (ops[k] == 'L') {
      char line[kLineBufferSize];
      const std::size_t n = stream.ReadLine(line);
      ASSERT_EQ(std::string(line, n), reference.ReadLine());
    } else if (ops[k] == 'V') {
      // Five values, the first three kept negated: the stream's value loop.
      double got[3] = {-7, -7, -7}, expected[3] = {-7, -7, -7};
      int64_t expectedCount = 0;
      // The count is tested before the extraction, so that no sixth number is taken from the
      // reference.
      for (double value = 0; expectedCount < 5 && reference.ExtractNumber(value);) {
        if (expectedCount < 3) expected[expectedCount] = -value;
        ++expectedCount;
      }
      ASSERT_EQ(stream.ExtractValues(5, got, 3, -1.0), expectedCount);
      ASSERT_EQ(std::memcmp(got, expected, sizeof got), 0) << got[0] << " vs " << expected[0];
    } else {
      double got = -7.0, expected = -7.0;
      const bool ok = stream.ExtractNumber(got);
      ASSERT_EQ(ok, reference.ExtractNumber(expected));
      // Bytes are compared because -0.0 == 0.0 would hide a lost sign.
      ASSERT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << got << " vs " << expected;
    }
    ASSERT_EQ(stream.Usable(), reference.Usable());
    ASSERT_EQ(stream.AtEnd(), reference.AtEnd());
  }
}

const std::string kNumbersOnly(60, 'N');

// Sixty extractions outnumber the values of each input, so the final state is tried repeatedly.
// "1.5.3 2e5.3" gives 1.5, 0.3, 200000 and 0.3, as a second point ends a number; the 30-digit
// input is cut after 27 characters and goes on with 890.
TEST(ListingStream, NumbersMatchTheReferenceOnTrickyInputs) {
  const char* const inputs[] = {
      "+1.5 -2 007 1. .5 -0",
      "1e",
      "1E+ 2",
      "1.5D+02 3",
      "123456789012345678901234567890 7",
      "7 0.1234567890123456789012345",
      "inf 1",
      "nan",
      "0x1A",
      "-0.1234567E+03-0.7654321E-01 0.1E+01",
      "1e400 2",
      "1e-400 4.9406564584124654e-324 2.4703282292062328e-324",
      "1.7976931348623157e308 1.7976931348623159e308",
      "   \t\r\n\f\v 42   ",
      "1.5.3 2e5.3",
      "++1",
      ". 1",
      "12345678901234567890123456e5",
      "0.000000000000000000000000000000001e+10",
      "9007199254740993 18446744073709551616 1e23 8.98846567431158e307",
      "",
      "5",
  };
  for (const char* input : inputs) {
    for (std::size_t size : {std::size_t{64}, ListingStream::kDefaultBufferSize}) {
      ExpectSameAsReference(input, kNumbersOnly, size);
    }
  }
}

TEST(ListingStream, LinesComeInPartsOf254AndTakeEitherLineEnd) {
  const std::string line254(254, 'a');
  const std::string line253(253, 'b');
  // The 600 characters come as 254, 254 and 92, followed by "short"; the last two of the six reads
  // meet the end. In the 253-character line '\r' is character 254, and it must still be dropped
  // together with the '\n' behind it.
  const std::string inputs[] = {
      std::string(600, 'x') + "\nshort\n",
      line254 + "\nnext",
      line254 + "\r\nnext\r\n",
      line253 + "\r\nnext",
      "one\r\ntwo\rthree\n\n",
      "no line end at all",
      std::string("nul\0byte\n", 9),
  };
  for (const std::string& input : inputs) {
    for (std::size_t size : {std::size_t{64}, std::size_t{300}, std::size_t{4096}}) {
      ExpectSameAsReference(input, "LLLLLL", size);
    }
  }
}

TEST(ListingStream, NumbersSplitAcrossLinePartsAndBufferRefills) {
  // A number that a 254-character line part cuts in two, read as a line and
  // then as numbers, and numbers that straddle every refill of a small buffer.
  const std::string pad(250, ' ');
  // The line part takes the blanks and "1.23", so the next number is "45E+06", then 7.
  ExpectSameAsReference(pad + "1.2345E+06 7\n", "LNN", 64);
  ExpectSameAsReference(pad + "-12.5E-03 7\n", "NLN", 64);
  std::string many;
  // Each value takes 15 bytes, which divides none of the buffer sizes below, so the first fill
  // ends inside a value. The 210 extractions on 200 values let the last ten meet the end.
  for (int k = 0; k < 200; ++k) many += " -0." + std::to_string(1234567 + k) + "E+0" + "3";
  for (std::size_t size : {std::size_t{64}, std::size_t{65}, std::size_t{77}, std::size_t{100}}) {
    ExpectSameAsReference(many, std::string(210, 'N'), size);
  }
}

TEST(ListingStream, MatchesTheReferenceOnRandomMixtures) {
  const char* const pieces[] = {"1",
                                "-2.5",
                                "+3.",
                                ".75",
                                "1e5",
                                "2E-3",
                                "-0.1234567E+03",
                                "1e",
                                "1E+",
                                "1.5D+02",
                                "inf",
                                "0x1A",
                                "HEAD",
                                "  ",
                                "\n",
                                "\r\n",
                                "\t",
                                "123456789012345678901234567890",
                                "1e-400",
                                "1e400",
                                ".",
                                "-",
                                "7.7.7",
                                "0.1234567E+03",
                                "-0.7654321E-01-0.5E+00",
                                "1234567.7654321",
                                "12345678",
                                "0.12345678",
                                "1E+999",
                                "1e-99",
                                "+.5E1"};
  std::mt19937 random(20240611);
  for (int round = 0; round < 300; ++round) {
    std::string text;
    const int count = 1 + static_cast<int>(random() % 80);
    for (int k = 0; k < count; ++k) {
      text += pieces[random() % std::size(pieces)];
      // About one piece in three is joined to its successor, which makes new tokens: "1e" before
      // "2E-3" reads as 1e2 and leaves "E-3", which fails.
      if (random() % 3 != 0) text += ' ';
    }
    std::string ops;
    for (int k = 0; k < 100; ++k) ops += "LNNNVVVV"[random() % 8];
    // Small buffers refill inside numbers; a large one takes the word path.
    ExpectSameAsReference(text, ops, 64 + random() % 40);
    ExpectSameAsReference(text, ops, ListingStream::kDefaultBufferSize);
  }
}

// The models' value shape " 0.DDDDDDDE+DD" / "-0.DDDDDDDE-DD", and near
// misses of it in every byte, must read exactly as the general scanner does.
std::string FixedShapeText(std::mt19937& random, int count) {
  const char* const leads[] = {" ", " ", " ", "-", "-", "\n ", " \r\n-", "\t", "  ", "\n"};
  const char mutations[] = "0123456789.eE+-D x\n";
  std::string text;
  for (int k = 0; k < count; ++k) {
    std::string number = "0.";
    for (int d = 0; d < 7; ++d) number += static_cast<char>('0' + random() % 10);
    const int exponent =
        random() % 4 == 0 ? static_cast<int>(random() % 100) : static_cast<int>(random() % 12);
    number += random() % 2 ? "E+" : "E-";
    number += static_cast<char>('0' + exponent / 10);
    number += static_cast<char>('0' + exponent % 10);
    // Index 19 is the closing NUL behind the 19 listed characters, so a NUL byte can turn up as
    // well.
    if (random() % 12 == 0) number[random() % number.size()] = mutations[random() % 20];
    if (random() % 40 == 0) number += mutations[random() % 20];
    text += leads[random() % std::size(leads)] + number;
  }
  return text;
}

TEST(ListingStream, FixedShapeValuesMatchTheReferenceBitForBit) {
  std::mt19937 random(20261230);
  for (int round = 0; round < 40; ++round) {
    const std::string text = FixedShapeText(random, 400);
    std::string ops = "L";
    // Each V takes five values and keeps three, which covers storing as well as dropping.
    for (int k = 0; k < 100; ++k) ops += random() % 10 == 0 ? 'N' : 'V';
    ExpectSameAsReference(text, ops, 64 + random() % 40);
    ExpectSameAsReference(text, ops, ListingStream::kDefaultBufferSize);
  }
}

TEST(FixedShape, TheWideCheckAndConversionAgreeWithTheByteByByteOnes) {
  const char alphabet[] = " -0.E+123456789eD\n\t";
  std::mt19937 random(7);
  char bytes[fixed_shape::kLoaded];
  for (int round = 0; round < 200000; ++round) {
    std::memcpy(bytes, " 0.1234567E+03  ", sizeof bytes);
    // A few bytes of a valid shape changed, so that near misses dominate.
    for (int changes = static_cast<int>(random() % 3); changes > 0; --changes)
      bytes[random() % sizeof bytes] = alphabet[random() % (sizeof alphabet - 1)];
    const bool matched = fixed_shape::Match(bytes);
    ASSERT_EQ(matched, fixed_shape::MatchPortable(bytes)) << std::string(bytes, sizeof bytes);
    if (!matched) continue;
    double wide = 0, portable = 0;
    // Convert can refuse a shape that matched, and then both versions must refuse. Both results
    // start at 0, so the comparison below holds for that case too.
    ASSERT_EQ(fixed_shape::Convert(bytes, wide), fixed_shape::ConvertPortable(bytes, portable));
    ASSERT_EQ(std::memcmp(&wide, &portable, sizeof wide), 0) << std::string(bytes, sizeof bytes);
  }
  EXPECT_TRUE(fixed_shape::Match("-0.0000000E-99 x"));
  // A third exponent digit must rule the shape out: taking just its 14 bytes would read E+03 and
  // leave the 1 as a separate number, where the grammar reads exponent 31.
  EXPECT_FALSE(fixed_shape::Match(" 0.1234567E+031"));
  EXPECT_FALSE(fixed_shape::Match(" 0.1234567e+03  "));
}

TEST(ListingStream, ExtractValuesStoresWithinTheTargetAndStopsAtAFailure) {
  TemporaryFile file("1 2 3 4 5 6 x 8");
  ListingStream stream(64);
  ASSERT_TRUE(stream.Open(file.path()));
  double target[3] = {9, 9, 9};
  EXPECT_EQ(stream.ExtractValues(4, target, 3, -1.0), 4);
  EXPECT_EQ(target[0], -1.0);
  EXPECT_EQ(target[2], -3.0);
  // 5 and 6 are counted, then x fails. With a target size of 0 nothing is stored, so the target
  // may be null.
  EXPECT_EQ(stream.ExtractValues(10, nullptr, 0, 1.0), 2);
  // The failure at x lies before the end of the file, so AtEnd() is false and cannot keep the
  // stream usable.
  EXPECT_FALSE(stream.Usable());
}

TEST(ListingStream, AFileThatCannotBeOpenedIsNotUsable) {
  ListingStream stream;
  EXPECT_FALSE(stream.Open("/nonexistent/listing.FHD"));
  EXPECT_FALSE(stream.Usable());
  double value = 3.0;
  EXPECT_FALSE(stream.ExtractNumber(value));
  EXPECT_EQ(value, 3.0);
}

}  // namespace
}  // namespace qev
