/*
 * Checks the heading and titles of the document list. The heading is put together on request from
 * the fixed filters, the contractor, the window's mode and the caller's own caption, followed by
 * the state of loading and the count. The second test ties the heading to the data: the start date
 * it names must be the one the variant's conditions apply to stored documents.
 */
#include "documents/DmQORDokument.h"
#include "framework/DmQORWDBase.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/QORWykLadWTle_DzialanieOkna.h"
#include "platform/korvel/DateTime.h"
#include "tests/lists/DokumentyTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{
class NaglowekListyDokumentow : public DokumentyTest
{
};

TRELVO_NA_OBU_SILNIKACH(NaglowekListyDokumentow);

TEST_P(NaglowekListyDokumentow, NaglowekWgWariantuTrybuIPodpisuWywolujacego)
{
    // The caller's caption beats everything else, as the last row shows with split payment still
    // on. Split payment is named for liabilities only: the second row sets it with receivables and
    // gets no mention of it. A contractor of -1 means none chosen, which gives the general
    // wording.
    struct {
        int Wariant;
        bool Naleznosci;
        bool Mpp;
        int Kontrahent;
        int Tryb;
        bool Wiele;
        QString Podpis;
        bool Kompletny;
        QString Naglowek;
    } przypadki[] = {
        {17,
         false,
         true,
         -1,
         0,
         true,
         {},
         false,
         u"Zobowiązania sklepu wobec dostawców - mechanizmem podzielonej płatności (MPP) / ODŚWIEŻANIE znaleziono 0"_s},
        {17, true, true, -1, 0, true, {}, true, u"Należności odbiorców względem sklepu / znaleziono 0"_s},
        {17, true, false, 5, 0, true, {}, true, u"Należności kontrahenta względem sklepu / znaleziono 0"_s},
        {17, false, false, 5, 0, true, {}, true, u"Zobowiązania sklepu wobec kontrahenta / znaleziono 0"_s},
        {3, false, false, -1, 1, true, {}, true, u"Wybierz dokument / znaleziono 0"_s},
        {3, false, false, -1, 2, false, {}, true, u"Zaznacz dokument / znaleziono 0"_s},
        {3, false, false, -1, 2, true, {}, true, u"Zaznacz dokumenty / znaleziono 0"_s},
        {17, false, true, -1, 0, true, u"Moje"_s, true, u"Moje / znaleziono 0"_s},
    };
    for (const auto& p : przypadki) {
        TQORWykLadWTle_DokFiltryStale s;
        s.Wariant = p.Wariant;
        s.Naleznosci = p.Naleznosci;
        s.PodzielonaPlatnosc = p.Mpp;
        auto lista = Lista(s);
        // These are set after the list is made, so the heading has to read them when it is asked
        // for.
        lista->IdKontrahenta = p.Kontrahent;
        lista->PodajDzialanieOkna().Tryb = p.Tryb;
        lista->PodajDzialanieOkna().MozeWiecejNizJeden = p.Wiele;
        lista->PodajDzialanieOkna().TytulOkna = p.Podpis;
        EXPECT_EQ(lista->PodajNaglowek(p.Kompletny, 0), p.Naglowek);
    }

    TQORWykLadWTle_DokFiltryStale wyplaty;
    wyplaty.UstawTypDok(0, Wykazy(), 51, false);
    wyplaty.Opcje1.Dodaj(1);
    auto lista = Lista(wyplaty);
    EXPECT_EQ(lista->PodajNaglowek(true, 3), u"Dokumenty Wypłaty dla kontrahentów / znaleziono 3"_s);
    // The subtitle takes the part that follows "Dokumenty" in the heading. The title passed in is
    // replaced, whereas the filter text must come back untouched.
    QString tytul = u"Wykaz"_s, podtytul, filtry = u"f"_s;
    lista->PodajTytul(tytul, podtytul, filtry);
    EXPECT_EQ(tytul + u"|"_s + podtytul + u"|"_s + filtry, u"Dokumenty|Wypłaty dla kontrahentów|f"_s);
}

TEST_P(NaglowekListyDokumentow, DataOdKontekstuFakturyDoParagonow)
{
    // An invoice to receipts of 20 March 2024 takes receipts from 1 March on; the list says so and lists
    // only those.
    auto faktura = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, Wykazy());
    faktura->UstawTypDok(36);
    faktura->UstawOpcja1(3);
    faktura->UstawDate(TDateTime::EncodeDate(2024, 3, 20));
    TQORWykLadWTle_DokFiltryStale s;
    s.UstawTypDok(0, Wykazy(), 21, false);
    s.KontekstDokumentow.Ustaw(faktura.get(), nullptr);
    auto lista = Lista(s);
    EXPECT_EQ(lista->PodajNaglowek(true, 1), u"Dokumenty PAR_DF / znaleziono 1 (Od dnia: 2024-03-01)"_s);
    // The four dates stand on both sides of each limit. The invoice's own day, 20 March, is still
    // included and the day after is not, so the conditions have an upper limit that the heading
    // doesn't mention.
    Dok(1, 21, u"Data='2024-02-29 00:00:00.000'"_s);
    Dok(2, 21, u"Data='2024-03-01 00:00:00.000'"_s);
    Dok(3, 21, u"Data='2024-03-20 00:00:00.000'"_s);
    Dok(4, 21, u"Data='2024-03-21 00:00:00.000'"_s);
    QString t;
    lista->DodajWarunkiWariantu(t, false, 12);
    EXPECT_EQ(Wlasne(t), (std::vector<int>{2, 3}));
    // Another variant never shows the date.
    s.Wariant = 3;
    // The invoice is still set as the context in s, so the missing date is due to the variant
    // alone.
    EXPECT_EQ(Lista(s)->PodajNaglowek(true, 1), u"Dokumenty / znaleziono 1"_s);
}
} // namespace
