#include "common/translation.h"

#include <libintl.h>
#include <unistd.h>

#include <sys/stat.h>
#include <cctype>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/catalog_check.h"
#include "common/cp437.h"

#ifndef PALLOKE_LOCALEDIR
#define PALLOKE_LOCALEDIR "/usr/share/locale"
#endif

namespace {

// Empty until StartTranslations: code run without it (the unit tests) keeps
// the Finnish texts whatever the environment says.
std::string textDomain;

// CP437 translations by their lookup key; the nodes never move, so the
// pointers handed out stay valid for the whole run.
std::unordered_map<std::string, std::string> translated;

// The catalog is asked once per text; `catalogKey` gives its UTF-8 key
// only then, so a text shown again costs one look-up in the cache.
template <typename CatalogKey>
const char* Lookup(const std::string& cacheKey, const char* finnishCp437, CatalogKey catalogKey) {
  const auto found = translated.find(cacheKey);
  if (found != translated.end()) return found->second.empty() ? finnishCp437 : found->second.c_str();
  const std::string utf8Key = catalogKey();
  const char* result = dgettext(textDomain.c_str(), utf8Key.c_str());
  // gettext hands back its argument when the catalog has no translation.
  std::string& kept = translated[cacheKey];
  if (result == utf8Key.c_str()) return finnishCp437;
  kept = Utf8ToCp437(result);
  return kept.empty() ? finnishCp437 : kept.c_str();
}

bool IsCLocale(const char* name) {
  return std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0;
}

// C and POSIX with a character set (C.UTF-8): no language of their own.
bool IsCLocaleVariant(const char* name) {
  const std::string language(name, std::strcspn(name, "_.@"));
  return language == "C" || language == "POSIX";
}

const char* NonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

// The locale the environment names for messages, as setlocale reads it.
const char* MessagesLocaleOfEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = NonEmptyEnv(name)) return value;
  return nullptr;
}

