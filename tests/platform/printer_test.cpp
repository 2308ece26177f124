/*
 * Prints listings with PC_PRINTER set to none, a file or lp, and checks what arrives and where the
 * lines are kept when printing fails. The fixture gives each test its own folder, points
 * XDG_STATE_HOME into it, and can put a shell script named lp in front of PATH. Lines go in as
 * CP437 and are compared as UTF-8; PrinterFinish ends a listing, and for lp that is when the job
 * is sent. The environment belongs to the whole process, so a test sets it before the calls that
 * depend on it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "common/cp437.h"
#include "platform/pc.h"
#include "platform/devices/printer_lp.h"

namespace {

// ctest runs the cases in parallel: each gets a folder of its own.
std::string Folder;

// A file that can't be opened reads as an empty string, so a missing listing shows up as a failed
// comparison.
std::string ReadAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void WriteScript(const std::string& path, const std::string& body) {
  // The stream is a temporary, closed at the end of this statement: the script is fully written
  // before it is made executable and run.
  std::ofstream(path) << "#!/bin/sh\n" << body;
  chmod(path.c_str(), 0755);
}

// A clean folder for kept lines and a bin folder with a fake lp in front of PATH.
class PrinterTest : public testing::Test {
 protected:
  void SetUp() override {
    Folder = std::string(BUILD_DIR) + "/printer_test_" + testing::UnitTest::GetInstance()->current_test_info()->name();
    // The folder's name is the same on every run, so what an earlier run left is removed first;
    // old marker files and job files would spoil the checks.
    std::system(("rm -rf " + Folder + " && mkdir -p " + Folder + "/bin " + Folder + "/state").c_str());
    setenv("XDG_STATE_HOME", (Folder + "/state").c_str(), 1);
    savedPath_ = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    // The tests set PC_PRINTER after this call, and one changes it between two listings, so the
    // setting has to be read later than here too.
    PrinterStart("linkaari");
  }
  void TearDown() override {
    setenv("PATH", savedPath_.c_str(), 1);
    unsetenv("PC_PRINTER");
  }
  void FakeLp(const std::string& body) {
    WriteScript(Folder + "/bin/lp", body);
    setenv("PATH", (Folder + "/bin:" + savedPath_).c_str(), 1);
  }
  std::string savedPath_;
};

const std::string kHeading = Cp437("Asemapaikan lev= 60.00000 pit=  25.00000");
const std::string kAccented = Cp437("Kirjoittimella ei tulostusta: ä ö Ä");

}  // namespace

TEST_F(PrinterTest, NoneTakesEverythingAndSendsNothing) {
  setenv("PC_PRINTER", "none", 1);
  FakeLp("touch " + Folder + "/called\n");
  EXPECT_TRUE(PrinterWriteLine("x"));
  EXPECT_TRUE(PrinterFinish());
  // The fake lp would have left this file, so its absence shows that no job was started.
  EXPECT_FALSE(std::ifstream(Folder + "/called").good());
}

TEST_F(PrinterTest, FileGetsTheLinesInUtf8) {
  const std::string path = Folder + "/listing.txt";
  setenv("PC_PRINTER", ("file:" + path).c_str(), 1);
  EXPECT_TRUE(PrinterWriteLine(kHeading));
  // An empty line is a line too: it gives the second of the two newlines in a row expected below.
  EXPECT_TRUE(PrinterWriteLine(""));
  EXPECT_TRUE(PrinterWriteLine(kAccented));
  EXPECT_TRUE(PrinterFinish());
  EXPECT_EQ("Asemapaikan lev= 60.00000 pit=  25.00000\n\nKirjoittimella ei tulostusta: ä ö Ä\n", ReadAll(path));
}

TEST_F(PrinterTest, UnwritableFileKeepsEveryLineElsewhere) {
  setenv("PC_PRINTER", ("file:" + Folder + "/no/such/folder/listing.txt").c_str(), 1);
  EXPECT_FALSE(PrinterWriteLine(kHeading));
  EXPECT_FALSE(PrinterWriteLine(kAccented));
  const std::string kept = PrinterKeptPath();
  // Searching backwards from position 0 can match only there, so this tests that the path begins
  // with the folder.
  EXPECT_EQ(0u, kept.rfind(Folder + "/state/linkaari/tuloste-", 0)) << kept;
  const std::string message = Cp437ToUtf8(PrinterMessage());
  EXPECT_NE(std::string::npos, message.find("Tulostus ei onnistu: tiedostoon ")) << message;
  EXPECT_NE(std::string::npos, message.find("Tuloste on tallessa tiedostossa\n" + kept)) << message;
  EXPECT_FALSE(PrinterFinish());
  EXPECT_EQ(Cp437ToUtf8(kHeading) + "\n" + Cp437ToUtf8(kAccented) + "\n", ReadAll(kept));
  // The lines are on disk, so none are left over for the caller to save.
  EXPECT_EQ("", PrinterUnsavedText());
}

TEST_F(PrinterTest, LpGetsOneJobInUtf8WhenTheListingEnds) {
  // The script appends to both files, so a second job would show as an extra line of arguments or
  // as more text.
  FakeLp("echo \"$@\" >> " + Folder + "/args\ncat >> " + Folder + "/job\necho 'request id is q-1' \n");
  setenv("PC_PRINTER", "lp:Kontor_2", 1);
  EXPECT_TRUE(PrinterWriteLine(kHeading));
  EXPECT_TRUE(PrinterWriteLine(kAccented));
  EXPECT_FALSE(std::ifstream(Folder + "/job").good());  // nothing before the end
  EXPECT_TRUE(PrinterFinish());
  EXPECT_EQ(Cp437ToUtf8(kHeading) + "\n" + Cp437ToUtf8(kAccented) + "\n", ReadAll(Folder + "/job"));
  EXPECT_EQ("-t linkaari -d Kontor_2\n", ReadAll(Folder + "/args"));
  EXPECT_TRUE(PrinterFinish());  // nothing pending: no second job
  EXPECT_EQ("-t linkaari -d Kontor_2\n", ReadAll(Folder + "/args"));
  setenv("PC_PRINTER", "lp", 1);
  EXPECT_TRUE(PrinterWriteLine("x"));
  EXPECT_TRUE(PrinterFinish());
  EXPECT_EQ("-t linkaari -d Kontor_2\n-t linkaari\n", ReadAll(Folder + "/args"));
}

TEST_F(PrinterTest, FailingLpKeepsTheListing) {
  struct Case { const char* script; const char* reason; };
  const Case cases[] = {
      {"echo 'lp: Error - No default destination.' >&2\nexit 1\n", "lp: Error - No default destination."},
      {"exit 4\n", "lp päättyi koodilla 4"},
      // Ends at once without reading a listing larger than a pipe holds.
      {"echo 'lp: Error - The printer or class does not exist.' >&2\nexit 1\n",
       "lp: Error - The printer or class does not exist."},
  };
  for (const auto& c : cases) {
    // Run again for each case: it empties the folders and starts the printer anew, so a kept
    // listing holds this case's lines only.
    SetUp();
    FakeLp(c.script);
    setenv("PC_PRINTER", "lp", 1);
    // Each line is 40 characters and a newline, so 3000 of them make 123000 bytes, more than the
    // 65536 a Linux pipe holds by default. The writes succeed because lp is not run before the
    // listing ends.
    for (int i = 0; i < 3000; ++i) ASSERT_TRUE(PrinterWriteLine(kHeading));
    EXPECT_FALSE(PrinterFinish());
    const std::string message = Cp437ToUtf8(PrinterMessage());
    // The reason is lp's own error text when it gives one, else its exit code, as for the script
    // that only exits with 4.
    EXPECT_EQ(0u, message.find(std::string("Tulostus ei onnistu: ") + c.reason + "\n")) << message;
    std::string expected;
    for (int i = 0; i < 3000; ++i) expected += Cp437ToUtf8(kHeading) + "\n";
    // Compared with == inside EXPECT_TRUE so that a failure prints the path and not two listings
    // of 123000 bytes.
    EXPECT_TRUE(expected == ReadAll(PrinterKeptPath())) << PrinterKeptPath();
  }
}

TEST_F(PrinterTest, MissingLpAndRealLpWithoutAServer) {
  setenv("PATH", (Folder + "/bin").c_str(), 1);  // no lp there
  setenv("PC_PRINTER", "lp", 1);
  PrinterWriteLine(kHeading);
  EXPECT_FALSE(PrinterFinish());
  EXPECT_EQ(0u, Cp437ToUtf8(PrinterMessage()).find("Tulostus ei onnistu: lp-komentoa ei löydy"));
  setenv("PATH", savedPath_.c_str(), 1);
  setenv("CUPS_SERVER", (Folder + "/no-cupsd.sock").c_str(), 1);
  PrinterWriteLine(kHeading);
  EXPECT_FALSE(PrinterFinish());
  unsetenv("CUPS_SERVER");
  // Just "lp" is looked for, as the reason depends on the machine: an installed lp gives its own
  // complaint, while without one the text is the same as above.
  EXPECT_EQ(0u, Cp437ToUtf8(PrinterMessage()).find("Tulostus ei onnistu: lp")) << PrinterMessage();
  EXPECT_EQ(Cp437ToUtf8(kHeading) + "\n", ReadAll(PrinterKeptPath()));  // each listing in its own file
}

TEST_F(PrinterTest, SettingsThatAreRefusedEndTheProgramAtTheStart) {
  // In this style each EXPECT_EXIT starts the test program anew, so the child runs SetUp and the
  // lines before the statement again.
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  FakeLp("touch " + Folder + "/called\n");
  for (const char* setting : {"lp:-x", "lp:a b", "lp:a;rm", "printer", "file:"}) {
    setenv("PC_PRINTER", setting, 1);
    EXPECT_EXIT(PrinterStart("linkaari"), testing::ExitedWithCode(2),
                std::string("PC_PRINTER: '") + setting + "' is not lp")
        << setting;
  }
  EXPECT_FALSE(std::ifstream(Folder + "/called").good());
  for (const char* name : {"Kontor_2", "laser.1", "hp/duplex", "lj@server"}) EXPECT_TRUE(ValidQueueName(name)) << name;
  // A name such as -d would reach lp as an option, not as a queue.
  for (const char* name : {"", "-d", "a b", "a\"b", "a\nb", "$(x)"}) EXPECT_FALSE(ValidQueueName(name)) << name;
  EXPECT_FALSE(ValidQueueName(std::string(128, 'q')));
}

TEST_F(PrinterTest, NowhereToKeepTheLinesLeavesThemForTheEnd) {
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "/root";
  // No folder can be made under /proc, so neither the state folder nor one below HOME can take the
  // lines.
  setenv("XDG_STATE_HOME", "/proc/no-state", 1);
  setenv("HOME", "/proc", 1);
  setenv("PC_PRINTER", ("file:" + Folder + "/no/such/listing.txt").c_str(), 1);
  // /tmp is the last resort; when even that fails the lines wait for the end.
  EXPECT_FALSE(PrinterWriteLine(kHeading));
  PrinterFinish();
  // TearDown restores PATH and not HOME, so it is put back here.
  setenv("HOME", home.c_str(), 1);
  const std::string kept = PrinterKeptPath();
  // Either outcome is right, depending on whether /tmp can be written on this machine.
  if (kept.empty()) {
    EXPECT_EQ(Cp437ToUtf8(kHeading) + "\n", PrinterUnsavedText());
  } else {
    EXPECT_EQ(0u, kept.rfind("/tmp/tuloste-", 0)) << kept;
    EXPECT_EQ(Cp437ToUtf8(kHeading) + "\n", ReadAll(kept));
    // This file lies outside the test's folder, which SetUp would otherwise clear.
    std::remove(kept.c_str());
  }
}
