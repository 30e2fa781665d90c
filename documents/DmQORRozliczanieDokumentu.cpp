/*
 * Records and checks how a document's positions are settled against stock batches, with the
 * settled quantities kept in RozPrtMag. `Dodaj`, `Usun` and `Ustaw` change settlements and note
 * the document concerned, and `OznaczZmienioneDokumenty` later stamps the noted documents.
 * `TZapis` gives a piece of work its own transaction unless one is already open. Product data,
 * batch profiles and inventory states are fetched on first use and kept in the object. The
 * searches for linked documents return -1 when nothing fits.
 */
#include "documents/DmQORRozliczanieDokumentu.h"

#include "config/DmQORWDWykazy.h"
#include "config/ListyLiczb.h"
#include "documents/OdswiezaniePartii.h"
#include "documents/PowiazaniaPartiiLinii.h"
#include "documents/QORStanyRemanentu.h"
#include "documents/RegulyTypowDokumentu.h"
#include "documents/WartosciSql.h"
#include "documents/ZapisyPartii.h"
#include "framework/Liczby.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// Rolls back when this object opened the transaction and `Zatwierdz` was not reached, so leaving
// the scope early undoes the work.
TDmQORRozliczanieDokumentu::TZapis::~TZapis()
{
    if (!FWlasna)
        return;
    // Nothing may escape a destructor: an exception thrown here while another one unwinds would
    // end the program.
    try {
        FBaza.WycofTransakcji();
    } catch (...) {
        // The error on its way out matters more than a failed rollback.
    }
}

// Inside a transaction that is already open `FWlasna` stays false, which leaves both commit and
// rollback to whoever opened it. A second call after a successful start does nothing.
void TDmQORRozliczanieDokumentu::TZapis::Rozpocznij()
{
    if (!FWlasna && !FBaza.GetCzyWTransakcji()) {
        FBaza.StartTransakcji();
        FWlasna = true;
    }
}

void TDmQORRozliczanieDokumentu::TZapis::Zatwierdz()
{
    if (FWlasna) {
        // The flag drops before the commit, so from here on the destructor does not roll back,
        // even when the commit throws.
        FWlasna = false;
        FBaza.KoniecTransakcji();
    }
}

TDmQORRozliczanieDokumentu::TDmQORRozliczanieDokumentu(QObject* owner, int tryb, TDmQORWDWykazy* wykazy)
    : TDmQORWDBase(owner, wykazy), FTryb(tryb)
{
    FAktualizacjaCenyEw = Wykazy->PodajParametr(112)->GetAsInteger();
}

TDmQORRozliczanieDokumentu::~TDmQORRozliczanieDokumentu()
{
    if (FProfile)
        ZwolnijProfilePrtMag(FProfile);
}

TQORBazaDanych& TDmQORRozliczanieDokumentu::Baza() const
{
    return *PodajBazeDanych();
}

// Gives the signed stock movement of a position, positive for stock coming in, at 3 decimals. With
// plus 2 and minus 5, types 1 to 3 give -3, type 4 gives 3 and type 7, which ignores the plus
// quantity, gives -5. Other types move nothing.
Currency TDmQORRozliczanieDokumentu::RuchPozycji(int typPoz, Currency iloscPlus, Currency iloscMinus)
{
    switch (typPoz) {
    case 1:
    case 2:
    case 3:
        return (iloscPlus - iloscMinus).Round(3);
    case 4:
        return (iloscMinus - iloscPlus).Round(3);
    case 7:
        return (-iloscMinus).Round(3);
    default:
        return {};
    }
}

// A zero divisor gives zero instead of an error, so a caller can't tell it from a true zero
// quotient. The result has 4 decimals: 10 by 3 is 3.3333.
Currency TDmQORRozliczanieDokumentu::Podziel(Currency a, Currency b)
{
    return b.IsZero() ? Currency() : Currency::MulDiv(a, Currency::FromInt(1), b, 4);
}

// The dividend stays a TLiczba6 through the division; only the quotient, at 4 decimals, becomes a
// Currency.
Currency TDmQORRozliczanieDokumentu::Podziel(TLiczba6 a, Currency b)
{
    return TLiczba6::Iloraz(a, b, 4).DoCurrency();
}

