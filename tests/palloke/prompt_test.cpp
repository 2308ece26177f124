#include <gtest/gtest.h>

#include "palloke/program_state.h"
#include "palloke/shell/prompt.h"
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
  EXPECT_FALSE(AskYesNo([&] { ++asked; }));
  EXPECT_EQ(4, asked);
  QueueKeys("qk");
  EXPECT_TRUE(AskYesNo(nullptr));
  QueueKeys("zXu");
  EXPECT_EQ('X', ReadLetter("XUL", nullptr));
}
