// A listing file written for one test and removed after it.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace qev::testing {

class TempListing {
 public:
  explicit TempListing(std::string_view content) {
    // mkstemp writes the chosen name over the X's, so this must be a writable array.
    char pattern[] = "/tmp/qev_listing_XXXXXX";
    const int fd = mkstemp(pattern);
    // On failure path_ stays empty, and the destructor then removes nothing.
    if (fd >= 0) {
      path_ = pattern;
      std::string_view rest = content;
      // write may take fewer bytes than asked, so the loop sends what remains.
      while (!rest.empty()) {
        const ssize_t n = write(fd, rest.data(), rest.size());
        if (n <= 0) break;
        rest.remove_prefix(static_cast<std::size_t>(n));
      }
      close(fd);
    }
  }
  ~TempListing() {
    if (!path_.empty()) std::remove(path_.c_str());
  }
  // A copy would remove the same file a second time.
  TempListing(const TempListing&) = delete;
  TempListing& operator=(const TempListing&) = delete;

  const char* path() const { return path_.c_str(); }

 private:
  std::string path_;
};

}  // namespace qev::testing
