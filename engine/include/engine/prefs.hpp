#pragma once
// The key-value preferences store: integers and floats in one text file, saved atomically.
#include <map>
#include <string>
#include <variant>

namespace eng {

class Prefs {
 public:
  // An empty path keeps everything in memory (tests).
  explicit Prefs(std::string path = "");
  ~Prefs();  // saves unsaved changes
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  // Saves what is unsaved, then switches to another file and loads it.
  void Open(std::string path);

  // Reads the file: missing is empty; corrupt or unreadable is empty, the file is kept aside
  // as "<path>.corrupt" and one line goes to the error log.
  void Load();
  // Temporary file, flush, rename: a crash leaves the old file or the new one. False on failure.
  bool Save();

  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  bool dirty() const { return dirty_; }
  const std::string& path() const { return path_; }
  using Value = std::variant<int, float>;
  const std::map<std::string, Value>& values() const { return values_; }

  // The user's data folder (SDL_GetPrefPath), created when missing.
  static std::string DataFolder();

 private:
  std::string path_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
};

}  // namespace eng
