/*
 * Keeps a document's VAT breakdown as query rows, one per rate, and adds amounts up in them.
 * `DodajDoStawki` finds or creates the rate's row, then reads, adds, rounds and writes back each
 * amount; `PodajSumy` totals the rows and `Zapisz` replaces the stored ones. Rows are addressed by
 * index and the accessors move the query's current row, so its position can't be relied on between
 * calls. The descending order of rates is a shared rule: the loads sort by it and the search for a
 * rate depends on it.
 */
#include "documents/DmQORRozbicieDok.h"

#include "documents/WartosciSql.h"
#include "framework/QORWDError.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/xfTools.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

namespace DmQORRozbicieDok_detail
{

enum TPoleKwoty { pNetto, pPodatek, pNettoDet, pPodatekDet };
// Indexed by `TPoleKwoty`, so both lists must keep the same order; the entries are also the
// query's field names.
const char* const NazwyKwot[] = {"Netto", "Podatek", "NettoDet", "PodatekDet"};
constexpr int MiejscaPamieci = 6;
constexpr int MinStawka = -1;
constexpr int MaxStawka = 10000;

double Zaokraglij(double x, bool dwaMiejsca)
{
    return TxfTools::Round(x, dwaMiejsca ? 2 : MiejscaPamieci);
}

} // namespace DmQORRozbicieDok_detail

using namespace DmQORRozbicieDok_detail;

