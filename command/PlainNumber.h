#pragma once
// The reader of plain numbers in command values: the value most texts hold, read where it
// stands, before the interpreter looks for an alias or an expression (CStructureCmd::GetNumber).
// It must read every plain number exactly as the expression reader would, and nothing else.
#include <string_view>

// A plain number, blanks around it allowed: digits and points, a sign first or after the
// exponent letter, one exponent letter that is not last. Independent of the process locale.
// 1 and the value; 0 when it is a plain number that no double holds (1E999; too small reads 0);
// -1 when the text is no plain number. `value` is set only with 1.
int ReadPlainNumber(std::string_view text, double& value);
