// One pass over a listing file: lines of at most 254 characters and numbers
// of the listing grammar, read from one reusable buffer. Its state follows
// formatted stream input: a failed extraction ends the scan, and reaching the
// end of the file leaves the stream usable but exhausted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "platform/system/file_stamp.h"

namespace qev {

inline constexpr std::size_t kLineBufferSize = 256;
inline constexpr std::size_t kMaxLinePart = 254;

class ListingStream {
 public:
  static constexpr std::size_t kDefaultBufferSize = std::size_t{256} * 1024;
  static constexpr std::size_t kMinimumBufferSize = 64;

  explicit ListingStream(std::size_t bufferSize = kDefaultBufferSize);
  ~ListingStream();
  ListingStream(const ListingStream&) = delete;
  ListingStream& operator=(const ListingStream&) = delete;

  // False when the file cannot be opened; the stream then is not usable.
  bool Open(const char* path);

  // The open file's stamp, taken when it was opened; unknown when closed.
  const FileStamp& Stamp() const { return stamp_; }
  // Where in the file the next unread byte lies.
  int64_t Tell() const { return bufferOffset_ + (pos_ ? pos_ - buffer_.get() : 0); }
  // Goes on reading from `offset` of the open file, usable again as if it
  // had just been opened there; false (and not usable) when it cannot.
  bool Seek(int64_t offset);

  // No error, or the end of the file reached (an extraction there fails
  // without changing its target).
  bool Usable() const { return !failed_ || atEnd_; }
  bool AtEnd() const { return atEnd_; }

  // The characters up to the next line end, at most 254 of them; the line end
  // ("\n" or "\r\n") is consumed. A longer line comes in parts of 254.
  // Returns the characters taken (the line may hold NUL bytes).
  std::size_t ReadLine(char (&line)[kLineBufferSize]);

  // Skips white space including line ends, then takes one number. On failure
  // the target keeps its value and the stream stays failed.
  bool ExtractNumber(double& value);

  // Extracts up to `count` numbers, storing number k times `sign` into
  // target[k] while k < targetSize and dropping the rest; stops at the first
  // failed extraction. Returns how many numbers were extracted.
  int64_t ExtractValues(int64_t count, double* target, int64_t targetSize, double sign);

 private:
  // Keeps the unread bytes and reads more behind them; false at file end.
  bool Refill();
  // Makes at least `bytes` unread bytes available unless the file ends first.
  void EnsureAvailable(std::ptrdiff_t bytes);
  bool SkipWhiteSpace();
  // Values k, k + 1, ... of ExtractValues while they have the listings' fixed
  // shape and lie wholly in the buffer; the next k.
  int64_t ExtractFixedShape(int64_t k, int64_t count, double* target, int64_t targetSize,
                            double sign);

  std::size_t capacity_;
  std::unique_ptr<char[]> buffer_;
  std::FILE* file_ = nullptr;
  FileStamp stamp_;
  int64_t bufferOffset_ = 0;  // file offset of the buffer's first byte
  const char* pos_ = nullptr;
  const char* end_ = nullptr;
  bool fileEnd_ = true;
  bool failed_ = true;
  bool atEnd_ = false;
};

}  // namespace qev