// Reads a product once and then answers from `FTowary`, so a later change in Towar isn't seen
// through a cached entry. A product missing from the table is cached as well, with the defaults of
// `TDaneTowaru`.
const TDmQORRozliczanieDokumentu::TDaneTowaru& TDmQORRozliczanieDokumentu::DaneTowaru(int towId)
{
    const auto it = FTowary.find(towId);
    if (it != FTowary.end())
        return it->second;
    TDaneTowaru dane;
    TKMQuery q;
    OtworzZapytanie(Baza(), q, u"select Kod, ObslugaPartii, TermWazn, CenaEw from Towar where TowId = :Tow"_s,
                    {{u"Tow"_s, towId}});
    if (!q.IsEmpty()) {
        dane.Kod = q.FieldByName(u"Kod"_s).GetAsString().trimmed();
        // Keeps the profile index within 0..99: a stored 120 becomes 99 and -1 becomes 0.
        dane.Profil = std::clamp(q.FieldByName(u"ObslugaPartii"_s).GetAsInteger(), 0, 99);
        dane.TermWazn = q.FieldByName(u"TermWazn"_s).GetAsInteger();
        dane.CenaZak = PobierzCeneZPola(q.FieldByName(u"CenaEw"_s));
    }
    return FTowary.emplace(towId, dane).first->second;
}

TListaProfiliPrtMag* TDmQORRozliczanieDokumentu::PodajProfilePrtMag()
{
    // A separate flag marks the load as done, because the result may be null and testing the
    // pointer would repeat the load on each call.
    if (!FProfileWczytane) {
        FProfileWczytane = true;
        FProfile = WczytajProfilePrtMag(*Wykazy);
    }
    return FProfile.get();
}

TQORStanyRemanentu& TDmQORRozliczanieDokumentu::PodajStanyRemanentu()
{
    if (!FStanyRemanentu)
        FStanyRemanentu = std::make_unique<TQORStanyRemanentu>(Wykazy, false);
    return *FStanyRemanentu;
}

// False in modes other than 3 and when there are no profiles. `CzyRozliczeniePoprawne` starts from
// the opposite default, true, so this method can't simply replace the test there.
bool TDmQORRozliczanieDokumentu::CzyPartiamiWOkresieOtwartym(int towId)
{
    if (FTryb != 3)
        return false;
    TListaProfiliPrtMag* profile = PodajProfilePrtMag();
    if (!profile)
        return false;
    return PodajProfilPrtMagWgIndeksu(*profile, DaneTowaru(towId).Profil).PartieWOkresieOtwartym;
}

void TDmQORRozliczanieDokumentu::Dodaj(int towId, int pmId, int znaczenie, int dokId, int kolejnosc, Currency ilosc)
{
    // The document is noted after the change has gone through, so a change that throws does not
    // mark it.
    DodajRozliczeniePartii(Wykazy, towId, pmId, znaczenie, dokId, kolejnosc, ilosc, TDateTime());
    FZmienioneDokumenty.insert(dokId);
}

void TDmQORRozliczanieDokumentu::Usun(int towId, int pmId, int znaczenie, int dokId, int kolejnosc)
{
    UsunRozliczeniePartii(Wykazy, towId, pmId, znaczenie, dokId, kolejnosc);
    FZmienioneDokumenty.insert(dokId);
}

void TDmQORRozliczanieDokumentu::Ustaw(int towId, int pmId, int znaczenie, int dokId, int kolejnosc, Currency ilosc)
{
    UstawIloscRozliczeniaPartii(Wykazy, towId, pmId, znaczenie, dokId, kolejnosc, ilosc);
    FZmienioneDokumenty.insert(dokId);
}

void TDmQORRozliczanieDokumentu::Odswiez(int towId, int pmId, bool dostawa, bool dostarczono, bool status)
{
    OdswiezDanePartii(Wykazy, towId, pmId, dostawa, dostarczono, status, TDateTime(), false);
}

