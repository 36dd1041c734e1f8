// The preferences store: round trips, atomic saves, corrupt files, delete-all, saving on
// destruction.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <ostream>
#include <filesystem>
#include <limits>

#include "engine/prefs.hpp"
#include "engine/services.hpp"
#include "test_support.hpp"

using eng::Prefs;
using enginetest::ReadFile;
using enginetest::TempDir;
using enginetest::WriteFile;

namespace {

// Compares the bytes because == would pass a lost sign, 0.0f and -0.0f being equal, and could not
// tell apart NaNs.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// GoogleTest builds a new fixture for each test, so no test sees the log lines or files of
// another. The stores themselves are made inside the tests, since many of them must first prepare
// the file that the constructor loads.
class PrefsTest : public ::testing::Test {
 protected:
  // Quiet mode still records the lines, which the tests count and search through lines().
  PrefsTest() { services.errorLog.SetQuiet(true); }
  eng::Services services;  // current: receives the error-log lines
  TempDir dir;
  // Initialised from dir, so it must stay declared after it.
  std::string path = dir.File("prefs.txt");
};

}  // namespace

TEST_F(PrefsTest, MissingFileIsEmptyAndQuiet) {
  Prefs p(path);
  EXPECT_TRUE(p.values().empty());
  EXPECT_FALSE(p.dirty());
  // Without a second argument the fallback for a missing key is 0.
  EXPECT_EQ(p.GetInt("LANGUAGE"), 0);
  EXPECT_EQ(p.GetInt("LANGUAGE", 7), 7);
  EXPECT_FLOAT_EQ(p.GetFloat("MUSIC_VOLUME", 1.0f), 1.0f);
  EXPECT_TRUE(services.errorLog.lines().empty());
  // Opening alone creates no file, not even an empty one, which would count as corrupt at the next
  // load.
  EXPECT_TRUE(dir.Entries().empty());
}

