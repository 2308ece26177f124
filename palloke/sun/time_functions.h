// The time-function menu at the start of each pass: the sun in real time,
// sunrise, noon and sunset of a date, or a computation in chosen time
// steps, with the dates and times each one needs.
#pragma once

// Asks for the time function and sets RealTimeMode or SteppedMode (neither:
// the sun events); the real-time choice reads the clock and shows it, the
// others read their date (and, stepped, the length and step) on the prompt
// rows. On the text screen the three choices are explained first.
void ChooseTimeFunction();
