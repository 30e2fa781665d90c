#pragma once

#include <QString>
#include <QTextStream>

// The command-line step that gives a new embedded database its schema and
// first user: "trelvo --nowa-baza PLIK --uzytkownik ID", the password read
// from standard input so it never shows in a process list or a shell history.
namespace NowaBaza {

// True when the arguments ask for this step.
bool CzyWywolanie(const QStringList& argumenty);
// Runs the step; reports to out, and to the run log in the folder given (that of a run's files when empty),
// and gives the exit code.
int Wykonaj(const QStringList& argumenty, QTextStream& wejscie, QTextStream& wyjscie,
            const QString& katalogDziennika = {});

} // namespace NowaBaza
