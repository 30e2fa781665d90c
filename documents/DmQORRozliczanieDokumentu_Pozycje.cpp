/*
 * Brings the lot links of document lines into agreement with the quantities the lines now have.
 * The line routines take their rows from lists ordered by line number, keep, correct or delete the
 * existing links, and subtract from ilosc what the links carry, so the caller gets back the part
 * still unsettled. Where creation is allowed, lots are then copied, cloned or linked for shares
 * that no link has claimed. For a price reduction, DodajRozchodPrzeceny must fill FRozPrzec before
 * RozliczPrzychodPrzeceny uses it.
 */
#include "documents/DmQORRozliczanieDokumentu.h"

#include "documents/NumeracjaPartii.h"
#include "documents/PartiePozycji.h"
#include "documents/PrzepisanieDanychPartii.h"
#include "documents/QORStanyRemanentu.h"
#include "documents/SzczegolyPartii.h"
#include "documents/WartosciSql.h"
#include "documents/ZapisyPartii.h"
#include "framework/Liczby.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"

#include <set>

using namespace Qt::StringLiterals;

namespace
{
// The rows of one line in a list ordered by line number, from the indexed first one.
template <class T> std::vector<size_t> WierszeLiniiRozliczenia(const std::vector<T>& wiersze, const TMacIntegerIndex& indeks,
                                                   int kolejnosc, int T::*pole)
{
    // Relies on the list being sorted by the field behind pole, so that a line's rows are
    // adjacent. A negative index, or one pointing at another line's row, gives an empty result.
    std::vector<size_t> wynik;
    for (int i = indeks.Get(kolejnosc); i >= 0 && size_t(i) < wiersze.size() && wiersze[size_t(i)].*pole == kolejnosc;
         ++i)
        wynik.push_back(size_t(i));
    return wynik;
}

} // namespace

// Reads the source lot from the front of a copy marker as KopiujPartie writes it: "12;MM;7;9"
// gives 12. A text without a semicolon, or without a number before it, gives -1, as does a lot
// naming itself as its source.
int TDmQORRozliczanieDokumentu::ZrodloKopii(const QString& znacznik, int pmId)
{
    const QString tekst = znacznik.trimmed();
    const int srednik = tekst.indexOf(u';');
    if (srednik < 1)
        return -1;
    bool ok = false;
    const int zrodlo = tekst.left(srednik).trimmed().toInt(&ok);
    if (!ok || zrodlo == pmId)
        return -1;
    return zrodlo;
}

// True when this line is a receipt that takes back exactly the movement of the line just before it
// for the same goods, such as -5 followed by 5. Issues and the first line never qualify.
bool TDmQORRozliczanieDokumentu::CzyPozycjaZnosiPoprzednia(size_t indeks) const
{
    if (indeks == 0 || indeks >= FPoz.size())
        return false;
    const TPozycja& p = FPoz[indeks];
    const TPozycja& poprz = FPoz[indeks - 1];
    const Currency ruch = RuchPozycji(p.TypPoz, p.IloscPlus, p.IloscMinus);
    if (ruch <= Currency() || poprz.TowId != p.TowId)
        return false;
    return (RuchPozycji(poprz.TypPoz, poprz.IloscPlus, poprz.IloscMinus) + ruch).Round(3).IsZero();
}

