/*
 * Parses JSON text by recursive descent into a tree of Value nodes, and throws std::runtime_error
 * with the byte offset when it cannot go on. Parse runs a Reader over the text; its one position
 * only moves forward while ReadValue calls itself for array items and object members. The finished
 * tree owns all its strings, so the source text needs to live only as long as the call.
 */
#pragma once
// A small JSON reader for tests that look at the runner's dump as a black box.
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace testjson {

class Value {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };

  // The kind tells which of the members below carries the value; the others keep their defaults.
  Kind kind = Kind::Null;
  bool boolean = false;
  double number = 0.0;
  std::string text;
  std::vector<Value> items;
  std::map<std::string, Value> fields;

  bool isNull() const { return kind == Kind::Null; }
  // A missing key or index reads as null, so that a chain of lookups never throws.
  const Value& operator[](const std::string& key) const {
    // Uses find because the map's own operator[] would insert the missing key, which a const
    // object does not allow.
    auto it = fields.find(key);
    return it == fields.end() ? Null() : it->second;
  }
  const Value& operator[](size_t i) const { return i < items.size() ? items[i] : Null(); }
  // A scalar gives 0, because its fields are empty. That includes a string, whose length is not
  // reported.
  size_t size() const { return kind == Kind::Array ? items.size() : fields.size(); }
  bool has(const std::string& key) const { return fields.count(key) != 0; }

  static const Value& Null() {
    // A single shared object, so the references returned for missing entries stay valid for the
    // rest of the program.
    static const Value null;
    return null;
  }
};

namespace detail {

class Reader {
 public:
  explicit Reader(std::string_view s) : s_(s) {}
  Value Read() {
    Value v = ReadValue();
    Skip();
    // Without this check "1 2" would read as 1; here it fails at offset 2.
    if (i_ != s_.size()) Fail("trailing text");
    return v;
  }

 private:
  [[noreturn]] void Fail(const char* what) const {
    throw std::runtime_error(std::string("json: ") + what + " at " + std::to_string(i_));
  }
  void Skip() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t')) ++i_;
  }
  bool Eat(char c) {
    // The whitespace stays skipped even when the character does not match, so a false result can
    // still move the position.
    Skip();
    if (i_ < s_.size() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  void Expect(char c) {
    if (!Eat(c)) Fail("unexpected character");
  }
  bool Word(std::string_view w) {
    // Compares only the length of the word, so "truex" passes here and the leftover x is rejected
    // by whoever reads next.
    if (s_.substr(i_, w.size()) != w) return false;
    i_ += w.size();
    return true;
  }
  std::string ReadString() {
    Expect('"');
    std::string out;
    while (i_ < s_.size() && s_[i_] != '"') {
      char c = s_[i_++];
      if (c == '\\') {
        if (i_ >= s_.size()) Fail("bad escape");
        char e = s_[i_++];
        switch (e) {
          case 'n': out += '\n'; break;
          case 't': out += '\t'; break;
          case 'r': out += '\r'; break;
          case 'b': out += '\b'; break;
          case 'f': out += '\f'; break;
          case 'u': {
            if (i_ + 4 > s_.size()) Fail("bad escape");
            const unsigned long code = std::strtoul(std::string(s_.substr(i_, 4)).c_str(), nullptr, 16);
            i_ += 4;
            // The code point is written as UTF-8 in one, two or three bytes. For 00e9 the second
            // branch gives 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9.
            if (code < 0x80) {
              out += static_cast<char>(code);
            } else if (code < 0x800) {
              out += static_cast<char>(0xC0 | (code >> 6));
              out += static_cast<char>(0x80 | (code & 0x3F));
            } else {
              out += static_cast<char>(0xE0 | (code >> 12));
              out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
              out += static_cast<char>(0x80 | (code & 0x3F));
            }
            break;
          }
          // Quote, backslash and slash stand for themselves after a backslash.
          default: out += e; break;
        }
      } else {
        out += c;
      }
    }
    Expect('"');
    return out;
  }
  Value ReadValue() {
    Skip();
    if (i_ >= s_.size()) Fail("unexpected end");
    Value v;
    const char c = s_[i_];
    if (c == '{') {
      ++i_;
      v.kind = Value::Kind::Object;
      // The empty object is handled apart, since the loop demands at least one key. It also means
      // that a comma must be followed by another member.
      if (Eat('}')) return v;
      do {
        Skip();
        std::string key = ReadString();
        Expect(':');
        v.fields[key] = ReadValue();
      } while (Eat(','));
      Expect('}');
    } else if (c == '[') {
      ++i_;
      v.kind = Value::Kind::Array;
      if (Eat(']')) return v;
      do {
        v.items.push_back(ReadValue());
      } while (Eat(','));
      Expect(']');
    } else if (c == '"') {
      v.kind = Value::Kind::String;
      v.text = ReadString();
    } else if (Word("true")) {
      v.kind = Value::Kind::Bool;
      v.boolean = true;
    } else if (Word("false")) {
      v.kind = Value::Kind::Bool;
    } else if (Word("null")) {
      v.kind = Value::Kind::Null;
    } else {
      // strtod needs a terminated string, which a view does not promise, so a short piece is
      // copied. The position then advances by what strtod used: 4 for "12.5,".
      const std::string rest(s_.substr(i_, 64));
      char* end = nullptr;
      v.number = std::strtod(rest.c_str(), &end);
      if (end == rest.c_str()) Fail("not a value");
      v.kind = Value::Kind::Number;
      i_ += static_cast<size_t>(end - rest.c_str());
    }
    return v;
  }

  std::string_view s_;
  size_t i_ = 0;
};

}  // namespace detail

inline Value Parse(std::string_view text) { return detail::Reader(text).Read(); }

}  // namespace testjson
