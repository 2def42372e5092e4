#pragma once
// Reading the lines of a command file, shared by CStructureCmd::ReadCommandFile and INPUT.
// Lines come without their ends; "\r\n" and "\n" files read alike.
#include <string>
#include <vector>

#include "platform/LineReader.h"

// False when the file cannot be opened for reading (a missing file, a folder, no permission).
bool ReadCommandFileLines(const std::string& file, std::vector<std::string>& lines);
// Opens a command file to be run line by line; false when ReadCommandFileLines would fail.
bool OpenCommandFile(const std::string& file, vx::CLineReader& reader);

class CStructure;
// The derived data after a batch of input (a command file, a converted text), in this order: road
// profiles, key sections, nodes on reference lines, model dependencies, charts, then pointers.
void RecalcAfterInput(CStructure& structure);