bool IsDirectory(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A program run from the build tree finds the catalogs the build made beside
// it; an installed one those under share/locale of its own tree (bin/ or
// libexec/palloke/), wherever that was installed, else the configured one.
std::string CatalogFolder() {
  char exe[4096];
  const ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (length > 0) {
    const std::string path(exe, static_cast<size_t>(length));
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    for (const char* candidate : {"locale", "../share/locale", "../../share/locale"})
      if (IsDirectory(folder + candidate)) return folder + candidate;
  }
  return PALLOKE_LOCALEDIR;
}

// The language part of a locale or LANGUAGE entry: "de" of "de_DE.UTF-8@euro".
std::string LanguageOf(const std::string& entry) { return entry.substr(0, entry.find_first_of("_.@")); }

// Whether the domain has a catalog for the LANGUAGE entry, under its own
// name without the character set (en_GB) or its language alone (en), as
// gettext looks for it.
bool HasCatalog(const std::string& folder, const std::string& domain, const std::string& entry) {
  const std::string withoutCodeset = entry.substr(0, entry.find('.'));
  for (const std::string& name : {withoutCodeset, LanguageOf(entry)}) {
    struct stat info {};
    const std::string path = folder + "/" + name + "/LC_MESSAGES/" + domain + ".mo";
    if (!name.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return true;
  }
  return false;
}

// The language the user asked for, as a LANGUAGE value gettext then follows.
// Finnish, the program's own texts, when nothing is named, for an explicit
// C or POSIX, and when Finnish comes before any language with a catalog;
// English for languages without a catalog, so that a user who reads
// neither is not left with Finnish. LANGUAGE counts first (gettext's own
// rule), then LC_ALL, LC_MESSAGES, LANG; a named locale that is not
// installed still says the language.
std::string ChosenLanguage(const std::string& folder, const std::string& domain) {
  const char* named = MessagesLocaleOfEnvironment();
  if (named && IsCLocale(named)) return "";
  const char* language = NonEmptyEnv("LANGUAGE");
  if (!language && (!named || IsCLocaleVariant(named))) return "";
  const std::string list = language ? language : named;
  for (size_t start = 0; start <= list.size();) {
    size_t end = list.find(':', start);
    if (end == std::string::npos) end = list.size();
    const std::string entry = list.substr(start, end - start);
    start = end + 1;
    if (entry.empty() || IsCLocaleVariant(entry.c_str())) continue;
    if (LanguageOf(entry) == "fi") return "fi";
    if (HasCatalog(folder, domain, entry)) return entry;
  }
  return "en";
}

// gettext takes no language from LANGUAGE while the messages locale is C,
// and a locale that is not installed on the machine leaves C in place: the
// chosen language is set with C.UTF-8 then.
void FollowLanguage(const std::string& folder, const std::string& domain) {
  const std::string chosen = ChosenLanguage(folder, domain);
  if (chosen.empty()) return;
  const char* current = std::setlocale(LC_MESSAGES, nullptr);
  if (current && IsCLocale(current) && !std::setlocale(LC_MESSAGES, "C.UTF-8")) return;
  setenv("LANGUAGE", chosen.c_str(), 1);
}

// The names gettext tries for a locale or LANGUAGE entry
// ll_CC.codeset@modifier: the language with any of the other parts, the
// codeset also in its normalized form (utf8).
std::vector<std::string> CatalogNamesOf(const std::string& entry) {
  const size_t at = entry.find('@');
  const std::string modifier = at == std::string::npos ? "" : entry.substr(at);
  const std::string rest = entry.substr(0, at);
  const size_t dot = rest.find('.');
  const std::string codeset = dot == std::string::npos ? "" : rest.substr(dot);
  const std::string territoryPart = rest.substr(0, dot);
  const size_t underscore = territoryPart.find('_');
  const std::string language = territoryPart.substr(0, underscore);
  const std::string territory = underscore == std::string::npos ? "" : territoryPart.substr(underscore);
  std::string normalized = codeset.empty() ? "" : ".";
  for (const char c : codeset)
    if (std::isalnum(static_cast<unsigned char>(c)))
      normalized += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::vector<std::string> names;
  for (const std::string& t : {territory, std::string()})
    for (const std::string& c : {codeset, normalized, std::string()})
      for (const std::string& m : {modifier, std::string()}) names.push_back(language + t + c + m);
  return names;
}

// A catalog gettext would open that is not whole (cut short, offsets past
// its end, a FIFO) would crash or stop the program in the C library: then
// no catalog is used, and standard error says why. True when all is well.
bool CatalogsAreWhole(const std::string& folder, const std::string& domain) {
  std::string entries = NonEmptyEnv("LANGUAGE") ? NonEmptyEnv("LANGUAGE") : "";
  if (const char* messages = std::setlocale(LC_MESSAGES, nullptr)) entries += std::string(":") + messages;
  for (size_t start = 0; start <= entries.size();) {
    size_t end = entries.find(':', start);
    if (end == std::string::npos) end = entries.size();
    const std::string entry = entries.substr(start, end - start);
    start = end + 1;
    if (entry.empty() || entry.find('/') != std::string::npos || IsCLocaleVariant(entry.c_str())) continue;
    for (const std::string& name : CatalogNamesOf(entry)) {
      const std::string path = folder + "/" + name + "/LC_MESSAGES/" + domain + ".mo";
      struct stat info {};
      if (lstat(path.c_str(), &info) != 0) continue;
      const std::string problem = CatalogProblem(path);
      if (problem.empty()) continue;
      std::fprintf(stderr, "%s: the message catalog %s %s; it is not used\n", program_invocation_short_name,
                   VisibleUtf8(path).c_str(), problem.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

const char* Tr(const char* finnishCp437) {
  if (textDomain.empty() || !*finnishCp437) return finnishCp437;
  return Lookup(finnishCp437, finnishCp437, [&] { return Cp437ToUtf8(finnishCp437); });
}

const char* TrContext(const char* context, const char* finnishCp437) {
  if (textDomain.empty() || !*finnishCp437) return finnishCp437;
  // The catalog keeps a context as "context EOT text", as pgettext looks it up.
  const std::string key = std::string(context) + '\004' + finnishCp437;
  return Lookup(key, finnishCp437,
                [&] { return Cp437ToUtf8(context) + '\004' + Cp437ToUtf8(finnishCp437); });
}

const char* TrUtf8(const char* text) {
  if (textDomain.empty() || !*text) return text;
  return dgettext(textDomain.c_str(), text);
}

void StartTranslations(const char* domainOrProgram) {
  // Only the messages: numbers keep their C form, and the character set is
  // the terminal backend's business (a UTF-8 LC_CTYPE would also change how
  // the window names itself to the X server).
  std::setlocale(LC_MESSAGES, "");
  const std::string folder = CatalogFolder();
  FollowLanguage(folder, domainOrProgram);
  if (!CatalogsAreWhole(folder, domainOrProgram)) return;
  textDomain = domainOrProgram;
  bindtextdomain(domainOrProgram, folder.c_str());
  bind_textdomain_codeset(domainOrProgram, "UTF-8");
  textdomain(domainOrProgram);
}
