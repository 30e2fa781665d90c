/*
 * Builds the SQL behind a document list and reads its results into row objects, for two sources:
 * own documents (Dok, alias D) and shop replicas (SklepDok, alias SD). PodajSQLIndeksu makes the
 * statement that returns sorted keys, or checks given identifiers against the filters. For a page
 * of such keys, WczytajSzczegoly decides which details are needed, runs the text from
 * PodajSQLSzczegolow once per source and fills the rows by column alias. PodajWarunkiWyszukiwania
 * supplies the SQL around a compared column. Payment form names are loaded once and shared between
 * threads under FBlokadaFormPlatnosci.
 */
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/RegulyKolumnDokumentow.h"

#include "config/FormyPlatnosci.h"
#include "documents/PolaTekstu.h"
#include "framework/Liczby.h"
#include "lists/QORWykLadWTle_DaneDokumentu.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/QORWykLadWTle_FiltrKontekstowy.h"
#include "lists/QORWykLadWTle_FiltrZakres.h"
#include "lists/QORWykLadWTle_Filtr_BlokadyDok.h"
#include "lists/QORWykLadWTle_Filtr_DokEtapWDrodze.h"
#include "lists/QORWykLadWTle_Filtr_DokFormyPlatDF.h"
#include "lists/QORWykLadWTle_Filtr_DokFormyPlatnosci.h"
#include "lists/QORWykLadWTle_Filtr_DokKasa.h"
#include "lists/QORWykLadWTle_Filtr_DokKontaBankowe.h"
#include "lists/QORWykLadWTle_Filtr_DokKontrahent.h"
#include "lists/QORWykLadWTle_Filtr_DokKthPlatnikiem.h"
#include "lists/QORWykLadWTle_Filtr_DokMagazyn.h"
#include "lists/QORWykLadWTle_Filtr_DokPowiazaniaDF.h"
#include "lists/QORWykLadWTle_Filtr_DokPowiazanieFaktDokMag.h"
#include "lists/QORWykLadWTle_Filtr_DokSklepy.h"
#include "lists/QORWykLadWTle_Filtr_DokStatus.h"
#include "lists/QORWykLadWTle_Filtr_DokStatusEtapuWDrodze.h"
#include "lists/QORWykLadWTle_Filtr_DokTowar.h"
#include "lists/QORWykLadWTle_Filtr_DokTypy.h"
#include "lists/QORWykLadWTle_Filtr_DokWyborOpcja.h"
#include "lists/QORWykLadWTle_Filtr_DokZakresDat.h"
#include "lists/QORWykLadWTle_IdentyfikatoryDoWyszukania.h"
#include "lists/QORWykLadWTle_IdentyfikatoryPosortowane.h"
#include "lists/QORWykLadWTle_KolDokPow.h"
#include "lists/QORWykLadWTle_Kolumna.h"
#include "lists/QORWykLadWTle_LiczbyPosortowane.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "lists/QORWykLadWTle_Podsumowania_Dokumenty.h"
#include "lists/QORWykLadWTle_StronaIndeksu.h"
#include "lists/QORWykLadWTle_Ustawienia.h"
#include "lists/QORWykLadWTle_WspolneSzczegoly_Kasy.h"
#include "lists/QORWykLadWTle_WspolneSzczegoly_Kontrahenci.h"
#include "lists/QORWykLadWTle_WspolneSzczegoly_Magazyny.h"
#include "lists/QORWykLadWTle_WspolneSzczegoly_Sklepy.h"
#include "lists/WyrazeniaDokumentow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <array>
#include <initializer_list>
#include <mutex>
#include <utility>
#include <vector>

