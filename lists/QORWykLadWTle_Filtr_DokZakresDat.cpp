/*
 * Ties a range of days to one of three date columns and turns it into a panel caption, a value
 * text and a SQL condition. The description code given to the constructor settles the date kind,
 * and the kind settles the column, the identifier and the shortcut, so one class serves all three
 * dates. The range itself sits in Zakres, which is read, edited and described through its own
 * methods. PodajWarunekDatDok finds the filter in the list by its identifier and appends lines
 * beginning with "and" to the caller's condition.
 */
#include "lists/QORWykLadWTle_Filtr_DokZakresDat.h"

#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"

namespace
{
// Maps a description code to a date kind: code 3 gives 1 and code 12 gives 2, while 0, 1 and
// whatever lies outside 2 to 13 give 0.
int RodzajDatyOpisu(int rodzajOpisu)
{
    if (rodzajOpisu >= 2 && rodzajOpisu <= 9)
        return 1;
    if (rodzajOpisu >= 10 && rodzajOpisu <= 13)
        return 2;
    return 0;
}

int IdentyfikatorDaty(int rodzajDaty)
{
    // Must agree with KolumnaDaty for the same kind, because PodajWarunekDatDok finds the filter
    // by this number and then names the column from the kind alone. An unknown kind falls to 10111
    // here and to Data there.
    return rodzajDaty == 1 ? 10112 : rodzajDaty == 2 ? 10113 : 10111;
}

QString KolumnaDaty(int rodzajDaty)
{
    return rodzajDaty == 1   ? QStringLiteral("DataDod")
           : rodzajDaty == 2 ? QStringLiteral("DataPom")
                             : QStringLiteral("Data");
}

bool Ustawiona(TDateTime d)
{
    // A bound that is not set is close to zero, so the test uses a small threshold instead of
    // comparing a floating-point value with exact zero.
    return d.Value() >= 0.1;
}
} // namespace

QString PodajOpisDaty(int kod, bool krotki)
{
    // Both tables hold the captions of codes 2 to 13 in the same order, so a new caption needs a
    // place in each, and its code a range in RodzajDatyOpisu. The texts hold Polish letters and
    // are read as UTF-8.
    static const char* const Dlugie[] = {"Data dostawy",     "Data sprzedaży",   "Data korekty",
                                         "Data księgowania", "Data wystawienia", "Data realizacji",
                                         "Początek zmiany",  "Zakończyć do",     "Data sprzedaży",
                                         "Data zwrotu",      "Koniec zmiany",    "Zakończono"};
    static const char* const Krotkie[] = {"Dostawa",    "Sprzedaż",   "Korakta",    "Księgowanie",
                                          "Wystawiono", "Realizacja", "Pocz. zm.",  "Zakończyć do",
                                          "Sprzedaż",   "Zwrot",      "Koniec zm.", "Zakończono"};
    // Keeps kod - 2 inside the twelve entries: code 2 reads index 0 and code 13 reads index 11.
    if (kod < 2 || kod > 13)
        return QStringLiteral("Data");
    return QString::fromUtf8(krotki ? Krotkie[kod - 2] : Dlugie[kod - 2]);
}

TQORWykLadWTle_Filtr_DokZakresDat::TQORWykLadWTle_Filtr_DokZakresDat(bool domyslnieWidoczny,
                                                                     const QString& klucz, int rodzajOpisu)
    : TQORWykLadWTle_FiltrZPrzyciskiem(domyslnieWidoczny, QString()), Zakres(0), RodzajOpisu(rodzajOpisu),
      Klucz(klucz)
{
    // The kind has to be set before the next lines, as it is the index into the three shortcuts.
    // That is also why the base constructor gets an empty shortcut first.
    Zakres.RodzajDaty = RodzajDatyOpisu(rodzajOpisu);
    static const char* const Skroty[] = {"F11", "Ctrl+F10", "Ctrl+F11"};
    UstawSkrotTekstem(0, QString::fromLatin1(Skroty[Zakres.RodzajDaty]));
    Zakres.UstawDomyslne(CzyPlatnosci());
}

