/*
 * Turns the lot links of touched lines into warehouse prices and values, then brings the documents
 * into step with them. KorygujCenyWgFIFO groups the touched lines by document, reads each
 * document's lines and links, has PoliczCenePozycjiWgFIFO average the lots' purchase prices, and
 * updates the rows that differ by SQL. The document object is loaded after those updates, its
 * totals are recomputed, and on documents whose selling prices follow the warehouse price it is
 * changed and saved a second time. WyrownajZaokraglenia then evens out cents on documents of
 * movement kind 7. The links and the set of touched lines must be complete before the run, since
 * prices are derived from both.
 */
#include "documents/DmQORRozliczanieDokumentu.h"

#include "config/DmQORWDWykazy.h"
#include "config/ListyLiczb.h"
#include "documents/DmQORDokument.h"
#include "documents/DmQORPozycjeDok.h"
#include "documents/RegulyTypowDokumentu.h"
#include "documents/WartosciSql.h"
#include "framework/Liczby.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"

#include <map>

using namespace Qt::StringLiterals;

namespace
{
// The sums of a line's links keep six decimals: a tiny issue from a lot keeps its lot's price.
constexpr int MiejscaSum = 6;

// Four decimals is the precision at which prices are kept here. The same test also serves net and
// VAT amounts, so a smaller difference causes no write.
bool RozneCeny(Currency a, Currency b)
{
    return PorownajLiczby(4, a, b) != 0;
}

} // namespace

