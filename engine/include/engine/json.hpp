/*
 * Builds JSON text in one in-memory string through chained calls; inside an object, each value
 * follows its key.
 */
#pragma once
// A small streaming JSON writer for dumps and event files.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

std::string JsonEscape(const std::string& s);  // quoted, escaped

class JsonWriter {
 public:
  explicit JsonWriter(bool pretty = true) : pretty_(pretty) {}
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  JsonWriter& Key(const std::string& k);
  JsonWriter& Value(const std::string& v);
  // Without this overload a string literal would become a bool, a standard conversion that beats
  // the one to std::string.
  JsonWriter& Value(const char* v) { return Value(std::string(v)); }
  JsonWriter& Value(int64_t v);
  JsonWriter& Value(int v) { return Value(static_cast<int64_t>(v)); }
  JsonWriter& Value(uint64_t v);
  JsonWriter& Value(double v);
  JsonWriter& Value(float v) { return Value(static_cast<double>(v)); }
  JsonWriter& Value(bool v);
  JsonWriter& Null();
  // A type with no matching overload, such as uint32_t, is ambiguous here and needs a cast.
  template <class T>
  JsonWriter& Field(const std::string& k, const T& v) {
    Key(k);
    return Value(v);
  }
  // Refers to the live buffer, so later writes change it.
  const std::string& str() const { return out_; }

 private:
  void Separate();
  void Newline();
  std::string out_;
  std::vector<bool> first_;  // per open container: no element yet
  bool afterKey_ = false;
  bool pretty_;
};

}  // namespace eng
