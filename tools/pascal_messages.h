#pragma once
// Plain English for why a Pascal program cannot run or why its run failed, in words a
// first-year student understands: "';' expected before 'x'", "'summ' is not declared". The
// window says the same through its catalogs; this is trace-dump's.

#include "diagnostic.h"

#include <cstddef>

#include <string>

namespace bubble::pascal {

// The most bytes of the program's own text a message repeats (then "…").
inline constexpr std::size_t kQuotedBytes = 100;

// What is wrong, without the place: "';' expected before 'x'".
std::string Describe(const Diagnostic& d);
// What went wrong, with Free Pascal's error number: "runtime error 201: index 6 is outside
// 1..5".
std::string Describe(const RuntimeError& e);

} // namespace bubble::pascal
