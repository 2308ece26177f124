// The key-script interpreter of the headless backend, any text.
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/backends/key_script.h"

// Parses the input as one script and checks each token's fields by its kind; text that yields no
// tokens passes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string script(reinterpret_cast<const char*>(data), size);
  for (const ScriptToken& token : ParseKeyScript(script)) {
    if (token.TokenKind == ScriptToken::Key) FUZZ_CHECK(token.CodeCount == 1 || token.CodeCount == 2);
    // As with PC keyboard reads, a leading 0 marks an extended key.
    if (token.TokenKind == ScriptToken::Key && token.CodeCount == 2) FUZZ_CHECK(token.Codes[0] == 0);
    if (token.TokenKind == ScriptToken::Wait) FUZZ_CHECK(token.WaitMs >= 0);
    // Either verdict is accepted here; the call only has to survive any name.
    if (token.TokenKind == ScriptToken::Dump) ValidDumpName(token.DumpName);
    if (token.TokenKind == ScriptToken::Click) FUZZ_CHECK(token.ClickX >= 0 && token.ClickY >= 0);
  }
  return 0;
}
