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

    // A workbook may list one sheet any number of times, and each entry is read again: a few megabytes would
    // keep a read busy for months. Beyond these a workbook is refused, with the reason.
    static constexpr int MaksArkuszy = 1024;
    static constexpr qint64 MaksDanychSkoroszytu = qint64(1024) * 1024 * 1024;
    [[noreturn]] static void ZaDuzoArkuszy();
    [[noreturn]] static void ZaDuzoDanych();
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
