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
  // Saves what is unsaved and lets the file go: the store is empty and in memory afterwards,
  // so nothing tries the save again. False when the save failed.
  bool Close();

  // Reads the file: missing is empty; corrupt or unreadable is empty, the file is kept aside
  // as "<path>.corrupt-N" (N counting up; the newest few are kept) and one line goes to the
  // error log. A path that names no regular file (nor a symlink to one) is refused and left as
  // it is: the store keeps to memory and Save fails. Temporary files of a save that never
  // finished are removed.
  void Load();
  // Temporary file, flush, rename: a crash leaves the old file or the new one. Through a
  // symlink, its target is written. Nothing is written without a change. False on failure.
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

  // The file could not be used; the store keeps to memory.
  bool refused() const { return refused_; }

  // The user's data folder, created when missing; empty when the user has no home to hold it.
  static std::string DataFolder();
  // The same without touching the disk: $XDG_DATA_HOME when absolute (a relative one is to be
  // ignored), else the home's .local/share, the home being $HOME when absolute, else
  // `accountHome` (the password database's). Ends with '/'; empty when no base is absolute.
  static std::string DataFolderFor(const char* xdgDataHome, const char* home, const std::string& accountHome);

  // Copies of corrupt files kept beside the file; older ones are removed first.
  static constexpr int MAX_CORRUPT_COPIES = 5;

 private:
  void KeepAside(const std::string& why);

  std::string path_;
  std::string target_;  // path_ with its symlinks followed
  bool refused_ = false;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
};

}  // namespace eng
