#pragma once

#include "exchange/DaneSkoroszytu.h"

#include <QByteArray>
#include <memory>

// One reader per file kind. A file the reader cannot take raises EMException with a message that says
// what is wrong; a hostile file never reads outside the given bytes.
class TCzytnikSkoroszytu
{
public:
    virtual ~TCzytnikSkoroszytu() = default;
    virtual void Wczytaj(const QByteArray& plik, TDaneSkoroszytu& dane) = 0;

    // The reader of the file's kind by its first bytes (a compound file: XLS; a zip archive: XLSX); null
    // for any other content.
    static std::unique_ptr<TCzytnikSkoroszytu> DlaPliku(const QByteArray& plik);
};

class TCzytnikXls : public TCzytnikSkoroszytu
{
public:
    void Wczytaj(const QByteArray& plik, TDaneSkoroszytu& dane) override;
};

class TCzytnikXlsx : public TCzytnikSkoroszytu
{
public:
    void Wczytaj(const QByteArray& plik, TDaneSkoroszytu& dane) override;
};