TEST_F(PrefsTest, IntegersAndFloatsRoundTripExactly) {
  // Picked to break a text format that rounds: both zeros, the smallest denormal, both extremes,
  // the direct neighbours of 1 and 0.5, which differ from them in the last bit alone, and the
  // infinities.
  const std::vector<float> floats = {0.0f,
                                     -0.0f,
                                     1.0f,
                                     0.1f,
                                     1.0f / 3.0f,
                                     0.8f,
                                     123456.789f,
                                     -2.5e-7f,
                                     FLT_MIN,
                                     std::numeric_limits<float>::denorm_min(),
                                     FLT_MAX,
                                     -FLT_MAX,
                                     std::nextafter(1.0f, 2.0f),
                                     std::nextafter(0.5f, 0.0f),
                                     std::numeric_limits<float>::infinity(),
                                     -std::numeric_limits<float>::infinity()};
  {
    // This store lives in an inner scope and is gone before q opens the file, so what q returns
    // can come from the disk alone.
    Prefs p(path);
    p.SetInt("LANGUAGE", 2);
    p.SetInt("MIN", std::numeric_limits<int>::min());
    p.SetInt("MAX", std::numeric_limits<int>::max());
    for (size_t i = 0; i < floats.size(); ++i) p.SetFloat("F" + std::to_string(i), floats[i]);
    // Kept out of the table because the test asks that a NaN comes back as a NaN, not that its
    // bits are the same.
    p.SetFloat("NAN", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(p.dirty());
    ASSERT_TRUE(p.Save());
    EXPECT_FALSE(p.dirty());
  }
  Prefs q(path);
  EXPECT_EQ(q.GetInt("LANGUAGE"), 2);
  EXPECT_EQ(q.GetInt("MIN"), std::numeric_limits<int>::min());
  EXPECT_EQ(q.GetInt("MAX"), std::numeric_limits<int>::max());
  for (size_t i = 0; i < floats.size(); ++i) {
    // The fallback 42 is not in the table, so a key that was lost or read as another type fails
    // here, where a fallback of 0 would pass for the first entry.
    const float got = q.GetFloat("F" + std::to_string(i), 42.0f);
    EXPECT_TRUE(SameBits(got, floats[i])) << "float " << i << ": wrote " << floats[i] << ", read " << got;
  }
  EXPECT_TRUE(std::isnan(q.GetFloat("NAN")));
  EXPECT_FALSE(q.dirty());
  EXPECT_TRUE(services.errorLog.lines().empty());
}

TEST_F(PrefsTest, KeysWithAnyBytesRoundTrip) {
  // Keys that collide with the file's own syntax: the space parts the fields, the newline ends a
  // record, the percent sign starts an escape, and "i" and "f 1 2" look like type letters and
  // fields. The last one needs its length of 5 given, as a plain C string would end at the zero
  // byte and leave "nul".
  const std::vector<std::string> keys = {"HINT_051", "with space", "tab\there", "new\nline", "per%cent",
                                         "ключ",     "i",          "f 1 2",     std::string("nul\0x", 5)};
  {
    Prefs p(path);
    // Distinct values, 100 upwards, so two keys that were swapped or merged show up.
    for (size_t i = 0; i < keys.size(); ++i) p.SetInt(keys[i], static_cast<int>(i) + 100);
    ASSERT_TRUE(p.Save());
  }
  const std::string text = ReadFile(path);
  // One line a key plus the header: no key broke the line structure.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(keys.size()) + 1);
  Prefs q(path);
  // Stops the test here if two keys fell together into one or one was split.
  ASSERT_EQ(q.values().size(), keys.size());
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(q.GetInt(keys[i]), static_cast<int>(i) + 100) << keys[i];
  EXPECT_TRUE(services.errorLog.lines().empty());
}

TEST_F(PrefsTest, EmptyKeyIsRefused) {
  Prefs p(path);
  // A refused write logs one line and leaves the store unchanged, hence two lines for the two
  // calls and no dirty flag.
  p.SetInt("", 3);
  p.SetFloat("", 3.0f);
  EXPECT_FALSE(p.HasKey(""));
  EXPECT_FALSE(p.dirty());
  EXPECT_EQ(services.errorLog.lines().size(), 2u);
}

TEST_F(PrefsTest, TypesAreKeptApart) {
  // No path is given, so nothing here touches the disk.
  Prefs p;
  p.SetInt("A", 5);
  p.SetFloat("B", 0.5f);
  EXPECT_EQ(p.GetFloat("A", -1.0f), -1.0f);  // an integer is no float
  EXPECT_EQ(p.GetInt("B", -1), -1);
  // A key holds one value of one type: writing the float drops the integer 5, and GetInt falls
  // back to -1 from here on.
  p.SetFloat("A", 2.5f);  // the last write decides the type
  EXPECT_FLOAT_EQ(p.GetFloat("A"), 2.5f);
  EXPECT_EQ(p.GetInt("A", -1), -1);
}

TEST_F(PrefsTest, SaveIsAtomicAndLeavesNoTemporaryFile) {
  Prefs p(path);
  p.SetInt("A", 1);
  ASSERT_TRUE(p.Save());
  // A temporary file left beside the real one would be a second entry in this list.
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"prefs.txt"});
  const std::string first = ReadFile(path);
  p.SetInt("A", 2);
  p.SetFloat("B", 0.25f);
  // The second save replaces an existing file, the first one created it; both ways must leave the
  // folder with one entry.
  ASSERT_TRUE(p.Save());
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"prefs.txt"});
  EXPECT_NE(ReadFile(path), first);
  // Pins the whole format: a header with the version, then one line a key with type letter, key
  // and value, parted by single spaces. A change here makes files already on players' disks
  // unreadable, so it calls for a new version in the header.
  EXPECT_EQ(ReadFile(path), "kobushi-prefs 1\ni A 2\nf B 0.25\n");
}

TEST_F(PrefsTest, FailedSaveKeepsTheChangesAndLogs) {
  // The parent folders do not exist and a save does not create them. Opening such a path counts as
  // a missing file and logs nothing, so the single line counted below comes from the save.
  Prefs p(dir.File("no/such/folder/prefs.txt"));
  p.SetInt("A", 1);
  EXPECT_FALSE(p.Save());
  // The flag must outlast a failed save, or a later one would take the store for unchanged and
  // lose the value.
  EXPECT_TRUE(p.dirty());
  EXPECT_EQ(p.GetInt("A"), 1);
  EXPECT_EQ(services.errorLog.lines().size(), 1u);
  p.DeleteKey("A");  // nothing left to save: the destructor does not try again
  p.SetInt("A", 1);
  p.DeleteAll();
}

