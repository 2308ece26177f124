// The user's language for the texts of the programs, through GNU gettext.
//
// The Finnish texts in the sources are the message ids, in the CP437 bytes
// of the screen ("K\x84yt\x84"). The catalogs are UTF-8; a translation is
// turned into CP437 once and kept for the rest of the run. Without a
// translation (LANG=C, POSIX, Finnish, a language with no catalog) the text
// is the very same pointer that was passed in, so the screens stay as they
// were byte for byte.
//
// Every text whose place on the screen is fixed may take at most the cells
// of its Finnish text in a translation; when there is more room up to the
// next text on that row, say so just before the call:
//   // TRANSLATORS: at most 38 cells
// After adding or changing a text: `cmake --build build --target pot`, then
// the translation in po/en.po (see po/README.md).
#pragma once

// Marks a text for the catalog where it cannot be translated yet (static
// tables); translate it with Tr() where it is used.
#define TrNoop(text) text

// The text in the user's language, in CP437.
const char* Tr(const char* finnishCp437);

// The same for a short text that means different things in different places;
// `context` tells them apart (for a question's letters it is the question).
// The letters of a question are one text: "KE" becomes "YN" with "y/n"
// shown, and the program finds the answer by its place in that text.
const char* TrContext(const char* context, const char* finnishCp437);

// A text that goes to a terminal or a file rather than onto the PC screen
// (dta's messages, the --help texts): the message id is the program's own
// ASCII text as it is today, and the result is UTF-8, unchanged without a
// translation. A `%s` in it stands for a value (FillIn, common/fill_in.h).
const char* TrUtf8(const char* text);

// Once at the top of main: the messages locale of the environment (the
// other categories stay C: numbers keep their form) and the program's
// catalog, found beside the program in the build tree or where it is
// installed.
void StartTranslations(const char* domainOrProgram);
