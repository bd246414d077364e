#pragma once
// Why a program cannot run, and why its run failed, in words a first-year student understands:
// one sentence per problem and per runtime error, in the user's language (Qt's catalogs). The
// interpreter reports the facts (pascal::Diagnostic, pascal::RuntimeError); these are the
// window's words for them. Qt Core only.

#include "diagnostic.h"

#include <QCoreApplication>
#include <QString>
#include <vector>

namespace bubble {

class Messages {
    Q_DECLARE_TR_FUNCTIONS(Messages)

public:
    // "Line 7, column 3: “summ” is not declared."
    static QString CannotRun(const pascal::Diagnostic& d);
    // Every problem of a program that cannot run, a line each (one: as CannotRun).
    static QString CannotRun(const std::vector<pascal::Diagnostic>& all);
    // "Runtime error 200 on line 9: division by zero."
    static QString Failed(const pascal::RuntimeError& e);
    // The description of the listing line with the error, where another says "current line".
    static QString ErrorLine();

private:
    // What is wrong, without where: "“summ” is not declared".
    static QString Problem(const pascal::Diagnostic& d);
    static QString Fault(const pascal::RuntimeError& e);
};

} // namespace bubble
