#pragma once
// The checker: looks up every name of a parsed program, gives every expression its type, folds
// what is known before the run into constants, and lays out the variables. It refuses, before
// the run, what Free Pascal refuses when it compiles: an undeclared name, a type that does not
// fit, a constant out of range, an assignment to a for loop's counter inside its loop.

#include "code.h"
#include "diagnostic.h"
#include "tree.h"

#include <vector>

namespace bubble::pascal {

// Fills code.variables, code.exprs (the tree's, checked), code.args, code.valueSlots and
// code.shape.variables; the tree's statements keep referring to code.exprs by place. A whole
// record, given as an argument or assigned, becomes its fields in the tree's statements (each a
// new expression of code.exprs). Returns the problems found, in the order met: a declaration or
// statement with a problem is noted and checking goes on with the next (at most kMaxErrors);
// none when the program can run.
std::vector<Diagnostic> Check(Tree& tree, Code& code);

} // namespace bubble::pascal
