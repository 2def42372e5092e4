/*
 * Defines an empty struct and includes nothing, so model/Structure.h can include it.
 */
#pragma once
struct CSection {};