// Splits the line quantity q into the part covered by links, each at its own lot's price and VAT
// rate, and a rest at a reference price. The price is the sum of absolute values over the sum of
// absolute quantities, so links of opposite sign cannot cancel into a zero divisor. When it
// returns false, `wynik` is left untouched.
bool TDmQORRozliczanieDokumentu::PoliczCenePozycjiWgFIFO(const std::vector<TRozliczenieCeny>& roz, int tryb,
                                                         int stawka, Currency cenaRef, Currency q,
                                                         Currency iloscPlus, TWynikCeny& wynik) const
{
    if ((tryb != 1 && tryb != 3 && tryb != 4 && tryb != 7) || roz.empty())
        return false;
    // Starts as the whole line quantity, and each counted link takes its signed part away; what
    // stays is the quantity no lot accounts for.
    Currency reszta = q;
    Currency ilosc, iloscAbs;
    TLiczba6 netto, podatek, nettoAbs;
    Currency remAbs;
    TLiczba6 remNettoAbs;
    // Net and VAT of a quantity at a price, signed as the quantity.
    auto wartosc = [](Currency x, Currency cena, int st, TLiczba6& n, TLiczba6& t) {
        n = TLiczba6::Iloczyn(x.Abs(), cena, MiejscaSum);
        t = ObliczVatOdNetto(st, n, MiejscaSum);
        if (x < Currency()) {
            n = -n;
            t = -t;
        }
    };
    for (const TRozliczenieCeny& r : roz) {
        Currency x = r.IloscPrt.Round(3);
        if (x.IsZero())
            continue;
        // Links of meanings 5 and 6 are turned round so that they carry the same sign as the q
        // which the caller passes for those movement kinds.
        if (r.Znaczenie == 5 || r.Znaczenie == 6)
            x = -x;
        const Currency a = x.Abs();
        // A lot with a negative purchase price counts as priced at 0. Its quantity still enters
        // the average and lowers it.
        const Currency p = r.CenaZak > Currency() ? r.CenaZak : Currency();
        TLiczba6 n, t;
        wartosc(x, p, r.Stawka, n, t);
        if (r.Znaczenie == 0 || r.Znaczenie == 5 || r.Znaczenie == 6) {
            ilosc = (ilosc + x).Round(3);
            iloscAbs = (iloscAbs + a).Round(3);
            netto += n;
            podatek += t;
            nettoAbs += n.Abs();
            reszta = (reszta - x).Round(3);
        } else if (r.Znaczenie == 4 && tryb == 3) {
            // In mode 3 links of meaning 4 are summed apart: they give CenaRem and take nothing
            // from the rest.
            remAbs = (remAbs + a).Round(3);
            remNettoAbs += n.Abs();
        }
    }
    bool jestRem = false;
    if (tryb == 3 && remAbs > Currency()) {
        wynik.CenaRem = Podziel(remNettoAbs, remAbs);
        jestRem = true;
    }
    // Without any counted link or meaning 4 sum the rest stays unpriced, even when a reference
    // price is known, and the line gets no result.
    if (!reszta.IsZero() && (iloscAbs > Currency() || jestRem)) {
        Currency c = cenaRef;
        // Example: links of 2 at 10 and 1 at 13 with q of 4 leave a rest of 1. With no reference
        // price it takes the average 33 / 3 = 11, so the net is 44 and the price 11. With a
        // reference price of 15 the net is 48 and the price 12.
        if (c <= Currency())
            c = Podziel(nettoAbs, iloscAbs);
        TLiczba6 n, t;
        wartosc(reszta, c, stawka, n, t);
        iloscAbs = (iloscAbs + reszta.Abs()).Round(3);
        netto += n;
        podatek += t;
        nettoAbs += n.Abs();
    }
    bool jestCena = false;
    if (iloscAbs > Currency()) {
        wynik.CenaMag = Podziel(nettoAbs, iloscAbs);
        wynik.Netto = netto.DoCurrency();
        wynik.Podatek = podatek.DoCurrency();
        jestCena = true;
    }
    if (!jestCena && !jestRem)
        return false;
    // The two prices stand in for each other when one is missing. A mode 3 line of quantity 0 with
    // only meaning 4 links, for instance, has no CenaMag of its own and takes CenaRem.
    if (!jestCena)
        wynik.CenaMag = wynik.CenaRem;
    if (!jestRem)
        wynik.CenaRem = wynik.CenaMag;
    // In mode 4 the quantity was counted as minus less plus, so the values are turned back to the
    // line's own plus less minus sign. A line with IloscMinus 2 at 5 is summed as 10 and returned
    // as -10.
    if (tryb == 4) {
        wynik.Netto = -wynik.Netto;
        wynik.Podatek = -wynik.Podatek;
    } else if (tryb == 7) {
        // In mode 7 the links covered just the minus side, and the plus side is now added at the
        // price they gave. With minus 3, plus 5 and a price of 10, the net is -30 + 50 = 20.
        const Currency plus = iloscPlus.Round(3);
        if (!plus.IsZero()) {
            TLiczba6 n, t;
            wartosc(plus, wynik.CenaMag, stawka, n, t);
            wynik.Netto = (TLiczba6(wynik.Netto) + n).Round(2).DoCurrency();
            wynik.Podatek = (TLiczba6(wynik.Podatek) + t).Round(2).DoCurrency();
        }
    }
    return true;
}

