// Runs program code in-process on the headless screen: keys in, cells out.
#pragma once
#include <string>

// Starts the virtual PC headless (once per test program) and resets the
// screen, keys, bell count and graphics for a new case.
void ResetHeadlessPc();
// Queues keys in the key-script form ("K60.5{Enter}{F10}"). When the keys
// run out while the code waits for one, the test program ends with code 3,
// so give every dialog all the keys it needs.
void QueueKeys(const std::string& script);
// Text of one screen row (1-based) as UTF-8, 80 characters.
std::string RowText(int row);
// Text from (column, row) of `length` characters, UTF-8.
std::string TextAt(int column, int row, int length);
// Attribute byte of a cell.
int AttributeAt(int column, int row);
int BellCount();
// Virtual milliseconds since the PC started.
unsigned long long VirtualMs();
