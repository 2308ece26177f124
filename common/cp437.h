// Code page 437, the character set of the data files and the screen.
#pragma once
#include <cstdint>
#include <string>

// The Unicode character that code `code` shows on the screen (0x00 and the
// control range show their PC glyphs, 0x00 as a blank).
char32_t Cp437ToUnicode(uint8_t code);
// The CP437 code of a Unicode character, or -1 when CP437 has none.
int UnicodeToCp437(char32_t character);

std::string Cp437ToUtf8(const std::string& cp437);
// Characters without a CP437 code become '?'. Invalid UTF-8 bytes too.
std::string Utf8ToCp437(const std::string& utf8);
// Appends the UTF-8 form of one character.
void AppendUtf8(std::string& out, char32_t character);
// Reads one UTF-8 character at `pos` and advances it; invalid bytes give
// U+FFFD and advance by one.
char32_t NextUtf8(const std::string& text, size_t& pos);

// Text from outside the program (a daemon's reply, a command's error
// output, a path from a setting), CP437, made safe to show: every control
// byte (below 32, and 127) becomes '?', so none can move the cursor, ring
// the bell or start an escape sequence; at most `room` characters are kept.
std::string VisibleText(const std::string& cp437, size_t room = std::string::npos);
// The same for a UTF-8 text bound for standard error (a setting's value, a
// path, a field of a file): control characters (C0, DEL and C1) and bytes
// that are not UTF-8 become '?'; the other characters stay as they are.
std::string VisibleUtf8(const std::string& utf8);

// A text written in the source as UTF-8, in the CP437 bytes of the screen
// and the files: Cp437("Käytä") gives "K\x84yt\x84".
inline std::string Cp437(const std::string& utf8) { return Utf8ToCp437(utf8); }
