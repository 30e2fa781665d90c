#pragma once

#include <QString>

class QProcess;
class QProcessEnvironment;

// Starts this test program again as another program of a test: it runs only the named test (a disabled one,
// which runs nowhere else), whatever share of the tests this run was given, with the environment given; with
// an account named, under that account (only root may give one).
void UruchomPomocnika(QProcess& proces, const QString& test, QProcessEnvironment srodowisko,
                      const QString& konto = {});
