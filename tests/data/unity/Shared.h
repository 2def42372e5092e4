/*
 * Declares a function and befriends a class, and defines neither of them.
 */
#pragma once
// Must come first: the friend line's ::SharedTestAccess needs a class already declared.
class SharedTestAccess;
namespace vx {
int Shared();
class Holder {
    friend class ::SharedTestAccess;
};
}  // namespace vx
