/*
 * Turns a column number of the document list into the SQL sort keys for it, for own documents
 * (alias D) or replicas (alias SD). PodajSortowanie offers the number to a fixed row of builders,
 * which return an empty text for a column they do not know, and stops asking once the key counter
 * n has left zero. Contractor columns of own documents are special: their keys refer to tables
 * that PodajZlaczeniaSortowania joins, so a statement using such a key must also contain the joins
 * made for the same column and document kind. Both sides read the same table of parts, which keeps
 * them in step.
 */
#include "documents/PolaTekstu.h"
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/QORWykLadWTle_WspolneSzczegoly_Kontrahenci.h"
#include "lists/RegulyKolumnDokumentow.h"
#include "lists/WyrazeniaDokumentow.h"
#include "platform/qordb/DaneOsobFizycznych.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QStringList>

// The column list is checked first, so the expression builder is asked only for discount and
// margin columns. A blank expression adds no key and leaves n alone, which lets the next builder
// try.
QString TQORWykLadWTle_Dokumenty::PodajSortowanieRabatuIMarzy(int& n, int kolumna, bool dlaSklepow) const
{
    if (kolumna != 300 && kolumna != 303 && kolumna != 304 && (kolumna < 311 || kolumna > 314))
        return {};
    const QString w = PodajWyrazenieRabatuIMarzy(kolumna, dlaSklepow, 0);
    return w.trimmed().isEmpty() ? QString() : DodajKolumneSortowania(n, w);
}

// Has no column list of its own: a blank expression is what marks a column as not being an amount.
QString TQORWykLadWTle_Dokumenty::PodajSortowanieKwoty(int& n, int kolumna, bool dlaSklepow) const
{
    const QString w = PodajSQLKolumnyKwotowej(kolumna, dlaSklepow);
    return w.trimmed().isEmpty() ? QString() : DodajKolumneSortowania(n, w);
}

QString TQORWykLadWTle_Dokumenty::PodajSortowanieKasy(int& n, int kolumna, bool dlaSklepow) const
{
    switch (kolumna) {
    case 350:
        if (dlaSklepow) {
            // A replica's till id is read together with its shop, so the shop comes first in the
            // key and tills with the same number in two shops stay apart.
            QString t = DodajKolumneSortowania(n, QStringLiteral("SD.SklepId"));
            return t + DodajKolumneSortowania(n, QStringLiteral("SD.SklepKasaId"));
        }
        // Own documents reach their till through DokKasa. The top 1 keeps the sub-select to a
        // single value, as a sort key must be, even if several tills are linked.
        return DodajKolumneSortowania(
            n, QStringLiteral("(select top 1 KasaId from DokKasa where DokId = D.DokId)"));
    case 351:
    case 352: {
        const QString pole = kolumna == 351 ? QStringLiteral("Nazwa") : QStringLiteral("Numer");
        if (dlaSklepow)
            return DodajKolumneSortowania(n,
                                          QStringLiteral("(select top 1 ") + pole +
                                              QStringLiteral(" from SklepKasa where SklepId = SD.SklepId and "
                                                             "SklepKasaId = SD.SklepKasaId)"));
        return DodajKolumneSortowania(
            n, QStringLiteral("(select top 1 K.") + pole +
                   QStringLiteral(" from Kasa K, DokKasa DK where K.KasaId = DK.KasaId and "
                                  "DK.DokId = D.DokId)"));
    }
    default:
        return {};
    }
}