// Works through the line's meaning 0 links in stages: unsuitable ones are deleted, shares from the
// linked issue are served, and the rest is trimmed to the line's quantity. Returns false when
// there was nothing to go through, and true otherwise even if no link changed; ilosc comes back
// with the unsettled part.
bool TDmQORRozliczanieDokumentu::AktualizujRozliczeniaPozycji(const TPozycja& p, int dokId, int magId,
                                                              bool mozeTworzyc, Currency cena, int przebieg,
                                                              int rodzaj, Currency& ilosc, int kolejnyWDniu,
                                                              TDateTime data)
{
    // p must be an element of FPoz itself; for a copy this pointer subtraction would be
    // meaningless.
    const size_t indeksPozycji = size_t(&p - FPoz.data());
    const bool rozchod = ilosc.Round(3) < Currency();
    const Currency iloscLinii = ilosc.Round(3);
    const Currency wartoscLinii = ObliczWartosc(ilosc, cena, 4);

    // What the linked issue gives this line, lot by lot.
    bool zWydania = false;
    const std::vector<size_t> mmw = WierszeLiniiRozliczenia(FRozMMW, FIndeksMMW, p.Kolejnosc, &TRozliczenie::Kolejnosc);
    if (FPowiazanyDokument >= 0 && !rozchod) {
        // Shares are handed out in list order until the line is filled, and written back into
        // FRozMMW as negative numbers. A line of 10 against issue lots of -6 and -7 leaves -6 and
        // -4; rows of other goods, or beyond the line, become zero and are passed over later.
        Currency reszta = iloscLinii;
        for (size_t i : mmw) {
            TRozliczenie& w = FRozMMW[i];
            const Currency q = (-w.IloscPrt).Round(3);
            Currency udzial;
            if (q > Currency() && w.TowId == p.TowId && reszta > Currency()) {
                udzial = Mniejsza(q, reszta);
                zWydania = true;
            }
            w.IloscPrt = -udzial;
            reszta = (reszta - udzial).Round(3);
        }
    }
    const std::vector<size_t> wiersze = WierszeLiniiRozliczenia(FRoz, FIndeksRoz, p.Kolejnosc, &TRozliczenie::Kolejnosc);
    if (wiersze.empty() && !zWydania)
        return false;

    TZapis zapis(Baza());
    std::set<size_t> zrobione;
    std::set<size_t> uzyteMMW;
    // With oznacz set, the issue row is marked as already having a copy on this line, so the
    // creating step passes it by. Links deleted in the first stage do not mark theirs.
    auto udzialZrodla = [&](int zrodlo, bool oznacz) -> const TRozliczenie* {
        for (size_t i : mmw)
            if (FRozMMW[i].PMId == zrodlo) {
                if (oznacz)
                    uzyteMMW.insert(i);
                return &FRozMMW[i];
            }
        return nullptr;
    };
    auto usun = [&](const TRozliczenie& r) {
        zapis.Rozpocznij();
        Usun(r.TowId, r.PMId, 0, dokId, p.Kolejnosc);
        Odswiez(r.TowId, r.PMId, FOdswiezanieDostaw, true, true);
    };
    auto ustaw = [&](const TRozliczenie& r, Currency nowa) {
        zapis.Rozpocznij();
        Ustaw(r.TowId, r.PMId, 0, dokId, p.Kolejnosc, nowa);
        Odswiez(r.TowId, r.PMId, FOdswiezanieDostaw, true, false);
    };

    // Whether the line's links together still give its quantity and value, asked at most once.
    int calosc = -1;
    // Links with other prices may stay if together they give the line exactly. A line of 10 at
    // 2.50 is worth 25.00, and 4 at 2.20 with 6 at 2.70 give 8.80 + 16.20, the same. The value -1
    // in calosc means not yet computed.
    auto caloscOdtwarza = [&]() {
        if (calosc < 0) {
            Currency suma;
            Currency wartosc;
            for (size_t i : wiersze) {
                const TRozliczenie& r = FRoz[i];
                if (r.Znaczenie != 0 || r.TowId != p.TowId || r.MagId != magId || r.IloscPrt.IsZero())
                    continue;
                if (rodzaj != 1 && (rozchod ? r.IloscPrt >= Currency() : r.IloscPrt < Currency()))
                    continue;
                suma = (suma + r.IloscPrt).Round(3);
                wartosc = (wartosc + r.IloscPrt * r.CenaZak).Round(4);
            }
            calosc = suma == iloscLinii && wartosc == wartoscLinii ? 1 : 0;
        }
        return calosc == 1;
    };
    const bool testCeny = rodzaj == 3 || rodzaj == 4 ||
                          (rodzaj == 5 && !rozchod && CzyPozycjaZnosiPoprzednia(indeksPozycji)) ||
                          (rodzaj == 7 && przebieg == 1);
    for (size_t i : wiersze) {
        const TRozliczenie& r = FRoz[i];
        if (r.Znaczenie != 0)
            continue;
        bool pasuje = r.TowId == p.TowId && r.MagId == magId && !r.IloscPrt.IsZero();
        // Except for kinds 1, 13 and 14 a link must run in the line's direction, and a line that
        // rounds to zero loses its meaning 0 links. A deleted link does not lower ilosc, so its
        // quantity stays open.
        if (pasuje && rodzaj != 1 && rodzaj != 13 && rodzaj != 14)
            pasuje = !iloscLinii.IsZero() && (rozchod ? r.IloscPrt < Currency() : r.IloscPrt >= Currency());
        if (pasuje && rodzaj != 1 && rodzaj != 10 && rodzaj != 11 && rodzaj != 13)
            pasuje = r.Stawka == p.Stawka;
        if (pasuje && testCeny && !(r.CenaZak - cena).Round(4).IsZero())
            pasuje = caloscOdtwarza();
        if (!pasuje) {
            usun(r);
            zrobione.insert(i);
        }
    }

    if (zWydania) {
        // Copies holding less than their issue row gives are raised to the full share: a link of 2
        // against a share of 6 is set to 6 and ilosc drops by 6. They go into zrobione so that the
        // trimming loop does not subtract them again.
        for (size_t i : wiersze) {
            const TRozliczenie& r = FRoz[i];
            const int zrodlo = ZrodloKopii(r.KopiaPartii, r.PMId);
            if (r.Znaczenie != 0 || zrobione.count(i) || zrodlo < 0)
                continue;
            const TRozliczenie* w = udzialZrodla(zrodlo, true);
            const Currency s = w ? (-w->IloscPrt).Round(3) : Currency();
            if (s > Currency() && r.IloscPrt.Round(3) < s) {
                ilosc = (ilosc - s).Round(3);
                ustaw(r, s);
                zrobione.insert(i);
            }
        }
        if (mozeTworzyc)
            for (size_t i : mmw) {
                const TRozliczenie& w = FRozMMW[i];
                const Currency s = (-w.IloscPrt).Round(3);
                if (uzyteMMW.count(i) || s <= Currency())
                    continue;
                zapis.Rozpocznij();
                KopiujPartie(p.TowId, p.Stawka, s, p.Kolejnosc, dokId, FPowiazanyDokument, kolejnyWDniu, data, magId,
                             w.PMId);
                ilosc = (ilosc - s).Round(3);
            }
    }

    const TRozliczenie* ostatniDodatni = nullptr;
    // Trims the remaining links in list order to what is left of the line. With 5 to settle and
    // links of 3, 4 and 1, the first stays, the second is set to 2 and the third is deleted. Kind
    // 1 is not trimmed.
    for (size_t i : wiersze) {
        const TRozliczenie& r = FRoz[i];
        if (r.Znaczenie != 0 || zrobione.count(i))
            continue;
        const Currency c = r.IloscPrt.Round(3);
        Currency h = c;
        if (rodzaj != 1) {
            // A remainder used up bounds the later links too, so the links never carry more than the line.
            if (ilosc.IsZero())
                h = {};
            else if (ilosc > Currency() && c > ilosc)
                h = ilosc;
            else if (ilosc < Currency() && c < ilosc)
                h = ilosc;
        }
        // The link of a copy is not cut below the share its issue row gives, even if the line's
        // remainder is already used up.
        if (zWydania) {
            if (const int zrodlo = ZrodloKopii(r.KopiaPartii, r.PMId); zrodlo >= 0) {
                const TRozliczenie* w = udzialZrodla(zrodlo, false);
                const Currency s = w ? (-w->IloscPrt).Round(3) : Currency();
                if (s > Currency() && h < s)
                    h = s;
            }
        }
        if (h.IsZero()) {
            usun(r);
        } else if (h == c) {
            ilosc = (ilosc - h).Round(3);
            // Only links left as they were are remembered, since their IloscPrt is still the
            // quantity in force and can be added to below.
            if (h > Currency())
                ostatniDodatni = &r;
        } else {
            ilosc = (ilosc - h).Round(3);
            ustaw(r, h);
        }
    }
    // A receipt's unplaced rest is added to the last untouched positive link: a link of 3 on a
    // line of 5 becomes 5. Kinds 1 and 2 leave the rest in ilosc.
    if (rodzaj != 1 && rodzaj != 2 && ilosc > Currency() && ostatniDodatni) {
        ustaw(*ostatniDodatni, (ostatniDodatni->IloscPrt + ilosc).Round(3));
        ilosc = {};
    }
    zapis.Zatwierdz();
    return true;
}

