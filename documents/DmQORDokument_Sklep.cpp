/*
 * Reads shop copies of documents and combines payments recorded in the shops with those at head
 * office. A copy is loaded by shop id and shop document id, with contractor, payer, bank account
 * and previous document mapped to local ids. The payment totals start from the document's own
 * amount and add what applies to the place where the program runs. The tax due may have to be
 * taken from the shop's copy, or from documents that follow this one.
 */
#include "documents/DmQORDokument.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORListaDokumentowNastepnych.h"
#include "documents/DmQORListaDokumentowRozliczanych.h"
#include "documents/WyszukiwanieDokumentow.h"
#include "framework/Liczby.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

namespace DmQORDokument_Sklep_detail
{

// What head-office payments of types 51, 54 and 121 settled on the pointer document.
const QString RozliczeniaWskaznika = u"from Rozlicza R, Dok D, Dok DRoz\r\n"
                                     "where R.RozliczanyDokId = :Dok\r\n"
                                     "and   DRoz.DokId = R.RozliczanyDokId and DRoz.TypDok = 65\r\n"
                                     "and   R.DokId = D.DokId\r\n"
                                     "and   D.Aktywny <> 0\r\n"
                                     "and   D.TypDok in (51, 54, 121)"_s;

// The query must have a Dok parameter and return the amount in its first column.
Currency Suma(TQORBazaDanych& baza, const QString& sql, int dokId)
{
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(sql);
    q.ParamByName(u"Dok"_s).SetAsInteger(dokId);
    q.Open();
    return q.IsEmpty() ? Currency() : PobierzKwoteZPola(*q.GetFields().GetField(0), 2);
}

} // namespace DmQORDokument_Sklep_detail

using namespace DmQORDokument_Sklep_detail;

void TDmQORDokument::PrzygotujZapytanieKopiiSklepu()
{
    // The outer joins and subqueries keep the document row when a mapping is missing; the id
    // concerned is then null. The previous document is reached in two steps: SklepZaleznosc gives
    // its shop key, and SklepDok turns that key into a DokId.
    Query->SetSQL(
        u"select SD.*, SK.KontrId, SZ.PoprzedniSklepId, SZ.PoprzedniSklepDokId, PSD.DokId as "
        "PoprzedniDokId,\r\n"
        " (select KontrId from SklepKontr where SklepId = SD.SklepId and SklepKontrId = SD.SklepPlatnikId)"
        " as PlatnikId,\r\n"
        " (select KBId from SklepKontoBankowe where SklepId = SD.SklepId and SklepKBId = SD.SklepKBId)"
        " as KBId\r\n"
        "from (SklepDok SD left outer join SklepKontr SK on (SK.SklepId = SD.SklepId and "
        "SK.SklepKontrId = SD.SklepKontrId))\r\n"
        "     left outer join SklepZaleznosc SZ on (SZ.SklepId = SD.SklepId and SZ.SklepDokId = "
        "SD.SklepDokId)\r\n"
        "     left outer join SklepDok PSD on (PSD.SklepId = SZ.PoprzedniSklepId and PSD.SklepDokId = "
        "SZ.PoprzedniSklepDokId)\r\n"
        "where SD.SklepId = :Sklep and SD.SklepDokId = :Dok"_s);
    Query->ParamByName(u"Sklep"_s).SetAsInteger(IdSklepu);
    Query->ParamByName(u"Dok"_s).SetAsInteger(IdKopii);
}

void TDmQORDokument::PoWczytaniuKopiiSklepu(bool)
{
    PrzedZamknieciem();
}

int TDmQORDokument::PodajSklepMagazynu()
{
    const int magId = PodajMagId();
    // A document without a warehouse has no shop; the shop number found below is not passed on.
    if (magId == -1)
        return -1;
    int numer = -1;
    return Wykazy->PodajSklepMagazynu(magId, numer);
}

Currency TDmQORDokument::PodajZaplaconoLacznie()
{
    Currency wynik = PodajZaplacono();
    int numerSklepu = 0;
    // In a shop, Kwota12 is added to the amount paid. At head office the additions come from
    // queries instead, and each sum is rounded to two decimals.
    if (Wykazy->PodajNumerSklepu(numerSklepu, false))
        wynik = (wynik + PodajKwota12()).Round(2);
    if (Wykazy->CzyCentrala()) {
        TQORBazaDanych& baza = *PodajBazeDanych();
        // A new document is excluded because it has no id to look up. With 100.00 paid here and
        // 30.00 and 20.00 on the active type 15 shop rows, the result is 150.00.
        if (!CzyNowy() && !CzyKopiaSklepu() && PodajTypDok() == 15 && CzyOpcja4())
            wynik =
                (wynik +
                 Suma(baza,
                      u"select sum(Zaplacono) as ZaplaconoWSklepach\r\nfrom SklepDok where DokId = :Dok\r\n"
                      "and  TypDok = 15\r\nand  Aktywny <> 0"_s,
                      PodajId()))
                    .Round(2);
        else if (CzyKopiaSklepu())
            wynik =
                (wynik + Suma(baza, u"select sum(R.Rozliczenie) as Zaplacono\r\n"_s + RozliczeniaWskaznika,
                              PodajId()))
                    .Round(2);
    }
    return wynik;
}

