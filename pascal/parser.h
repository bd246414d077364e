#pragma once
// The parser: tokens to the parse tree, by recursive descent, one function per construct.
// It stops at the first problem and says what it expected and what it found there; a construct
// this interpreter does not trace (uses, pointers, records, files, goto, real numbers, ...) is
// refused by name at its first word.

#include "diagnostic.h"
#include "scanner.h"
#include "tree.h"

namespace bubble::pascal {

struct Parse {
    Tree tree;                      // what could be read, also of a program with problems
    Diagnostic error;               // problem None when the program was read whole; the first
    std::vector<Diagnostic> errors; // every problem, in the order met (at most kMaxErrors)
};

// The tree refers to the source text: keep it alive while the tree is used.
Parse ParseProgram(std::string_view source);

} // namespace bubble::pascal