// Leaves at most one link of meaning 9 on the line: the first one for the goods takes the whole
// quantity, which sets ilosc to zero and so sends the following ones to deletion. A negative
// quantity counts as zero and removes them all. The result tells whether anything was written.
bool TDmQORRozliczanieDokumentu::AktualizujRozliczenieUslugi(int dokId, int kolejnosc, Currency& ilosc, int towId)
{
    if (ilosc < Currency())
        ilosc = {};
    TZapis zapis(Baza());
    bool zmiana = false;
    for (size_t i : WierszeLiniiRozliczenia(FRoz, FIndeksRoz, kolejnosc, &TRozliczenie::Kolejnosc)) {
        const TRozliczenie& r = FRoz[i];
        if (r.Znaczenie != 9)
            continue;
        if (r.TowId == towId && ilosc > Currency()) {
            if (PorownajLiczby(3, r.IloscPrt, ilosc) != 0) {
                zapis.Rozpocznij();
                Ustaw(r.TowId, r.PMId, 9, dokId, kolejnosc, ilosc);
                Odswiez(r.TowId, r.PMId, FOdswiezanieDostaw, true, false);
                zmiana = true;
            }
            ilosc = {};
        } else {
            zapis.Rozpocznij();
            Usun(r.TowId, r.PMId, 9, dokId, kolejnosc);
            Odswiez(r.TowId, r.PMId, FOdswiezanieDostaw, true, true);
            zmiana = true;
        }
    }
    zapis.Zatwierdz();
    return zmiana;
}

// Sets the line's links to the differences held by TQORStanyRemanentu: existing links are
// corrected or deleted first, then the differences it still hands out are added as new ones. Each
// is subtracted from ilosc with its sign, so what returns is the part they do not explain.
bool TDmQORRozliczanieDokumentu::RozliczPozycjeRemanentu(int dokId, int kolejnosc, Currency& ilosc, int towId)
{
    TQORStanyRemanentu& stany = PodajStanyRemanentu();
    TZapis zapis(Baza());
    bool zmiana = false;
    for (size_t i : WierszeLiniiRozliczenia(FRoz, FIndeksRoz, kolejnosc, &TRozliczenie::Kolejnosc)) {
        const TRozliczenie& r = FRoz[i];
        if (r.Znaczenie != 0)
            continue;
        Currency chciane;
        if (r.TowId != towId || !stany.PodajRoznice(towId, r.PMId, kolejnosc, chciane))
            chciane = {};
        if (chciane.IsZero()) {
            zapis.Rozpocznij();
            Usun(r.TowId, r.PMId, 0, dokId, kolejnosc);
            Odswiez(r.TowId, r.PMId, true, true, true);
            zmiana = true;
        } else if (PorownajLiczby(3, chciane, r.IloscPrt) != 0) {
            zapis.Rozpocznij();
            Ustaw(r.TowId, r.PMId, 0, dokId, kolejnosc, chciane);
            Odswiez(r.TowId, r.PMId, true, true, false);
            zmiana = true;
        }
        ilosc = (ilosc - chciane).Round(3);
    }
    // The same pmId goes back into every call, starting from -1, so the loop body must leave it
    // alone.
    int pmId = -1;
    Currency q;
    while (stany.PodajNastepnaRoznice(towId, pmId, kolejnosc, q)) {
        zapis.Rozpocznij();
        Dodaj(towId, pmId, 0, dokId, kolejnosc, q);
        Odswiez(towId, pmId, true, true, true);
        ilosc = (ilosc - q).Round(3);
        zmiana = true;
    }
    zapis.Zatwierdz();
    return zmiana;
}

