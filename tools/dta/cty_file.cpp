/*
 * Turns the text of a country file into entities with their prefixes, giving up at the first bad
 * line. Parse switches between two states: a header line opens an entity, and the lines after it
 * add aliases to that last entity until a ';' closes it. The helpers throw ParseError with a line
 * number, and ParseCtyFile catches it and makes the result's error text, so a new check can throw
 * from any depth below it. Names are folded to code page 437 on the way in.
 */
#include "tools/dta/cty_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "common/cp437.h"
#include "common/fill_in.h"
#include "common/translation.h"

namespace {

// Not derived from std::exception, so it has to be caught by this type. Line counts from 1 and
// includes blank lines.
struct ParseError {
  int Line;
  std::string What;
};

std::string Trim(const std::string& text) {
  size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

// The number must fill the whole text: "14x" fails at the x. On overflow strtol returns its limit,
// which the ranges used here reject. value is left alone on failure.
bool ReadInteger(const std::string& text, int low, int high, int& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  const long number = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0' || number < low || number > high) return false;
  value = static_cast<int>(number);
  return true;
}

// Empty text is refused first, because strtod would stop at the terminator and it would pass as 0.
// The isfinite test rejects "nan" and "inf". Unlike ReadInteger, this changes value even when it
// fails.
bool ReadDegrees(const std::string& text, double limit, double& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return *end == '\0' && std::isfinite(value) && std::fabs(value) <= limit;
}

bool IsCallCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/';
}

// NextUtf8 advances pos, so the loop has no step of its own. A genuine U+FFFD in the text also
// counts as invalid, because the same value marks a bad sequence.
bool IsValidUtf8(const std::string& text) {
  for (size_t pos = 0; pos < text.size();)
    if (NextUtf8(text, pos) == 0xFFFD) return false;
  return true;
}

// "NAME: CQ: ITU: CONT: LAT: LON: OFFSET: PRIMARY:" with west-positive longitude.
CtyEntity ParseHeader(const std::string& line, int lineNumber) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t colon; (colon = line.find(':', start)) != std::string::npos; start = colon + 1)
    fields.push_back(Trim(line.substr(start, colon - start)));
  // start is now just past the last colon, so this also refuses text after the eighth field.
  if (fields.size() != 8 || !Trim(line.substr(start)).empty())
    throw ParseError{lineNumber, TrUtf8("an entity line has eight fields, each ended with ':'")};
  CtyEntity entity{};
  entity.LineNumber = lineNumber;
  if (!IsValidUtf8(fields[0])) throw ParseError{lineNumber, TrUtf8("the name is not UTF-8")};
  entity.Name = FoldNameToCp437(fields[0]);
  // Tested after folding, since folding drops characters it cannot express and may leave nothing
  // of a filled field.
  if (entity.Name.empty()) throw ParseError{lineNumber, TrUtf8("the entity has no name")};
  for (const char c : entity.Name)
    if (static_cast<unsigned char>(c) < 32 || c == 127)
      throw ParseError{lineNumber, TrUtf8("a control character in the name")};
  if (!ReadInteger(fields[1], 1, 40, entity.CqZone))
    throw ParseError{lineNumber, FillIn(TrUtf8("CQ zone '%s' is not 1 to 40"), {fields[1]})};
  if (!ReadInteger(fields[2], 1, 90, entity.ItuZone))
    throw ParseError{lineNumber, FillIn(TrUtf8("ITU zone '%s' is not 1 to 90"), {fields[2]})};
  // The continent and the time offset are checked but not stored in the entity.
  if (fields[3].size() != 2 || !std::isupper(static_cast<unsigned char>(fields[3][0])) ||
      !std::isupper(static_cast<unsigned char>(fields[3][1])))
    throw ParseError{lineNumber, FillIn(TrUtf8("continent '%s' is not two letters"), {fields[3]})};
  double westLon = 0, offset = 0;
  if (!ReadDegrees(fields[4], 90, entity.Lat))
    throw ParseError{lineNumber, FillIn(TrUtf8("latitude '%s' is not a number of degrees"), {fields[4]})};
  if (!ReadDegrees(fields[5], 180, westLon))
    throw ParseError{lineNumber, FillIn(TrUtf8("longitude '%s' is not a number of degrees"), {fields[5]})};
  if (!ReadDegrees(fields[6], 24, offset))
    throw ParseError{lineNumber, FillIn(TrUtf8("time offset '%s' is not a number of hours"), {fields[6]})};
  // The sign is turned to east-positive: 75.5 in the file becomes -75.5, and -25 becomes 25. Zero
  // is handled apart so that it does not become -0.0.
  entity.Lon = westLon == 0 ? 0.0 : -westLon;
  std::string primary = fields[7];
  // One leading '*' is not part of the prefix; the message below still quotes the field as it
  // stood.
  if (!primary.empty() && primary[0] == '*') primary.erase(0, 1);
  const bool printable = std::all_of(primary.begin(), primary.end(), [](char c) { return c > ' ' && c < 127; });
  if (primary.empty() || !printable)
    throw ParseError{lineNumber, FillIn(TrUtf8("primary prefix '%s' is not a prefix"), {fields[7]})};
  entity.Primary = primary;
  return entity;
}