// Returns a condition to append to an existing where clause. With no set, or with 256 positions or
// more, it returns nothing and the query then covers all positions, so its rows may include ones
// outside the set.
QString TDmQORRozliczanieDokumentu::WarunekPozycji(const TMacSetOfIntegers* pozycje) const
{
    if (!pozycje || pozycje->GetCount() >= 256)
        return {};
    return u"and   Kolejnosc in ("_s + FormatujListeLiczb(*pozycje, 20, 16, false) + u")\r\n"_s;
}

// Starts a new round: positions, prices and noted documents from the previous one are dropped
// before `Dotknij` is called, so nothing it records is wiped. A negative document id or a null set
// leaves just the clearing.
void TDmQORRozliczanieDokumentu::UstawZmienionePozycje(int dokId, const TMacSetOfIntegers* pozycje)
{
    FZmienionePozycje.clear();
    WyczyscCenyPozycji();
    FZmienioneDokumenty.clear();
    if (dokId >= 0 && pozycje)
        for (int k : pozycje->Values())
            Dotknij(dokId, k);
}

void TDmQORRozliczanieDokumentu::UstawCenePozycji(int dokId, int kolejnosc, Currency cena)
{
    FCenyPozycji[{dokId, kolejnosc}] = cena;
}

// On false `cena` keeps the value the caller gave it.
bool TDmQORRozliczanieDokumentu::PodajCenePozycji(int dokId, int kolejnosc, Currency& cena) const
{
    const auto it = FCenyPozycji.find({dokId, kolejnosc});
    if (it == FCenyPozycji.end())
        return false;
    cena = it->second;
    return true;
}

void TDmQORRozliczanieDokumentu::OznaczZmienioneDokumenty()
{
    if (FZmienioneDokumenty.empty())
        return;
    const std::vector<int> idy(FZmienioneDokumenty.begin(), FZmienioneDokumenty.end());
    // Limits the length of each id list: 600 documents go out as updates of 255, 255 and 90. The
    // noted set is not emptied here, so another call would stamp the same documents again.
    constexpr size_t porcja = 255;
    for (size_t od = 0; od < idy.size(); od += porcja) {
        TMacSetOfIntegers grupa;
        for (size_t i = od; i < std::min(idy.size(), od + porcja); ++i)
            grupa.Add(idy[i]);
        Baza().ExecSQL(u"update Dok set Zmiana = getdate() where DokId in ("_s +
                       FormatujListeLiczb(grupa, 1, 16, false) + u")"_s);
    }
}

// Compares each position's movement with the sum of its settlements and returns false at the first
// difference. Type 1 with plus 10 and minus 4 expects 6, so a settled 5 fails. A document without
// positions passes.
bool TDmQORRozliczanieDokumentu::CzyRozliczeniePoprawne(int dokId, int /*magId*/, bool zRodzajem, int opcja4,
                                                        int opcja1, int typDok)
{
    // With 0 the expected quantity stays zero for each position, so any settled quantity counts as
    // wrong; 18 skips the check altogether.
    const int rodzaj = CzyPracaZPartiami(Wykazy) && zRodzajem ? PodajRodzajRuchuPartii(typDok, opcja1, opcja4) : 0;
    if (rodzaj == 18)
        return true;
    TKMQuery q;
    OtworzZapytanie(Baza(), q,
                    u"-- weryfikacja poprawnosci rozliczenia dokumentu\r\n"
                    "select Kolejnosc, TowId, TypPoz, TypTowaru, IloscPlus, IloscMinus,\r\n"
                    " (select sum(coalesce(IloscPrt, 0.0)) from RozPrtMag\r\n"
                    "  where RozPrtMag.DokId = PozDok.DokId and RozPrtMag.Kolejnosc = PozDok.Kolejnosc\r\n"
                    "  and   RozPrtMag.TowId = PozDok.TowId and RozPrtMag.Znaczenie = 0) as Rozliczenie\r\n"
                    "from PozDok\r\n"
                    "where DokId = :Dok\r\n"
                    "order by DokId, Kolejnosc"_s,
                    {{u"Dok"_s, dokId}});
    for (q.First(); !q.GetEof(); q.Next()) {
        const int towId = q.FieldByName(u"TowId"_s).GetAsInteger();
        bool partiami = true;
        if (FTryb == 3 && PodajProfilePrtMag())
            partiami = PodajProfilPrtMagWgIndeksu(*PodajProfilePrtMag(), DaneTowaru(towId).Profil)
                           .PartieWOkresieOtwartym;
        const Currency rozliczone = PobierzIloscZPola(q.FieldByName(u"Rozliczenie"_s), true);
        // A product not kept by batches in the open period must have nothing settled, whatever its
        // movement is.
        if (!partiami) {
            if (!rozliczone.IsZero())
                return false;
            continue;
        }
        const int typTowaru = q.FieldByName(u"TypTowaru"_s).GetAsInteger();
        Currency oczekiwane;
        // Product types other than 0 and 1 keep an expected quantity of zero.
        if (rodzaj != 0 && (typTowaru == 0 || typTowaru == 1))
            oczekiwane = RuchPozycji(q.FieldByName(u"TypPoz"_s).GetAsInteger(),
                                     PobierzIloscZPola(q.FieldByName(u"IloscPlus"_s), true),
                                     PobierzIloscZPola(q.FieldByName(u"IloscMinus"_s), true));
        if (!(oczekiwane - rozliczone).Round(3).IsZero())
            return false;
    }
    return true;
}