// Mirrors the links of line kolejnoscPrzed onto line kolejnosc with the opposite sign, through
// copies of the lots: a source link of -4 asks for 4 on its copy. Returns true if line kolejnosc
// had a link for the goods or received one, even when nothing needed changing.
bool TDmQORRozliczanieDokumentu::RozliczPozycjeZmianyStawkiVat(int towId, int stawka, int kolejnyWDniu,
                                                               TDateTime data, int magId, bool mozeTworzyc,
                                                               Currency& ilosc, int kolejnoscPrzed, int kolejnosc,
                                                               int dokId)
{
    const std::vector<size_t> wiersze = WierszeLiniiRozliczenia(FRoz, FIndeksRoz, kolejnosc, &TRozliczenie::Kolejnosc);
    std::vector<size_t> przed;
    for (size_t i : WierszeLiniiRozliczenia(FRoz, FIndeksRoz, kolejnoscPrzed, &TRozliczenie::Kolejnosc))
        if (FRoz[i].Znaczenie == 0 && FRoz[i].TowId == towId)
            przed.push_back(i);
    std::set<size_t> uzyte;
    TZapis zapis(Baza());
    bool wynik = false;
    for (size_t i : wiersze) {
        const TRozliczenie& r = FRoz[i];
        if (r.Znaczenie != 0 || r.TowId != towId)
            continue;
        wynik = true;
        Currency chciane;
        // A source link can serve one copy. A second copy of the same lot, or a lot without a
        // readable marker, finds nothing here, so it wants zero and its link is deleted.
        if (const int zrodlo = ZrodloKopii(r.KopiaPartii, r.PMId); zrodlo >= 0)
            for (size_t j : przed)
                if (FRoz[j].PMId == zrodlo && !uzyte.count(j)) {
                    chciane = (-FRoz[j].IloscPrt).Round(3);
                    uzyte.insert(j);
                    break;
                }
        if (chciane.IsZero()) {
            zapis.Rozpocznij();
            Usun(r.TowId, r.PMId, 0, dokId, kolejnosc);
            Odswiez(r.TowId, r.PMId, true, true, true);
        } else if (PorownajLiczby(3, chciane, r.IloscPrt) != 0) {
            zapis.Rozpocznij();
            Ustaw(r.TowId, r.PMId, 0, dokId, kolejnosc, chciane);
            Odswiez(r.TowId, r.PMId, true, true, false);
        }
        ilosc = (ilosc - chciane).Round(3);
    }
    // Source links that no copy has claimed get one now, and the -1 for wydanieId makes
    // KopiujPartie write the VAT form of the marker. With q at -4 the copy takes 4, and adding q
    // lowers ilosc by the same 4.
    if (mozeTworzyc)
        for (size_t j : przed) {
            const Currency q = FRoz[j].IloscPrt.Round(3);
            if (uzyte.count(j) || q.IsZero())
                continue;
            zapis.Rozpocznij();
            KopiujPartie(towId, stawka, -q, kolejnosc, dokId, -1, kolejnyWDniu, data, magId, FRoz[j].PMId);
            ilosc = (ilosc + q).Round(3);
            wynik = true;
        }
    zapis.Zatwierdz();
    return wynik;
}

// Matches the line's links with its FPras rows by goods and lot, the wanted quantity being the
// row's Rozliczenie with the sign turned. A row is used once; links without a row are deleted, and
// rows without a link are added if mozeTworzyc allows.
bool TDmQORRozliczanieDokumentu::RozliczPozycjeRozliczeniaPrasy(int towId, bool mozeTworzyc, Currency& ilosc,
                                                                int kolejnosc, int dokId)
{
    const std::vector<size_t> prasa = WierszeLiniiRozliczenia(FPras, FIndeksPras, kolejnosc, &TPrasa::RozKolejnosc);
    std::set<size_t> uzyte;
    TZapis zapis(Baza());
    bool wynik = false;
    for (size_t i : WierszeLiniiRozliczenia(FRoz, FIndeksRoz, kolejnosc, &TRozliczenie::Kolejnosc)) {
        const TRozliczenie& r = FRoz[i];
        if (r.Znaczenie != 0)
            continue;
        wynik = true;
        Currency chciane;
        for (size_t j : prasa)
            if (FPras[j].TowId == towId && FPras[j].PMId == r.PMId && !uzyte.count(j)) {
                chciane = (-FPras[j].Rozliczenie).Round(3);
                uzyte.insert(j);
                break;
            }
        if (chciane.IsZero()) {
            zapis.Rozpocznij();
            Usun(r.TowId, r.PMId, 0, dokId, kolejnosc);
            Odswiez(r.TowId, r.PMId, true, true, true);
        } else if (PorownajLiczby(3, chciane, r.IloscPrt) != 0) {
            zapis.Rozpocznij();
            Ustaw(r.TowId, r.PMId, 0, dokId, kolejnosc, chciane);
            Odswiez(r.TowId, r.PMId, true, true, false);
        }
        ilosc = (ilosc - chciane).Round(3);
    }
    if (mozeTworzyc)
        for (size_t j : prasa) {
            if (uzyte.count(j) || FPras[j].TowId != towId)
                continue;
            const Currency chciane = (-FPras[j].Rozliczenie).Round(3);
            // A row that settles to zero gets no link and does not make the result true; only
            // Dotknij is called for the line.
            if (chciane.IsZero()) {
                Dotknij(dokId, kolejnosc);
                continue;
            }
            zapis.Rozpocznij();
            Dodaj(towId, FPras[j].PMId, 0, dokId, kolejnosc, chciane);
            Odswiez(towId, FPras[j].PMId, true, true, false);
            ilosc = (ilosc - chciane).Round(3);
            wynik = true;
        }
    zapis.Zatwierdz();
    return wynik;
}