// One alias: "=" for a whole call, the call, then any of (cq) [itu]
// <lat/lon> {continent} ~offset~.
CtyPrefix ParsePrefix(const std::string& token, const CtyEntity& entity, int lineNumber) {
  // An alias starts with its entity's zones and marks override them. With an entity in zones 4 and
  // 7, "=AB1C(5)" gives the exact call AB1C with CQ zone 5 and ITU zone 7. The entity's position
  // is not copied; HasPosition is set only by a <lat/lon> mark.
  CtyPrefix prefix{};
  prefix.CqZone = entity.CqZone;
  prefix.ItuZone = entity.ItuZone;
  size_t pos = 0;
  if (token[0] == '=') {
    prefix.ExactCall = true;
    pos = 1;
  }
  while (pos < token.size() && IsCallCharacter(token[pos])) prefix.Call += token[pos++];
  if (prefix.Call.empty()) throw ParseError{lineNumber, FillIn(TrUtf8("'%s' is not a prefix or call"), {token})};
  while (pos < token.size()) {
    const char open = token[pos];
    // Any other character, a lower-case letter included, gives 0 and is reported like an unclosed
    // mark. As '~' closes itself, the search must begin one past the opening mark.
    const char close = open == '(' ? ')' : open == '[' ? ']' : open == '<' ? '>' : open == '{' ? '}' : open == '~' ? '~' : 0;
    const size_t end = close ? token.find(close, pos + 1) : std::string::npos;
    if (end == std::string::npos)
      throw ParseError{lineNumber, FillIn(TrUtf8("'%s': unknown or unclosed mark after the call"), {token})};
    const std::string inside = token.substr(pos + 1, end - pos - 1);
    bool good = true;
    if (open == '(') {
      good = ReadInteger(inside, 1, 40, prefix.CqZone);
    } else if (open == '[') {
      good = ReadInteger(inside, 1, 90, prefix.ItuZone);
    } else if (open == '<') {
      const size_t slash = inside.find('/');
      double westLon = 0;
      good = slash != std::string::npos && ReadDegrees(inside.substr(0, slash), 90, prefix.Lat) &&
             ReadDegrees(inside.substr(slash + 1), 180, westLon);
      prefix.Lon = westLon == 0 ? 0.0 : -westLon;
      prefix.HasPosition = true;
    } else if (open == '{') {
      // Continent and offset marks are checked for form, then discarded.
      good = inside.size() == 2;
    } else {
      double offset = 0;
      good = ReadDegrees(inside, 24, offset);
    }
    if (!good) throw ParseError{lineNumber, FillIn(TrUtf8("'%s': bad value in %s"), {token, open + inside + close})};
    // Marks may come in any order, and a repeated zone or position mark replaces the earlier
    // value.
    pos = end + 1;
  }
  return prefix;
}

// Names both the line where the fault showed and the line where the entity began, as the missing
// ';' may be anywhere between. It builds the error; the callers throw it.
ParseError PrefixesNotEnded(const CtyEntity& entity, int lineNumber) {
  return {lineNumber, FillIn(TrUtf8("the prefixes of %s (line %s) do not end with ';'"),
                             {entity.Primary, std::to_string(entity.LineNumber)})};
}

