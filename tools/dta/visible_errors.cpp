#include "tools/dta/visible_errors.h"

#include <iostream>
#include <streambuf>
#include <string>

#include "common/cp437.h"

namespace {

// Hands on what is written filtered, a line at a time or at each flush
// (std::cerr flushes after every insertion, so that a value is never split
// inside a character).
class VisibleLinesBuffer : public std::streambuf {
 public:
  explicit VisibleLinesBuffer(std::streambuf* target) : target_(target) {}

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return sync() == 0 ? traits_type::not_eof(c) : c;
    if (c == '\n') {
      const std::string shown = VisibleUtf8(line_) + "\n";
      line_.clear();
      return target_->sputn(shown.data(), static_cast<std::streamsize>(shown.size())) ==
                     static_cast<std::streamsize>(shown.size())
                 ? c
                 : traits_type::eof();
    }
    line_ += static_cast<char>(c);
    return c;
  }
  int sync() override {
    if (!line_.empty()) {
      const std::string shown = VisibleUtf8(line_);
      line_.clear();
      target_->sputn(shown.data(), static_cast<std::streamsize>(shown.size()));
    }
    return target_->pubsync();
  }

 private:
  std::streambuf* target_;
  std::string line_;
};

}  // namespace

void FilterStandardError() {
  // Never destroyed: std::cerr is flushed after every static object is gone.
  std::cerr.rdbuf(new VisibleLinesBuffer(std::cerr.rdbuf()));
}
