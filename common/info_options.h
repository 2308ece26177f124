// --help and --version, taken before any other reading of the command line.
#pragma once

// When an argument (before a "--") is --help or --version, prints the usage
// or "NAME VERSION" to standard output and returns true (the caller ends
// with exit code 0); otherwise returns false and the arguments keep their
// meaning.
bool PrintInfoOption(int argc, char** argv, const char* name, const char* usage);
