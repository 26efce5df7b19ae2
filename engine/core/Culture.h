#pragma once
// engine/core/Culture: the number culture of the device, reduced to what the game formats.
//
// Only the decimal separator matters: short amounts are printed with one decimal digit in the
// device's culture. The value comes from a setting; by default it is read from the system locale.
namespace engine::culture {

// '.' or ',' (any other character is accepted and used as given).
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// The separator of the system's LC_NUMERIC / LANG locale, '.' when none is set.
char SystemDecimalSeparator();

}  // namespace engine::culture