QString TQORWykLadWTle_Filtr_DokZakresDat::PodajKlucz() const
{
    // This key depends on the date kind only. The Klucz member is a different one, used for
    // reading and editing the range.
    return KolumnaDaty(Zakres.RodzajDaty);
}

int TQORWykLadWTle_Filtr_DokZakresDat::PodajIdentyfikator() const
{
    return IdentyfikatorDaty(Zakres.RodzajDaty);
}

TQORWykLadWTle_Filtr* TQORWykLadWTle_Filtr_DokZakresDat::Klonuj() const
{
    // The new filter starts with the default range; the current one passes over only through
    // PrzejmijWartosc.
    return new TQORWykLadWTle_Filtr_DokZakresDat(CzyDomyslnieWidoczny(), Klucz, RodzajOpisu);
}

bool TQORWykLadWTle_Filtr_DokZakresDat::PrzejmijWartosc(const TQORWykLadWTle_Filtr& filtr)
{
    // The base decides first whether the value can be taken, since the cast below assumes that the
    // other filter is of this class.
    if (!TQORWykLadWTle_FiltrZPrzyciskiem::PrzejmijWartosc(filtr))
        return false;
    Zakres.Przepisz(static_cast<const TQORWykLadWTle_Filtr_DokZakresDat&>(filtr).Zakres);
    return true;
}

QString TQORWykLadWTle_Filtr_DokZakresDat::PodajOpis(bool krotki) const
{
    // Codes 2 to 13 have fixed captions, while for 0 and 1 the label comes from the range itself.
    if (RodzajOpisu >= 2 && RodzajOpisu <= 13)
        return PodajOpisDaty(RodzajOpisu, krotki);
    if (RodzajOpisu == 0 || RodzajOpisu == 1)
        return OpiszZakres(krotki, true);
    return QStringLiteral("Data");
}

void TQORWykLadWTle_Filtr_DokZakresDat::OdczytajZRejestru(const QString& /*klucz*/)
{
    Zakres.OdczytajZRejestru(Klucz, CzyPlatnosci());
}

bool TQORWykLadWTle_Filtr_DokZakresDat::PodajOpisPanelu(int n, int& pole, quint16& skrot, QString& obrazek,
                                                        QString& opis, QString& tekst, QString& podpowiedz,
                                                        bool& zamykany, bool& edytowalny) const
{
    // The base fills every output first; for panel 0 the caption, value text, hint and close box
    // are then replaced, and the rest stay as the base left them.
    TQORWykLadWTle_FiltrZPrzyciskiem::PodajOpisPanelu(n, pole, skrot, obrazek, opis, tekst, podpowiedz,
                                                      zamykany, edytowalny);
    if (n != 0)
        return false;
    opis = PodajOpis(true);
    tekst = OpiszZakres(true);
    podpowiedz = PodajOpis(false);
    zamykany = Zakres.JakiZakres != 0;
    return true;
}

bool TQORWykLadWTle_Filtr_DokZakresDat::KliknijPrzycisk(int przycisk)
{
    if (przycisk == 1) {
        // Range 0 is the unrestricted one, so clearing it again changes nothing and returns false.
        if (Zakres.JakiZakres == 0)
            return false;
        Zakres.JakiZakres = 0;
        return true;
    }
    return przycisk == 0 && Zakres.Edytuj(Klucz, CzyPlatnosci());
}

QString TQORWykLadWTle_Filtr_DokZakresDat::PodajOpisPrzycisku(int przycisk) const
{
    return przycisk == 1 ? QStringLiteral("Dowolna data") : QStringLiteral("Zmień zakres dat");
}