namespace
{
// One candidate source for a contractor column. Its entry lists the candidates in order of
// preference.
struct TCzescKontrahenta {
    const char* Pole;
    // Selects the payer in place of the contractor. A single part with this flag forces the whole
    // column to use sub-selects.
    bool Platnik;
    // The Znaczenie of a text stored with the document, or -1 to read Pole from the contractor
    // data. Zero or more counts as a text.
    int Znaczenie;
    // Says that the part is subject to the condition on Osoba, which depends on the user's right
    // to see natural persons.
    bool ZOsobami;
};
struct TWpisKontrahenta {
    int Kolumna;
    std::initializer_list<TCzescKontrahenta> Czesci;
};

// The first part that has a value gives the column's sort value.
const TWpisKontrahenta* PodajWpisKontrahenta(int kolumna)
{
    // The table must stay static: callers keep the returned pointer, and the initializer lists
    // refer to arrays that live as long as it does. The order inside an entry matters. Column 451
    // tries the payer's stored text 157, the payer's Nazwa, the contractor's stored text 88 and
    // last the contractor's Nazwa.
    static const TWpisKontrahenta Wpisy[] = {
        {400, {{"KontrId", false, -1, false}}},
        {401, {{"Nazwa", false, 88, true}, {"Nazwa", false, -1, true}}},
        {402, {{"Skrot", false, -1, true}}},
        {403, {{"NIP", false, 93, true}, {"NIP", false, -1, true}}},
        {411, {{"Bank", false, 147, true}, {"Bank", false, -1, true}}},
        {412, {{"Konto", false, 148, true}, {"Konto", false, -1, true}}},
        {421, {{"Staly", false, -1, false}}},
        {450, {{"KontrId", true, -1, false}, {"KontrId", false, -1, false}}},
        {451,
         {{"Nazwa", true, 157, true},
          {"Nazwa", true, -1, true},
          {"Nazwa", false, 88, true},
          {"Nazwa", false, -1, true}}},
        {452, {{"Skrot", true, -1, true}, {"Skrot", false, -1, true}}},
        {453,
         {{"NIP", true, 162, true},
          {"NIP", true, -1, true},
          {"NIP", false, 93, true},
          {"NIP", false, -1, true}}},
        {461,
         {{"Bank", true, 167, true},
          {"Bank", true, -1, true},
          {"Bank", false, 147, true},
          {"Bank", false, -1, true}}},
        {462,
         {{"Konto", true, 168, true},
          {"Konto", true, -1, true},
          {"Konto", false, 148, true},
          {"Konto", false, -1, true}}},
        {471, {{"Staly", true, -1, false}, {"Staly", false, -1, false}}},
    };
    for (const TWpisKontrahenta& w : Wpisy)
        if (w.Kolumna == kolumna)
            return &w;
    return nullptr;
}

// An own document has one contractor (DokKontr is keyed by the document) and one text of a meaning, so
// its contractor columns can be joined to the index without repeating a row; a document may have several
// payers, and a replica's contractor is not keyed so, and those keep their sub-selects.
bool CzyKontrahentZeZlaczen(const TWpisKontrahenta* w, bool dlaSklepow)
{
    // Accepting a null entry here lets callers pass on the result of the lookup unchecked.
    if (!w || dlaSklepow)
        return false;
    for (const TCzescKontrahenta& c : w->Czesci)
        if (c.Platnik)
            return false;
    return true;
}

// The joins and the sort keys both take the alias from here, so they cannot drift apart. Meaning
// 88 gives SortTD88.
QString AliasTekstuKontrahenta(int znaczenie)
{
    return QStringLiteral("SortTD") + QString::number(znaczenie);
}
} // namespace

// Without a database the answer is no, so the stricter condition on Osoba applies.
bool TQORWykLadWTle_Dokumenty::CzyPrawoOsobFizycznych() const
{
    return PodajBazeDanych() && TDaneOsobFizycznych::CzyWidzi(*PodajBazeDanych());
}