// Splits a column's search condition in two: the caller writes its comparison between przed and
// po. Where the value lives in another table, przed opens an exists test and po closes it;
// otherwise przed is a plain expression. A column that no branch handles leaves both strings as
// they came in, so the caller must initialise them and be ready for no condition.
void TQORWykLadWTle_Dokumenty::PodajWarunkiWyszukiwania(QString& przed, QString& po, int kolumna,
                                                        bool dlaSklepow, int opcje)
{
    const QString p = dlaSklepow ? QStringLiteral("SD.") : QStringLiteral("D.");
    const QString wyrazenie = PodajSQLKolumnyKwotowej(kolumna, dlaSklepow).trimmed();
    // Amount columns have their own expression and need no closing text, so this exit does not
    // touch po. Column 11 falls back to the document number when no amount expression exists for
    // it.
    if (!wyrazenie.isEmpty() || kolumna == 11) {
        przed = wyrazenie.isEmpty() ? p + QStringLiteral("NrDok") : wyrazenie;
        return;
    }
    // This piece already holds the link to the outer document row and ends inside the where
    // clause, so what follows must start with "and". The replica form needs both shop and document
    // number, because SklepDokId is compared together with SklepId throughout.
    const QString tekstDok = dlaSklepow
                                 ? QStringLiteral("SklepTekstDok T\r\n"
                                                  " where T.SklepDokId = SD.SklepDokId and T.SklepId = "
                                                  "SD.SklepId\r\n")
                                 : QStringLiteral("TekstDok T\r\n where T.DokId = D.DokId\r\n");
    // Leaves the parenthesis and the last "and" open for the compared text. With 22 for own
    // documents it gives "exists (select T.Tekst from TekstDok T where T.DokId = D.DokId and
    // T.Znaczenie = 22 and", after which the caller adds the column.
    const auto tekst = [&](int znaczenie) {
        return QStringLiteral("exists (select T.Tekst from ") + tekstDok +
               QStringLiteral(" and   T.Znaczenie = ") + QString::number(znaczenie) +
               QStringLiteral("\r\n and   ");
    };
    // What opens an exists test ending in the compared column, closed by ")".
    const auto istnieje = [&](const QString& otwarcie) {
        przed = otwarcie;
        po = QStringLiteral(")");
    };
    // Columns 1000 to 1999 carry the text's Znaczenie in the number itself: column 1005 searches
    // texts with Znaczenie 5. The upper bound keeps later column numbers out of this range.
    if (kolumna >= 1000 && kolumna <= 1999) {
        istnieje(tekst(kolumna - 1000) + QStringLiteral("T.Tekst"));
        return;
    }
    // Contractors that are persons only for a user with right 268.
    const int osoby = (opcje & 2) != 0 ? 1 : 0;
    // Binds the source and the persons flag once, so that no contractor expression below can be
    // built without the restriction.
    const auto kontr = [&](const QString& pole, bool platnik, int znaczenie) {
        return PodajSQLDanychKontrahenta(pole, dlaSklepow, platnik, znaczenie, osoby);
    };
    // The first of the values found: a plain expression, closed by nothing.
    const auto pierwszy = [&](const QStringList& czesci) {
        // Standard SQL wants at least two arguments in coalesce, so a single expression goes in
        // unwrapped. With several, the order in the list is the order of preference.
        przed = czesci.size() == 1 ? czesci.front()
                                   : QStringLiteral("coalesce(\r\n") + czesci.join(QStringLiteral(",\r\n")) +
                                         QStringLiteral(")");
        // Clears whatever the caller had in po, since a leftover closing parenthesis would break a
        // plain expression.
        po.clear();
    };
    // One row serves two columns: Kolumna for the contractor and Kolumna + 50 for the payer.
    // Kontrahenta and Platnika are the Znaczenie values passed for the two roles.
    struct Zapamietane {
        int Kolumna;
        const char* Pole;
        int Kontrahenta;
        int Platnika;
    };
    static const Zapamietane Pola[] = {
        {401, "Nazwa", 88, 157}, {403, "NIP", 93, 162}, {411, "Bank", 147, 167}, {412, "Konto", 148, 168}};
    for (const Zapamietane& z : Pola) {
        const QString pole = QString::fromLatin1(z.Pole);
        if (kolumna == z.Kolumna || kolumna == z.Kolumna + 50) {
            QStringList czesci;
            // Base numbers end at 412 and payer numbers start at 451, so 450 separates them.
            // Column 451 tries the payer with 157, the payer with -1, then the contractor with 88
            // and with -1; column 401 uses just the last two. A document without a separate payer
            // is thus found by its contractor.
            if (kolumna > 450)
                czesci << kontr(pole, true, z.Platnika) << kontr(pole, true, -1);
            czesci << kontr(pole, false, z.Kontrahenta) << kontr(pole, false, -1);
            pierwszy(czesci);
            return;
        }
    }
    switch (kolumna) {
    case 10:
        if (dlaSklepow)
            istnieje(QStringLiteral("exists (select SU.SklepUzId from SklepUzytkownik SU\r\n"
                                    " where SU.SklepId = SD.SklepId and SU.SklepUzId = SD.SklepUzId\r\n"
                                    " and   SU.Identyfikator"));
        else
            istnieje(QStringLiteral("exists (select UzId from Uzytkownik where UzId = D.UzId\r\n"
                                    " and   Identyfikator"));
        return;
    case 20: {
        QString kasjer;
        // The last argument is true here and false in PodajSQLSzczegolow: here the subquery must
        // stay open for the comparison and the closing parenthesis, there it is a finished select
        // column. If no subquery is given, the column yields no condition.
        if (FFiltryStale.PodajPodzapytanieKasjera(kasjer, dlaSklepow, true))
            istnieje(QStringLiteral("exists ") + kasjer);
        return;
    }
    case 61:
    case 62:
        // Column 61 reads Znaczenie 22 and column 62 reads 23. The comparison is made on the
        // expression built around T.Tekst, not on the raw text.
        istnieje(tekst(kolumna == 61 ? 22 : 23) + WyrazenieSQLPolaTekstu(true, QStringLiteral("T.Tekst")));
        return;
    case 342:
        istnieje(
            dlaSklepow
                ? QStringLiteral("exists (select Nazwa from SklepMagazyn\r\n"
                                 " where SklepId = SD.SklepId and SklepMagId = SD.SklepMagId and Nazwa")
                : QStringLiteral("exists (select Nazwa from Magazyn\r\n where MagId = D.MagId and Nazwa"));
        return;
    case 346: {
        // The other document of the transfer pair: the following type 12 of a type-11 list, else the
        // preceding type 11.
        const bool nastepny = (opcje & 1) != 0;
        // The wanted type and the direction of the join change together. For type 12 the listed
        // document stands on the Poprzedni side of the dependency and the other one is its
        // successor; for type 11 the sides are swapped. Changing one without the other would look
        // for the pair in the wrong direction.
        const QString typ = QString::number(nastepny ? 12 : 11);
        if (dlaSklepow)
            istnieje(
                QStringLiteral(
                    "exists (select SM.Nazwa from SklepZaleznosc SZ, SklepDok SD2, SklepMagazyn SM\r\n") +
                (nastepny
                     ? QStringLiteral(" where SD.SklepId = SZ.PoprzedniSklepId and SD.SklepDokId = "
                                      "SZ.PoprzedniSklepDokId\r\n and SZ.SklepId = SD2.SklepId and "
                                      "SZ.SklepDokId = SD2.SklepDokId\r\n")
                     : QStringLiteral(" where SD.SklepId = SZ.SklepId and SD.SklepDokId = SZ.SklepDokId\r\n"
                                      " and SZ.PoprzedniSklepId = SD2.SklepId and SZ.PoprzedniSklepDokId = "
                                      "SD2.SklepDokId\r\n")) +
                QStringLiteral(" and SD2.SklepId = SM.SklepId and SD2.SklepMagId = SM.SklepMagId\r\n and "
                               "SD2.TypDok = ") +
                typ + QStringLiteral(" and SM.Nazwa"));
        else
            istnieje(
                QStringLiteral("exists (select M.Nazwa from Zaleznosc Z, Dok D2, Magazyn M\r\n") +
                (nastepny
                     ? QStringLiteral(" where D.DokId = Z.PoprzedniDokId\r\n and Z.DokId = D2.DokId\r\n")
                     : QStringLiteral(" where D.DokId = Z.DokId\r\n and Z.PoprzedniDokId = D2.DokId\r\n")) +
                QStringLiteral(" and D2.MagId = M.MagId\r\n and D2.TypDok = ") + typ +
                QStringLiteral(" and M.Nazwa"));
        return;
    }
    // A replica holds its cash desk number in its own row, while an own document reaches it
    // through DokKasa. Hence the differing joins for the same searched name.
    case 351:
        if (dlaSklepow)
            istnieje(QStringLiteral(
                "exists (select SKH.SklepKasaId from SklepKasa SKH\r\n"
                " where SKH.SklepId = SD.SklepId and SKH.SklepKasaId = SD.SklepKasaId\r\n and   SKH.Nazwa"));
        else
            istnieje(
                QStringLiteral("exists (select KH.Nazwa from Kasa KH, DokKasa DKH\r\n"
                               " where KH.KasaId = DKH.KasaId and DKH.DokId = D.DokId\r\n and   KH.Nazwa"));
        return;
    case 402:
        pierwszy({kontr(QStringLiteral("Skrot"), false, -1)});
        return;
    // Same preference as in the table above: the payer's value first, the contractor's when the
    // payer has none.
    case 452:
        pierwszy({kontr(QStringLiteral("Skrot"), true, -1), kontr(QStringLiteral("Skrot"), false, -1)});
        return;
    default:
        break;
    }
    // Columns 51 to 55 map to slots 0 to 4, so column 53 asks for slot 2. The slot may be empty or
    // configured for another column, so its IdKolumny must agree before it may write the
    // condition; otherwise both strings stay unchanged.
    if (kolumna >= 51 && kolumna <= 55) {
        const TQORWykLadWTle_KolDokPow* k = FFiltryStale.PodajKolumneDokPow(kolumna - 51);
        if (k && k->IdKolumny == kolumna)
            k->PodajWarunekDokPow(dlaSklepow, przed, po);
    }
}

