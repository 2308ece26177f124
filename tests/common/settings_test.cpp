/*
 * Feeds small settings texts to ParseSettingsText and checks the values, their origins and the
 * refusals, then checks the table of known settings itself. A value is found by its setting's
 * position in kKnownSettings, which IndexOf looks up by name. The parser answers with an empty
 * string when the whole text is taken, otherwise with the reason.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/settings.h"

namespace {

// The table ends at an entry with a null Name; a name not in it gives -1, which is no index into a
// values array.
int IndexOf(const std::string& name) {
  for (int i = 0; kKnownSettings[i].Name; ++i)
    if (name == kKnownSettings[i].Name) return i;
  return -1;
}

}  // namespace

TEST(SettingsFile, LinesAreTakenWithWhereTheyStand) {
  SettingValue values[64];
  const std::string text =
      "# a comment\r\n"
      "\n"
      "   \t\n"
      "  adapter\t=  ega  \r\n"
      "printer = file:/tmp/a # b=c\n"
      "data =\n"
      "  # lpt1 = sim\n"
      "lpt1=sim:speed=20,start=40";
  ASSERT_EQ("", ParseSettingsText(text, "p.conf", values));
  EXPECT_EQ("ega", values[IndexOf("adapter")].Text);
  EXPECT_EQ("p.conf:4: adapter", values[IndexOf("adapter")].Origin);
  EXPECT_EQ("file:/tmp/a # b=c", values[IndexOf("printer")].Text);  // '#' inside a value is the value's
  // A name with nothing after the '=' is accepted, but counts as not given.
  EXPECT_FALSE(values[IndexOf("data")].Given());
  EXPECT_EQ("sim:speed=20,start=40", values[IndexOf("lpt1")].Text);
  EXPECT_EQ("p.conf:8: lpt1", values[IndexOf("lpt1")].Origin);
  EXPECT_FALSE(values[IndexOf("display")].Given());
  SettingValue marked[64];
  // A UTF-8 byte order mark before the first name is skipped. The literal is split because the 'a'
  // of adapter would otherwise be read as another hex digit of the last escape.
  ASSERT_EQ("", ParseSettingsText(std::string("\xEF\xBB\xBF") + "adapter = cga\n", "p.conf", marked));
  EXPECT_EQ("cga", marked[IndexOf("adapter")].Text);
}

TEST(SettingsFile, LinesThatAreRefused) {
  using namespace std::string_literals;
  struct Case {
    std::string text;
    const char* reason;
  };
  // The s suffix on the last row keeps the NUL inside the string; a plain literal would end there.
  const Case cases[] = {
      {"adapter = ega\nadaptor = ega\n", "p.conf:2: 'adaptor' is not a setting"},
      {"ADAPTER = ega\n", "p.conf:1: 'ADAPTER' is not a setting"},
      {"PC_ADAPTER = ega\n", "p.conf:1: 'PC_ADAPTER' is not a setting"},
      {"clock = 2024-01-01T00:00:00\n", "p.conf:1: 'clock' is set in the environment only (PC_CLOCK)"},
      {"dump-dir = /tmp\n", "p.conf:1: 'dump-dir' is set in the environment only (PC_DUMP_DIR)"},
      {"\n\nadapter ega\n", "p.conf:3: 'adapter ega' is not a line name = value"},
      {"= ega\n", "p.conf:1: '' is not a setting"},
      {"adapter = ega\nmap = world\nadapter = cga\n", "p.conf:3: adapter: given already on line 1"},
      {"adapter = e\x1b[2Jga\n", "p.conf:1: a control character in the line"},
      {"adapter = ega\0\n"s, "p.conf:1: a control character in the line"},
  };
  for (const Case& c : cases) {
    SettingValue values[64];
    const std::string reason = ParseSettingsText(c.text, "p.conf", values);
    // The reason has to begin with the expected text; more may follow it.
    EXPECT_EQ(0u, reason.find(c.reason)) << c.text << " -> " << reason;
  }
}

TEST(SettingsFile, TheTableHasOneNameAndOneVariableEach) {
  std::set<std::string> names, variables;
  int count = 0;
  for (; kKnownSettings[count].Name; ++count) {
    EXPECT_TRUE(names.insert(kKnownSettings[count].Name).second) << kKnownSettings[count].Name;
    EXPECT_TRUE(variables.insert(kKnownSettings[count].Environment).second) << kKnownSettings[count].Environment;
  }
  // The values arrays in these tests have 64 elements, one for each table entry, so the table must
  // stay below that.
  EXPECT_LT(count, 64);
  for (const char* name : {"display", "adapter", "term-graphics", "lpt1", "lpt2", "printer", "data", "rotator-timeout",
                           "map", "wsjtx", "n1mm", "pstrotator", "rotator-range", "park"})
    EXPECT_GE(IndexOf(name), 0) << name;
}
