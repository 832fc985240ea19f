#pragma once
// Where a schema's elements go as they are made: straight into the file (TXmlStream) or,
// for anything that wants the tree, into a document of its own. The writer hands over
// one element at a time, so no copy of the whole encoded schema is ever held.

#include <string>

namespace rizuzu {

class TSchemaSink {
public:
  virtual ~TSchemaSink() = default;
  // An element that holds others, closed by the matching Close().
  virtual void Open(const char* name) = 0;
  virtual void Close() = 0;
  // An element holding only text; an empty value makes an empty element.
  virtual void Value(const char* name, const std::string& value) = 0;
};

}  // namespace rizuzu
