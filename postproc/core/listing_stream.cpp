#include "postproc/core/listing_stream.h"

#include <algorithm>
#include <cstring>

#include "postproc/core/fixed_shape.h"
#include "postproc/core/number_token.h"
#include "postproc/core/short_number.h"

namespace qev {
namespace {

// Bytes behind the data that wide loads may touch; always zero.
constexpr std::size_t kPadding = 16;

inline bool IsSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

ListingStream::ListingStream(std::size_t bufferSize)
    : capacity_(std::max(bufferSize, kMinimumBufferSize)) {}

ListingStream::~ListingStream() {
  if (file_) std::fclose(file_);
}

bool ListingStream::Open(const char* path) {
  if (file_) std::fclose(file_);
  file_ = path ? std::fopen(path, "rb") : nullptr;
  atEnd_ = false;
  stamp_ = {};
  bufferOffset_ = 0;
  if (!file_) {
    failed_ = true;
    fileEnd_ = true;
    pos_ = end_ = nullptr;
    return false;
  }
  stamp_ = StampOf(file_);
  if (!buffer_) buffer_ = std::make_unique<char[]>(capacity_ + kPadding);
  std::memset(buffer_.get() + capacity_, 0, kPadding);
  pos_ = end_ = buffer_.get();
  failed_ = false;
  fileEnd_ = false;
  return true;
}

bool ListingStream::Seek(int64_t offset) {
  if (!file_) return false;
  const bool fits = offset >= 0 && static_cast<off_t>(offset) == offset;
  pos_ = end_ = buffer_.get();
  bufferOffset_ = offset;
  atEnd_ = false;
  if (!fits || fseeko(file_, static_cast<off_t>(offset), SEEK_SET) != 0) {
    failed_ = fileEnd_ = true;
    return false;
  }
  failed_ = fileEnd_ = false;
  return true;
}

bool ListingStream::Refill() {
  if (fileEnd_) return false;
  char* base = buffer_.get();
  const std::size_t kept = static_cast<std::size_t>(end_ - pos_);
  bufferOffset_ += pos_ - base;
  if (kept && pos_ != base) std::memmove(base, pos_, kept);
  const std::size_t got = std::fread(base + kept, 1, capacity_ - kept, file_);
  std::memset(base + kept + got, 0, kPadding);
  pos_ = base;
  end_ = base + kept + got;
  if (got == 0) {
    // A read error ends the scan like a failed extraction would.
    if (std::ferror(file_)) failed_ = true;
    fileEnd_ = true;
    return false;
  }
  return true;
}

void ListingStream::EnsureAvailable(std::ptrdiff_t bytes) {
  while (end_ - pos_ < bytes && Refill()) {
  }
}

std::size_t ListingStream::ReadLine(char (&line)[kLineBufferSize]) {
  std::size_t n = 0;
  line[0] = '\0';
  if (!file_ || (failed_ && !atEnd_)) return 0;
  for (;;) {
    if (pos_ == end_ && !Refill()) {
      atEnd_ = true;
      if (n == 0) failed_ = true;
      break;
    }
    const std::size_t room = kMaxLinePart - n;
    const std::size_t span = std::min(room, static_cast<std::size_t>(end_ - pos_));
    const char* lineEnd = static_cast<const char*>(std::memchr(pos_, '\n', span));
    const std::size_t take = lineEnd ? static_cast<std::size_t>(lineEnd - pos_) : span;
    std::memcpy(line + n, pos_, take);
    n += take;
    pos_ += take;
    if (lineEnd) {
      ++pos_;
      if (n > 0 && line[n - 1] == '\r') --n;
      break;
    }
    if (n == kMaxLinePart) {
      // A line of exactly 254 characters still owns the line end behind it.
      EnsureAvailable(2);
      if (pos_ < end_ && *pos_ == '\n') {
        ++pos_;
        if (line[n - 1] == '\r') --n;
      } else if (end_ - pos_ >= 2 && pos_[0] == '\r' && pos_[1] == '\n') {
        pos_ += 2;
      } else if (pos_ == end_) {
        atEnd_ = true;
      }
      break;
    }
  }
  line[n] = '\0';
  return n;
}

bool ListingStream::SkipWhiteSpace() {
  for (;;) {
    while (pos_ < end_ && IsSpace(*pos_)) ++pos_;
    if (pos_ < end_) return true;
    if (!Refill()) return false;
  }
}

bool ListingStream::ExtractNumber(double& value) {
  if (!file_ || failed_) {
    failed_ = true;
    return false;
  }
  if (!SkipWhiteSpace()) {
    atEnd_ = true;
    failed_ = true;
    return false;
  }
  // One byte beyond the cap, so that a number the cap cuts is known to end
  // the file or not.
  if (end_ - pos_ <= kMaxNumberLength) EnsureAvailable(kMaxNumberLength + 1);
  const NumberScan scan = ScanNumber(pos_, end_, value, end_ + kPadding);
  // The number ends where the file ends, cut by the length cap or not.
  if (scan.end == end_ && fileEnd_) atEnd_ = true;
  pos_ = scan.end;
  if (scan.status != NumberStatus::Converted) {
    failed_ = true;
    return false;
  }
  return true;
}

namespace {

// Values k, k + 1, ... up to `last` in the fixed shape from p on, each
// stored when `kStore`; where the shape ends, p and the next k.
template <bool kStore>
inline int64_t FixedShapeRun(const char*& p, const char* end, int64_t k, int64_t last,
                             double* target, double sign) {
  while (k < last) {
    if (end - p < fixed_shape::kNeeded) break;
    if (!fixed_shape::Match(p)) {
      // The shape's lead byte is the blank before it: more blanks come
      // before a value at a line start.
      while (end - p > fixed_shape::kNeeded && IsSpace(p[0]) && IsSpace(p[1])) ++p;
      if (end - p < fixed_shape::kNeeded || !fixed_shape::Match(p)) break;
    }
    if constexpr (kStore) {
      double value;
      if (!fixed_shape::Convert(p, value)) break;
      target[k] = sign * value;
    }
    p += fixed_shape::kLength;
    ++k;
  }
  return k;
}

}  // namespace

int64_t ListingStream::ExtractFixedShape(int64_t k, int64_t count, double* target,
                                         int64_t targetSize, double sign) {
  const char* p = pos_;
  // A dropped value is never converted: the shape alone makes it one that converts.
  const int64_t stored = std::min(count, targetSize);
  if (k < stored) k = FixedShapeRun<true>(p, end_, k, stored, target, sign);
  if (k >= stored) k = FixedShapeRun<false>(p, end_, k, count, target, sign);
  pos_ = p;
  return k;
}

int64_t ListingStream::ExtractValues(int64_t count, double* target, int64_t targetSize,
                                     double sign) {
  // Short numbers bound for the target wait here, so that their divisions
  // run back to back; numbers to be dropped are never converted at all, as
  // a short number cannot overflow.
  constexpr int kBatch = 32;
  double numerators[kBatch], denominators[kBatch];
  int pending = 0;
  int64_t pendingStart = 0;
  const auto flush = [&] {
    for (int i = 0; i < pending; ++i) {
      target[pendingStart + i] = sign * (numerators[i] / denominators[i]);
    }
    pending = 0;
  };
  int64_t k = 0;
  double value = 0.0;
  while (k < count) {
    if (short_number::kWideDigits && !failed_) {
      flush();
      k = ExtractFixedShape(k, count, target, targetSize, sign);
      if (k == count) break;
      const char* p = pos_;
      // A short number with a further byte behind it in the buffer, so that
      // neither the length cap nor the file end can cut it.
      while (p < end_ && IsSpace(*p)) ++p;
      const char* numberEnd = nullptr;
      short_number::ShortNumber number;
      if (end_ - p > kMaxNumberLength &&
          short_number::ScanShortNumber(p, p + kMaxNumberLength, number, numberEnd)) {
        pos_ = numberEnd;
        if (k < targetSize) {
          if (pending == 0) pendingStart = k;
          short_number::ShortQuotient(number, numerators[pending], denominators[pending]);
          if (++pending == kBatch) flush();
        }
        ++k;
        continue;
      }
      pos_ = p;
    }
    flush();
    if (!ExtractNumber(value)) break;
    if (k < targetSize) target[k] = sign * value;
    ++k;
  }
  flush();
  return k;
}

}  // namespace qev
