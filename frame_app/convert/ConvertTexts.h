#pragma once
// The texts the converter builds its messages from, one table keyed by number: the frame
// program's string numbers (40000 and up) and, from 49000, the fixed texts of the converter's own
// code. Each text is kept byte for byte, its blanks and line ends included: a message is the
// pieces joined as they stand.

namespace vx::convert {

// The text of a number; "" for a number the table does not hold.
const char* Text(int number);

// Fixed texts of the converter's code, numbered in the table beside the string-table texts.
enum : int {
    kSyntaxErrorRflnode = 49000,   // "Syntax error in RFLNODE line no.: "
    kSyntaxErrorAxisnode = 49001,  // "Syntax error in AXISNODE line no.: "
    kSyntaxErrorAxis2nod = 49002,  // "Syntax error in AXIS2NOD line no.: "
    kSyntaxErrorNodecoor = 49003,  // "Syntax error in NODECOOR line no.: "
    kAfterKeyWord = 49004,         // "To many numbers after key word no.:"
    kEndNodeInconsistent = 49005,  // "End node no. is not consistent with expected no. of nodes in keyword no.: "
    kRefLineNoBox = 49006,         // "Reference line no.: "
    kStationNoBox = 49007,         // "Station number: "
    kCrossSectionFailed = 49008,   // "\r\nCalculation of cross section on reference line failed!\r\n"
    kRangeIn = 49009,              // "The range in "
    kCommandNo = 49010,            // " command no. "
    kMoreThanAMillion = 49011,     // "names more than 1000000 numbers. "
    kIsUsedByElement = 49012,      // "is used by element no. "
    kIntervalsIn = 49013,          // "The number of intervals "
    kNoProject = 49014,            // "No project is given to the converter.\r\n"
    kOutsideCodePage = 49016,      // the character outside Windows-1252
    kOtherNDirCode = 49017,        // "An other code for direction of local N-axis is already defined ..."
    kNoColumnDirection = 49018,    // "Unable to compute column direction."
    // The lines that are no command, and what a command's line holds behind its values.
    kUnknownKeyword = 49019,   // "Unknown keyword "
    kLineIgnored = 49020,      // ": the line is ignored.\r\n"
    kWithoutValues = 49021,    // " without values: the line is ignored.\r\n"
    kNoKeywordFirst = 49022,   // "The line begins with no keyword and is ignored.\r\n"
    kTextAfterValues = 49023,  // "Text after the values of "
    kTextIgnored = 49024,      // "is ignored.\r\n"
    kNameNotRead = 49025,      // "The name of "
    kNameIgnored = 49026,      // "cannot be read (a double quote, ...) and is ignored.\r\n"
};

}  // namespace vx::convert