TDmQORRozbicieDok::TDmQORRozbicieDok(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORWDBase(owner, wykazy), QSumy(std::make_unique<TKMQuery>())
{
    QSumy->SetCachedUpdates(true);
    QSumy->GetFields().Add(u"Stawka"_s, ftInteger);
    for (const char* nazwa : NazwyKwot)
        QSumy->GetFields().Add(QString::fromLatin1(nazwa), ftFloat);
    Wyczysc();
}

TDmQORRozbicieDok::~TDmQORRozbicieDok()
{
    QSumy->Close();
}

void TDmQORRozbicieDok::Wyczysc()
{
    OtworzZapytanie(*PodajBazeDanych(), *QSumy, {}, {}, true);
}

// The descending sort is required: `PodajIndeksStawki` stops at the first lower rate and would add
// a second row for a rate lying further down.
void TDmQORRozbicieDok::Wczytaj(int dokId)
{
    OtworzZapytanie(*PodajBazeDanych(), *QSumy,
                    u"select * from RozbicieDok\r\nwhere DokId = :Dok\r\norder by Stawka desc"_s,
                    {{u"Dok"_s, dokId}});
}

void TDmQORRozbicieDok::WczytajKopieSklepu(int sklepId, int sklepDokId)
{
    OtworzZapytanie(*PodajBazeDanych(), *QSumy,
                    u"select * from SklepRozbicieDok\r\nwhere SklepId = :Sklep\r\nand   SklepDokId = :Dok\r\n"
                    "order by Stawka desc"_s,
                    {{u"Sklep"_s, sklepId}, {u"Dok"_s, sklepDokId}});
}

int TDmQORRozbicieDok::PodajLiczbeStawek()
{
    return QSumy->GetCount();
}

// Checks the index before moving, so an index equal to the row count raises the error too, as does
// any index when there are no rows.
void TDmQORRozbicieDok::UstawWiersz(int indeks)
{
    if (indeks < 0 || indeks >= PodajLiczbeStawek())
        throw EQORWDError(2009);
    QSumy->SetPosition(indeks);
}

int TDmQORRozbicieDok::PodajStawke(int indeks)
{
    UstawWiersz(indeks);
    return PobierzStawkeVatZPola(QSumy->FieldByName(u"Stawka"_s));
}

double TDmQORRozbicieDok::Kwota(int indeks, int pole)
{
    UstawWiersz(indeks);
    return TxfTools::Round(QSumy->FieldByName(QString::fromLatin1(NazwyKwot[pole])).GetAsExtended(),
                           MiejscaPamieci);
}

void TDmQORRozbicieDok::UstawKwote(int indeks, int pole, double wartosc)
{
    UstawWiersz(indeks);
    QSumy->FieldByName(QString::fromLatin1(NazwyKwot[pole]))
        .SetAsExtended(TxfTools::Round(wartosc, MiejscaPamieci));
}

double TDmQORRozbicieDok::PodajNetto(int indeks)
{
    return Kwota(indeks, pNetto);
}
double TDmQORRozbicieDok::PodajPodatek(int indeks)
{
    return Kwota(indeks, pPodatek);
}
double TDmQORRozbicieDok::PodajNettoDet(int indeks)
{
    return Kwota(indeks, pNettoDet);
}
double TDmQORRozbicieDok::PodajPodatekDet(int indeks)
{
    return Kwota(indeks, pPodatekDet);
}
void TDmQORRozbicieDok::UstawNetto(int indeks, double w)
{
    UstawKwote(indeks, pNetto, w);
}
void TDmQORRozbicieDok::UstawPodatek(int indeks, double w)
{
    UstawKwote(indeks, pPodatek, w);
}
void TDmQORRozbicieDok::UstawNettoDet(int indeks, double w)
{
    UstawKwote(indeks, pNettoDet, w);
}
void TDmQORRozbicieDok::UstawPodatekDet(int indeks, double w)
{
    UstawKwote(indeks, pPodatekDet, w);
}

// Walks down the rates and stops at the match or at the first lower one. With rates 2300, 800 and
// -1, asking for 500 stops at index 2, inserts there and returns 2, and the -1 row moves to index
// 3. An index taken before the call can therefore point to another row after it.
int TDmQORRozbicieDok::PodajIndeksStawki(int stawka)
{
    if (stawka < MinStawka || stawka > MaxStawka)
        return -1;
    const int n = PodajLiczbeStawek();
    int indeks = 0;
    for (; indeks < n; ++indeks) {
        const int s = PodajStawke(indeks);
        if (s == stawka)
            return indeks;
        if (s < stawka)
            break;
    }
    if (indeks < n) {
        QSumy->SetPosition(indeks);
        QSumy->Insert();
    } else {
        // Reached when the existing rates are all higher or there are no rows; `indeks` then
        // equals the old row count, which is the new row's index.
        QSumy->Append();
    }
    QSumy->FieldByName(u"Stawka"_s).SetAsInteger(stawka);
    for (int pole = pNetto; pole <= pPodatekDet; ++pole)
        QSumy->FieldByName(QString::fromLatin1(NazwyKwot[pole])).SetAsExtended(0);
    return indeks;
}

void TDmQORRozbicieDok::DodajDoStawki(int stawka, bool dwaMiejsca, double netto, double podatek,
                                      double nettoDet, double podatekDet)
{
    // No caller passes such a rate; amounts for it would otherwise vanish unseen.
    const int i = PodajIndeksStawki(stawka);
    if (i < 0)
        throw EQORWDError(2006);
    // Each sum is rounded as it is stored, so small parts can drop out: 0.004 added three times to
    // zero leaves 0.00 at 2 decimals but 0.012 at 6.
    UstawNetto(i, Zaokraglij(PodajNetto(i) + netto, dwaMiejsca));
    UstawPodatek(i, Zaokraglij(PodajPodatek(i) + podatek, dwaMiejsca));
    UstawNettoDet(i, Zaokraglij(PodajNettoDet(i) + nettoDet, true));
    UstawPodatekDet(i, Zaokraglij(PodajPodatekDet(i) + podatekDet, true));
}

void TDmQORRozbicieDok::PodajSumy(double& netto, double& podatek, double& nettoDet, double& podatekDet,
                                  bool dwaMiejsca)
{
    netto = podatek = nettoDet = podatekDet = 0;
    for (int i = 0; i < PodajLiczbeStawek(); ++i) {
        // The running total is rounded after each row, not once at the end: net amounts 1.004 and
        // 1.004 with `dwaMiejsca` give 1.00 and then 2.00, while rounding 2.008 would give 2.01.
        netto = Zaokraglij(netto + PodajNetto(i), dwaMiejsca);
        podatek = Zaokraglij(podatek + PodajPodatek(i), dwaMiejsca);
        nettoDet = Zaokraglij(nettoDet + PodajNettoDet(i), true);
        podatekDet = Zaokraglij(podatekDet + PodajPodatekDet(i), true);
    }
}

void TDmQORRozbicieDok::Zapisz(int dokId, bool nowy)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    const int n = PodajLiczbeStawek();
    if (!nowy)
        baza.ExecSQL(u"delete from RozbicieDok where DokId = :Dok"_s, {{u"Dok"_s, dokId}});
    // The rows hold 6 decimals but the table gets 4, so 0.123456 is stored as 0.1235.
    auto kwota = [](double x) { return KwotaDoBazy(TxfTools::Round(x, 4)); };
    for (int i = 0; i < n; ++i)
        baza.ExecSQL(u"insert into RozbicieDok (DokId, Stawka, Netto, Podatek, NettoDet, PodatekDet)\r\n"
                     "values (:Dok, :Stawka, :Netto, :Podatek, :NettoDet, :PodatekDet)"_s,
                     {{u"Dok"_s, dokId},
                      {u"Stawka"_s, PodajStawke(i)},
                      {u"Netto"_s, kwota(PodajNetto(i))},
                      {u"Podatek"_s, kwota(PodajPodatek(i))},
                      {u"NettoDet"_s, kwota(PodajNettoDet(i))},
                      {u"PodatekDet"_s, kwota(PodajPodatekDet(i))}});
}
