#pragma once
#include <QString>

class DbError;

// An error as the boxes show it: a number and a description.
struct ErrorInfo {
    long number = 0;
    QString description;
    static ErrorInfo from(const DbError &e);
    static ErrorInfo from(const std::exception &e);
};

// The ordinary error report of a handler: description, a blank, the number; warning icon.
void StandardErrorBox(const ErrorInfo &e);
void StandardErrorBox(const DbError &e);
void StandardErrorBox(const std::exception &e);

// The document and report generators' box: number, ", ", description; no icon.
void GeneratorErrorBox(const ErrorInfo &e);

// The fatal box of start-up and the main window: number, two blanks, description;
// no icon. The caller then ends the program.
void FatalBox(const ErrorInfo &e);

// "Check for Network Connection!!": the second lost link of a handler run.
void NetworkErrorBox();
