#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>
#include <functional>

// The date range a document list is limited by, picked in words (all, yesterday, today, the last N days, from
// a date, a period, payable within a term or up to a date) and turned into bounds relative to today each time
// the list loads. Kinds 6 and 7 limit the payment date and exist only where the caller allows them. The
// user's default is kept in the settings under "Wykazy/ZakresListyDokumentow/" and the caller's name.
class TQORZakresListyDokumentow
{
public:
    // 0 the document date, 1 the second date, 2 the third date.
    explicit TQORZakresListyDokumentow(int rodzajDaty = 0);

    void UstawDomyslne(bool platnosci);
    // Every field but the date kind.
    void Przepisz(const TQORZakresListyDokumentow& inny);
    // A from-date of 0 gives all documents; a to-date before it (0 included) "from the date on", else the
    // period.
    void UstawOdDo(TDateTime od, TDateTime do_);
    void ZapiszDoRejestru(const QString& podklucz) const;
    // The defaults, then what the user's settings hold of the right kind; normalised even when reading fails.
    void OdczytajZRejestru(const QString& podklucz, bool platnosci);
    // Brings the kind and the values into their limits; kinds 6 and 7 only with payment kinds allowed.
    void Normalizuj(bool platnosci);
    // Opens the date-range dialog on the range; true when the user confirmed.
    bool Edytuj(const QString& podklucz, bool platnosci);
    // The bounds for today, 0 for an open side; `platnosc` is set for the payment kinds 6 and 7.
    void PodajOdDo(TDateTime& od, TDateTime& do_, bool platnosci, bool& platnosc);
    // "Data" or "Płatne" (with ":" on request) and the range in words.
    void PodajOpis(QString& etykieta, QString& tekst, bool zDwukropkiem, bool krotki, bool platnosci);

    // The letter the settings keep for a kind, "W" for any other number.
    static QString PodajSymbolZakresu(int rodzaj);
    // The kind of a stored letter; 0 for an unknown one, and for "T" and "P" without payment kinds.
    static int PodajRodzajZakresu(const QString& tekst, bool platnosci);
    // The date as 8 digits; reading takes the first 8 digits of a text, today when fewer or unreadable.
    static QString FormatujDateZakresu(TDateTime data);
    static TDateTime OdczytajDateZakresu(const QString& tekst);

    // The date-range dialog, which the dialogs' start-up registers: it edits the range (its window settings
    // under "Okna/" and the name) and answers whether the user confirmed.
    using TEdycja =
        std::function<bool(TQORZakresListyDokumentow& zakres, const QString& podklucz, bool platnosci)>;
    static void UstawEdycje(TEdycja edycja);

    int RodzajDaty = 0;
    int JakiZakres = 0;
    int IleOstatnichDni = 7;
    bool PrzyszloscTez = true;
    TDateTime DataPoczatkowa;
    TDateTime PoczatekZakresu;
    TDateTime KoniecZakresu;
    int TerminPlatnosci = 0;
    TDateTime DataPlatnosci;
};
