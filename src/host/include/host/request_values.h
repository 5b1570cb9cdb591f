// Query-string and form values as they arrive: percent-decoded to bytes and
// kept so, then decoded in the code page in force when a page reads them. A
// page that switches its code page before reading therefore reads a form
// posted in that code page correctly.
#ifndef BRISVANE_HOST_REQUEST_VALUES_H_
#define BRISVANE_HOST_REQUEST_VALUES_H_

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/host_objects.h"

namespace brisvane::host {

// Name and value bytes, in the order sent.
using RawPairs = std::vector<std::pair<std::string, std::string>>;

// Splits "a=1&b=%D6%D0" (application/x-www-form-urlencoded) into pairs of
// bytes; "+" is a space. A part without "=" is a name with an empty value;
// empty parts are skipped.
RawPairs ParseUrlEncoded(std::string_view text);

// A RequestCollection over raw pairs; `code_page` gives the code page in
// force each time a value is read.
class RequestValues : public RequestCollection {
 public:
  RequestValues(RawPairs pairs, std::function<int()> code_page)
      : pairs_(std::move(pairs)), code_page_(std::move(code_page)) {}

  std::string Item(std::string_view name) const override;
  int Count(std::string_view name) const override;
  std::string Item(std::string_view name, int index) const override;
  bool Has(std::string_view name) const override { return Count(name) > 0; }

 private:
  // Names compare after decoding, without regard to letter case.
  bool Matches(const std::string& raw_name, std::string_view name, int code_page) const;
  std::string Decode(const std::string& bytes, int code_page) const;

  RawPairs pairs_;
  std::function<int()> code_page_;
};

}  // namespace brisvane::host

#endif  // BRISVANE_HOST_REQUEST_VALUES_H_
