/*
 * Collects the lot reservations of an invoice that settles a given document and lets callers draw
 * on them. The list is kept sorted by item, line and lot, which the binary search depends on, so
 * entries should be added through ZnajdzLubDodajRezerwacje. Loading finds the invoice first, then
 * gathers its reservation rows for one warehouse. A separate function steps from a document to the
 * one before it.
 */
#include "documents/QORRoFaRezerwacjaNaFakturze.h"

#include "config/DmQORWDWykazy.h"
#include "documents/ListyWlasne.h"
#include "documents/WartosciSql.h"
#include "framework/Liczby.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"

#include <tuple>

using namespace Qt::StringLiterals;

void TQORRoFaRezerwacjaNaFakturze::DodajRezerwowane(Currency ilosc)
{
    Zarezerwowano = (Zarezerwowano + ilosc).Round(3);
}

// Moves a quantity from reserved to taken, so their sum stays the same: 5 reserved less 2 gives 3
// and 2. Nothing stops the reserved part from going below zero; the caller has to limit the
// quantity.
void TQORRoFaRezerwacjaNaFakturze::PobierzZRezerwacji(Currency ilosc)
{
    Zarezerwowano = (Zarezerwowano - ilosc).Round(3);
    Pobrano = (Pobrano + ilosc).Round(3);
}

// Keys are compared by item, then line, then lot. On a miss pozycja is where the key belongs:
// among (1,1,5), (1,2,3), (4,1,1) the key (1,2,9) gives 2. An empty list gives 0.
bool SzukajRezerwacji(const TListaRezerwacjiNaFakturze& lista, int towId, int kolejnosc, int pmId, int& pozycja)
{
    const auto klucz = std::tuple(towId, kolejnosc, pmId);
    int dol = 0;
    int gora = int(lista.size()) - 1;
    while (gora >= dol) {
        const int srodek = (gora + dol) / 2;
        const TQORRoFaRezerwacjaNaFakturze& r = *lista[size_t(srodek)];
        const auto k = std::tuple(r.TowId, r.Kolejnosc, r.PMId);
        if (klucz < k)
            gora = srodek - 1;
        else if (k < klucz)
            dol = srodek + 1;
        else {
            pozycja = srodek;
            return true;
        }
    }
    pozycja = dol;
    return false;
}

// The list is sorted by item first, so the entries of the item follow the returned index without
// gaps, starting with the lowest line and lot.
int ZnajdzPierwszaRezerwacjeTowaru(const TListaRezerwacjiNaFakturze& lista, int towId)
{
    for (int i = 0; i < int(lista.size()); ++i)
        if (lista[size_t(i)]->TowId == towId)
            return i;
    return -1;
}

TQORRoFaRezerwacjaNaFakturze* ZnajdzLubDodajRezerwacje(TListaRezerwacjiNaFakturze& lista, int towId, int kolejnosc,
                                                        int pmId, bool cenyBrutto, int16_t stawka, Currency cena)
{
    int pozycja = 0;
    // A found entry keeps its price, rate and gross flag; the values passed in matter only for a
    // new one.
    if (SzukajRezerwacji(lista, towId, kolejnosc, pmId, pozycja))
        return lista[size_t(pozycja)].get();
    auto r = std::make_unique<TQORRoFaRezerwacjaNaFakturze>();
    r->TowId = towId;
    r->Kolejnosc = kolejnosc;
    r->PMId = pmId;
    r->CenyBrutto = cenyBrutto;
    r->Stawka = stawka;
    r->Cena = cena;
    // Inserting at the position of the failed search keeps the order. The entries are separate
    // allocations, so pointers to others stay valid while their indexes shift.
    return lista.insert(lista.begin() + pozycja, std::move(r))->get();
}

int PodajLiczbeRezerwacji(const TListaRezerwacjiNaFakturze& lista)
{
    return int(lista.size());
}

TQORRoFaRezerwacjaNaFakturze* PodajRezerwacje(const TListaRezerwacjiNaFakturze& lista, int indeks)
{
    return ElementListy(lista, indeks);
}

void WyczyscRezerwacje(TListaRezerwacjiNaFakturze& lista)
{
    WyczyscOdKonca(lista);
}