// Reprices the touched lines one document at a time, in rising order of id. `zgoda` allows selling
// prices to follow the warehouse price, and `zapisane`, when given, collects the documents that
// were saved in full. `teraz` is used where just the warehouse values are stored.
void TDmQORRozliczanieDokumentu::KorygujCenyWgFIFO(bool zgoda, std::set<int>* zapisane, int dokId, TDateTime teraz)
{
    std::map<int, std::set<int>> dokumenty;
    if (dokId >= 0)
        dokumenty[dokId];
    for (const auto& [d, k] : FZmienionePozycje)
        dokumenty[d].insert(k);
    if (dokumenty.empty())
        return;
    TQORBazaDanych& baza = Baza();
    // Read once before the loop: within a caller's transaction nothing is begun here, otherwise
    // each document that needs an update gets a transaction of its own.
    const bool bylaTransakcja = baza.GetCzyWTransakcji();
    const bool uslugiPrepaid = Wykazy->PodajParametr(721)->GetAsInteger() != 0;
    for (const auto& [dokumentId, linie] : dokumenty) {
        if (linie.empty())
            continue;
        // A copy: the lambdas below take it by reference, which clang allows of no structured binding.
        const int id = dokumentId;
        TZapis zapis(baza);
        TKMQuery q;
        OtworzZapytanie(baza, q,
                        u"-- odczyt parametrow dokumentu przed korekta cen FIFO\r\n"
                        "select MagId, TypDok, Opcja1, Opcja4, Aktywny, PoziomCen as PoziomCenDok\r\n"
                        "from Dok\r\n"
                        "where DokId = :Dok"_s,
                        {{u"Dok"_s, id}});
        // These defaults hold when the document row is not found. An inactive document also keeps
        // kind 0, so its links are not read and the stored net and VAT of its goods lines are
        // cleared below.
        int magId = -1, typDok = 14, poziom = 1, rodzaj = 0, opcja1 = 0;
        if (!q.IsEmpty()) {
            magId = q.FieldByName(u"MagId"_s).GetAsId();
            typDok = q.FieldByName(u"TypDok"_s).GetAsInteger();
            opcja1 = q.FieldByName(u"Opcja1"_s).GetAsInteger();
            poziom = q.FieldByName(u"PoziomCenDok"_s).GetAsInteger();
            if (q.FieldByName(u"Aktywny"_s).GetAsInteger() != 0)
                rodzaj = PodajRodzajRuchuPartii(typDok, opcja1, q.FieldByName(u"Opcja4"_s).GetAsInteger());
        }
        // Whether the selling price of this document's lines follows the warehouse price. For
        // types 4 and 26 this is just a first consent, which is decided again for each line by the
        // direction of its movement.
        bool nadaza = false;
        bool poprzedniaDostawa = false;
        bool powiazany80 = false;
        if (zgoda && !q.IsEmpty()) {
            switch (typDok) {
            case 3:
                nadaza = SzukajPoprzedniegoDokumentu(Wykazy, id, 6) >= 0;
                break;
            case 4:
            case 26:
                nadaza = true;
                poprzedniaDostawa = SzukajDostawyDoZwrotu(id, magId) >= 0;
                powiazany80 = typDok == 26 && SzukajDokumentuPowiazanegoTekstowo(Wykazy, id, 80) >= 0;
                break;
            case 6:
            case 14:
            case 16:
            case 23:
            case 25:
            case 64:
            case 78:
            case 88:
                nadaza = poziom == 6;
                break;
            case 7:
            case 80:
                nadaza = opcja1 != 0 && poziom == 6;
                break;
            case 10:
            case 11:
            case 12:
                nadaza = true;
                break;
            default:
                break;
            }
        }

        TMacSetOfIntegers zbior;
        for (int k : linie)
            zbior.Add(k);
        // The list of line numbers goes into the statement for up to 255 lines. Above that the
        // whole document is read and the loop below drops the lines that were not touched.
        OtworzZapytanie(baza, q,
                        u"-- odczyt pozycji dokumentu przed korekta cen FIFO\r\n"
                        "select Kolejnosc, TowId, TypPoz, IloscPlus, IloscMinus, CenaPrzedRab, CenaPoRab, CenaMag, "
                        "Stawka, TypTowaru, Netto, Podatek\r\n"
                        "from PozDok\r\n"
                        "where DokId = :Dok\r\n"_s +
                            (linie.size() <= 255 ? u"and   Kolejnosc in ("_s + FormatujListeLiczb(zbior, 1, 16, false) +
                                                       u")\r\n"_s
                                                 : QString()) +
                            u"order by DokId, Kolejnosc"_s,
                        {{u"Dok"_s, id}});
        struct TLinia {
            int Kolejnosc, TowId, TypPoz, Stawka, TypTowaru;
            Currency IloscPlus, IloscMinus, CenaPrzedRab, CenaPoRab, CenaMag, Netto, Podatek;
            bool JestNetto, JestPodatek;
        };
        std::vector<TLinia> pozycje;
        for (q.First(); !q.GetEof(); q.Next()) {
            TLinia l;
            l.Kolejnosc = q.FieldByName(u"Kolejnosc"_s).GetAsInteger();
            if (!linie.count(l.Kolejnosc))
                continue;
            l.TowId = q.FieldByName(u"TowId"_s).GetAsInteger();
            l.TypPoz = q.FieldByName(u"TypPoz"_s).GetAsInteger();
            l.Stawka = PobierzStawkeVatZPola(q.FieldByName(u"Stawka"_s));
            l.TypTowaru = q.FieldByName(u"TypTowaru"_s).GetAsInteger();
            l.IloscPlus = PobierzIloscZPola(q.FieldByName(u"IloscPlus"_s), true);
            l.IloscMinus = PobierzIloscZPola(q.FieldByName(u"IloscMinus"_s), true);
            l.CenaPrzedRab = PobierzCeneZPola(q.FieldByName(u"CenaPrzedRab"_s));
            l.CenaPoRab = PobierzCeneZPola(q.FieldByName(u"CenaPoRab"_s));
            l.CenaMag = PobierzCeneZPola(q.FieldByName(u"CenaMag"_s));
            // Null and 0 are told apart: null means the line has no warehouse value derived from
            // lots, and it must be written even when the computed value happens to be 0.
            l.JestNetto = !q.FieldByName(u"Netto"_s).GetIsNull();
            l.JestPodatek = !q.FieldByName(u"Podatek"_s).GetIsNull();
            l.Netto = PobierzKwoteZPola(q.FieldByName(u"Netto"_s), 4);
            l.Podatek = PobierzKwoteZPola(q.FieldByName(u"Podatek"_s), 4);
            pozycje.push_back(l);
        }
        std::map<int, std::vector<TRozliczenieCeny>> rozliczenia;
        if (rodzaj != 0) {
            // The meanings read must match what the price calculation counts: 0 as a rule, 5 and 6
            // for kinds 15 to 17, and also 4 for type 16, whose lines are priced in mode 3.
            const QString znaczenia = typDok == 16 ? u"and   Znaczenie in (0, 4)\r\n"_s
                                      : rodzaj == 15 || rodzaj == 16 || rodzaj == 17
                                          ? u"and   Znaczenie in (5, 6)\r\n"_s
                                          : u"and   Znaczenie = 0\r\n"_s;
            OtworzZapytanie(
                baza, q,
                u"-- odczyt powiazan pozycji dokumentu przed korekta cen FIFO\r\n"
                "select Znaczenie, Kolejnosc, IloscPrt,\r\n"
                " (select top 1 CenaZak from PrtMag where TowId = RozPrtMag.TowId and PMId = RozPrtMag.PMId) as CenaZak,\r\n"
                " (select top 1 Stawka from PrtMag where TowId = RozPrtMag.TowId and PMId = RozPrtMag.PMId) as Stawka\r\n"
                "from RozPrtMag\r\n"
                "where DokId = :Dok\r\n"_s +
                    znaczenia + u"order by DokId, Kolejnosc, Znaczenie, PMId"_s,
                {{u"Dok"_s, id}});
            for (q.First(); !q.GetEof(); q.Next())
                rozliczenia[q.FieldByName(u"Kolejnosc"_s).GetAsInteger()].push_back(
                    {q.FieldByName(u"Znaczenie"_s).GetAsInteger(),
                     PobierzIloscZPola(q.FieldByName(u"IloscPrt"_s), true),
                     PobierzCeneZPola(q.FieldByName(u"CenaZak"_s)),
                     PobierzStawkeVatZPola(q.FieldByName(u"Stawka"_s))});
        }
        q.Close();

        bool zmieniony = false;
        bool cenySprzedazy = false;
        std::set<int> doNadazania;
        // Callers pass the assignments without a comma after the last one; the key of the line is
        // added here. The transaction starts with the first real update, so a document with
        // nothing to change opens none.
        auto wykonaj = [&](const QString& przypisania, int kolejnosc, QVariantMap p) {
            if (!bylaTransakcja)
                zapis.Rozpocznij();
            p.insert(u"Dok"_s, id);
            p.insert(u"Kol"_s, kolejnosc);
            baza.ExecSQL(u"update PozDok set\r\n"_s + przypisania + u"\r\nwhere DokId = :Dok\r\nand   Kolejnosc = :Kol"_s, p);
            zmieniony = true;
        };
        for (size_t i = 0; i < pozycje.size(); ++i) {
            const TLinia& l = pozycje[i];
            auto ruch = [](const TLinia& x) {
                return x.TypPoz == 4 ? (x.IloscMinus - x.IloscPlus).Round(3) : (x.IloscPlus - x.IloscMinus).Round(3);
            };
            // Mode 0 stays for lines that cannot be priced from lots, and the calculation refuses
            // it. The quantity must have the sign the chosen mode expects: minus less plus for
            // mode 4, the minus side alone for mode 7.
            int tryb = 0;
            Currency ilosc;
            const bool towar = l.TypTowaru == 0 || l.TypTowaru == 1;
            if (rodzaj == 0 || !towar) {
            } else if (rodzaj == 15 || rodzaj == 17) {
                tryb = 4;
                ilosc = (l.IloscMinus - l.IloscPlus).Round(3);
            } else if (rodzaj == 16) {
                tryb = 1;
                ilosc = (l.IloscPlus - l.IloscMinus).Round(3);
            } else if (l.TypPoz >= 1 && l.TypPoz <= 3) {
                tryb = typDok == 16 ? 3 : 1;
                ilosc = (l.IloscPlus - l.IloscMinus).Round(3);
            } else if (l.TypPoz == 4) {
                tryb = 4;
                ilosc = (l.IloscMinus - l.IloscPlus).Round(3);
            } else if (l.TypPoz == 7) {
                tryb = 7;
                ilosc = (-l.IloscMinus).Round(3);
            }
            // The price for the part of the quantity without a lot. For kinds that set none it
            // stays 0, and the average of the links is used instead.
            Currency cenaRef;
            if ((rodzaj >= 3 && rodzaj <= 9) || rodzaj == 12 || rodzaj == 14)
                cenaRef = l.CenaPoRab;
            else if (rodzaj == 2)
                cenaRef = l.CenaPrzedRab;
            else if (rodzaj == 1)
                cenaRef = poziom == 5 || poziom == 7 ? l.CenaPoRab : l.CenaMag;
            // On types 4 and 26 a line that takes goods out follows when a related delivery was
            // found. A line that brings goods in follows on type 26 alone, and not when it cancels
            // the loaded line before it: -5 and then +5 of the same goods sum to 0.
            bool nadazaLinia = nadaza;
            if (nadaza && (typDok == 4 || typDok == 26)) {
                if (ilosc < Currency())
                    nadazaLinia = poprzedniaDostawa;
                else if (typDok == 4)
                    nadazaLinia = false;
                else
                    nadazaLinia = powiazany80 && !(i > 0 && pozycje[i - 1].TowId == l.TowId &&
                                                   (ruch(pozycje[i - 1]) + ruch(l)).Round(3).IsZero());
            }
            Currency nowaCena = l.CenaMag;
            if (!towar) {
                Currency cena;
                if (!uslugiPrepaid || !PodajCenePozycji(id, l.Kolejnosc, cena))
                    cena = {};
                nowaCena = cena;
                // A line that still holds a net or VAT is written to clear them, whatever its
                // price. One without them is written just for a new positive price. With no
                // remembered price the stored CenaMag is left as it is.
                const bool zapisz = (!l.JestNetto && !l.JestPodatek) ? cena > Currency() && RozneCeny(cena, l.CenaMag)
                                                                     : true;
                if (zapisz) {
                    QVariantMap p;
                    QString s;
                    if (cena > Currency()) {
                        s = u" CenaMag = :Cena,\r\n"_s;
                        p.insert(u"Cena"_s, KwotaDoBazy(cena));
                    }
                    wykonaj(s + u" Netto = null,\r\n Podatek = null"_s, l.Kolejnosc, p);
                }
            } else {
                TWynikCeny w;
                const auto it = rozliczenia.find(l.Kolejnosc);
                const bool jest = it != rozliczenia.end() &&
                                  PoliczCenePozycjiWgFIFO(it->second, tryb, l.Stawka, cenaRef, ilosc, l.IloscPlus, w);
                if (jest) {
                    nowaCena = w.CenaMag;
                    // In mode 3 the selling prices are part of the comparison too, so a line whose
                    // warehouse price is right is still updated when its CenaPrzedRab has drifted
                    // from CenaRem.
                    const bool remZgodny = tryb != 3 || (!RozneCeny(l.CenaPrzedRab, w.CenaRem) &&
                                                         (!nadazaLinia || !RozneCeny(l.CenaPoRab, w.CenaRem)));
                    const bool bezZmian = !RozneCeny(w.CenaMag, l.CenaMag) && l.JestNetto && !RozneCeny(l.Netto, w.Netto) &&
                                          l.JestPodatek && !RozneCeny(l.Podatek, w.Podatek) && remZgodny;
                    if (!bezZmian) {
                        QString s;
                        QVariantMap p{{u"Cena"_s, KwotaDoBazy(w.CenaMag)},
                                      {u"Netto"_s, KwotaDoBazy(w.Netto)},
                                      {u"Podatek"_s, KwotaDoBazy(w.Podatek)},
                                      {u"Rem"_s, KwotaDoBazy(w.CenaRem)}};
                        // CenaPrzedRab follows CenaRem without consent, while CenaPoRab needs the
                        // line to be a following one. Either change alters the document's own
                        // totals, which is why it calls for a full save later.
                        if (tryb == 3 && RozneCeny(l.CenaPrzedRab, w.CenaRem)) {
                            s += u" CenaPrzedRab = :Rem,\r\n"_s;
                            cenySprzedazy = true;
                        }
                        if (tryb == 3 && nadazaLinia && RozneCeny(l.CenaPoRab, w.CenaRem)) {
                            s += u" CenaPoRab = :Rem,\r\n"_s;
                            cenySprzedazy = true;
                        }
                        if (!s.contains(u":Rem"_s))
                            p.remove(u"Rem"_s);
                        wykonaj(s + u" CenaMag = :Cena,\r\n Netto = :Netto,\r\n Podatek = :Podatek"_s, l.Kolejnosc, p);
                    }
                } else if (tryb == 3) {
                    // With no usable links the stored CenaMag serves as the price to follow, and
                    // the values derived from lots are cleared.
                    const Currency rem = l.CenaMag;
                    const bool przed = RozneCeny(l.CenaPrzedRab, rem);
                    const bool po = nadazaLinia && RozneCeny(l.CenaPoRab, rem);
                    if (l.JestNetto || l.JestPodatek || przed || po) {
                        QString s;
                        if (przed)
                            s += u" CenaPrzedRab = :Rem,\r\n"_s;
                        if (po)
                            s += u" CenaPoRab = :Rem,\r\n"_s;
                        cenySprzedazy = cenySprzedazy || przed || po;
                        QVariantMap p;
                        if (przed || po)
                            p.insert(u"Rem"_s, KwotaDoBazy(rem));
                        wykonaj(s + u" Netto = null,\r\n Podatek = null"_s, l.Kolejnosc, p);
                    }
                } else if (rodzaj == 6) {
                    // A kind 6 line without links can take its price from a related delivery,
                    // provided it holds no net or VAT. Those two fields are left alone here.
                    Currency cena;
                    if (!l.JestNetto && !l.JestPodatek && PodajCeneZakZDostawyPrasy(id, l.Kolejnosc, cena) &&
                        RozneCeny(cena, l.CenaMag)) {
                        nowaCena = cena;
                        wykonaj(u" CenaMag = :Cena"_s, l.Kolejnosc, {{u"Cena"_s, KwotaDoBazy(cena)}});
                    }
                } else if (l.JestNetto || l.JestPodatek) {
                    // The links are gone or give no price, so values computed from them earlier no
                    // longer hold.
                    wykonaj(u" Netto = null,\r\n Podatek = null"_s, l.Kolejnosc, {});
                }
            }
            // This comparison merely picks the lines; the price applied later is read from the
            // reloaded document. Type 16 is left out because its CenaPoRab was already set by the
            // update above.
            if (typDok != 16 && nadazaLinia && RozneCeny(l.CenaPoRab, nowaCena))
                doNadazania.insert(l.Kolejnosc);
        }

        TDmQORWDBase::TModul<TDmQORDokument> dokument;
        // Loads the document at the first call and hands back the same object afterwards. The
        // first call must come after the line updates, or the object would hold the old prices and
        // a save could write them back.
        auto wczytaj = [&]() -> TDmQORDokument& {
            if (!dokument) {
                dokument = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, Wykazy);
                dokument->Wczytaj(id);
            }
            return *dokument;
        };
        // The document named by the caller has its totals stored again even if none of its touched
        // lines needed an update.
        if (zmieniony || id == dokId) {
            FZmienioneDokumenty.insert(id);
            TDmQORDokument& d = wczytaj();
            // Changed selling prices need new totals and a full save. Otherwise just the warehouse
            // values are recomputed and stored, with a time one second before `teraz`: 1 / 86400
            // of a day.
            if (cenySprzedazy) {
                d.PodajPozycje()->PrzeliczSumy(false);
                d.UstawRazem(d.PodajNetto() + d.PodajPodatek());
                d.Tryb = 1;
                d.Zapisz();
                if (zapisane)
                    zapisane->insert(id);
            } else {
                d.PodajPozycje()->PrzeliczSumy(true);
                d.ZapiszWartosciMagazynowe(false, teraz - 1.0 / 86400.0);
            }
        }
        // The line updates and the totals are finished here, before the selling prices are
        // touched. The second save below is not part of this transaction.
        zapis.Zatwierdz();

        bool doZapisu = false;
        if (!doNadazania.empty()) {
            TDmQORDokument& d = wczytaj();
            TDmQORPozycjeDok* lp = d.PodajPozycje();
            for (int i = 0; i < lp->PodajLiczbePozycji(); ++i) {
                lp->UstawPozycje(i);
                if (!doNadazania.count(lp->PodajKolejnosc()))
                    continue;
                const Currency cenaMag = lp->PodajCeneMag();
                // A line priced at the warehouse price keeps that form; any other is set by price.
                if (lp->PodajMetode() == 0) {
                    lp->UstawIlosciICene(cenaMag, lp->PodajIloscPlus(), lp->PodajIloscMinus());
                    doZapisu = true;
                    continue;
                }
                // From here the line is set by price, and the discount argument is passed as zero,
                // so the price after discount becomes the warehouse price itself.
                lp->UstawIlosciICeny(cenaMag, lp->PodajIloscPlus(), Currency(), lp->PodajIloscMinus());
                // A product of a transformation keeps its warehouse value to the cent.
                if (rodzaj == 7 && !wczytaj().CzyCenyZakBrutto() && lp->PodajIloscPlus() > Currency() &&
                    lp->PodajIloscMinus().IsZero()) {
                    Currency wlasna, magazynowa, podatek;
                    lp->PodajWartosciPozycji(wlasna, podatek, 0);
                    lp->PodajWartosciPozycji(magazynowa, podatek, 2);
                    // Quantity times a rounded price can miss the warehouse value: 1000 at 0.0333
                    // makes 33.30 where the lots gave 33.33. Setting the line by value closes the
                    // gap, and it goes back to the price if the unit price moved at four decimals.
                    if (PorownajLiczby(2, wlasna, magazynowa) != 0) {
                        lp->UstawIlosciIWartosci(magazynowa.Round(2), lp->PodajIloscPlus(), Currency(), Currency(),
                                                 Currency());
                        if (RozneCeny(lp->PodajCenePoRab(), cenaMag))
                            lp->UstawIlosciICeny(cenaMag, lp->PodajIloscPlus(), Currency(), Currency());
                    }
                }
                doZapisu = true;
            }
        }
        if (rodzaj == 7) {
            TDmQORDokument& d = wczytaj();
            // The balancing call stands first in the `||`, so it runs even when a save is already
            // due. It also runs when no line was queued but the document's net is not zero.
            if (!d.CzyCenyZakBrutto() && (doZapisu || !d.PodajNetto().IsZero()))
                doZapisu = WyrownajZaokraglenia(*d.PodajPozycje()) || doZapisu;
        }
        if (doZapisu) {
            TDmQORDokument& d = wczytaj();
            d.PodajPozycje()->PrzeliczSumy(false);
            d.UstawRazem(d.PodajNetto() + d.PodajPodatek());
            d.Tryb = 2;
            d.Zapisz();
            if (zapisane)
                zapisane->insert(id);
        }
    }
}

