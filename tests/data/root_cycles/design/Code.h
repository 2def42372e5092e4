/*
 * Defines an empty struct; the link back to geometry/ is in Code.cpp.
 */
#pragma once
struct CCode {};