// --- Linked documents ---------------------------------------------------------------------------------

int TDmQORRozliczanieDokumentu::SzukajPoprzedniegoDokumentu(TDmQORWDWykazy* wykazy, int dokId, int typDok)
{
    TKMQuery q;
    // Several previous documents of the type: the earliest one, alike on both engines.
    OtworzZapytanie(*wykazy->Baza, q,
                    u"-- szukanie poprzedniego dokumentu podczas rozliczania dokumentu\r\n"
                    "select D.DokId from Dok D, Zaleznosc Z\r\n"
                    "where D.DokId = Z.PoprzedniDokId\r\n"
                    "and   Z.DokId = :Dok\r\n"
                    "and   D.Aktywny <> 0\r\n"
                    "and   D.TypDok = :Typ\r\n"
                    "order by D.Data, D.KolejnyWDniu, D.DokId"_s,
                    {{u"Dok"_s, dokId}, {u"Typ"_s, typDok}});
    // The sort puts the earliest document first, so the current row is the one wanted.
    return q.IsEmpty() ? -1 : q.FieldByName(u"DokId"_s).GetAsId();
}

// Takes the linked document's id from a text row and accepts it after a second query finds that
// document active and of the wanted type. The text is trimmed and must be a whole number: " 512 "
// gives 512, while "512a" and "-3" give -1.
int TDmQORRozliczanieDokumentu::SzukajDokumentuPowiazanegoTekstowo(TDmQORWDWykazy* wykazy, int dokId, int typDok)
{
    TKMQuery q;
    OtworzZapytanie(*wykazy->Baza, q,
                    u"-- szukanie dokumentu powiazanego tekstowo podczas rozliczania dokumentu\r\n"
                    "select Tekst from TekstDok\r\n"
                    "where DokId = :Dok\r\n"
                    "and   Znaczenie = 142"_s,
                    {{u"Dok"_s, dokId}});
    if (q.IsEmpty())
        return -1;
    bool ok = false;
    const int kandydat = q.FieldByName(u"Tekst"_s).GetAsString().trimmed().toInt(&ok);
    if (!ok || kandydat < 0)
        return -1;
    OtworzZapytanie(*wykazy->Baza, q,
                    u"-- weryfikacja dokumentu powiazanego tekstowo podczas rozliczania dokumentu\r\n"
                    "select TypDok from Dok D\r\n"
                    "where DokId = :Dok\r\n"
                    "and   Aktywny <> 0"_s,
                    {{u"Dok"_s, kandydat}});
    if (q.IsEmpty() || q.FieldByName(u"TypDok"_s).GetAsInteger() != typDok)
        return -1;
    return kandydat;
}

