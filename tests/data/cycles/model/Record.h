/*
 * Defines an empty struct; the link on to command/ is in Record.cpp.
 */
#pragma once
struct CRecord {};
