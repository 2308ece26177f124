/*
 * Holds the single record that the dialog, entries and diagram share.
 */
#include "linkaari/calculator_state.h"

CalculatorState Calculator;
