// Prints what the translation services give for two texts under the
// environment it runs in: a translated text, a question's letters and an
// untranslated text, each with whether the very pointer came back, and a
// number (always in its C form).
#include <cstdio>

#include "common/translation.h"

int main() {
  StartTranslations("translation_probe");
  const char* use = "K\x84yt\x84 ohjelmaa";
  const char* letters = "KE";
  const char* untranslated = "Ei k\x84\x84nnetty";
  const char* shownUse = Tr(use);
  const char* shownLetters = TrContext("Kartan v\x84rikomento muutetaan k/e ? ", letters);
  const char* shownUntranslated = Tr(untranslated);
  std::printf("%s|%s|%s|%d%d%d|%.1f\n", shownUse, shownLetters, shownUntranslated, shownUse == use,
              shownLetters == letters, shownUntranslated == untranslated, 60.5);
}
