// --help and --version, taken before any other reading of the command line.
#pragma once
#include "common/translation.h"

// When an argument (before a "--") is --help or --version, prints the usage
// or "NAME VERSION" to standard output and returns true (the caller ends
// with exit code 0); otherwise returns false and the arguments keep their
// meaning.
bool PrintInfoOption(int argc, char** argv, const char* name, const char* usage);

// The last lines of the programs' --help: the language of the screens and
// how to have the other one (through TrUtf8, so each language says its own).
constexpr char kScreenLanguageNote[] = TrNoop(
    "Language: the screens are in Finnish here; LANGUAGE=en gives English\n"
    "  (so do languages with no catalog; LANG=C, POSIX and fi give Finnish).\n");
