/*
 * Defines an empty struct; the link on to design/ is in Bars.cpp.
 */
#pragma once
struct CBars {};