// Assembles the statement from up to two selects made by the same lambda, so that filters stay
// alike for both sources. Without doWyszukania it returns all matching keys in list order; with
// it, just those of the given identifiers that pass the filters, unsorted. An empty sql on return
// means that no row can match and there is nothing to run.
void TQORWykLadWTle_Dokumenty::PodajSQLIndeksu(TQORWykLadWTle_Ustawienia& u,
                                               TQORWykLadWTle_IdentyfikatoryDoWyszukania* doWyszukania,
                                               QString& sql)
{
    sql.clear();
    const TQORWykLadWTle_DokFiltryStale& s = FFiltryStale;
    const TQORWykLadWTle_ListaFiltrow& filtry = u.PodajFiltry();
    // ZrodloDokumentow is 0 for own documents, 1 for replicas and 2 for both. Any other value
    // switches both off and ends with an empty statement.
    bool repliki = s.ZrodloDokumentow == 1 || s.ZrodloDokumentow == 2;
    bool wlasne = s.ZrodloDokumentow == 0 || s.ZrodloDokumentow == 2;
    if (doWyszukania) {
        // A source is dropped when the sought identifiers contain none of its kind, which saves a
        // select and avoids asking for a condition over an empty set.
        repliki = repliki && doWyszukania->CzySaZeSklepem();
        wlasne = wlasne && doWyszukania->CzySaBezSklepu();
    }
    if (!repliki && !wlasne)
        return;
    const TQORWykLadWTle_IdentyfikatoryPosortowane* wskazane = s.PodajDokumentyWskazane();
    // A null pointer means no restriction to chosen documents, while an existing but empty list
    // means that nothing can match. The two must not be merged.
    if (wskazane && wskazane->PodajLiczbe() == 0)
        return;
    const int kolumna = u.PodajKolumneSortowania();
    int typKopii = -1;
    // Fills typKopii with the type of the following document, which is used further down just when
    // korekty is true; until then it stays -1.
    const bool korekty = PodajTypDokumentuPierwotnego(s, &typKopii);
    const QString platnosc = QString::number(s.IdDokRozliczajacego);
    // The searches' flags: a transfer list of type 11, and a user who may see contractors that are persons.
    const int opcjeWyszukiwania = (s.PodajTypDok() == 11 ? 1 : 0) | (CzyPrawoOsobFizycznych() ? 2 : 0);
    // Lets the context and range filters obtain a column's SQL without knowing this class. It
    // captures this and is handed over by reference, so it is meant for use during this call.
    const TQORWykLadWTle_WarunekPola pole = [this](QString& przed, QString& po, const QString& nazwa,
                                                   bool sklepy,
                                                   int o) { PodajWarunkiPola(przed, po, nazwa, sklepy, o); };
    int liczbaSortowan = 0;
    // Builds one complete select for one source. The order of the pieces matters: select list,
    // explicit joins, comma-joined tables, then where with its conditions.
    const auto czesc = [&](bool dlaSklepow) {
        const QString p = dlaSklepow ? QStringLiteral("SD.") : QStringLiteral("D.");
        // Own documents return a null shop so that both selects have the same columns in the same
        // order, as union requires. The reader of the keys can also tell the sources apart by it.
        QString t = dlaSklepow ? QStringLiteral("select SD.SklepId as Idx_SklepId, SD.SklepDokId as Idx_Id")
                               : QStringLiteral("select null as Idx_SklepId, D.DokId as Idx_Id");
        int n = 0;
        if (!doWyszukania)
            t += PodajSortowanie(n, kolumna, dlaSklepow);
        // Both halves are built for the same sort column, so the count kept from the last one also
        // serves the shared order by at the end.
        liczbaSortowan = n;
        t += dlaSklepow ? QStringLiteral("\r\nfrom SklepDok SD") : QStringLiteral("\r\nfrom Dok D");
        if (!doWyszukania)
            t += PodajZlaczeniaSortowania(kolumna, dlaSklepow);
        // Links the document with the settlement made by one chosen payment. A replica first needs
        // its head office counterpart, found by SD.DokId, because Rozlicza refers to Dok numbers.
        // The joins are outer, so documents which this payment does not settle stay in the list.
        if (s.IdDokRozliczajacego >= 0)
            t += dlaSklepow
                     ? QStringLiteral(" left outer join Dok DPR on (DPR.DokId = SD.DokId)\r\n"
                                      " left outer join Rozlicza PR on (PR.RozliczanyDokId = DPR.DokId "
                                      "and PR.DokId = ") +
                           platnosc + QStringLiteral(")")
                     : QStringLiteral(" left outer join Rozlicza PR on (PR.RozliczanyDokId = D.DokId and "
                                      "PR.DokId = ") +
                           platnosc + QStringLiteral(")");
        // These tables come after the explicit joins and carry no condition here. The matching
        // conditions are added near the end of the where clause under the same flag; without them
        // each document would be paired with every row of both tables.
        if (korekty)
            t += dlaSklepow ? QStringLiteral(", SklepZaleznosc SZFO, SklepDok SFO")
                            : QStringLiteral(", Zaleznosc ZFO, Dok FO");
        t += QStringLiteral("\r\n");
        // The key test excludes no real document; it gives the where clause a first condition, so
        // that each later piece can simply begin with "and".
        t += dlaSklepow ? QStringLiteral("where SD.SklepDokId is not null\r\n")
                        : QStringLiteral("where D.DokId is not null\r\n");
        if (wskazane) {
            if (dlaSklepow)
                wskazane->PodajWarunekZeSklepem(t, QStringLiteral("SD.SklepId"),
                                                QStringLiteral("SD.SklepDokId"));
            else
                wskazane->PodajWarunekBezSklepu(t, QStringLiteral("D.DokId"));
        }
        for (int i = 1; i <= 8; ++i) {
            QString in;
            // Restrictions on Opcja1 to Opcja8 that are fixed for this list, apart from what the
            // user filters. An option without one returns false and adds nothing.
            if (s.PodajOpcje(i).PodajWarunekIn(in, p + QStringLiteral("Opcja") + QString::number(i)))
                t += QStringLiteral("and   ") + in;
        }
        // The filters differ by source: shop for replicas, warehouse and locks for own documents.
        // The cash desk filter further down is likewise applied to own documents alone.
        if (dlaSklepow) {
            PodajWarunekSklepowDok(filtry, t, IdSklepu);
        } else {
            DodajWarunekMagazynuDok(filtry, t, IdMagazynu);
            DodajWarunekBlokadDok(filtry, t);
        }
        PodajWarunekTypowDok(filtry, t, dlaSklepow, s);
        DodajWarunekStatusuDok(filtry, t, dlaSklepow, TylkoAktywne);
        for (int rodzaj = 0; rodzaj < 3; ++rodzaj)
            PodajWarunekDatDok(filtry, t, dlaSklepow, rodzaj, *PodajBazeDanych());
        PodajWarunekKontrahentaDok(filtry, t, dlaSklepow, s, IdKontrahenta);
        PodajWarunekTowaruDok(filtry, t, dlaSklepow);
        PodajWarunekFormPlatDFDok(filtry, t, dlaSklepow);
        PodajWarunekFormPlatnosciDok(filtry, t, dlaSklepow);
        DodajWarunekPowiazaniaFaktDokMag(filtry, t, dlaSklepow);
        DodajWarunekPowiazanDFDok(filtry, t, dlaSklepow);
        DodajWarunekEtapuWDrodzeDok(filtry, t, dlaSklepow);
        DodajWarunekStatusuEtapuWDrodzeDok(filtry, t, dlaSklepow);
        for (int opcja = 1; opcja <= 8; ++opcja)
            DodajWarunekWyboruOpcjiDok(filtry, t, dlaSklepow, opcja);
        for (int opcja = 1; opcja <= 8; ++opcja)
            PodajWarunekOpcjiDok(filtry, t, dlaSklepow, opcja);
        if (!dlaSklepow)
            PodajWarunekKasyDok(filtry, t, IdKasy);
        DodajWarunekKthPlatnikiemDok(filtry, t, dlaSklepow);
        PodajWarunekKontBankowychDok(filtry, t, dlaSklepow);
        // Filters set on a column get the same search flags as each other, so a context filter and
        // a range filter on one column treat persons and transfer pairs alike.
        DodajWarunkiFiltrowKontekstowych(filtry, t, dlaSklepow, pole, opcjeWyszukiwania);
        DodajWarunkiFiltrowZakresu(filtry, t, dlaSklepow, pole, opcjeWyszukiwania);
        DodajWarunkiWariantu(t, dlaSklepow, kolumna);
        // Completes the join begun in the from clause: the listed document is the predecessor and
        // its successor must be of type typKopii. As this is an inner join, documents without such
        // a successor drop out.
        if (korekty) {
            const QString typ = QString::number(typKopii);
            t += dlaSklepow
                     ? QStringLiteral(
                           "and   SD.SklepId = SZFO.PoprzedniSklepId and SD.SklepDokId = "
                           "SZFO.PoprzedniSklepDokId\r\n"
                           "and   SZFO.SklepId = SFO.SklepId and SZFO.SklepDokId = SFO.SklepDokId\r\n"
                           "and   SFO.TypDok = ") +
                           typ + QStringLiteral("\r\n")
                     : QStringLiteral("and   D.DokId = ZFO.PoprzedniDokId and ZFO.DokId = FO.DokId and "
                                      "FO.TypDok = ") +
                           typ + QStringLiteral("\r\n");
        }
        // Narrows the filtered set to the identifiers being checked. The chosen form matches the
        // half being built, since replicas need a pair of numbers and own documents a single one.
        if (doWyszukania)
            t += QStringLiteral("and   ") +
                 (dlaSklepow ? doWyszukania->PodajWarunekZeSklepem(QStringLiteral("SD.SklepId"),
                                                                   QStringLiteral("SD.SklepDokId"))
                             : doWyszukania->PodajWarunekBezSklepu(QStringLiteral("D.DokId"))) +
                 QStringLiteral("\r\n");
        return t;
    };
    sql = doWyszukania ? QStringLiteral("/* NOWA LISTA DOKUMENTOW - PILOT */\r\n")
                       : QStringLiteral("/* NOWA LISTA DOKUMENTOW - INDEKS */\r\n");
    if (repliki)
        sql += czesc(true);
    // After a union, order by may refer just to output columns. That is why sorting goes through
    // the KolSort and Idx_ aliases and not through table fields.
    if (repliki && wlasne)
        sql += QStringLiteral("union\r\n");
    if (wlasne)
        sql += czesc(false);
    // The check of identifiers selects no KolSort columns, so an order by naming them would fail.
    if (doWyszukania)
        return;
    const QString kierunek = u.CzyRosnaco() ? QStringLiteral(" asc") : QStringLiteral(" desc");
    // The keys close the sort so that rows with equal values keep a fixed order between runs. With
    // source 2, two sort columns and ascending order this gives KolSort0 asc, KolSort1 asc,
    // Idx_SklepId asc, Idx_Id asc. The direction covers the keys too, so descending is the exact
    // reverse.
    sql += QStringLiteral("order by ");
    for (int i = 0; i < liczbaSortowan; ++i)
        sql += QStringLiteral("KolSort") + QString::number(i) + QLatin1Char(' ') + kierunek +
               QStringLiteral(", ");
    // Replicas from different shops can share a document number, so the shop must come before it.
    // In a list of own documents the shop is null in every row and is left out.
    if (s.ZrodloDokumentow == 1 || s.ZrodloDokumentow == 2)
        sql += QStringLiteral("Idx_SklepId ") + kierunek + QStringLiteral(", ");
    sql += QStringLiteral("Idx_Id ") + kierunek + QStringLiteral("\r\n");
}

