#pragma once

#include "exchange/FormatImportu.h"

#include <QList>
#include <QString>

class TMConfig;
class TQORBazaDanych;

// The import formats of every kind as the database stores them: resource kind 1093, entry 0 the count
// ("IleFormatow"), entries 1 to n one format each in the order of `Formaty`. The list of all formats is
// the one stored; the three kind lists hold copies, in the same order, for the grids of the tabs.
//
// Several workstations may keep the window open on one database. Each store compares the stored count with
// the one this object last read or wrote and refuses to overwrite formats that another workstation
// changed in between; a store or a deletion is one transaction.
class TFormatyImportu
{
public:
    static constexpr int RodzajZasobu = 1093;

    explicit TFormatyImportu(const TQORBazaDanych& baza);

    // "Towar", "Kontr" or "WykTow" for the import kinds 0, 1, 2; empty for another number.
    static QString TypRodzaju(int rodzajImportu);
    // A format with the defaults of a new one.
    static FormatImportu NowyFormat();
    // The stored parameters of one format, in the stored order and under their conditions.
    static void DoKonfiguracji(const FormatImportu& format, TMConfig& konfiguracja);
    // The format of a stored entry; false when a numeric value is not a whole number. A name matches its
    // key after blanks are trimmed, with letter case; other names are ignored.
    static bool ZKonfiguracji(const TMConfig& konfiguracja, int nrWpisu, FormatImportu& format);

    // Reads every format into the four lists. False when a read failed: the lists keep the formats read
    // before the failure, `PodajBladOdczytu` says why, and storing is refused from then on.
    bool WczytajFormaty();
    const QString& PodajBladOdczytu() const { return FBladOdczytu; }

    // Writes every format of `Formaty` and the count; raises on a failure, a refused store included.
    void ZapiszFormaty();
    // Deletes format nr and moves the formats behind it one number down; true when a format was removed.
    bool UsunFormat(int nr);
    // Deletes stored entry nr.
    void UsunWpisFormatu(int nr) const;
    void RozdzielFormatyWgRodzaju();

    // The number of the first format of the kind marked as default; -1 when none.
    int PodajDomyslnyFormat(int rodzajImportu) const;
    // Marks format nr as the only default of the kind and stores all; false (nothing stored) when the kind
    // list has no format nr.
    bool UstawDomyslnyFormat(int rodzajImportu, int nr);
    // Clears the default mark of the kind list and of every format of kind `typ`, and stores all.
    void UsunDomyslnyFormat(int rodzajImportu, const QString& typ);

    QList<FormatImportu>& FormatyRodzaju(int rodzajImportu);
    // Position of format nr in the list; -1 when no format has that number.
    static int Pozycja(const QList<FormatImportu>& lista, int nr);

    QList<FormatImportu> Formaty;
    QList<FormatImportu> FormatyTowar;
    QList<FormatImportu> FormatyKontr;
    QList<FormatImportu> FormatyWykTow;

private:
    // The stored count; 0 when entry 0 is missing or empty. Raises when it is not a whole number.
    int WczytajLiczbeFormatow() const;
    void ZapiszLiczbeFormatow(int n) const;
    // Raises when storing is refused: the formats were not read whole, or another workstation changed them.
    void SprawdzPrzedZapisem() const;

    const TQORBazaDanych& FBaza;
    QString FBladOdczytu;
    bool FOdczytUdany = false;
    int FLiczbaZapisanych = 0;
};