// Returns false when the lines already balance and nothing was altered. True means that a balance
// was found, so the caller saves; it does not promise that the balance reached zero.
bool TDmQORRozliczanieDokumentu::WyrownajZaokraglenia(TDmQORPozycjeDok& lp)
{
    // The balance of the lines' values at their own prices; a product line takes it a cent at a time as long
    // as its unit price stays, and what no line can take stays: one pass over the lines.
    auto wartosc = [&lp] {
        Currency netto, podatek;
        lp.PodajWartosciPozycji(netto, podatek, 0);
        return netto;
    };
    Currency bilans;
    for (int i = 0; i < lp.PodajLiczbePozycji(); ++i) {
        // The document's line list works on a current line. The helpers here read and change
        // whichever line was selected last, so the selection must come before them.
        lp.UstawPozycje(i);
        bilans = (bilans + wartosc()).Round(2);
    }
    if (bilans.IsZero())
        return false;
    const Currency grosz = Currency::FromRaw(100);
    for (int i = 0; i < lp.PodajLiczbePozycji() && !bilans.IsZero(); ++i) {
        lp.UstawPozycje(i);
        // Just lines that bring goods in, with no minus quantity, may take cents; the other lines
        // keep their values.
        if (lp.PodajIloscPlus() <= Currency() || !lp.PodajIloscMinus().IsZero())
            continue;
        const Currency cena = lp.PodajCenePoRab();
        const Currency ilosc = lp.PodajIloscPlus();
        // Changing the way a line is entered can change its value, so the difference goes into the
        // balance at once. Otherwise the cents handed out below would be counted from an outdated
        // sum.
        auto wedlugCeny = [&] {
            const Currency przed = wartosc();
            lp.UstawIlosciICeny(cena, ilosc, Currency(), Currency());
            bilans = (bilans + (wartosc() - przed)).Round(2);
        };
        // A line entered by value goes back to its price before it takes any cent.
        if (lp.PodajMetode() == 2)
            wedlugCeny();
        Currency przyjeta = wartosc();
        bool przyjeto = false;
        while (!bilans.IsZero()) {
            // A positive balance lowers the product's value and a negative one raises it. With
            // 0.02 to place, 1000 pieces at 0.0333 go from 33.30 to 33.29 and 33.28, and both
            // still give 0.0333. One piece at 5.00 cannot take even 4.99.
            const Currency nowa = (bilans > Currency() ? przyjeta - grosz : przyjeta + grosz).Round(2);
            lp.UstawIlosciIWartosci(nowa, ilosc, Currency(), Currency(), Currency());
            if (RozneCeny(lp.PodajCenePoRab(), cena)) {
                // Back to the last cent the price allowed, or to the line's price when it allowed none.
                if (przyjeto) {
                    // The balance needs no change here, as it already counts every accepted cent
                    // and the refused one was never taken off.
                    lp.UstawIlosciIWartosci(przyjeta, ilosc, Currency(), Currency(), Currency());
                } else {
                    lp.UstawIlosciICeny(cena, ilosc, Currency(), Currency());
                    // Going back to the price may give a value other than the one held before the
                    // attempt, so the difference is added to the balance.
                    bilans = (bilans + (wartosc() - przyjeta)).Round(2);
                }
                break;
            }
            bilans = (bilans - (przyjeta - nowa)).Round(2);
            przyjeta = nowa;
            przyjeto = true;
        }
    }
    return true;
}