// Returns the joins that PodajSortowanieKontrahenta relies on, or an empty text when that method
// uses sub-selects or the column is not a contractor column. They refer to D.DokId, so they belong
// after the table Dok D. For column 401 they bring in SortDK, SortK and SortTD88.
QString TQORWykLadWTle_Dokumenty::PodajZlaczeniaSortowania(int kolumna, bool dlaSklepow) const
{
    const TWpisKontrahenta* w = PodajWpisKontrahenta(kolumna);
    if (!CzyKontrahentZeZlaczen(w, dlaSklepow))
        return {};
    // The joins are outer ones so that a document without a contractor stays in the list with a
    // null key.
    QString t = QStringLiteral("\r\n left outer join DokKontr SortDK on (SortDK.DokId = D.DokId)");
    bool kontrahent = false;
    bool osoby = false;
    for (const TCzescKontrahenta& c : w->Czesci) {
        // KontrId is already present in DokKontr, so a column made of it alone does without the
        // table Kontrahent. An entry that combined KontrId with a stored text would return before
        // the text joins are written; the table has none.
        kontrahent = kontrahent || QLatin1String(c.Pole) != QLatin1String("KontrId");
        osoby = osoby || c.ZOsobami;
    }
    if (!kontrahent)
        return t;
    t += QStringLiteral("\r\n left outer join Kontrahent SortK on (SortK.KontrId = SortDK.KontrId");
    // The condition stands in the join and not in a where, so a hidden person leaves SortK null
    // while the document keeps its row. With the right, Osoba may be null or any value from 0 up;
    // without it, null or 0.
    if (osoby)
        t += CzyPrawoOsobFizycznych() ? QStringLiteral(" and (SortK.Osoba is null or SortK.Osoba >= 0)")
                                      : QStringLiteral(" and (SortK.Osoba is null or SortK.Osoba = 0)");
    t += QLatin1Char(')');
    // A stored text counts only for a document whose contractor is shown.
    for (const TCzescKontrahenta& c : w->Czesci)
        if (c.Znaczenie >= 0) {
            // The text join tests SortK, so it has to come after the join that introduces that
            // alias.
            const QString a = AliasTekstuKontrahenta(c.Znaczenie);
            t += QStringLiteral("\r\n left outer join TekstDok ") + a + QStringLiteral(" on (") + a +
                 QStringLiteral(".DokId = D.DokId and ") + a + QStringLiteral(".Znaczenie = ") +
                 QString::number(c.Znaczenie) + QStringLiteral(" and SortK.KontrId is not null)");
        }
    return t;
}

// Collects one expression per part and lets coalesce pick the first that is not null. For column
// 403 an own document gets coalesce(SortTD93.Tekst, SortK.NIP), while a replica gets a sub-select
// for each part. An empty but non-null text still wins over later parts.
QString TQORWykLadWTle_Dokumenty::PodajSortowanieKontrahenta(int& n, int kolumna, bool dlaSklepow) const
{
    const TWpisKontrahenta* w = PodajWpisKontrahenta(kolumna);
    if (!w)
        return {};
    const bool zeZlaczen = CzyKontrahentZeZlaczen(w, dlaSklepow);
    const bool prawo = CzyPrawoOsobFizycznych();
    QStringList czesci;
    for (const TCzescKontrahenta& c : w->Czesci) {
        const QString pole = QString::fromLatin1(c.Pole);
        // The last argument carries the right into the sub-select: 1 with it, 0 without it, and -1
        // where the part does not depend on it. The joined form has the same choice in its join
        // condition.
        if (!zeZlaczen)
            czesci << PodajSQLDanychKontrahenta(pole, dlaSklepow, c.Platnik, c.Znaczenie,
                                                c.ZOsobami ? (prawo ? 1 : 0) : -1);
        else if (c.Znaczenie >= 0)
            czesci << AliasTekstuKontrahenta(c.Znaczenie) + QStringLiteral(".Tekst");
        else
            czesci << (pole == QStringLiteral("KontrId") ? QStringLiteral("SortDK.")
                                                         : QStringLiteral("SortK.")) +
                          pole;
    }
    // A single part is used bare, since coalesce needs at least two arguments on some servers.
    const QString wyrazenie =
        czesci.size() == 1
            ? czesci[0]
            : QStringLiteral("coalesce(\r\n") + czesci.join(QStringLiteral(",\r\n")) + QLatin1Char(')');
    return DodajKolumneSortowania(n, wyrazenie);
}