// Loads the outgoing settlements of the linked document, those with a negative quantity. The old
// data is cleared before the test, so false leaves both containers empty. True means that a linked
// document is set, even if it has no such rows.
bool TDmQORRozliczanieDokumentu::WczytajRozliczeniaPowiazanegoWydania()
{
    FIndeksMMW.Clear();
    FRozMMW.clear();
    if (FPowiazanyDokument < 0)
        return false;
    TKMQuery q;
    OtworzZapytanie(Baza(), q,
                    u"-- wczytanie rozliczen pozycji rozchodowych powiazanego wydania podczas rozliczania dokumentu\r\n"
                    "select TowId, PMId, DokId, Kolejnosc, IloscPrt,\r\n"
                    " (select top 1 NrPartii from PrtMag where TowId = RozPrtMag.TowId and PMId = RozPrtMag.PMId) "
                    "as NrPartii,\r\n"
                    " (select top 1 CenaZak from PrtMag where TowId = RozPrtMag.TowId and PMId = RozPrtMag.PMId) "
                    "as CenaZak\r\n"
                    "from RozPrtMag\r\n"
                    "where DokId = :Dok\r\n"
                    "and   Znaczenie = 0\r\n"
                    "and   IloscPrt < 0\r\n"
                    "order by DokId, Kolejnosc, Znaczenie, PMId"_s,
                    {{u"Dok"_s, FPowiazanyDokument}});
    for (q.First(); !q.GetEof(); q.Next()) {
        TRozliczenie r;
        r.TowId = q.FieldByName(u"TowId"_s).GetAsInteger();
        r.PMId = q.FieldByName(u"PMId"_s).GetAsInteger();
        r.DokId = q.FieldByName(u"DokId"_s).GetAsInteger();
        r.Kolejnosc = q.FieldByName(u"Kolejnosc"_s).GetAsInteger();
        r.IloscPrt = PobierzIloscZPola(q.FieldByName(u"IloscPrt"_s), true);
        r.NrPartii = q.FieldByName(u"NrPartii"_s).GetAsString().trimmed();
        r.CenaZak = PobierzCeneZPola(q.FieldByName(u"CenaZak"_s));
        // Stores where each position's rows begin; the sort by Kolejnosc keeps them together. Rows
        // for positions 1, 1 and 3 give 1 -> 0 and 3 -> 2, and a reader goes on from there until
        // the position changes.
        if (!FIndeksMMW.Contains(r.Kolejnosc))
            FIndeksMMW.Set(r.Kolejnosc, int(FRozMMW.size()));
        FRozMMW.push_back(r);
    }
    return true;
}

bool TDmQORRozliczanieDokumentu::PodajSumyRozliczenPozycji(int kolejnosc, int dokId, Currency& ilosc,
                                                           Currency& wartosc)
{
    ilosc = {};
    wartosc = {};
    TKMQuery q;
    OtworzZapytanie(Baza(), q,
                    u"select sum(RPM.IloscPrt) as SumaIlosci, sum(PM.CenaZak * RPM.IloscPrt) as SumaWartosci\r\n"
                    "from RozPrtMag RPM, PrtMag PM\r\n"
                    "where RPM.DokId = :Dok\r\n"
                    "and   RPM.Kolejnosc = :Kol\r\n"
                    "and   RPM.Znaczenie = 0\r\n"
                    "and   PM.TowId = RPM.TowId\r\n"
                    "and   PM.PMId = RPM.PMId"_s,
                    {{u"Dok"_s, dokId}, {u"Kol"_s, kolejnosc}});
    // A sum over no rows still returns one row, with NULLs, so testing for an empty result isn't
    // enough.
    if (!q.IsEmpty() && !q.FieldByName(u"SumaIlosci"_s).GetIsNull() && !q.FieldByName(u"SumaWartosci"_s).GetIsNull()) {
        ilosc = PobierzIloscZPola(q.FieldByName(u"SumaIlosci"_s), true);
        wartosc = Currency::FromDouble(q.FieldByName(u"SumaWartosci"_s).GetAsExtended()).Round(4);
    }
    return (ilosc > Currency() && wartosc > Currency()) || (ilosc < Currency() && wartosc < Currency());
}
