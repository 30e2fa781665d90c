#pragma once

#include <QString>

#include <functional>
#include <utility>
#include <vector>

// What the process's opening of files under one folder does while an object of this class lives. The calls that
// open files (open, open64, openat and openat64) pass through this test support:
// - when one makes a file under the folder, the file's mode is read from the new descriptor before the caller
//   gets it back, so a file made readable by everyone and narrowed afterwards shows its first mode, whatever
//   another user could have read in between;
// - a step given for a path runs just before the first call that opens that path, as another program could
//   change what the path leads to between a check of the name and the opening.
class TOtwieraniePlikow
{
public:
    explicit TOtwieraniePlikow(const QString& katalog);
    ~TOtwieraniePlikow();
    TOtwieraniePlikow(const TOtwieraniePlikow&) = delete;
    TOtwieraniePlikow& operator=(const TOtwieraniePlikow&) = delete;

    // The files made so far, by absolute path in the order made, each with its permission bits (& 0777).
    std::vector<std::pair<QString, int>> Utworzone() const;
    // The first mode of the file of that name (the last part of its path), or -1 when none was made.
    int TrybPliku(const QString& nazwa) const;
    // Runs krok once, just before the process next opens the path (as given to the call).
    void PrzedOtwarciem(const QString& sciezka, std::function<void()> krok);
};
