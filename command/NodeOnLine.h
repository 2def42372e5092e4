#pragma once
// A node placed on a reference line: at the line's point of a station plus the offset from the line
// to the centre of gravity of the key section there, remembering the line, the station and the
// offset. One rule for every command that places nodes on a line (NODECOORD, AXISNODE, AXIS2NOD,
// RFLNODE and the converter's node commands). The caller owns the node it gets.
#include <memory>

class CNode;
class CRefLine;

// Why a node could not be placed.
enum class LinePlaceFault { kNone, kPoint, kOffset };

// The node `no` at station `s` of `line`, or null with `fault` saying whether the line's point or
// the offset to the cross-section could not be computed.
std::unique_ptr<CNode> NodeOnLine(CRefLine& line, int no, double s, LinePlaceFault* fault = nullptr);