// Builds the detail select for one source, with just the columns whose part numbers are in czesci.
// Each optional piece ends with a comma and the fixed TypDok closes the list, so pieces can be
// left out freely. The aliases are a contract with WczytajSzczegoly, which finds the values by
// name. The text in warunek goes straight after where and must not be empty.
QString TQORWykLadWTle_Dokumenty::PodajSQLSzczegolow(const CzesciSzczegolow& czesci,
                                                     const TMacSetOfIntegers& znaczenia, bool dlaSklepow,
                                                     const QString& warunek) const
{
    const TQORWykLadWTle_DokFiltryStale& s = FFiltryStale;
    const QString p = dlaSklepow ? QStringLiteral("SD.") : QString();
    const QString k = QStringLiteral(",\r\n");
    QString t =
        dlaSklepow ? QStringLiteral("/* NOWA LISTA DOKUMENTOW - SZCZEGOLY REPLIK DOKUMENTOW SKLEPOWYCH */\r\n"
                                    "select SD.SklepId, SD.SklepDokId, SD.DokId,\r\n"
                                    " SD.NrDok, SD.Data, SD.Zmiana, SD.Aktywny,\r\n")
                   : QStringLiteral("/* NOWA LISTA DOKUMENTOW - SZCZEGOLY DOKUMENTOW WLASNYCH */\r\n"
                                    "select D.DokId,\r\n");
    // What a needed detail adds to the select list, for own documents or for replicas.
    const auto kawalek = [&](int czesc, const QString& wlasny, const QString& sklepowy) {
        if (czesci.Zawiera(czesc))
            t += dlaSklepow ? sklepowy : wlasny;
    };
    if (!dlaSklepow) {
        // Selected for own documents alone. The reader takes a missing column to mean that the
        // lock state is unknown, not that the document is free.
        if (czesci.Zawiera(0))
            t += QStringLiteral(" (select top 1 Typ from Zasob where Tabela = 1073 and Id = D.DokId) as "
                                "BlokadaDok,\r\n");
        t += QStringLiteral(" NrDok, Data, Zmiana, Aktywny,\r\n");
    }
    // Parts 1 to 5 stand for slots 0 to 4, and the part number goes into the alias: part 3 uses
    // slot 2 and yields NrDokPow3 and IleDokPow3.
    for (int n = 1; n <= 5; ++n)
        if (czesci.Zawiera(n))
            if (const TQORWykLadWTle_KolDokPow* kol = s.PodajKolumneDokPow(n - 1))
                kol->DodajPolaDokPow(t, QStringLiteral("NrDokPow") + QString::number(n),
                                     QStringLiteral("IleDokPow") + QString::number(n), dlaSklepow);
    static const char* const PolaDat[] = {"DataDod", "DataPom", "FormaPlat", "TerminPlat"};
    // The part number minus 8 indexes the table, so its order is binding: 8 is DataDod, 9 DataPom,
    // 10 FormaPlat, 11 TerminPlat.
    for (int c = 8; c <= 11; ++c)
        if (czesci.Zawiera(c))
            t += QLatin1Char(' ') + p + QString::fromLatin1(PolaDat[c - 8]) + QLatin1Char(',');
    t += QStringLiteral("\r\n");
    // Numbered fields take consecutive part ranges: 12 to 19 for Opcja1 to Opcja8, 20 to 25 for
    // Param1 to Param6 and, further down, 30 to 41 for Kwota1 to Kwota12. Part 14 is therefore
    // Opcja3 and part 36 is Kwota7.
    for (int i = 1; i <= 8; ++i)
        if (czesci.Zawiera(11 + i))
            t += QLatin1Char(' ') + p + QStringLiteral("Opcja") + QString::number(i) + QLatin1Char(',');
    for (int i = 1; i <= 6; ++i)
        if (czesci.Zawiera(19 + i))
            t += QLatin1Char(' ') + p + QStringLiteral("Param") + QString::number(i) + QLatin1Char(',');
    t += QStringLiteral("\r\n");
    kawalek(6,
            QStringLiteral(" (select top 1 Identyfikator from Uzytkownik where UzId = D.UzId) as "
                           "Autor,\r\n"),
            QStringLiteral(" (select top 1 Identyfikator from SklepUzytkownik where SklepId = "
                           "SD.SklepId and SklepUzId = SD.SklepUzId) as Autor,\r\n"));
    if (czesci.Zawiera(7)) {
        QString kasjer;
        if (s.PodajPodzapytanieKasjera(kasjer, dlaSklepow, false))
            t += QLatin1Char(' ') + kasjer + QStringLiteral(" as Kasjer,\r\n");
    }
    int typKopii = -1;
    const bool korekty = PodajTypDokumentuPierwotnego(s, &typKopii);
    // Adding the following documents' amounts is ruled out for replicas and for lists that
    // subtract a copy, so the two adjustments never apply to the same row.
    const bool doliczane = !dlaSklepow && !korekty && CzyDoliczacDokumentyNastepne(s);
    const auto para = [&](int czesc, const QString& a, const QString& b) {
        if (!czesci.Zawiera(czesc))
            return;
        // Parts 26 and 27 get the sums of the following documents added; part 28 is always taken
        // as stored. The result keeps the plain field name as its alias, so the reader needs no
        // knowledge of which variant was selected.
        if (doliczane && czesc <= 27)
            t += QStringLiteral(" D.") + a + QStringLiteral(" + ") +
                 PodajSQLSumyNastepnych(QStringLiteral("DK.") + a) + QStringLiteral(" as ") + a +
                 QStringLiteral(", D.") + b + QStringLiteral(" + ") +
                 PodajSQLSumyNastepnych(QStringLiteral("DK.") + b) + QStringLiteral(" as ") + b + k;
        else
            t += QLatin1Char(' ') + p + a + QStringLiteral(", ") + p + b + k;
    };
    para(26, QStringLiteral("Netto"), QStringLiteral("Podatek"));
    para(27, QStringLiteral("NettoDet"), QStringLiteral("PodatekDet"));
    para(28, QStringLiteral("NettoMag"), QStringLiteral("PodatekMag"));
    if (czesci.Zawiera(29))
        t += QLatin1Char(' ') + p + QStringLiteral("Razem") + k;
    // Selects the following document's amounts beside the document's own, under the prefix KOR_.
    // WczytajSzczegoly subtracts them, so the parts and fields here must stay in step with its
    // kwotaMinusKopia calls.
    if (korekty) {
        const auto kopia = [&](int czesc, std::initializer_list<const char*> pola) {
            if (czesci.Zawiera(czesc))
                for (const char* pole : pola)
                    t += PodajSQLPolaNastepnego(typKopii, QString::fromLatin1(pole),
                                                QStringLiteral("KOR_") + QString::fromLatin1(pole),
                                                dlaSklepow) +
                         k;
        };
        kopia(26, {"Netto", "Podatek"});
        kopia(27, {"NettoDet", "PodatekDet"});
        kopia(28, {"NettoMag", "PodatekMag"});
        kopia(29, {"Razem"});
    }
    for (int i = 1; i <= 12; ++i)
        if (czesci.Zawiera(29 + i))
            t += QLatin1Char(' ') + p + QStringLiteral("Kwota") + QString::number(i) + QLatin1Char(',');
    t += QStringLiteral("\r\n");
    const auto pole = [&](int czesc, const QString& wyrazenie, const char* alias) {
        if (czesci.Zawiera(czesc))
            t += QLatin1Char(' ') + wyrazenie + QStringLiteral(" as ") + QString::fromLatin1(alias) + k;
    };
    pole(44, PodajSQLMinVatMPP(dlaSklepow), "MinVatMPP");
    // A sum over no rows is null, so the expression falls back to Kwota7 and then to zero.
    // Currency rows of 10 and 5 give 15; with no rows and Kwota7 of 8 the result is 8.
    pole(42,
         dlaSklepow ? QStringLiteral("coalesce((select sum(DokKwota) from SklepDokWaluta where SklepDokId = "
                                     "SD.SklepDokId and SklepId = SD.SklepId), SD.Kwota7, 0.0)")
                    : QStringLiteral("coalesce((select sum(DokKwota) from DokWaluta where DokId = D.DokId), "
                                     "D.Kwota7, 0.0)"),
         "Waluty");
    pole(45, PodajSQLDoZaplaty(dlaSklepow, false), "DoZaplaty");
    pole(46, PodajSQLZaplacono(dlaSklepow, false), "Zaplacono");
    pole(47, PodajSQLDoZaplaty(dlaSklepow, true), "DoZaplatyVat");
    pole(48, PodajSQLZaplacono(dlaSklepow, true), "ZaplaconoVat");
    pole(49, p + QStringLiteral("Zaplacono"), "PoleZaplacono");
    pole(50,
         dlaSklepow
             ? QStringLiteral("(select sum(Rozliczenie) from SklepRozlicza where SklepId = SD.SklepId and "
                              "SklepDokId = SD.SklepDokId and Rozliczenie is not null)")
             : QStringLiteral("(select sum(Rozliczenie) from Rozlicza where DokId = D.DokId and "
                              "Rozliczenie is not null)"),
         "SumaRozliczen");
    pole(51, PodajWyrazenieRabatuIMarzy(300, dlaSklepow, 0), "RabatProc");
    // Parts 52 and 53 share the alias RabatKwot, so at most one may enter the select list. Part 52
    // wins when both are asked for.
    if (czesci.Zawiera(52))
        pole(52, PodajWyrazenieRabatuIMarzy(303, dlaSklepow, 0), "RabatKwot");
    else
        pole(53, PodajWyrazenieRabatuIMarzy(304, dlaSklepow, 0), "RabatKwot");
    // Here too both parts produce the same two aliases. Part 54 is tried first and the break keeps
    // part 55 from adding them again.
    for (int c : {54, 55}) {
        if (!czesci.Zawiera(c))
            continue;
        const int kol = c == 54 ? 311 : 312;
        pole(c, PodajWyrazenieRabatuIMarzy(kol, dlaSklepow, 2), "DlaMarzySprzedaz");
        pole(c, PodajWyrazenieRabatuIMarzy(kol, dlaSklepow, 1), "DlaMarzyZakup");
        break;
    }
    // Each wanted text becomes a column named after its Znaczenie, such as Zntx22. Taking the top
    // row keeps the subquery scalar even if a document has several texts of one kind.
    for (int z : znaczenia.Values())
        t += (dlaSklepow
                  ? QStringLiteral(" (select top 1 Tekst from SklepTekstDok where SklepId = SD.SklepId and "
                                   "SklepDokId = SD.SklepDokId and Znaczenie = ")
                  : QStringLiteral(
                        " (select top 1 Tekst from TekstDok where DokId = D.DokId and Znaczenie = ")) +
             QString::number(z) + QStringLiteral(") as Zntx") + QString::number(z) + k;
    kawalek(56, QStringLiteral(" MagId,\r\n"), QStringLiteral(" SD.SklepMagId,\r\n"));
    // Reads the warehouse of the other document in a transfer pair. The direction follows the
    // list's type as in the search of column 346: a type-11 list looks at successors of type 12,
    // any other at predecessors of type 11.
    if (czesci.Zawiera(57)) {
        const bool przesuniecie = s.PodajTypDok() == 11;
        if (!dlaSklepow)
            t += przesuniecie ? QStringLiteral(" (select top 1 D2.MagId from Zaleznosc Z, Dok D2\r\n"
                                               "  where D.DokId = Z.PoprzedniDokId\r\n"
                                               "  and Z.DokId = D2.DokId\r\n"
                                               "  and D2.TypDok = 12) as MagId2,\r\n")
                              : QStringLiteral(" (select top 1 D2.MagId from Zaleznosc Z, Dok D2\r\n"
                                               "  where D.DokId = Z.DokId\r\n"
                                               "  and Z.PoprzedniDokId = D2.DokId\r\n"
                                               "  and D2.TypDok = 11) as MagId2,\r\n");
        else
            t += przesuniecie
                     ? QStringLiteral(" (select top 1 SD2.SklepMagId from SklepZaleznosc SZ, SklepDok SD2\r\n"
                                      "  where SD.SklepId = SZ.PoprzedniSklepId and SD.SklepDokId = "
                                      "SZ.PoprzedniSklepDokId\r\n"
                                      "  and SZ.SklepId = SD2.SklepId and SZ.SklepDokId = SD2.SklepDokId\r\n"
                                      "  and SD2.TypDok = 12) as SklepMagId2,\r\n")
                     : QStringLiteral(" (select top 1 SD2.SklepMagId from SklepZaleznosc SZ, SklepDok SD2\r\n"
                                      "  where SD.SklepId = SZ.SklepId and SD.SklepDokId = SZ.SklepDokId\r\n"
                                      "  and SZ.PoprzedniSklepId = SD2.SklepId and SZ.PoprzedniSklepDokId = "
                                      "SD2.SklepDokId\r\n"
                                      "  and SD2.TypDok = 11) as SklepMagId2,\r\n");
    }
    // A replica refers to a contractor by the shop's own number, so it is translated through
    // SklepKontr. Both sources thus deliver a KontrId, and the same holds for the payer below.
    kawalek(58, QStringLiteral(" (select top 1 KontrId from DokKontr where DokId = D.DokId) as KontrId,\r\n"),
            QStringLiteral(" (select top 1 KontrId from SklepKontr where SklepId = SD.SklepId and "
                           "SklepKontrId = SD.SklepKontrId) as KontrId,\r\n"));
    kawalek(59,
            QStringLiteral(" (select top 1 KontrId from DokDodKth where DokId = D.DokId and "
                           "Znaczenie = 1) as PlatnikId,\r\n"),
            QStringLiteral(" (select top 1 KontrId from SklepKontr where SklepId = SD.SklepId and "
                           "SklepKontrId = SD.SklepPlatnikId) as PlatnikId,\r\n"));
    // Unlike the contractor, the cash desk of a replica stays a shop number under its own alias.
    // The reader therefore has to register it together with the shop.
    kawalek(60, QStringLiteral(" (select top 1 KasaId from DokKasa where DokId = D.DokId) as KasaId,\r\n"),
            QStringLiteral(" SklepKasaId,\r\n"));
    t += dlaSklepow ? QStringLiteral(" SD.TypDok\r\nfrom SklepDok SD")
                    : QStringLiteral(" TypDok\r\nfrom Dok D");
    // Repeats the join of the index statement, so the alias PR means the same in both. It is outer
    // here as well; an inner one would lose rows of the page that the payment does not settle.
    if (s.IdDokRozliczajacego >= 0) {
        const QString platnosc = QString::number(s.IdDokRozliczajacego);
        t += dlaSklepow
                 ? QStringLiteral(" left outer join Dok DPR on (DPR.DokId = SD.DokId)\r\n"
                                  " left outer join Rozlicza PR on (PR.RozliczanyDokId = DPR.DokId and "
                                  "PR.DokId = ") +
                       platnosc + QLatin1Char(')')
                 : QStringLiteral(" left outer join Rozlicza PR on (PR.RozliczanyDokId = D.DokId and "
                                  "PR.DokId = ") +
                       platnosc + QLatin1Char(')');
    }
    t += QStringLiteral("\r\nwhere ") + warunek + QStringLiteral("\r\n");
    return t;
}