// --- New, copied and cloned lots ----------------------------------------------------------------------

int TDmQORRozliczanieDokumentu::UtworzPartie(int towId, int magId, int znaczenie, const TMacSetOfIntegers* pozycje,
                                             const QString& nrPartii, int rodzaj, int termWazn, Currency ilosc,
                                             int kolejnosc, int dokId, int stawka, Currency cena, int kolejnyWDniu,
                                             TDateTime data)
{
    // Creates a lot together with its first link and returns its PMId. A caller may already hold a
    // started TZapis of its own, as RozliczRezerwacjeFifo does, so the two are nested.
    TZapis zapis(Baza());
    zapis.Rozpocznij();
    QString numer = nrPartii.trimmed();
    TDateTime dataWazn;
    std::array<QString, 4> opisy;
    // For meaning 9 no number, expiry date or descriptions are worked out. Data of an earlier lot
    // is taken over before numbering, because a number obtained that way makes a new one needless
    // and leaves the counter untouched.
    if (znaczenie != 9) {
        if (znaczenie != 5 && znaczenie != 6 && rodzaj == 3 && ilosc > Currency())
            PrzejmijDaneDawnejPartii(numer, dataWazn, pozycje, towId, kolejnosc, dokId, opisy);
        if (numer.trimmed().isEmpty()) {
            // The counter is read under its row's lock inside this transaction, so no two lots share a number.
            QString format;
            int licznik = 0;
            if (OdczytajNumeracjePartii(Wykazy, format, licznik)) {
                ++licznik;
                numer = ZbudujNumerPartii(Wykazy, format, licznik, 0, data, DaneTowaru(towId).Kod, magId);
                ZapiszLicznikPartii(Wykazy, licznik);
            }
        }
        // A date taken over from the earlier lot wins; otherwise the term is counted in days from
        // data, so 30 on 1 March gives 31 March. Values below 0.1 mean no date.
        if (znaczenie != 5 && znaczenie != 6 && dataWazn.Value() < 0.1 && ilosc > Currency() && termWazn > 0)
            dataWazn = data.Date() + double(termWazn);
    }
    bool odzyskana = false;
    const int pmId = UtworzPartieMagazynowa(Wykazy, towId, magId, cena, stawka, data, kolejnyWDniu, numer.trimmed(),
                                            dataWazn, true, dokId, kolejnosc, TDateTime(), nullptr, &odzyskana);
    // When the flag comes back set, the four descriptions under this lot are deleted first, since
    // the loop below writes only non-empty ones and would leave old texts standing.
    if (odzyskana)
        for (int typ = SzczegolOpisPartii1; typ < SzczegolOpisPartii1 + 4; ++typ)
            UsunSzczegolPartii(Wykazy, towId, pmId, typ);
    for (int i = 0; i < 4; ++i)
        if (!opisy[size_t(i)].trimmed().isEmpty())
            DodajSzczegolPartii(Wykazy, towId, pmId, SzczegolOpisPartii1 + i, opisy[size_t(i)].trimmed());
    Dodaj(towId, pmId, znaczenie, dokId, kolejnosc, ilosc);
    Odswiez(towId, pmId, true, true, false);
    zapis.Zatwierdz();
    return pmId;
}

// Fills only what the caller left empty, so a number, date or description already given is kept.
// Just the first row the index finds for the line is looked at, and it must be for the same goods;
// otherwise -1 is returned and the arguments stay as they were.
int TDmQORRozliczanieDokumentu::PrzejmijDaneDawnejPartii(QString& nrPartii, TDateTime& dataWazn,
                                                         const TMacSetOfIntegers* pozycje, int towId, int kolejnosc,
                                                         int dokId, std::array<QString, 4>& opisy)
{
    if (!FUtworzonePartieWczytane)
        WczytajUtworzonePartie(dokId, pozycje);
    const int i = FIndeksUtworzonych.Get(kolejnosc);
    if (i < 0 || FUtworzonePartie[size_t(i)].Kolejnosc != kolejnosc || FUtworzonePartie[size_t(i)].TowId != towId)
        return -1;
    const TUtworzonaPartia& u = FUtworzonePartie[size_t(i)];
    if (nrPartii.trimmed().isEmpty())
        nrPartii = u.NrPartii;
    if (dataWazn.Value() < 0.1 && u.DataWazn.Value() >= 0.1)
        dataWazn = u.DataWazn;
    for (size_t k = 0; k < 4; ++k)
        if (opisy[k].trimmed().isEmpty())
            opisy[k] = u.Opisy[k];
    return u.PMId;
}