// Null means either no invoice or an invoice with no matching reservation. fakturaId tells them
// apart: it is left untouched in the first case and set in the second.
std::unique_ptr<TListaRezerwacjiNaFakturze> WczytajRezerwacjeFaktury(TDmQORWDWykazy* wykazy, int dokId, int magId,
                                                                     int& fakturaId)
{
    TKMQuery q;
    // Of several invoices the lowest id answers, alike on both engines.
    OtworzZapytanie(*wykazy->Baza, q,
                    u"select top 1 D.DokId, D.CenySpBrutto from Dok D, Rozlicza R\r\n"
                    "where R.RozliczanyDokId = :Dok\r\n"
                    "and   R.DokId = D.DokId\r\n"
                    "and   D.Aktywny <> 0\r\n"
                    "and   D.TypDok = 33\r\n"
                    "order by D.DokId"_s,
                    {{u"Dok"_s, dokId}});
    if (q.IsEmpty())
        return nullptr;
    // Both values are taken out now because the same query object is opened again below.
    const int faktura = q.FieldByName(u"DokId"_s).GetAsInteger();
    const bool brutto = q.FieldByName(u"CenySpBrutto"_s).GetAsInteger() != 0;
    fakturaId = faktura;
    // The rows come in no stated order, since the sorted insertion sets it. Price and rate are
    // looked up from the invoice line, the warehouse from the lot.
    OtworzZapytanie(*wykazy->Baza, q,
                    u"select DokId, Kolejnosc, TowId, PMId, IloscPrt,\r\n"
                    " (select top 1 CenaPoRab from PozDok where DokId = RozPrtMag.DokId and Kolejnosc = "
                    "RozPrtMag.Kolejnosc) as CenaSp,\r\n"
                    " (select top 1 Stawka from PozDok where DokId = RozPrtMag.DokId and Kolejnosc = "
                    "RozPrtMag.Kolejnosc) as Stawka,\r\n"
                    " (select top 1 MagId from PrtMag where TowId = RozPrtMag.TowId and PMId = RozPrtMag.PMId) as "
                    "MagId\r\n"
                    "from RozPrtMag\r\n"
                    "where DokId = :Dok\r\n"
                    "and   Znaczenie = 5"_s,
                    {{u"Dok"_s, faktura}});
    std::unique_ptr<TListaRezerwacjiNaFakturze> lista;
    const TMField& mag = q.FieldByName(u"MagId"_s);
    const TMField& ilosc = q.FieldByName(u"IloscPrt"_s);
    for (q.First(); !q.GetEof(); q.Next()) {
        const Currency iloscPrt = PobierzIloscZPola(ilosc, true);
        // A row whose lot is not found has no warehouse and is skipped, as are lots of other
        // warehouses and zero quantities.
        if (mag.GetIsNull() || mag.GetAsInteger() != magId || iloscPrt.IsZero())
            continue;
        // Created at the first row that passes, so the result is never an empty list.
        if (!lista)
            lista = std::make_unique<TListaRezerwacjiNaFakturze>();
        // Several rows of one item, line and lot end in one entry: quantities 2 and 1.5 give 3.5
        // reserved.
        ZnajdzLubDodajRezerwacje(*lista, q.FieldByName(u"TowId"_s).GetAsInteger(),
                                 q.FieldByName(u"Kolejnosc"_s).GetAsInteger(),
                                 q.FieldByName(u"PMId"_s).GetAsInteger(), brutto,
                                 int16_t(PobierzStawkeVatZPola(q.FieldByName(u"Stawka"_s))),
                                 PobierzCeneZPola(q.FieldByName(u"CenaSp"_s)))
            ->DodajRezerwowane(iloscPrt);
    }
    return lista;
}

// Goes one step back and replaces dokId with the document found, so it can be called in a loop:
// from correction 50 to correction 40, then to invoice 30, where typDok equals typFaktury. With
// several active predecessors the lowest id is taken.
bool PodajPoprzedniDokument(TKMQuery& q, int& dokId, int& typDok, int typKorekty, int typFaktury)
{
    // Also the value left behind when nothing is found, so the result or dokId, not typDok, tells
    // whether there was a predecessor.
    typDok = typKorekty;
    // The caller's query may still be open from earlier use; it is closed here and again on both
    // ways out, ready for the next step.
    q.Close();
    q.SetSQL(u"select D.DokId, D.TypDok\r\n"
             "from Dok D, Zaleznosc Z\r\n"
             "where D.DokId = Z.PoprzedniDokId\r\n"
             "and   D.TypDok in (:Faktura, :Korekta)\r\n"
             "and   D.Aktywny <> 0\r\n"
             "and   Z.DokId = :Dok\r\n"
             "order by D.DokId"_s);
    q.ParamByName(u"Faktura"_s).SetValue(typFaktury);
    q.ParamByName(u"Korekta"_s).SetValue(typKorekty);
    q.ParamByName(u"Dok"_s).SetValue(dokId);
    q.Open();
    if (q.IsEmpty()) {
        q.Close();
        // The starting id is lost on failure, so a caller that still needs it must keep a copy.
        dokId = -1;
        return false;
    }
    dokId = q.FieldByName(u"DokId"_s).GetAsInteger();
    typDok = q.FieldByName(u"TypDok"_s).GetAsInteger();
    q.Close();
    return true;
}