// Fills one page of rows and marks in znalezione which of them still exist. That array needs one
// element per page row and must arrive cleared, because it is only ever set here. Names from
// dictionaries are not read row by row: their numbers are registered during the loops and fetched
// together at the end.
void TQORWykLadWTle_Dokumenty::WczytajSzczegoly(TKMQuery& zapytanie, TQORWykLadWTle_StronaIndeksu& strona,
                                                unsigned char* znalezione,
                                                TQORWykLadWTle_Ustawienia& ustawienia)
{
    TMacSetOfIntegers kolumny;
    ustawienia.SpiszKolumny(kolumny, false);
    CzesciSzczegolow czesci;
    TMacSetOfIntegers znaczenia;
    // Turns the visible columns into part numbers and text kinds. Everything below, both the SQL
    // and the registering, relies on this one result.
    UstalCzesciSzczegolow(czesci, znaczenia, kolumny, FFiltryStale);
    const int zlecenie = strona.PodajNumerZlecenia();
    for (bool dlaSklepow : {false, true}) {
        // A source without rows on the page is skipped, so no statement is run with a condition
        // over nothing.
        if (dlaSklepow ? !strona.CzySaZeSklepem() : !strona.CzySaBezSklepu())
            continue;
        // The same query object serves both passes and the dictionary reads, so the earlier result
        // has to be closed before new SQL is set.
        zapytanie.Close();
        zapytanie.SetSQL(PodajSQLSzczegolow(
            czesci, znaczenia, dlaSklepow,
            dlaSklepow
                ? strona.PodajWarunekZeSklepem(QStringLiteral("SD.SklepId"), QStringLiteral("SD.SklepDokId"))
                : strona.PodajWarunekBezSklepu(QStringLiteral("D.DokId"))));
        zapytanie.Open();
        const auto nazwane = [&](const char* nazwa) -> const TMField* {
            return zapytanie.FindField(QString::fromLatin1(nazwa));
        };
        // The fixed columns must be there; every optional one is looked up once per statement.
        const TMField& fDokId = zapytanie.FieldByName(QStringLiteral("DokId"));
        const TMField& fNrDok = zapytanie.FieldByName(QStringLiteral("NrDok"));
        const TMField& fData = zapytanie.FieldByName(QStringLiteral("Data"));
        const TMField& fZmiana = zapytanie.FieldByName(QStringLiteral("Zmiana"));
        const TMField& fAktywny = zapytanie.FieldByName(QStringLiteral("Aktywny"));
        const TMField& fTypDok = zapytanie.FieldByName(QStringLiteral("TypDok"));
        // These stay null for own documents and are used in the loop just behind the dlaSklepow
        // test.
        const TMField* fSklep = dlaSklepow ? &zapytanie.FieldByName(QStringLiteral("SklepId")) : nullptr;
        const TMField* fSklepDok =
            dlaSklepow ? &zapytanie.FieldByName(QStringLiteral("SklepDokId")) : nullptr;
        // Text columns are selected for exactly this set, so a missing one would be an error and
        // is looked up as mandatory.
        std::vector<std::pair<int, const TMField*>> teksty;
        for (int z : znaczenia.Values())
            teksty.emplace_back(z, &zapytanie.FieldByName(QStringLiteral("Zntx") + QString::number(z)));
        const TMField* fBlokada = dlaSklepow ? nullptr : nazwane("BlokadaDok");
        // A null entry in these arrays says that the column was not selected. Index n stands for
        // the alias ending in n + 1.
        std::array<const TMField*, 5> fNrPow{}, fIlePow{};
        for (int n = 0; n < 5; ++n) {
            fNrPow[size_t(n)] = zapytanie.FindField(QStringLiteral("NrDokPow") + QString::number(n + 1));
            fIlePow[size_t(n)] = zapytanie.FindField(QStringLiteral("IleDokPow") + QString::number(n + 1));
        }
        std::array<const TMField*, 8> fOpcje{};
        for (int i = 0; i < 8; ++i)
            fOpcje[size_t(i)] = zapytanie.FindField(QStringLiteral("Opcja") + QString::number(i + 1));
        std::array<const TMField*, 6> fParametry{};
        for (int i = 0; i < 6; ++i)
            fParametry[size_t(i)] = zapytanie.FindField(QStringLiteral("Param") + QString::number(i + 1));
        std::array<const TMField*, 12> fKwoty{};
        for (int i = 0; i < 12; ++i)
            fKwoty[size_t(i)] = zapytanie.FindField(QStringLiteral("Kwota") + QString::number(i + 1));
        // Picks the alias by source, since warehouses and cash desks are named differently in the
        // two statements while landing in the same row fields.
        const auto jedno = [&](const char* wlasne, const char* sklepowe) {
            return nazwane(dlaSklepow ? sklepowe : wlasne);
        };
        const TMField *fAutor = nazwane("Autor"), *fKasjer = nazwane("Kasjer"),
                      *fDataDod = nazwane("DataDod"), *fDataPom = nazwane("DataPom"),
                      *fFormaPlat = nazwane("FormaPlat"), *fTerminPlat = nazwane("TerminPlat"),
                      *fMagId = jedno("MagId", "SklepMagId"), *fMagId2 = jedno("MagId2", "SklepMagId2"),
                      *fKontrId = nazwane("KontrId"), *fPlatnikId = nazwane("PlatnikId"),
                      *fKasaId = jedno("KasaId", "SklepKasaId"), *fRabatProc = nazwane("RabatProc");
        const auto kwota = [&](const char* nazwa) { return PodajKwotePola(nazwane(nazwa)); };
        // Gives the change made by a correction: 100 in Netto and 30 in KOR_Netto yield 70. It is
        // the counterpart of the KOR_ columns chosen under korekty.
        const auto kwotaMinusKopia = [&](const char* nazwa) {
            return kwota(nazwa) -
                   PodajKwotePola(zapytanie.FindField(QStringLiteral("KOR_") + QString::fromLatin1(nazwa)));
        };
        for (; !zapytanie.GetEof(); zapytanie.Next()) {
            // Own documents use -1 as the shop, and so does a replica whose shop is null. The
            // value serves both to find the row on the page and to register the shop's
            // dictionaries.
            const int klucz = dlaSklepow ? (fSklep->GetIsNull() ? -1 : fSklep->GetAsInteger()) : -1;
            const int id = dlaSklepow ? fSklepDok->GetAsInteger() : fDokId.GetAsInteger();
            const int poz = strona.Znajdz(klucz, id);
            // The statement may return a document that the page does not hold; it is passed over
            // and not written to a foreign row.
            if (poz < 0)
                continue;
            // Marked before the data pointer is tested, so a document counts as found even when
            // its row has no object to fill.
            znalezione[poz] = 1;
            // The cast is unchecked and requires the page to have been created with document rows.
            auto* dane = static_cast<TQORWykLadWTle_DaneDokumentu*>(strona.PodajDaneWiersza(poz));
            if (!dane)
                continue;
            auto& d = *dane;
            if (dlaSklepow && czesci.Zawiera(66))
                FSzczegolySklepow->Zglos(-1, klucz, zlecenie);
            // Holds the head office number in both cases. A replica with no counterpart there gets
            // -1, although its own number is in id.
            d.Id = fDokId.GetIsNull() ? -1 : fDokId.GetAsInteger();
            d.BlokadaZnana = fBlokada != nullptr;
            d.Blokada = 0;
            if (fBlokada && !fBlokada->GetIsNull()) {
                bool liczba = false;
                const QString b = fBlokada->GetAsString();
                const int w = b.toInt(&liczba);
                // No lock gives 0. A whole number other than -1 gives 1, while -1, an empty value
                // or other text gives 2; so "7" becomes 1 and "-1" becomes 2.
                d.Blokada = !b.isEmpty() && liczba && w != -1 ? 1 : 2;
            }
            d.Aktywny = fAktywny.GetAsInteger() != 0;
            d.Autor = PodajTekstPola(fAutor);
            d.Kasjer = PodajTekstPola(fKasjer);
            d.NrDok = fNrDok.GetAsString().trimmed();
            d.Data = fData.GetAsDateTime();
            d.Zmiana = fZmiana.GetAsDateTime();
            for (int n = 0; n < 5; ++n) {
                const TMField* nr = fNrPow[size_t(n)];
                const TMField* ile = fIlePow[size_t(n)];
                const int liczba = ile && !ile->GetIsNull() ? ile->GetAsInteger() : 0;
                // With several related documents a single number would mislead, so their count is
                // shown, for example "Dokumentów: 3". For a count of one, zero or null the number
                // itself is used.
                d.NrDokPow[size_t(n)] = !nr ? QString()
                                        : liczba > 1
                                            ? QStringLiteral("Dokumentów: ") + QString::number(liczba)
                                            : nr->GetAsString().trimmed();
            }
            d.DataDod = fDataDod ? fDataDod->GetAsDateTime() : TDateTime();
            d.DataPom = fDataPom ? fDataPom->GetAsDateTime() : TDateTime();
            // An unselected payment form is stored as -1, which PodajNazweFormyPlatnosci rejects,
            // so it cannot be mistaken for form 0.
            d.FormaPlat = fFormaPlat ? fFormaPlat->GetAsInteger() : -1;
            d.TerminPlat = fTerminPlat ? fTerminPlat->GetAsInteger() : -1;
            for (int i = 0; i < 8; ++i)
                d.Opcja[size_t(i)] = PodajLiczbePola(fOpcje[size_t(i)], 0);
            for (int i = 0; i < 6; ++i)
                d.Param[size_t(i)] = PodajLiczbePola(fParametry[size_t(i)], 0);
            // The seven amounts that may have a KOR_ copy go through the subtraction; those
            // further down are taken as selected.
            d.Netto = kwotaMinusKopia("Netto");
            d.Podatek = kwotaMinusKopia("Podatek");
            d.NettoDet = kwotaMinusKopia("NettoDet");
            d.PodatekDet = kwotaMinusKopia("PodatekDet");
            d.NettoMag = kwotaMinusKopia("NettoMag");
            d.PodatekMag = kwotaMinusKopia("PodatekMag");
            d.Razem = kwotaMinusKopia("Razem");
            for (int i = 0; i < 12; ++i)
                d.Kwoty[size_t(i)] = PodajKwotePola(fKwoty[size_t(i)]);
            d.MinVatMPP = kwota("MinVatMPP");
            d.Waluty = kwota("Waluty");
            d.DoZaplaty = kwota("DoZaplaty");
            d.Zaplacono = kwota("Zaplacono");
            d.DoZaplatyVat = kwota("DoZaplatyVat");
            d.ZaplaconoVat = kwota("ZaplaconoVat");
            d.PoleZaplacono = kwota("PoleZaplacono");
            d.SumaRozliczen = kwota("SumaRozliczen");
            d.RabatKwot = kwota("RabatKwot");
            d.DlaMarzySprzedaz = kwota("DlaMarzySprzedaz");
            d.DlaMarzyZakup = kwota("DlaMarzyZakup");
            d.RabatProc = PodajWartoscPola(fRabatProc, 0);
            // The row must be prepared for the full set of text kinds before single texts are
            // stored in it.
            d.PrzygotujTeksty(znaczenia);
            // Null is passed on separately, so a missing text can be told from an empty one.
            for (const auto& [z, f] : teksty)
                d.UstawTekst(z, f->GetAsString(), f->GetIsNull());
            // A replica's warehouse number is valid within its shop alone, so it is registered
            // together with klucz. The same number from two shops stays two entries.
            d.MagId = PodajLiczbePola(fMagId, -1);
            if (czesci.Zawiera(61))
                FSzczegolyMagazynow->Zglos(klucz, d.MagId, zlecenie);
            d.MagId2 = PodajLiczbePola(fMagId2, -1);
            if (czesci.Zawiera(62))
                FSzczegolyMagazynow->Zglos(klucz, d.MagId2, zlecenie);
            // A replica's contractors are read as the head office's, so both register under no shop.
            d.PlatnikId = PodajLiczbePola(fPlatnikId, -1);
            if (czesci.Zawiera(64))
                FSzczegolyKontrahentow->Zglos(-1, d.PlatnikId, zlecenie);
            d.KontrId = PodajLiczbePola(fKontrId, -1);
            if (czesci.Zawiera(63))
                FSzczegolyKontrahentow->Zglos(-1, d.KontrId, zlecenie);
            d.KasaId = PodajLiczbePola(fKasaId, -1);
            if (czesci.Zawiera(65))
                FSzczegolyKas->Zglos(klucz, d.KasaId, zlecenie);
            d.TypDok = fTypDok.GetAsInteger();
        }
        // Frees the query for the second pass and for the dictionary reads that follow.
        zapytanie.Close();
    }
    // Runs after both passes, so numbers from own documents and replicas are fetched together. The
    // parts tested are the same as those that led to registering in the loop.
    if (czesci.Zawiera(61) || czesci.Zawiera(62))
        FSzczegolyMagazynow->WczytajBrakujace(zapytanie);
    if (czesci.Zawiera(63) || czesci.Zawiera(64))
        FSzczegolyKontrahentow->WczytajBrakujace(zapytanie);
    if (czesci.Zawiera(65))
        FSzczegolyKas->WczytajBrakujace(zapytanie);
    if (czesci.Zawiera(66))
        FSzczegolySklepow->WczytajBrakujace(zapytanie);
    // Part 10 means that the payment form is shown. The names are read once and then kept. The
    // test releases its lock on return, which matters because a std::mutex must not be locked
    // twice by the same thread.
    if (czesci.Zawiera(10) && !CzySaNazwyFormPlatnosci()) {
        // Built whole before the window's thread may see it.
        auto nazwy = std::make_unique<QStringList>();
        WczytajNazwyFormPlatnosci(*nazwy, zapytanie);
        zapytanie.Close();
        // The database is read before the lock is taken, so it covers just the exchange of a
        // pointer and a waiting thread is not held up by a query.
        std::lock_guard blokada(FBlokadaFormPlatnosci);
        FListaPomocnicza = std::move(nazwy);
    }
}

// Takes the lock even for a null test, because another thread may be storing the pointer at that
// moment.
bool TQORWykLadWTle_Dokumenty::CzySaNazwyFormPlatnosci() const
{
    std::lock_guard blokada(FBlokadaFormPlatnosci);
    return FListaPomocnicza != nullptr;
}

// Copies the name out under the lock, so the caller never holds a reference into the shared list.
// On false nazwa is unchanged, which covers both names not yet loaded and an unknown form.
bool TQORWykLadWTle_Dokumenty::PodajNazweFormyPlatnosci(int forma, QString& nazwa) const
{
    std::lock_guard blokada(FBlokadaFormPlatnosci);
    // The form number is the index in the list: with five names 0 to 4 are valid, and 5 or -1
    // return false. The null test has to stand first, as the size is read through the pointer.
    if (!FListaPomocnicza || forma < 0 || forma >= FListaPomocnicza->size())
        return false;
    nazwa = FListaPomocnicza->at(forma);
    return true;
}
