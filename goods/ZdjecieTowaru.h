#pragma once

#include <QString>

// Whether a goods picture file name may be read from the goods picture folder: a bare file name only. The
// name comes from the chooser, from imports and from replication, so a path, a drive, a root or a parent
// reference must never lead the reader out of the folder.
bool CzyNazwaZdjeciaTowaru(const QString& nazwa);