TEST_F(PrefsTest, InMemoryPrefsNeedNoFile) {
  Prefs p;
  p.SetInt("A", 1);
  // Without a path there is nothing to write, so a save succeeds at once and still clears the
  // flag; callers need no special case.
  EXPECT_TRUE(p.Save());
  EXPECT_FALSE(p.dirty());
  EXPECT_EQ(p.GetInt("A"), 1);
}

// One broken file: the name becomes the last part of the test's name, the text is written to disk
// as it is.
struct CorruptCase {
  const char* name;
  std::string text;
};

// GoogleTest finds this function through the argument's namespace, so it must stay in the same one
// as CorruptCase. Failures then show the case's name in place of a dump of the struct.
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }

class CorruptPrefs : public PrefsTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptPrefs, AreEmptyKeptAsideAndLoggedOnce) {
  const std::string garbage = GetParam().text;
  // Must come before the store is made, as the constructor does the loading.
  WriteFile(path, garbage);
  Prefs p(path);
  // One bad line voids the whole file. In the TruncatedLine case "i A 1" is sound and comes before
  // the cut line, yet A reads as the fallback -5.
  EXPECT_TRUE(p.values().empty());
  EXPECT_EQ(p.GetInt("A", -5), -5);
  // The file was moved, not copied: the old name is free again.
  EXPECT_FALSE(std::filesystem::exists(path));
  ASSERT_TRUE(std::filesystem::exists(path + ".corrupt-1"));
  // The kept copy holds the same bytes as the bad file, so a player's settings can still be
  // rescued by hand.
  EXPECT_EQ(ReadFile(path + ".corrupt-1"), garbage);
  ASSERT_EQ(services.errorLog.lines().size(), 1u);
  EXPECT_NE(services.errorLog.lines()[0].find("prefs.txt"), std::string::npos);
  // The store works on: a save writes a fresh file beside the kept one.
  p.SetInt("A", 1);
  ASSERT_TRUE(p.Save());
  Prefs q(path);
  EXPECT_EQ(q.GetInt("A"), 1);
  // Still the one line from the first load: the fresh file loads without complaint, and the kept
  // copy beside it is not reported again.
  EXPECT_EQ(services.errorLog.lines().size(), 1u);
}

// Each text strays from the format in its own way: no header or another version, a value that does
// not parse to its end ("1.5x"), one above the int maximum of 2147483647, too few or too many
// fields, an empty field made by a double space, an escape without two hex digits ("%G1", "%4"),
// and a raw control byte in a key. An empty file is corrupt as well, whereas a missing one is
// simply a fresh start. The names may hold letters, digits and underscores alone, as GoogleTest
// requires.
INSTANTIATE_TEST_SUITE_P(
    Table, CorruptPrefs,
    ::testing::Values(CorruptCase{"Empty", ""}, CorruptCase{"Garbage", "\x89PNG\r\n\x1a\n\x00\x01"},
                      CorruptCase{"NoHeader", "i A 1\n"}, CorruptCase{"OtherVersion", "kobushi-prefs 2\ni A 1\n"},
                      CorruptCase{"BadInteger", "kobushi-prefs 1\ni A one\n"},
                      CorruptCase{"IntegerTooLarge", "kobushi-prefs 1\ni A 99999999999\n"},
                      CorruptCase{"BadFloat", "kobushi-prefs 1\nf A 1.5x\n"},
                      CorruptCase{"UnknownType", "kobushi-prefs 1\ns A text\n"},
                      CorruptCase{"MissingValue", "kobushi-prefs 1\ni A\n"},
                      CorruptCase{"ExtraField", "kobushi-prefs 1\ni A 1 2\n"},
                      CorruptCase{"DoubleSpace", "kobushi-prefs 1\ni  A 1\n"},
                      CorruptCase{"BadEscape", "kobushi-prefs 1\ni A%G1 1\n"},
                      CorruptCase{"CutEscape", "kobushi-prefs 1\ni A%4 1\n"},
                      CorruptCase{"TruncatedLine", "kobushi-prefs 1\ni A 1\ni B"},
                      CorruptCase{"ControlInKey", "kobushi-prefs 1\ni A\x01 1\n"}),
    [](const ::testing::TestParamInfo<CorruptCase>& info) { return std::string(info.param.name); });

