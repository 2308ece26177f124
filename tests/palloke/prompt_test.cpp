#include <gtest/gtest.h>

#include "palloke/program_state.h"
#include "palloke/dialog/prompt.h"
#include "palloke/shell/startup.h"
#include "platform/pc.h"
#include "tests/support/headless_fixture.h"

TEST(Prompt, BufferCutsAt79AndClearingKeepsColumn80) {
  ResetHeadlessPc();
  SetConstants();
  GotoXY(80, State.PromptRow1);
  ConWrite("#");
  WritePromptAt(1, State.PromptRow1, std::string(100, 'x'));
  EXPECT_EQ(std::string(79, 'x') + "#", RowText(10));
  ClearPromptRow1();
  EXPECT_EQ(std::string(79, ' ') + "#", RowText(10));
  EXPECT_EQ(1, WhereX());
  EXPECT_EQ(10, WhereY());
  // Direct writes are whole, up to 255 characters.
  GotoXY(1, 20);
  WritePrompt(std::string(90, 'y'));
  EXPECT_EQ(std::string(80, 'y'), RowText(20));
  EXPECT_EQ("yyyyyyyyyy ", TextAt(1, 21, 11));
}

TEST(Prompt, LetterQuestionRepeatsAndIgnoresFunctionKeys) {
  ResetHeadlessPc();
  int asked = 0;
  // Left arrow's scan code is 75, the code of K: it must not answer K.
  QueueKeys("x{Left}{F10}e");
  EXPECT_FALSE(AskYesNo("KE", [&] { ++asked; }));
  EXPECT_EQ(4, asked);
  QueueKeys("qk");
  EXPECT_TRUE(AskYesNo("KE", nullptr));
  QueueKeys("zXu");
  EXPECT_EQ('X', ReadLetter("XUL", "XUL", nullptr));
}

TEST(Prompt, TranslatedLettersAnswerWithTheProgramsOwnLetter) {
  ResetHeadlessPc();
  // "y/n": the Finnish letters no longer answer; y is K, n is E.
  QueueKeys("kenY");
  EXPECT_EQ('E', ReadLetter("KE", "YN", nullptr));
  EXPECT_EQ('K', ReadLetter("KE", "YN", nullptr));
  // Letters that move: the menu's second letter is typed as B.
  QueueKeys("sb");
  EXPECT_EQ('S', ReadLetter("LSX", "LBX", nullptr));
  // A translation with another number of letters keeps the program's own.
  QueueKeys("yk");
  EXPECT_TRUE(AskYesNo("YNX", nullptr));
}
