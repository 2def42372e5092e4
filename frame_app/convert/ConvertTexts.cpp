/*
 * Turns a message number into a fixed piece of message text by a binary search over one constant
 * table. The converter's message code passes the piece on to Put, which appends it to the error or
 * warning text, with numbers written between the pieces. Nothing here changes at run time, so
 * calls need no set-up and no order.
 */
#include "frame_app/convert/ConvertTexts.h"

#include <algorithm>
#include <iterator>

namespace vx::convert {

namespace {

struct TextRow {
    // Must be unique: of two rows with the same number the search gives the first, and the second
    // is never found. A row keyed by a named constant sorts by that constant's value.
    int number;
    // A line end that closes the text matters beyond its looks: Put starts a new note after a
    // piece ending in "\r\n", while a piece without it lets the next one join the same note.
    const char* text;
};

// Keep in ascending number order: Text looks a number up by halving.
const TextRow kTexts[] = {
    {40000, "The increment given "},
    {40001, "in NODEINS command no. "},
    {40002, "in NODEDEL command no. "},
    {40003, "is not valid.\r\n"},
    {40004, "Node no. "},
    {40005, "is already defined. This command is not executed.\r\n"},
    {40006, "is not defined.\r\n"},
    {40007, "To many numbers "},
    {40008, "NODEINS command no. "},
    {40009, "NODEDEL command no. "},
    {40010, "defines several nodes at the same location. Check general From-To-Incr. syntax. \r\n"},
    {40011, " calculation failed. \r\nPlease check geometry data for Reference Line no. "},
    {40012, " \r\n \r\nFurther warnings will not be shown. "},
    {40013, "Warning "},
    {40014, "in RFLNODE command no. "},
    {40016, "in AXISNODE command no. "},
    {40040, "BOUNDINS command no. "},
    {40041, "BOUNDDEL command no. "},
    {40042, "in BOUNDINS command no. "},
    {40043, "in BOUNDDEL command no. "},
    {40044, "The codes for boundary conditions given in BOUNDINS command no. "},
    {40045, "Boundary conditions are already defined for node no. "},
    {40046, "The old conditions will be erased.  \r\n"},
    {40047, "are not valid (Node no 1 can not be a master node). This command will not be executed.  \r\n"},
    {40048, "Master node no. "},
    {40049, " is also a slave node. Command ignored. \r\n"},
    {40072, "This command will not be executed.  \r\n"},
    {40085, "can't be zero. "},
    {40129, "More than 10 warnings of same type. The rest of the warnings are suppressed.\r\n"},
    {40223, "Reference Line  no.: "},
    {kSyntaxErrorRflnode, "Syntax error in RFLNODE line no.: "},
    {kSyntaxErrorAxisnode, "Syntax error in AXISNODE line no.: "},
    {kSyntaxErrorAxis2nod, "Syntax error in AXIS2NOD line no.: "},
    {kSyntaxErrorNodecoor, "Syntax error in NODECOOR line no.: "},
    {kAfterKeyWord, "To many numbers after key word no.:"},
    {kEndNodeInconsistent, "End node no. is not consistent with expected no. of nodes in keyword no.: "},
    {kRefLineNoBox, "Reference line no.: "},
    {kStationNoBox, "Station number: "},
    {kCrossSectionFailed, "\r\nCalculation of cross section on reference line failed!\r\n"},
    {kRangeIn, "The range in "},
    {kCommandNo, " command no. "},
    {kMoreThanAMillion, "names more than 1000000 numbers. "},
    {kIsUsedByElement, "is used by element no. "},
    {kIntervalsIn, "The number of intervals "},
    {kNoProject, "No project is given to the converter.\r\n"},
    {kNotAvailableYet, "' command is not available yet!\r\n"},
    {kOutsideCodePage, "A character of this line is outside the Windows-1252 code page: nothing is converted.\r\n"},
};

}  // namespace

// The pointer is to a string literal, so it stays valid for the whole run and must not be freed.
const char* Text(int number) {
    const auto at = std::lower_bound(std::begin(kTexts), std::end(kTexts), number,
                                     [](const TextRow& row, int n) { return row.number < n; });
    // The search stops at the first row not below the number, which may be another row: 40015
    // lands on 40016 and gives "". Past the last row there is nothing to read, so the end is
    // tested first.
    return at != std::end(kTexts) && at->number == number ? at->text : "";
}

}  // namespace vx::convert
