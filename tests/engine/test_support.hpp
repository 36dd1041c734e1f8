/*
 * Gives the engine tests throwaway surroundings and a way to see what the engine calls. TempDir
 * and ScopedEnv undo their changes when they go out of scope, so a test that fails early leaves
 * nothing behind for the next. ReadFile and WriteFile move whole files as raw bytes. Probe is a
 * component that writes the steps it receives into a log owned by the test, so one list can show
 * the order across several objects.
 */
#pragma once
// Helpers shared by the engine tests.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object.hpp"

namespace enginetest {

// A fresh folder under the system's temporary folder, removed with its contents at the end.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kobushi-engine-test-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs a writable buffer that ends in a zero.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) != nullptr) path_ = name.data();
  }
  ~TempDir() {
    std::error_code ec;
    // An empty path means the folder was never made, so there is nothing to remove. With the error
    // code, a failed removal does not throw out of the destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  // A copy would remove the same folder while the other still uses it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // Names only, without subfolders' contents and in no fixed order, so sort them before comparing
  // lists.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(path_)) names.push_back(e.path().filename().string());
    return names;
  }

 private:
  std::string path_;
};

// Sets (or, given nullptr, unsets) an environment variable for one scope and puts back what was there.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied before the change, since setenv may invalidate the pointer getenv
    // returned.
    if (const char* old = getenv(name)) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_.c_str(), old_->c_str(), 1);
    } else {
      unsetenv(name_.c_str());
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  // Empty when the variable was not set, which is different from set to an empty string.
  std::optional<std::string> old_;
};

// A file that can't be opened reads as an empty string.
inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// Writes "<tag>.<step>" into a shared log for every step it receives.
class Probe : public eng::ComponentOf<Probe> {
 public:
  // The log must outlive the component, as its destruction is noted too. A null log turns the
  // notes off.
  Probe(std::vector<std::string>* log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  void Awake() override { Note("awake"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDestroy() override { Note("destroy"); }
  void OnFocusChanged(bool focused) override { Note(focused ? "focus" : "blur"); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }

 private:
  void Note(const char* step) {
    if (log_ != nullptr) log_->push_back(tag_ + "." + step);
  }
  std::vector<std::string>* log_;
  std::string tag_;
};

}  // namespace enginetest