// Each load of a corrupt file keeps its own copy; the newest few are kept.
TEST_F(PrefsTest, EveryCorruptCopyKeepsItsOwnName) {
  // Two more than the limit, so copies 1 and 2 have to go and the rest must stay.
  const int loads = Prefs::MAX_CORRUPT_COPIES + 2;
  for (int i = 1; i <= loads; ++i) {
    // The load before this one moved the bad file aside, so this writes a new file under the same
    // name.
    WriteFile(path, "garbage " + std::to_string(i));
    Prefs p(path);
    // The numbers go on rising after old copies are removed: load i always logs and makes copy i,
    // and no number is used again.
    EXPECT_NE(services.errorLog.lines().back().find("prefs.txt.corrupt-" + std::to_string(i)), std::string::npos)
        << services.errorLog.lines().back();
  }
  for (int i = 1; i <= loads; ++i) {
    const std::string copy = path + ".corrupt-" + std::to_string(i);
    // With loads at the limit plus 2 this holds for i = 1 and 2, the oldest.
    if (i <= loads - Prefs::MAX_CORRUPT_COPIES) {
      EXPECT_FALSE(std::filesystem::exists(copy)) << copy;
    } else {
      // The text carries the load's number, which shows that no later copy overwrote an earlier
      // one.
      EXPECT_EQ(ReadFile(copy), "garbage " + std::to_string(i));
    }
  }
  // Counts the copies alone, so the last bad file is no longer under its own name either.
  EXPECT_EQ(dir.Entries().size(), static_cast<size_t>(Prefs::MAX_CORRUPT_COPIES));
}

// A save killed between its temporary file and the rename leaves the temporary behind; the
// next load removes it, and nothing else.
TEST_F(PrefsTest, TemporariesOfADeadSaveAreRemovedAtLoad) {
  WriteFile(path, "kobushi-prefs 1\ni A 1\n");
  // Both forms belong to prefs.txt and have no living owner, which is what makes them removable.
  const std::vector<std::string> stale = {
      "prefs.txt.tmp-4194305-Ab12Cd",  // above any process id the kernel gives
      "prefs.txt.tmp-Xy34Zw",          // the older form, without a process id
  };
  // The parent process is sure to be another one than this test and is normally alive. "tmpfile"
  // lacks the dash after "tmp", and the "other.txt" name belongs to another store in the same
  // folder.
  const std::vector<std::string> kept = {
      "prefs.txt.tmp-" + std::to_string(getppid()) + "-Ab12Cd",  // a live process may still rename it
      "prefs.txt.tmpfile", "other.txt.tmp-4194305-Ab12Cd", "prefs.txt",
  };
  for (const auto& name : stale) WriteFile(dir.File(name), "half a save");
  // The list holds the store's own file too, and it must keep its text or the load would find it
  // corrupt. ReadFile runs before WriteFile opens the file, as arguments are evaluated before the
  // call.
  for (const auto& name : kept) WriteFile(dir.File(name), name == "prefs.txt" ? ReadFile(path) : "not ours");
  // The name fits the pattern of a dead save, but a folder is not a temporary of this store and
  // must survive.
  std::filesystem::create_directory(dir.File("prefs.txt.tmp-4194306-folder"));
  Prefs p(path);
  EXPECT_EQ(p.GetInt("A"), 1);
  for (const auto& name : stale) EXPECT_FALSE(std::filesystem::exists(dir.File(name))) << name;
  for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(dir.File(name))) << name;
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("prefs.txt.tmp-4194306-folder")));
  // Clearing up after a dead save is routine and leaves no line in the log.
  EXPECT_TRUE(services.errorLog.lines().empty());
}