// Reuses the newest existing copy of the source lot in this store and at this rate, or makes one
// and marks it. Either way PrzepiszDanePartii runs again from the source, and the quantity is
// added to whatever link the line already has on the copy.
int TDmQORRozliczanieDokumentu::KopiujPartie(int towId, int stawka, Currency ilosc, int kolejnosc, int dokId,
                                             int wydanieId, int kolejnyWDniu, TDateTime data, int magId,
                                             int pmIdZrodla)
{
    int kopia = -1;
    bool dostawa = false;
    {
        TKMQuery q;
        // The source is known only from the marker text, so the query narrows the lots by goods,
        // store and rate, and the marker is parsed row by row. The descending order makes the
        // newest copy win.
        OtworzZapytanie(Baza(), q,
                        u"-- kopiowanie partii podczas rozliczania dokumentu\r\n"
                        "select PM.PMId, SPM.Tekst,\r\n"
                        " (select min(DokId) from RozPrtMag where TowId = PM.TowId and PMId = PM.PMId\r\n"
                        "  and Znaczenie = 1) as DostawaId\r\n"
                        "from PrtMag PM, SzczegPrtMag SPM\r\n"
                        "where SPM.TowId = PM.TowId\r\n"
                        "and   SPM.PMId = PM.PMId\r\n"
                        "and   SPM.TypDanych = 0\r\n"
                        "and   PM.TowId = :Tow\r\n"
                        "and   PM.MagId = :Mag\r\n"
                        "and   PM.Stawka = :Stawka\r\n"
                        "order by PM.TowId desc, PM.MagId desc, PM.Data desc, PM.PMId desc"_s,
                        {{u"Tow"_s, towId}, {u"Mag"_s, magId}, {u"Stawka"_s, stawka}});
        for (q.First(); !q.GetEof(); q.Next()) {
            const int pmId = q.FieldByName(u"PMId"_s).GetAsInteger();
            if (pmId != pmIdZrodla && ZrodloKopii(q.FieldByName(u"Tekst"_s).GetAsString(), -1) == pmIdZrodla) {
                kopia = pmId;
                dostawa = !q.FieldByName(u"DostawaId"_s).GetIsNull();
                break;
            }
        }
    }
    TZapis zapis(Baza());
    zapis.Rozpocznij();
    if (kopia < 0) {
        kopia = UtworzKopiePartii(Wykazy, towId, pmIdZrodla, magId, data, kolejnyWDniu, stawka);
        // Lot 12 copied for document 7 gets "12;VAT;7", or "12;MM;7;9" when wydanieId is 9. The
        // source must stay first, as ZrodloKopii reads only that field.
        const QString znacznik = wydanieId < 0 ? QString::number(pmIdZrodla) + u";VAT;"_s + QString::number(dokId)
                                               : QString::number(pmIdZrodla) + u";MM;"_s + QString::number(dokId) +
                                                     u";"_s + QString::number(wydanieId);
        DodajSzczegolPartii(Wykazy, towId, kopia, SzczegolKopiaPartii, znacznik);
    }
    PrzepiszDanePartii(Wykazy, towId, kopia, towId, pmIdZrodla, true, true, true, true);
    DodajDoRozliczenia(towId, kopia, 0, dokId, kolejnosc, ilosc);
    // A copy with no meaning 1 link from any document gets one with zero quantity from this line.
    // A freshly made copy is such a case, as dostawa is still false.
    if (!dostawa)
        Dodaj(towId, kopia, 1, dokId, kolejnosc, {});
    Odswiez(towId, kopia, true, true, true);
    zapis.Zatwierdz();
    return kopia;
}

// Adds to an existing link instead of overwriting it, so several sources can end up on one lot
// within a line: 3 and 2 give 5. When an existing link's sum comes to zero, the link is removed.
void TDmQORRozliczanieDokumentu::DodajDoRozliczenia(int towId, int pmId, int znaczenie, int dokId, int kolejnosc,
                                                    Currency ilosc)
{
    TKMQuery q;
    OtworzZapytanie(Baza(), q,
                    u"select IloscPrt from RozPrtMag\r\n"
                    "where TowId = :Tow and PMId = :PM and Znaczenie = :Zn and DokId = :Dok and Kolejnosc = :Kol"_s,
                    {{u"Tow"_s, towId}, {u"PM"_s, pmId}, {u"Zn"_s, znaczenie}, {u"Dok"_s, dokId}, {u"Kol"_s, kolejnosc}});
    if (q.IsEmpty()) {
        Dodaj(towId, pmId, znaczenie, dokId, kolejnosc, ilosc);
        return;
    }
    const Currency suma = (PobierzIloscZPola(q.FieldByName(u"IloscPrt"_s), true) + ilosc).Round(3);
    q.Close();
    if (suma.IsZero())
        Usun(towId, pmId, znaczenie, dokId, kolejnosc);
    else
        Ustaw(towId, pmId, znaczenie, dokId, kolejnosc, suma);
}

