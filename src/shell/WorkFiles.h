#pragma once
#include <QString>

// Deletes the report work files "rep*.prn", "rep*.txt" and "rep*.doc" of a folder
// (names matched without regard to case). A file that cannot be deleted raises RunError.
void DeleteWorkFiles(const QString &folder);
