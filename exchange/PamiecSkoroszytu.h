#pragma once

#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

// An estimate of the memory a workbook's data take, kept while a reader reads them: past the ceiling the
// workbook is refused before memory runs out. A few kilobytes of a workbook can stand for gigabytes of cells
// and texts (deflated XML, one sheet listed many times, one text on every row), so what is kept is counted,
// not what is read.
class TPamiecSkoroszytu
{
public:
    static constexpr qint64 MaksDanych = qint64(128) * 1024 * 1024;

    void Dodaj(qint64 bajty)
    {
        FBajty += bajty;
        if (FBajty > MaksDanych)
            ZaDuzy();
    }
    // A text kept in a list: the list's slot with its spare room, the characters and the allocation.
    void Tekst(qsizetype znaki) { Dodaj(2 * qint64(sizeof(QString)) + 2 * qint64(znaki) + 32); }
    // An element appended to a vector, counting the room the vector takes when it grows.
    template <class T> void Dopisz(std::vector<T>& v, T&& element)
    {
        if (v.size() == v.capacity())
            Dodaj(qint64(std::max<size_t>(v.capacity(), 1)) * qint64(sizeof(T)));
        v.push_back(std::move(element));
    }

    [[noreturn]] static void ZaDuzy();

private:
    qint64 FBajty = 0;
};