Currency TDmQORDokument::PodajZaplaconoPodatekLacznie(bool odswiez)
{
    // The remembered total is returned even if payments have changed since, so a caller that needs
    // the current amount must pass odswiez.
    if (FZaplaconoPodatekPamietany && !odswiez)
        return FZaplaconoPodatek;
    Currency wynik = PodajZaplaconoPodatek();
    int numerSklepu = 0;
    if (Wykazy->PodajNumerSklepu(numerSklepu, false))
        wynik = (wynik + PodajKwota11()).Round(2);
    if (Wykazy->CzyCentrala() && CzyKopiaSklepu())
        wynik = (wynik +
                 Suma(*PodajBazeDanych(),
                      u"select sum(R.RozliczeniePodatku) as ZaplaconoPodatek\r\n"_s + RozliczeniaWskaznika,
                      PodajId()))
                    .Round(2);
    FZaplaconoPodatek = wynik;
    FZaplaconoPodatekPamietany = true;
    return wynik;
}

TDmQORDokument* TDmQORDokument::PodajDokumentSklepu()
{
    if (FDokumentSklepu || FDokumentSklepuSzukany || CzyNowy() || CzyKopiaSklepu())
        return FDokumentSklepu.get();
    TReplikaDokumentu replika;
    // Set before the search, so a search that finds nothing is not repeated on later calls. The
    // copy found belongs to this document, and callers get a plain pointer to it.
    FDokumentSklepuSzukany = true;
    if (ZnajdzRepliceDokumentu(Wykazy, replika, PodajId(), false)) {
        auto kopia = Utworz<TDmQORDokument>(nullptr, Wykazy);
        kopia->WczytajKopieSklepu(replika.SklepId, replika.SklepDokId, false);
        FDokumentSklepu = std::move(kopia);
    }
    return FDokumentSklepu.get();
}

Currency TDmQORDokument::PodajDoZaplatyPodatek()
{
    TDmQORDokument* zrodlo = this;
    // Type 65 has its tax worked out from the shop's copy; if no copy is found, nothing is due.
    if (PodajTypDok() == 65) {
        zrodlo = PodajDokumentSklepu();
        if (zrodlo == nullptr)
            return Currency();
    }
    const Currency v = zrodlo->PodajPodatek();
    const int typ = zrodlo->PodajTypDok();
    bool rozliczanaRozbiciami = false;
    // A type 33 document counts as settled by splits when its own option is set, or when it
    // settles a type 33 document whose Opcja4 is 1 or 2. The list is not fetched when the
    // document's own option already decides it.
    if (typ == 33) {
        rozliczanaRozbiciami = zrodlo->PodajOpcja4Do2() != 0;
        TDmQORListaDokumentowRozliczanych* rozliczane =
            rozliczanaRozbiciami ? nullptr : zrodlo->PodajDokumentyRozliczane();
        for (int i = 0; rozliczane != nullptr && i < rozliczane->PodajIlosc() && !rozliczanaRozbiciami; ++i) {
            rozliczane->UstawPozycje(i);
            const int opcja4 = rozliczane->Query->FieldByName(u"Opcja4"_s).GetAsInteger();
            rozliczanaRozbiciami = rozliczane->PodajTypDok() == 33 && opcja4 >= 1 && opcja4 <= 2;
        }
    }
    // The sign is reversed for type 31: a tax of -230.00 is returned as 230.00.
    if (typ == 31)
        return -v;
    if (typ != 34 && !rozliczanaRozbiciami)
        return v;
    // From here only type 34, or type 33 settled by splits, remains. Type 34 looks for a following
    // type 35, and type 33 for a following type 41.
    TDmQORListaDokumentowNastepnych* nastepne = zrodlo->PodajDokumentyNastepne();
    for (int i = 0; i < nastepne->PodajIlosc(); ++i) {
        nastepne->UstawPozycje(i);
        const int typNastepnego = nastepne->PodajTypDok();
        if (!rozliczanaRozbiciami && typNastepnego == 35) {
            auto* oryginal = static_cast<TDmQORDokument*>(nastepne->PodajElement());
            // With tax of 230.00 here and 50.00 on the following type 35 document, 180.00 is
            // returned.
            if (oryginal->PodajOpcja4Do2() == 0)
                return v - oryginal->PodajPodatek();
            // When the type 35 document has the option set, the tax of a type 42 document after it
            // is returned with its sign reversed. If there are followers but no type 42, nothing
            // is due; with no followers the full tax stands.
            TDmQORListaDokumentowNastepnych* poOryginale = oryginal->PodajDokumentyNastepne();
            for (int j = 0; j < poOryginale->PodajIlosc(); ++j) {
                poOryginale->UstawPozycje(j);
                if (poOryginale->PodajTypDok() == 42)
                    return -static_cast<TDmQORDokument*>(poOryginale->PodajElement())->PodajPodatek();
            }
            return poOryginale->PodajIlosc() > 0 ? Currency() : v;
        }
        if (rozliczanaRozbiciami && typNastepnego == 41)
            return static_cast<TDmQORDokument*>(nastepne->PodajElement())->PodajPodatek();
    }
    // No following document changed the amount, so the document's own tax is due.
    return v;
}
