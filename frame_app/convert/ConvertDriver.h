#pragma once
// The driver of the converter: turns the bytes of a file in the older command syntax into the
// converter's Windows-1252 text and runs every group reader once over it, in one order table that
// puts what a command depends on first (reference lines with their geometry, sections and
// profiles, nodes, boundary conditions, elements and their data, loads, combinations, models and
// analyses, selections, tendons), then recalculates the model as after a command file.
#include <string>

class CFrameConvert;
class CStructure;

namespace vx::convert {

// The text the converter reads, from the bytes of a file: a valid UTF-8 text becomes Windows-1252
// (a leading byte-order mark dropped), any other is taken as Windows-1252 already; every line
// end becomes "\r\n" (vx::ToCrLf). A name the converter reads goes to the model as UTF-8 through
// vx::Cp1252ToUtf8. False with the 1-based line of the first character that Windows-1252 lacks.
bool PrepareOldText(const std::string& bytes, std::string& text, int& badLine);

// Converts the bytes of an older command file into `structure` with `converter` (which keeps the
// messages and the line of each). `text` receives the converted text and must outlive the
// converter's use. 1 when a command gave an error or a warning, else 0; a text with a character
// outside Windows-1252 converts nothing and gives 1 with that error.
int ConvertOldCommands(CStructure& structure, const std::string& bytes, CFrameConvert& converter, std::string& text);

// The answer to a question of the converter (the reference-line merge) that loses no data: No to
// deleting a reference line, Yes to keeping a line's data under its new type.
int KeepingAnswer(const std::string& question);

}  // namespace vx::convert