// Columns 341 and 342 sort by the document's own warehouse id and name, 345 and 346 by those of
// the linked document on the other side of a pair of types 11 and 12.
QString TQORWykLadWTle_Dokumenty::PodajSortowanieMagazynu(int& n, int kolumna, bool dlaSklepow) const
{
    // The filtered type decides the direction. For a list of type 11 the counterpart has type 12
    // and is the later document, reached from PoprzedniDokId to DokId; for any other type, a type
    // 11 document is sought the opposite way. The type and the join condition must therefore
    // change together.
    const bool po11 = FFiltryStale.PodajTypDok() == 11;
    const QString typ = po11 ? QStringLiteral("12") : QStringLiteral("11");
    switch (kolumna) {
    case 341:
        if (dlaSklepow) {
            // SklepMagId is read within a shop, so the shop leads the key here and in column 345.
            QString t = DodajKolumneSortowania(n, QStringLiteral("SD.SklepId"));
            return t + DodajKolumneSortowania(n, QStringLiteral("SD.SklepMagId"));
        }
        return DodajKolumneSortowania(n, QStringLiteral("D.MagId"));
    case 342:
        return DodajKolumneSortowania(
            n, dlaSklepow
                   ? QStringLiteral("(select top 1 Nazwa from SklepMagazyn where SklepId = SD.SklepId and "
                                    "SklepMagId = SD.SklepMagId)")
                   : QStringLiteral("(select top 1 Nazwa from Magazyn where MagId = D.MagId)"));
    case 345:
    case 346: {
        QString lacz;
        if (!dlaSklepow)
            lacz = po11 ? QStringLiteral("where D.DokId = Z.PoprzedniDokId and Z.DokId = D2.DokId ")
                        : QStringLiteral("where D.DokId = Z.DokId and Z.PoprzedniDokId = D2.DokId ");
        else
            lacz =
                po11
                    ? QStringLiteral(
                          "where SD.SklepId = SZ.PoprzedniSklepId and SD.SklepDokId = SZ.PoprzedniSklepDokId "
                          "and SZ.SklepId = SD2.SklepId and SZ.SklepDokId = SD2.SklepDokId ")
                    : QStringLiteral("where SD.SklepId = SZ.SklepId and SD.SklepDokId = SZ.SklepDokId "
                                     "and SZ.PoprzedniSklepId = SD2.SklepId and SZ.PoprzedniSklepDokId = "
                                     "SD2.SklepDokId ");
        if (kolumna == 345) {
            QString t = dlaSklepow ? DodajKolumneSortowania(n, QStringLiteral("SD.SklepId")) : QString();
            const QString w =
                dlaSklepow
                    ? QStringLiteral("(select top 1 SD2.SklepMagId from SklepZaleznosc SZ, SklepDok SD2 ") +
                          lacz + QStringLiteral("and SD2.TypDok = ") + typ + QLatin1Char(')')
                    : QStringLiteral("(select top 1 D2.MagId from Zaleznosc Z, Dok D2 ") + lacz +
                          QStringLiteral("and D2.TypDok = ") + typ + QLatin1Char(')');
            return t + DodajKolumneSortowania(n, w);
        }
        const QString w =
            dlaSklepow
                ? QStringLiteral(
                      "(select top 1 SM.Nazwa from SklepZaleznosc SZ, SklepDok SD2, SklepMagazyn SM ") +
                      lacz +
                      QStringLiteral("and SD2.SklepId = SM.SklepId and SD2.SklepMagId = SM.SklepMagId and "
                                     "SD2.TypDok = ") +
                      typ + QLatin1Char(')')
                : QStringLiteral("(select top 1 M.Nazwa from Zaleznosc Z, Dok D2, Magazyn M ") + lacz +
                      QStringLiteral("and D2.MagId = M.MagId and D2.TypDok = ") + typ + QLatin1Char(')');
        return DodajKolumneSortowania(n, w);
    }
    default:
        return {};
    }
}

// Columns 1001 to 1254 sort by the stored text whose Znaczenie is the column number less 1000, so
// 1088 reads meaning 88. The limits 1000 and 1255 themselves are excluded.
QString TQORWykLadWTle_Dokumenty::PodajSortowanieTekstu(int& n, int kolumna, bool dlaSklepow) const
{
    if (kolumna <= 1000 || kolumna >= 1255)
        return {};
    const QString z = QString::number(kolumna - 1000);
    return DodajKolumneSortowania(
        n, dlaSklepow
               ? QStringLiteral(
                     "(select top 1 Tekst from SklepTekstDok where SklepId = SD.SklepId and SklepDokId = "
                     "SD.SklepDokId and Znaczenie = ") +
                     z + QLatin1Char(')')
               : QStringLiteral("(select top 1 Tekst from TekstDok where DokId = D.DokId and Znaczenie = ") +
                     z + QLatin1Char(')'));
}