// Looks for a lot that already agrees in goods, store, rate, price and number and books the
// quantity there; a new lot is made only if there is none. An empty nrPartii also matches lots
// whose number is null. Unlike KopiujPartie, it writes no copy marker.
int TDmQORRozliczanieDokumentu::KlonujPartie(int towIdZrodla, int pmIdZrodla, Currency ilosc, int kolejnosc, int dokId,
                                             int kolejnyWDniu, TDateTime data, int magId, int stawka, Currency cena,
                                             const QString& nrPartii, int towId)
{
    int pmId = -1;
    bool dostawa = false;
    {
        TKMQuery q;
        OtworzZapytanie(Baza(), q,
                        u"-- klonowanie partii podczas rozliczania dokumentu\r\n"
                        "select PM.PMId,\r\n"
                        " (select min(DokId) from RozPrtMag where TowId = PM.TowId and PMId = PM.PMId\r\n"
                        "  and Znaczenie = 1) as DostawaId\r\n"
                        "from PrtMag PM\r\n"
                        "where PM.TowId = :Tow\r\n"
                        "and   PM.Status <> 0\r\n"
                        "and   PM.MagId = :Mag\r\n"
                        "and   PM.Stawka = :Stawka\r\n"
                        "and   PM.CenaZak = :Cena\r\n"
                        "and   coalesce(PM.NrPartii, '') = :Nr\r\n"
                        "order by PM.TowId desc, PM.MagId desc, PM.Data desc, PM.PMId desc"_s,
                        {{u"Tow"_s, towId},
                         {u"Mag"_s, magId},
                         {u"Stawka"_s, stawka},
                         {u"Cena"_s, KwotaDoBazy(cena)},
                         {u"Nr"_s, nrPartii.trimmed()}});
        if (!q.IsEmpty()) {
            pmId = q.FieldByName(u"PMId"_s).GetAsInteger();
            dostawa = !q.FieldByName(u"DostawaId"_s).GetIsNull();
        }
    }
    TZapis zapis(Baza());
    zapis.Rozpocznij();
    if (pmId < 0) {
        pmId = UtworzPartieMagazynowa(Wykazy, towId, magId, cena, stawka, data, kolejnyWDniu, nrPartii.trimmed(),
                                      TDateTime(), false, dokId, kolejnosc, TDateTime(), nullptr, nullptr);
        // This reserves the zero meaning 1 link below for found lots that lack one; a newly made
        // lot does not get it here.
        dostawa = true;
    }
    if (towIdZrodla >= 0 && pmIdZrodla >= 0)
        PrzepiszDanePartii(Wykazy, towId, pmId, towIdZrodla, pmIdZrodla, false, true, true, true);
    DodajDoRozliczenia(towId, pmId, 0, dokId, kolejnosc, ilosc);
    if (!dostawa)
        Dodaj(towId, pmId, 1, dokId, kolejnosc, {});
    Odswiez(towId, pmId, true, true, false);
    zapis.Zatwierdz();
    return pmId;
}

// Collects what the price reduction takes out, in one of two forms. A positive wartosc is stored
// as a row without a lot, whose CenaZak holds the whole value until RozliczPrzychodPrzeceny
// divides it by the quantity. Otherwise the line's meaning 0 links are read and gathered per lot.
void TDmQORRozliczanieDokumentu::DodajRozchodPrzeceny(int dokId, int kolejnosc, Currency wartosc)
{
    if (wartosc > Currency()) {
        TRozchodPrzeceny r;
        r.CenaZak = wartosc;
        FRozPrzec.push_back(r);
        return;
    }
    TKMQuery q;
    OtworzZapytanie(
        Baza(), q,
        u"-- wczytanie rozliczen pozycji rozchodowych podczas rozliczania dokumentu przesuniecia-przeceny\r\n"
        "select TowId, PMId, Kolejnosc, IloscPrt,\r\n"
        " (select top 1 NrPartii from PrtMag where TowId = RozPrtMag.TowId and PMId = RozPrtMag.PMId) as NrPartii,\r\n"
        " (select top 1 CenaZak from PrtMag where TowId = RozPrtMag.TowId and PMId = RozPrtMag.PMId) as CenaZak,\r\n"
        " (select top 1 Stawka from PrtMag where TowId = RozPrtMag.TowId and PMId = RozPrtMag.PMId) as Stawka\r\n"
        "from RozPrtMag\r\n"
        "where DokId = :Dok\r\n"
        "and   Kolejnosc = :Kol\r\n"
        "and   Znaczenie = 0\r\n"
        "order by DokId, Kolejnosc, Znaczenie, PMId"_s,
        {{u"Dok"_s, dokId}, {u"Kol"_s, kolejnosc}});
    for (q.First(); !q.GetEof(); q.Next()) {
        const int towId = q.FieldByName(u"TowId"_s).GetAsInteger();
        const int pmId = q.FieldByName(u"PMId"_s).GetAsInteger();
        const Currency iloscPrt = PobierzIloscZPola(q.FieldByName(u"IloscPrt"_s), true);
        // Calls for several lines add up in FRozPrzec, so a lot met again is merged: -2 and -3
        // become one row of -5.
        auto it = std::find_if(FRozPrzec.begin(), FRozPrzec.end(),
                               [&](const TRozchodPrzeceny& r) { return r.TowId == towId && r.PMId == pmId; });
        if (it != FRozPrzec.end()) {
            it->IloscPrt = (it->IloscPrt + iloscPrt).Round(3);
            continue;
        }
        TRozchodPrzeceny r;
        r.TowId = towId;
        r.PMId = pmId;
        r.IloscPrt = iloscPrt;
        r.NrPartii = q.FieldByName(u"NrPartii"_s).GetAsString().trimmed();
        r.CenaZak = PobierzCeneZPola(q.FieldByName(u"CenaZak"_s));
        r.Stawka = q.FieldByName(u"Stawka"_s).GetAsInteger();
        FRozPrzec.push_back(r);
    }
}