std::vector<CtyEntity> Parse(const std::string& text) {
  std::vector<CtyEntity> entities;
  bool inPrefixes = false;
  int lineNumber = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    // A last line without a newline is still read; pos then passes the end of the text and stops
    // the loop.
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (Trim(line).empty()) continue;
    if (!inPrefixes) {
      entities.push_back(ParseHeader(line, lineNumber));
      inPrefixes = true;
      continue;
    }
    // A colon here means the next header came before the ';', so the previous entity was left
    // open.
    if (line.find(':') != std::string::npos) throw PrefixesNotEnded(entities.back(), lineNumber);
    const size_t semicolon = line.find(';');
    if (semicolon != std::string::npos && !Trim(line.substr(semicolon + 1)).empty())
      throw ParseError{lineNumber, TrUtf8("text after the ';' that ends an entity")};
    // With no semicolon the count is npos, which takes the whole line.
    const std::string list = line.substr(0, semicolon);
    size_t start = 0;
    for (;;) {
      const size_t comma = list.find(',', start);
      const std::string token = Trim(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
      // Empty items are skipped, so a list may end its line with a comma and go on in the next.
      // Skipping them also means ParsePrefix gets at least one character.
      if (!token.empty()) entities.back().Prefixes.push_back(ParsePrefix(token, entities.back(), lineNumber));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    if (semicolon != std::string::npos) {
      if (entities.back().Prefixes.empty())
        throw ParseError{lineNumber, FillIn(TrUtf8("entity %s has no prefixes"), {entities.back().Primary})};
      inPrefixes = false;
    }
  }
  // The text ran out inside a prefix list; without this check a cut-off file would pass as
  // complete.
  if (inPrefixes) throw PrefixesNotEnded(entities.back(), lineNumber);
  if (entities.empty()) throw ParseError{lineNumber, TrUtf8("no entities in the file")};
  return entities;
}

// Latin-1 letters without their accents, for those code page 437 lacks.
char32_t WithoutAccent(char32_t c) {
  static const char kLatin1Bases[] =
      "AAAAAAACEEEEIIII" "*NOOOOO*OUUUUY**"   // U+00C0..U+00DF ('*': dropped)
      "aaaaaaaceeeeiiii" "*nooooo*ouuuuy*y";  // U+00E0..U+00FF
  if (c >= 0xC0 && c <= 0xFF) {
    // The table has one character per code from U+00C0, so its order and length must be kept:
    // U+00E3 is index 35, an 'a'. A '*' is not a letter and gives 0, which the caller takes as
    // nothing to add.
    const char base = kLatin1Bases[c - 0xC0];
    return std::isalpha(static_cast<unsigned char>(base)) ? static_cast<char32_t>(base) : 0;
  }
  return 0;
}

}  // namespace

std::string FoldNameToCp437(const std::string& text) {
  static const std::u32string kCp437Letters =
      U"\u00C7\u00FC\u00E9\u00E2\u00E4\u00E0\u00E5\u00E7\u00EA\u00EB\u00E8\u00EF\u00EE\u00EC\u00C4"
      U"\u00C5\u00C9\u00E6\u00C6\u00F4\u00F6\u00F2\u00FB\u00F9\u00FF\u00D6\u00DC\u00E1\u00ED\u00F3"
      U"\u00FA\u00F1\u00D1";
  // Text that is not valid UTF-8 is read as Latin-1, one byte per character. ParseHeader refuses
  // such names before calling, so this serves other callers.
  const bool utf8 = IsValidUtf8(text);
  std::string out;
  for (size_t pos = 0; pos < text.size();) {
    const char32_t c = utf8 ? NextUtf8(text, pos) : static_cast<unsigned char>(text[pos++]);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (kCp437Letters.find(c) != std::u32string::npos) {
      // Letters that code page 437 has keep their accents, so this test must come before
      // WithoutAccent, which would reduce them to plain letters.
      out += static_cast<char>(UnicodeToCp437(c));
    } else if (c == 0xDF) {
      // Needs its own case, as the table in WithoutAccent would drop this letter.
      out += "ss";
    } else if (c == 0xD8 || c == 0xF8) {
      out += c == 0xD8 ? 'O' : 'o';
    } else if (const char32_t base = WithoutAccent(c)) {
      out += static_cast<char>(base);
    }
  }
  // Trimmed again at the end, because a dropped character can leave a space at either edge.
  return Trim(out);
}

CtyParseResult ParseCtyFile(const std::string& text) {
  CtyParseResult result;
  try {
    result.Entities = Parse(text);
  } catch (const ParseError& error) {
    // A failed parse gives no entities at all, so callers can go by Error and never see a partial
    // list.
    result.Entities.clear();
    result.Error = FillIn(TrUtf8("line %s: %s"), {std::to_string(error.Line), error.What});
  }
  return result;
}
