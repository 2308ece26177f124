// The programs' settings, each known by one name: an option on the command
// line (--adapter=ega), an environment variable (PC_ADAPTER=ega) and a line
// of the settings file (adapter = ega), taken in that order, else the
// default. The code that uses a setting reads it here and checks its value
// itself, refusing a bad one with RefuseSetting, which names its origin.
#pragma once

#include <string>

struct SettingInfo {
  const char* Name;         // the file's and the option's name: "adapter"
  const char* Environment;  // the environment variable: "PC_ADAPTER"
  const char* Values;       // the values, for --help: "vga|ega|cga|none"
  const char* Meaning;      // what it sets, for --help (English, a few words)
  bool Listed;              // false: a name kept for a setting still being built, taken and unused
};

// Every setting of the programs, in the order --help lists them; ends with
// an entry whose Name is null.
extern const SettingInfo kKnownSettings[];

struct SettingValue {
  std::string Text;    // the value as given; empty when nothing gives it (the default)
  std::string Origin;  // where it was given, naming the setting: "--adapter",
                       // "PC_ADAPTER" or "/home/u/.config/palloke/palloke.conf:2: adapter"
  bool Given() const { return !Text.empty(); }
};

// Takes the --name=value options out of the command line (the program's
// own arguments stay, in order: `ownOptions`, a null-ended list of the
// program's own --options, each keeps the argument after it) and reads the
// settings file. An unknown
// option, an option without a value, an unknown name or a line that is no
// setting in the file, and a file that is there but cannot be read end the
// program with code 2 and a line on stderr. A missing file is no error.
// Before this call Setting() reads the environment alone.
void StartSettings(const char* programName, int& argc, char** argv, const char* const* ownOptions = nullptr);

// The value of the setting `name` (a name of kKnownSettings). An empty
// value counts as not given, wherever it stands.
SettingValue Setting(const char* name);

// Ends the program with code 2 and "PROGRAM: ORIGIN: 'VALUE' REASON" on
// stderr (REASON in English: "is not vga, ega, cga or none").
[[noreturn]] void RefuseSetting(const SettingValue& value, const std::string& reason);

// The settings file: $XDG_CONFIG_HOME/palloke/palloke.conf, with
// ~/.config for an unset or relative XDG_CONFIG_HOME; empty without a home.
std::string SettingsFilePath();

// One line an option, "  --adapter=vga|ega|cga|none  PC_ADAPTER: the display adapter\n",
// and the file's place, for --help.
std::string SettingsUsage();

// The settings file's text read as StartSettings reads it, for tests: fills
// `values` (indexed as kKnownSettings) or returns the reason it is refused,
// "PATH:LINE: ...".
std::string ParseSettingsText(const std::string& text, const std::string& path, SettingValue values[]);