// Spreads the gathered rows over the receipt line: existing links that match a row are corrected,
// others are deleted, and unclaimed rows become cloned lots if mozeTworzyc allows. Both ilosc and
// wartosc come back reduced by what was placed.
bool TDmQORRozliczanieDokumentu::RozliczPrzychodPrzeceny(int towId, int stawka, int kolejnyWDniu, TDateTime data,
                                                         int magId, bool mozeTworzyc, TLiczba6& wartosc,
                                                         Currency& ilosc, int kolejnosc, int dokId)
{
    // The row that carries only a value gets its real figures now: 50 for a quantity of 4 gives a
    // price of 12.50 and an IloscPrt of -4. Testing for a positive ilosc also keeps the divisor
    // from being zero.
    if (FRozPrzec.size() == 1 && FRozPrzec.front().PMId < 0 && ilosc > Currency()) {
        TRozchodPrzeceny& r = FRozPrzec.front();
        r.Stawka = stawka;
        r.IloscPrt = -ilosc;
        r.CenaZak = Podziel(r.CenaZak, ilosc);
    }
    // ilosc must be lowered before this is called. Once nothing is left the value is set to zero,
    // which drops rounding leftovers: 3 at 3.3333 take 9.9999 from 10, and the last 0.0001 does
    // not remain.
    auto obnizWartosc = [&](Currency cena, Currency w) {
        wartosc = ilosc <= Currency() ? TLiczba6() : wartosc - TLiczba6::Iloczyn(w, cena, 6);
    };
    TZapis zapis(Baza());
    bool wynik = false;
    for (size_t i : WierszeLiniiRozliczenia(FRoz, FIndeksRoz, kolejnosc, &TRozliczenie::Kolejnosc)) {
        const TRozliczenie& r = FRoz[i];
        if (r.Znaczenie != 0)
            continue;
        wynik = true;
        const Currency c = r.IloscPrt.Round(3);
        const Currency p = r.CenaZak.Round(4);
        Currency w;
        if (r.TowId == towId && r.Stawka == stawka)
            for (TRozchodPrzeceny& z : FRozPrzec) {
                if (!(z.CenaZak.Round(4) - p).Round(4).IsZero())
                    continue;
                if (z.PMId >= 0 && z.NrPartii.trimmed().compare(r.NrPartii.trimmed(), Qt::CaseInsensitive) != 0)
                    continue;
                const Currency m = (-z.IloscPrt).Round(3);
                // Zeroing the row keeps another link, and the cloning step below, from using it
                // again.
                z.IloscPrt = {};
                if (m > Currency()) {
                    w = m;
                    break;
                }
            }
        // A link can take no more than is left of the line. When this cuts it to a positive rest,
        // ilosc then falls to zero, so the remainder of the row could not be placed anyway.
        if (w > ilosc)
            w = ilosc;
        if (w <= Currency()) {
            zapis.Rozpocznij();
            Usun(r.TowId, r.PMId, 0, dokId, kolejnosc);
            Odswiez(r.TowId, r.PMId, true, true, true);
        } else if (PorownajLiczby(3, w, c) != 0) {
            zapis.Rozpocznij();
            Ustaw(r.TowId, r.PMId, 0, dokId, kolejnosc, w);
            Odswiez(r.TowId, r.PMId, true, true, false);
        }
        if (w > Currency()) {
            ilosc = (ilosc - w).Round(3);
            obnizWartosc(p, w);
        }
    }
    // Rows no link has claimed are cloned in order until the line is full: with 5 left, rows of -3
    // and -4 give quantities of 3 and 2.
    if (mozeTworzyc)
        for (const TRozchodPrzeceny& z : FRozPrzec) {
            Currency m = (-z.IloscPrt).Round(3);
            if (m > ilosc)
                m = ilosc;
            if (m <= Currency())
                continue;
            const Currency p2 = z.CenaZak.Round(4);
            zapis.Rozpocznij();
            KlonujPartie(z.TowId, z.PMId, m, kolejnosc, dokId, kolejnyWDniu, data, magId, stawka, p2, z.NrPartii,
                         towId);
            wynik = true;
            ilosc = (ilosc - m).Round(3);
            obnizWartosc(p2, m);
        }
    zapis.Zatwierdz();
    return wynik;
}