QString TQORWykLadWTle_Filtr_DokZakresDat::OpiszZakres(bool krotki, bool etykieta) const
{
    TQORZakresListyDokumentow zakres = Zakres;
    QString tekstEtykiety, tekst;
    zakres.PodajOpis(tekstEtykiety, tekst, false, krotki, CzyPlatnosci());
    return etykieta ? tekstEtykiety : tekst;
}

void TQORWykLadWTle_Filtr_DokZakresDat::UstawOdDo(TDateTime od, TDateTime do_)
{
    Zakres.UstawOdDo(od, do_);
}

bool PodajWarunekDatDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek, bool dlaSklepow,
                        int rodzajDaty, const TQORBazaDanych& baza)
{
    // Folds unknown kinds into 0, so that the lookup, the column and the payment test further down
    // all work with the same kind.
    if (rodzajDaty != 1 && rodzajDaty != 2)
        rodzajDaty = 0;
    const int n = filtry.ZnajdzRodzaj(IdentyfikatorDaty(rodzajDaty));
    if (n < 0)
        return false;
    auto& f = static_cast<TQORWykLadWTle_Filtr_DokZakresDat&>(*filtry.Podaj(n));
    TDateTime od, do_;
    bool platnosci = false;
    f.PodajZakres().PodajOdDo(od, do_, f.CzyPlatnosci(), platnosci);
    if (!Ustawiona(od) && !Ustawiona(do_))
        return false;
    const QString p = dlaSklepow ? QStringLiteral("SD.") : QStringLiteral("D.");
    const QString kolumna = KolumnaDaty(rodzajDaty);
    // A payment range matters only for kind 0; the other kinds compare their own column. A range
    // from the 3rd to the 5th gives ">= 3rd" and "< 6th", so a document of the 5th at 23:59 is
    // still inside. An unset bound adds no line.
    if (!platnosci || rodzajDaty != 0) {
        if (Ustawiona(od))
            warunek += QStringLiteral("and   ") + p + kolumna + QStringLiteral(" >= ") +
                       TdtTools::ToDBField(od, TdtTools::dtfDBDate) + QStringLiteral("\r\n");
        // The dates keep a time of day, and a range names whole days: its last day counts to its end.
        if (Ustawiona(do_))
            warunek += QStringLiteral("and   ") + p + kolumna + QStringLiteral(" < ") +
                       TdtTools::ToDBField(TDateTime(do_.Date().Value() + 1), TdtTools::dtfDBDate) +
                       QStringLiteral("\r\n");
        return true;
    }
    // The payment term of types 31, 32 and 15 counts from the second date, of the others from the date.
    const QString typy = QStringLiteral("(31, 32, 15)");
    const QString termin = p + QStringLiteral("TerminPlat");
    // Adds one bound as a single bracketed condition with two branches, one per group of types.
    // The outer brackets keep the "or" from loosening the conditions that come before and after
    // it.
    const auto dodaj = [&](TDateTime granica, const QString& znak) {
        const QString data = QStringLiteral("cast(") + TdtTools::ToDBField(granica, TdtTools::dtfDBDate) +
                             QStringLiteral(" as date)");
        warunek += QStringLiteral("and   ((") + p + QStringLiteral("TypDok in ") + typy +
                   QStringLiteral(" and ") + baza.DateAdd(p + QStringLiteral("DataDod"), termin, false) +
                   znak + data + QStringLiteral(") or\r\n") + QStringLiteral("       (") + p +
                   QStringLiteral("TypDok not in ") + typy + QStringLiteral(" and ") +
                   baza.DateAdd(p + QStringLiteral("Data"), termin, false) + znak + data +
                   QStringLiteral("))\r\n");
    };
    if (Ustawiona(od))
        dodaj(od, QStringLiteral(" >= "));
    // The last day is compared as it is with "<=", without the extra day used for the plain date
    // columns.
    if (Ustawiona(do_))
        dodaj(do_, QStringLiteral(" <= "));
    return true;
}