// Gives a day count as a case expression, with null where the count does not apply. With doTerminu
// it covers rows with Opcja1 below 3, otherwise the rest, so for a given row at most one of
// columns 41 and 42 has a value.
QString TQORWykLadWTle_Dokumenty::PodajSQLDniReklamacji(bool doTerminu, const QString& p) const
{
    const int serwer = FFiltryStale.TypSerwera;
    // Whole days from the first date to the second in the server's dialect.
    const auto dni = [&](const QString& od, const QString& do_) {
        // Both dates are cut to midnight before subtracting, because the day part of an interval
        // counts full 24 hours. From 23:00 to 01:00 the next day would otherwise give 0 days and
        // not 1.
        if (serwer == 3)
            return QStringLiteral("DATE_PART('day', date_trunc('day', ") + do_ +
                   QStringLiteral(") - date_trunc('day', ") + od + QStringLiteral("))");
        // This form of datediff takes the later date first, so the arguments are swapped compared
        // with the form below.
        if (serwer == 5)
            return QStringLiteral("datediff(") + do_ + QStringLiteral(", ") + od + QStringLiteral(")");
        return QStringLiteral("datediff(day, ") + od + QStringLiteral(", ") + do_ + QStringLiteral(")");
    };
    const QString otwarta = p + QStringLiteral("Opcja1 < 3");
    if (!doTerminu)
        return QStringLiteral("(case\r\n when ") + otwarta + QStringLiteral(" then null\r\n else ") +
               dni(p + QStringLiteral("Data"), p + QStringLiteral("DataPom")) + QStringLiteral("\r\n end)");
    // Each dialect's text is a single function call, so a minus put in front applies to the whole
    // count. For an open row whose Data has passed and whose DataDod was three days ago, the call
    // gives 3 and the key -3.
    const QString doTerminuDni = dni(p + QStringLiteral("DataDod"), QStringLiteral("getdate()"));
    return QStringLiteral("(case\r\n when ") + otwarta + QStringLiteral(" and ") + p +
           QStringLiteral("Data <= getdate() then -") + doTerminuDni + QStringLiteral("\r\n when ") +
           otwarta + QStringLiteral(" and ") + p + QStringLiteral("Data > getdate() then ") + doTerminuDni +
           QStringLiteral("\r\n else null\r\n end)");
}