// Only a regular file is read, kept aside or replaced. Anything else stays as it is (a FIFO
// would block the read until a writer came; a device would be renamed away), the store keeps
// to memory and a save fails rather than put a file in its place.
TEST_F(PrefsTest, APathThatIsNoRegularFileIsRefusedAndLeftAsItIs) {
  struct Case {
    const char* name;
    // A plain function pointer will do because the lambdas capture nothing; the folder is passed
    // in for the loop, which needs a second name.
    void (*make)(const std::string& path, const TempDir& dir);
    std::filesystem::file_type type;  // of what the path names, unfollowed, after it all
    // A part of the log line that tells the player what stands in the way.
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"folder", [](const std::string& p, const TempDir&) { std::filesystem::create_directory(p); },
       std::filesystem::file_type::directory, "is a folder"},
      {"FIFO", [](const std::string& p, const TempDir&) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
       std::filesystem::file_type::fifo, "is a FIFO"},
      {"symlink to a device",
       [](const std::string& p, const TempDir&) { std::filesystem::create_symlink("/dev/null", p); },
       std::filesystem::file_type::symlink, "a character device"},
      {"symlink loop",
       [](const std::string& p, const TempDir& d) {
         // A symlink may point to a name that does not exist yet, so the two can be made in turn
         // and end up pointing at each other.
         std::filesystem::create_symlink(d.File("other"), p);
         std::filesystem::create_symlink(p, d.File("other"));
       },
       std::filesystem::file_type::symlink, "loop"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder of its own for each case, so the listing before and after holds nothing from the
    // others.
    TempDir here;
    const std::string file = here.File("prefs.txt");
    c.make(file, here);
    const std::vector<std::string> before = here.Entries();
    // The log is shared by all the cases; without this the count of one line would fail from the
    // second case on.
    services.errorLog.Clear();
    {
      // The scope ends with an unsaved change, so the checks after it also cover the destructor's
      // attempt to save.
      Prefs p(file);
      EXPECT_TRUE(p.refused());
      EXPECT_TRUE(p.values().empty());
      ASSERT_EQ(services.errorLog.lines().size(), 1u);
      EXPECT_NE(services.errorLog.lines()[0].find(c.logged), std::string::npos) << services.errorLog.lines()[0];
      p.SetInt("A", 1);
      EXPECT_EQ(p.GetInt("A"), 1);
      EXPECT_FALSE(p.Save());
    }
    // symlink_status looks at the link itself. Following it would report the device, or fail on
    // the loop, and a link replaced by something else could go unnoticed.
    EXPECT_EQ(std::filesystem::symlink_status(file).type(), c.type);
    // No temporary file and no corrupt copy appeared beside it.
    EXPECT_EQ(here.Entries(), before);
  }
  // The device behind the link is shared by the whole machine; run with enough rights, a rename
  // through the link would have taken it away.
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

// A symlink is followed: its target is read, kept aside when corrupt and written, and the link
// stays a link.
TEST_F(PrefsTest, ASymlinkIsReadAndWrittenThroughItsTarget) {
  std::filesystem::create_directory(dir.File("real"));
  const std::string target = dir.File("real/prefs.txt");
  // The system resolves this against the folder of the link, not the current one, and the store
  // must do the same.
  std::filesystem::create_symlink("real/prefs.txt", path);  // relative, as dotfile managers make them
  WriteFile(target, "kobushi-prefs 1\ni A 1\n");
  ::chmod(target.c_str(), 0600);
  {
    Prefs p(path);
    EXPECT_EQ(p.GetInt("A"), 1);
    p.SetInt("A", 2);
    ASSERT_TRUE(p.Save());
  }
  EXPECT_TRUE(std::filesystem::is_symlink(path));
  EXPECT_EQ(ReadFile(target), "kobushi-prefs 1\ni A 2\n");
  // A save puts a new file in place of the old one, so the mode 0600 set above lasts only if the
  // save carries it over. Otherwise private settings could become readable to others.
  EXPECT_EQ(std::filesystem::status(target).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  WriteFile(target, "garbage");
  {
    Prefs p(path);
    EXPECT_TRUE(p.values().empty());
    // Saved by the destructor at the end of the scope, after the load has moved the garbage aside.
    p.SetInt("B", 3);
  }
  EXPECT_TRUE(std::filesystem::is_symlink(path));
  // The copy lies beside the target in "real", not beside the link, which the last check of this
  // test confirms.
  EXPECT_EQ(ReadFile(target + ".corrupt-1"), "garbage");
  EXPECT_EQ(ReadFile(target), "kobushi-prefs 1\ni B 3\n");
  EXPECT_FALSE(std::filesystem::exists(path + ".corrupt-1"));
}

TEST_F(PrefsTest, AnUnchangedFileIsNotRewritten) {
  WriteFile(path, "kobushi-prefs 1\ni A 1\n");
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  {
    Prefs p(path);
    // The value is already 1, so the store stays clean, and both Save and Close report success
    // without writing.
    p.SetInt("A", 1);
    EXPECT_TRUE(p.Save());
    EXPECT_TRUE(p.Close());
  }
  struct stat after {};
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  // Comparing the text would prove nothing, as a rewrite gives the same text. The inode does: the
  // new file exists beside the old one until the rename, so it must have another number.
  EXPECT_EQ(after.st_ino, before.st_ino);  // a save renames a new file into place
}

TEST_F(PrefsTest, ToleratesBlankLinesAndCarriageReturns) {
  // Windows line ends, a line holding just a carriage return, and an empty last line: what an
  // editor may leave behind must not make the file corrupt.
  WriteFile(path, "kobushi-prefs 1\r\n\r\ni A 3\r\nf B 0.5\r\n\n");
  Prefs p(path);
  EXPECT_EQ(p.GetInt("A"), 3);
  EXPECT_FLOAT_EQ(p.GetFloat("B"), 0.5f);
  EXPECT_TRUE(services.errorLog.lines().empty());
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAll) {
  Prefs p(path);
  p.SetInt("LANGUAGE", 1);
  p.SetInt("CLEAR_STAGE_NO", 12);
  p.SetFloat("MUSIC_VOLUME", 0.5f);
  ASSERT_TRUE(p.Save());
  p.DeleteKey("CLEAR_STAGE_NO");
  EXPECT_TRUE(p.dirty());
  EXPECT_FALSE(p.HasKey("CLEAR_STAGE_NO"));
  EXPECT_TRUE(p.HasKey("LANGUAGE"));
  ASSERT_TRUE(p.Save());
  // Removing a key that is not there changes nothing and so asks for no save.
  p.DeleteKey("NOT_THERE");
  EXPECT_FALSE(p.dirty());
  p.DeleteAll();
  EXPECT_TRUE(p.values().empty());
  ASSERT_TRUE(p.Save());
  // The empty store was written as a file of its own, so the old values do not come back from
  // disk.
  Prefs q(path);
  EXPECT_TRUE(q.values().empty());
  EXPECT_EQ(q.GetFloat("MUSIC_VOLUME", 1.0f), 1.0f);
}

TEST_F(PrefsTest, SettingTheSameValueIsNoChange) {
  Prefs p(path);
  p.SetInt("A", 1);
  p.SetFloat("B", 0.5f);
  ASSERT_TRUE(p.Save());
  // Repeats the values just saved; games set their options again and again, and this must not cost
  // a write each time.
  p.SetInt("A", 1);
  p.SetFloat("B", 0.5f);
  EXPECT_FALSE(p.dirty());
  p.SetFloat("B", -0.5f);
  EXPECT_TRUE(p.dirty());
}

TEST_F(PrefsTest, DestructorSavesUnsavedChanges) {
  {
    // No call to Save: leaving the scope is what writes the file.
    Prefs p(path);
    p.SetInt("LAST_PLAY_STAGE_NO", 14);
  }
  Prefs q(path);
  EXPECT_EQ(q.GetInt("LAST_PLAY_STAGE_NO"), 14);
}

TEST_F(PrefsTest, NothingIsWrittenWithoutAChange) {
  { Prefs p(path); }
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(PrefsTest, OpenSavesThenSwitches) {
  const std::string other = dir.File("other.txt");
  {
    // The seed's destructor writes the file before p opens it.
    Prefs seed(other);
    seed.SetInt("B", 2);
  }
  Prefs p(path);
  p.SetInt("A", 1);
  // The change to A must reach the old file before the path changes, or it would be lost or land
  // in the wrong file.
  p.Open(other);
  EXPECT_EQ(p.path(), other);
  EXPECT_FALSE(p.HasKey("A"));
  EXPECT_EQ(p.GetInt("B"), 2);
  // p is still alive here, so A was written by Open and not by p's destructor.
  Prefs first(path);
  EXPECT_EQ(first.GetInt("A"), 1);
}

TEST_F(PrefsTest, LoadDropsUnsavedChanges) {
  Prefs p(path);
  p.SetInt("A", 1);
  ASSERT_TRUE(p.Save());
  p.SetInt("A", 2);
  // Reads the file again: the 2 is gone, the saved 1 is back, and nothing is left for the
  // destructor to write.
  p.Load();
  EXPECT_EQ(p.GetInt("A"), 1);
  EXPECT_FALSE(p.dirty());
}

TEST_F(PrefsTest, DataFolderFollowsXdgDataHome) {
  const char* old = std::getenv("XDG_DATA_HOME");
  // A copy, because setenv may invalidate the pointer that getenv returned.
  const std::string saved = old != nullptr ? old : "";
  setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
  const std::string folder = Prefs::DataFolder();
  // The environment belongs to the whole process, so it is put back before the checks. An unset
  // variable is unset again, not set to an empty text.
  if (old != nullptr) {
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
  // rfind with position 0 looks at the start alone, so this asks whether the folder begins with
  // the given path.
  EXPECT_EQ(folder.rfind(dir.path(), 0), 0u) << folder;
  // The slash at the end lets a caller append a file name directly.
  EXPECT_EQ(folder.back(), '/');
  // Asking for the folder also creates it.
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_NE(folder.find("kobushi"), std::string::npos);
}

// The base-directory rules: a relative $XDG_DATA_HOME is to be ignored, and without a usable
// $HOME the password database names the home; nothing ever lands in the current folder.
TEST(PrefsDataFolder, FollowsTheBaseDirectoryRules) {
  // The three inputs go in as arguments, so the rules are tested without touching the environment;
  // nullptr stands for an unset variable.
  struct Case {
    const char* xdg;
    const char* home;
    const char* account;
    const char* folder;
  };
  // The first absolute path wins, in the order xdg, home, account. A slash at the end is not
  // doubled: "/data/" gives the same as "/data", and a home of "/" gives "/.local". When none of
  // the three is absolute, as in the last two rows, the answer is empty rather than a path
  // relative to the current folder.
  const std::vector<Case> cases = {
      {"/data", "/home/u", "/home/pw", "/data/kobushi/kobushi/"},
      {"/data/", "/home/u", "/home/pw", "/data/kobushi/kobushi/"},
      {nullptr, "/home/u", "/home/pw", "/home/u/.local/share/kobushi/kobushi/"},
      {"", "/home/u", "/home/pw", "/home/u/.local/share/kobushi/kobushi/"},
      {"data", "/home/u", "/home/pw", "/home/u/.local/share/kobushi/kobushi/"},
      {"./data", nullptr, "/home/pw", "/home/pw/.local/share/kobushi/kobushi/"},
      {nullptr, nullptr, "/home/pw", "/home/pw/.local/share/kobushi/kobushi/"},
      {nullptr, "", "/home/pw", "/home/pw/.local/share/kobushi/kobushi/"},
      {nullptr, "home", "/home/pw", "/home/pw/.local/share/kobushi/kobushi/"},
      {nullptr, "/", "/home/pw", "/.local/share/kobushi/kobushi/"},
      {nullptr, nullptr, "", ""},
      {nullptr, "", "relative", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Prefs::DataFolderFor(c.xdg, c.home, c.account), c.folder)
        << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)") << " " << c.account;
  }
}
