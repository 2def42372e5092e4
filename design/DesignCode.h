#pragma once
// The concrete design codes a project can be made under, by the numbers the project, the command
// language and the document files give them. The code is never stored in a design set: each
// operation asks the project for it when it runs.
enum ConcreteCode : int {
    kNS3473_5 = 101,  // NS 3473, 5th edition
    kNS3473_4 = 102,  // NS 3473, 4th edition
    kBBK94 = 103,
    kBS5400 = 104,
    kNSEN1992 = 105,  // NS-EN 1992-1-1
    kAASHTO = 106,    // AASHTO LRFD 2012
};