// Handles the columns that come from the document itself. Some add more than one key, and the
// order of the calls is then the order of precedence, because the returned pieces are simply
// strung together.
QString TQORWykLadWTle_Dokumenty::PodajKluczSortowaniaDanychDokumentu(int& n, int kolumna,
                                                                      bool dlaSklepow) const
{
    const QString p = dlaSklepow ? QStringLiteral("SD.") : QStringLiteral("D.");
    const auto pole = [&](const QString& nazwa) { return DodajKolumneSortowania(n, p + nazwa); };
    // A date without a time of its own: the document date sorts within the day by its ordinal.
    const auto data = [&](const QString& nazwa, bool kolejny) {
        QString t = pole(nazwa);
        // If the date column has its time in Param1 or Param2, that field refines the order within
        // a day and KolejnyWDniu is not used.
        const int czas = PodajCzasKolumnyDaty(FFiltryStale, kolumna);
        if (czas == 1 || czas == 2)
            t += pole(QStringLiteral("Param") + QString::number(czas));
        else if (kolejny)
            t += pole(QStringLiteral("KolejnyWDniu"));
        return t;
    };
    switch (kolumna) {
    case 1:
        // Own documents get the constant 0 as shop number, so the column still yields a key and n
        // moves on.
        return DodajKolumneSortowania(
            n, dlaSklepow ? QStringLiteral("(select top 1 NrSklepu from Sklep where SklepId = SD.SklepId)")
                          : QStringLiteral("0"));
    case 2:
        return pole(QStringLiteral("Aktywny"));
    case 10:
        return DodajKolumneSortowania(
            n, dlaSklepow
                   ? QStringLiteral("(select top 1 Identyfikator from SklepUzytkownik where SklepId = "
                                    "SD.SklepId and SklepUzId = SD.SklepUzId)")
                   : QStringLiteral("(select top 1 Identyfikator from Uzytkownik where UzId = D.UzId)"));
    case 11:
        return pole(QStringLiteral("NrDok"));
    case 12:
        return data(QStringLiteral("Data"), true);
    case 13:
        return data(QStringLiteral("DataDod"), false);
    case 14:
        return data(QStringLiteral("DataPom"), false);
    case 19:
        return pole(QStringLiteral("Zmiana"));
    case 20: {
        // The call fills kasjer only as its result allows: on false no key is added and the column
        // leaves the order unchanged.
        QString kasjer;
        return FFiltryStale.PodajPodzapytanieKasjera(kasjer, dlaSklepow, false)
                   ? DodajKolumneSortowania(n, kasjer)
                   : QString();
    }
    case 31:
    case 32: {
        // Many documents share a payment form or date, so ties are broken by document date and
        // then by the ordinal within the day. Column 33 does the same for the payment deadline.
        QString t = DodajKolumneSortowania(n, kolumna == 31 ? PodajWyrazenieFormyPlatnosci(dlaSklepow)
                                                            : PodajWyrazenieDatyPlatnosci(dlaSklepow));
        t += pole(QStringLiteral("Data"));
        return t + pole(QStringLiteral("KolejnyWDniu"));
    }
    case 51:
    case 52:
    case 53:
    case 54:
    case 55: {
        // Columns 51 to 55 map to positions 0 to 4. A position may be empty or hold a different
        // column, so the pointer and its IdKolumny are both checked before the expression is used.
        const TQORWykLadWTle_KolDokPow* k = FFiltryStale.PodajKolumneDokPow(kolumna - 51);
        const QString w = k && k->IdKolumny == kolumna ? k->PodajWyrazenieDokPow(dlaSklepow) : QString();
        return w.isEmpty() ? w : DodajKolumneSortowania(n, w);
    }
    case 33: {
        QString t = pole(QStringLiteral("TerminPlat"));
        t += pole(QStringLiteral("Data"));
        return t + pole(QStringLiteral("KolejnyWDniu"));
    }
    case 61:
    // Unlike the other text keys, this sub-select has no top 1 and so counts on at most one text
    // per document and meaning.
    case 62:
        // What a receipt was drawn into: the text after the linked document's id and date.
        return DodajKolumneSortowania(
            n, QStringLiteral("(select ") + WyrazenieSQLPolaTekstu(true, QStringLiteral("Tekst")) +
                   (dlaSklepow ? QStringLiteral(" from SklepTekstDok where SklepId = SD.SklepId and "
                                                "SklepDokId = SD.SklepDokId")
                               : QStringLiteral(" from TekstDok where DokId = D.DokId")) +
                   QStringLiteral(" and Znaczenie = ") + QString::number(kolumna == 61 ? 22 : 23) +
                   QStringLiteral(")"));
    case 41:
    case 42:
        return DodajKolumneSortowania(n, PodajSQLDniReklamacji(kolumna == 41, p));
    default:
        break;
    }
    // Columns 71 to 76 map to Param1 to Param6, so 73 sorts by Param3. The next range works alike,
    // with 81 to 88 for Opcja1 to Opcja8.
    if (kolumna >= 71 && kolumna <= 76)
        return pole(QStringLiteral("Param") + QString::number(kolumna - 70));
    if (kolumna >= 81 && kolumna <= 88)
        return pole(QStringLiteral("Opcja") + QString::number(kolumna - 80));
    // As the last builder in the row, this empty result means that the column has no sort key at
    // all.
    return {};
}

// The caller must pass n as 0. With any other value no builder is asked and the result is empty.
QString TQORWykLadWTle_Dokumenty::PodajSortowanie(int& n, int kolumna, bool dlaSklepow) const
{
    QString t;
    using TBudowa = QString (TQORWykLadWTle_Dokumenty::*)(int&, int, bool) const;
    // PodajSortowanieKwoty stands early although it has no column list of its own, so a number for
    // which it returns an expression never reaches the builders after it. Keep this in mind when
    // giving out new column numbers.
    static const TBudowa Kolejnosc[] = {&TQORWykLadWTle_Dokumenty::PodajSortowanieRabatuIMarzy,
                                        &TQORWykLadWTle_Dokumenty::PodajSortowanieKwoty,
                                        &TQORWykLadWTle_Dokumenty::PodajSortowanieKasy,
                                        &TQORWykLadWTle_Dokumenty::PodajSortowanieKontrahenta,
                                        &TQORWykLadWTle_Dokumenty::PodajSortowanieMagazynu,
                                        &TQORWykLadWTle_Dokumenty::PodajSortowanieTekstu,
                                        &TQORWykLadWTle_Dokumenty::PodajKluczSortowaniaDanychDokumentu};
    // The test on n, and not on the text, ends the search. A builder that adds a key has to pass n
    // through DodajKolumneSortowania, otherwise a later one could add a second key for the same
    // column.
    for (TBudowa b : Kolejnosc)
        if (n == 0)
            t += (this->*b)(n, kolumna, dlaSklepow);
    return t;
}
