/*
 * Settles the lines of one stock document against goods lots and returns whether the document is
 * handled by lots at all. RozliczDokument turns the document type and two options into a kind
 * number (rodzaj), loads the data that kind needs into member buffers, then walks the lines in one
 * or two passes. Within a line, the quantity still open is offered to one lot source after
 * another, and what no source takes becomes a new lot. Recipes use both passes: the first adds up
 * costs, RozlozKosztReceptury spreads them over the products, and the second books the products at
 * the resulting prices. The buffers are shared with the helper methods, so they are cleared before
 * loading and again at the end.
 */
#include "documents/DmQORRozliczanieDokumentu.h"

#include "config/DmQORWDWykazy.h"
#include "documents/PowiazaniaPartiiLinii.h"
#include "documents/QORRozliczenieFaktKorPartiami.h"
#include "documents/QORStanyRemanentu.h"
#include "documents/RegulyTypowDokumentu.h"
#include "documents/WartosciSql.h"
#include "documents/WyszukiwanieDokumentow.h"
#include "framework/Liczby.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace
{
// Whether a receipt of the type updates the registered price of its goods.
bool CzyDostawaAktualizujeCeneEw(int typDok, int drugi, int parametr112)
{
    // Type 9 depends on the parameter and type 16 on the second argument being 5. RozliczDokument
    // passes 1 there, so type 16 gives false for its service receipts.
    switch (typDok) {
    case 1:
    case 2:
    case 3:
    case 25:
    case 26:
    case 78:
    case 81:
    case 85:
    case 86:
    case 87:
    case 88:
    case 91:
    case 114:
    case 127:
    case 128:
        return true;
    case 9:
        return parametr112 != 0;
    case 16:
        return drugi == 5;
    default:
        return false;
    }
}

// Both ends are included, so the range 10 to 14 covers kinds 10 and 14 as well.
bool RodzajMiedzy(int x, int od, int doW)
{
    return x >= od && x <= doW;
}

} // namespace

// Splits the cost over the products in FRec in proportion to their reference values, or to their
// quantities when no usable value total exists. Each step takes its share of what is still left,
// not of the original total. With cost 100 and values 60 and 20 for 3 and 1 pieces, the first
// product gets 100 * 60 / 80 = 75, or 25 a piece, and the last gets the remaining 25.
void TDmQORRozliczanieDokumentu::RozlozKosztReceptury(Currency koszt, Currency wartoscRef, Currency iloscRef,
                                                      bool bezCeny)
{
    if (koszt < Currency())
        koszt = {};
    // One product without a price makes the value total incomplete, so the whole document falls
    // back to quantities. A zero total selects that mode below.
    if (wartoscRef < Currency() || bezCeny)
        wartoscRef = {};
    // The largest quantities go first and the smallest comes last, where it absorbs the rounding
    // differences. The stable sort keeps products of equal quantity in the order they were
    // collected, so repeated runs give the same split.
    std::stable_sort(FRec.begin(), FRec.end(),
                     [](const TReceptura& a, const TReceptura& b) { return a.IloscRef > b.IloscRef; });
    const Currency grosz = Currency::FromRaw(1);
    for (size_t i = 0; i < FRec.size(); ++i) {
        TReceptura& r = FRec[i];
        const Currency q = r.IloscRef;
        Currency udzial;
        Currency jednostkowy;
        if (koszt <= Currency()) {
            udzial = {};
        } else if (i + 1 == FRec.size()) {
            // The last product takes everything left instead of a computed share, so no part of
            // the cost is dropped because of earlier rounding.
            udzial = koszt;
            jednostkowy = Podziel(udzial, q);
        } else {
            udzial = wartoscRef > Currency() ? Currency::MulDiv(koszt, r.WartoscRef, wartoscRef, 4)
                                              : (iloscRef.IsZero() ? Currency() : Currency::MulDiv(koszt, q, iloscRef, 4));
            if (udzial < Currency())
                udzial = {};
            if (udzial > koszt)
                udzial = koszt;
            jednostkowy = Podziel(udzial, q);
            // The share is recomputed from the rounded unit price, because that price is what gets
            // stored. The difference stays in the cost and passes to the next product.
            udzial = ObliczWartosc(q, jednostkowy, 4);
            // A unit price rounded up can take more than is left. With 10 left, 6 pieces at 1.6667
            // would take 10.0002, so the price drops by the smallest unit and the cost does not go
            // below zero here.
            if ((koszt - udzial).Round(4) < Currency() && jednostkowy > Currency()) {
                jednostkowy = jednostkowy - grosz;
                udzial = ObliczWartosc(q, jednostkowy, 4);
            }
        }
        koszt = (koszt - udzial).Round(4);
        // In quantity mode this total starts at zero and can only stay there or go negative when
        // positive values are subtracted. Both fail the greater-than-zero test, so the mode does
        // not flip halfway.
        wartoscRef = (wartoscRef - r.WartoscRef).Round(4);
        iloscRef = (iloscRef - q).Round(4);
        // The second recipe pass reads this price back, finding the entry by its line number
        // because the sort has changed the order.
        r.CenaZak = jednostkowy;
    }
}

// Returns false only for kind 0, so true means that lots apply, not that something changed.
// FZmienionePozycje and FZmienioneDokumenty are not cleared here and keep what earlier calls
// added.
bool TDmQORRozliczanieDokumentu::RozliczDokument(int dokId, int magId, const TMacSetOfIntegers* pozycje,
                                                 int kolejnyWDniu, TDateTime data, bool aktywny, int kontrId,
                                                 int opcja4, int opcja1, int typDok)
{
    const bool uslugiPrepaid = Wykazy->PodajParametr(721)->GetAsInteger() != 0;
    // Kind 0 covers inactive documents and work without lots. The lines are still walked, but with
    // quantity zero, so existing settlements reach AktualizujRozliczeniaPozycji with nothing to
    // cover.
    const int rodzaj =
        CzyPracaZPartiami(Wykazy) && aktywny ? PodajRodzajRuchuPartii(typDok, opcja1, opcja4) : 0;
    // Leaves before any buffer or settlement is touched.
    if (rodzaj == 18)
        return true;

    std::vector<int> powiazane;
    TMacIntegerIndex pozycjaDostawy;
    TMacIntegerIndex dokumentDostawy;
    // Both numbers stay -1 unless a correction pair is searched for, which happens for kinds 10 to
    // 14. A found pair replaces the loading of linked issues and selects the correction branch
    // further down.
    int przedKorekta = -1;
    int korekta = -1;
    if (rodzaj == 2) {
        PodajStanyRemanentu().Wyczysc();
        PodajStanyRemanentu().Wczytaj(dokId, true, true, magId);
    }
    // For kind 5 the two indexes map a line number to the delivery line and delivery document it
    // refers to. They decide later in which pass the line is settled.
    if (rodzaj == 5)
        WczytajDostawyDoZwrotu(powiazane, dokId, pozycjaDostawy, dokumentDostawy, typDok, magId);
    else if (RodzajMiedzy(rodzaj, 10, 14) &&
             !SzukajKorektyDoZwrotu(przedKorekta, korekta, kolejnyWDniu, data, typDok, magId, dokId))
        WczytajWydaniaDoZwrotu(powiazane, dokId, typDok, magId);

    FPoz.clear();
    FRoz.clear();
    FUtworzonePartie.clear();
    FUtworzonePartieWczytane = false;
    FRozMMW.clear();
    FPras.clear();
    FRec.clear();
    FRozPrzec.clear();
    std::unique_ptr<TListaRezerwacjiNaFakturze> rezerwacje;
    // Filled together with the reservations and kept until the end, where the invoice may have to
    // be settled again.
    int fakturaId = -1;
    if (RodzajMiedzy(rodzaj, 10, 14) && (typDok == 5 || typDok == 80))
        rezerwacje = WczytajRezerwacjeFaktury(Wykazy, dokId, magId, fakturaId);
    WczytajPozycje(dokId, pozycje);

    TListaPozycjiFaktury faktura;
    std::unique_ptr<TQORRozliczenieFaktKorPartiami> rozliczenieKorekty;
    int wydanieKorekty = -1;
    if (rodzaj == 15) {
        WczytajPozycjeFaktury(faktura);
    } else if (rodzaj == 16 || rodzaj == 17) {
        // The object outlives this block because the main loop uses it to write the corrected
        // settlements.
        rozliczenieKorekty = std::make_unique<TQORRozliczenieFaktKorPartiami>(Wykazy);
        WczytajRozliczeniaKorektyFaktury(*rozliczenieKorekty, dokId, kolejnyWDniu, data, magId, typDok, rodzaj,
                                         wydanieKorekty);
    } else if (przedKorekta >= 0 && korekta >= 0) {
        rozliczenieKorekty = std::make_unique<TQORRozliczenieFaktKorPartiami>(Wykazy);
        WczytajPozycjeKorektyZwrotu(*rozliczenieKorekty, typDok);
        rozliczenieKorekty->WczytajPozycjeKorekty(przedKorekta, magId, 0);
        rozliczenieKorekty->WczytajPozycjeKorekty(korekta, magId, 1);
        rozliczenieKorekty->RozdzielWydaniaNaPartie();
        // The list only tells about changes through its length, so the document is marked as
        // changed when the correction has added entries.
        const size_t przed = FZmienionePozycje.size();
        rozliczenieKorekty->SkorygujRozliczeniaDokumentuMagazynowego(dokId, &FZmienionePozycje);
        if (FZmienionePozycje.size() != przed)
            FZmienioneDokumenty.insert(dokId);
    }
    // Stays 1 when the document is not found, which makes new lots of kind 1 take CenaMag. Levels
    // 5 and 7 take CenaPoRab instead.
    int poziomCen = 1;
    if (rodzaj == 1) {
        TKMQuery q;
        OtworzZapytanie(Baza(), q, u"select PoziomCen from Dok where DokId = :Dok"_s, {{u"Dok"_s, dokId}});
        if (!q.IsEmpty())
            poziomCen = q.FieldByName(u"PoziomCen"_s).GetAsInteger();
    }
    if (rodzaj == 6)
        WczytajPowiazaniaZDostawamiPrasy(dokId);
    // Has to be set before WczytajRozliczeniaPowiazanegoWydania, which takes no arguments and
    // depends on members. It remains -1 for kind and type pairs that have no linked document.
    FPowiazanyDokument = -1;
    if (rodzaj == 4)
        FPowiazanyDokument = SzukajPoprzedniegoDokumentu(Wykazy, dokId, 11);
    else if (rodzaj == 3 && typDok == 3)
        FPowiazanyDokument = SzukajPoprzedniegoDokumentu(Wykazy, dokId, 6);
    else if ((rodzaj == 10 || rodzaj == 12) && typDok == 7)
        FPowiazanyDokument = SzukajDokumentuPowiazanegoTekstowo(Wykazy, dokId, 4);
    else if ((rodzaj == 13 || rodzaj == 14) && typDok == 80)
        FPowiazanyDokument = SzukajDokumentuPowiazanegoTekstowo(Wykazy, dokId, 26);
    else if (rodzaj == 5 && typDok == 26)
        FPowiazanyDokument = SzukajDokumentuPowiazanegoTekstowo(Wykazy, dokId, 80);
    WczytajRozliczeniaPowiazanegoWydania();

    // Two passes serve kinds where some lines depend on others. Kind 5 settles lines with a known
    // delivery first, kind 7 needs the full cost before pricing products, kind 8 settles the minus
    // lines before the plus lines, and kind 9 needs the lines of type 4 before their counterparts.
    const int przebiegi = rodzaj == 5 || rodzaj == 7 || rodzaj == 8 || rodzaj == 9 ? 2 : 1;
    bool ponownieFaktura = false;
    bool wszystkiePartiami = true;
    Currency kosztReceptury;
    Currency wartoscRef;
    Currency iloscRef;
    bool bezCenyRef = false;
    std::map<int, int> pozycjePrzedZmiana;
    for (int przebieg = 0; przebieg < przebiegi; ++przebieg) {
        // Read again in each pass, because the previous pass may have changed the settlements of
        // the same document.
        WczytajRozliczenia(dokId, rodzaj, pozycje);
        if (rodzaj == 16 || rodzaj == 17) {
            ZapiszRozliczeniaKorektyFaktury(*rozliczenieKorekty, dokId, magId, rodzaj);
            if (rodzaj == 16)
                RozliczKorekteOstatniaPartia(*rozliczenieKorekty, dokId, magId, kolejnyWDniu, data);
            else
                RozliczKorekteFifo(*rozliczenieKorekty, dokId, magId, kolejnyWDniu, data, wydanieKorekty);
            continue;
        }
        // The issues can be divided only after the invoice settlements are loaded, and saved only
        // after the division. With FTryb equal to 4 the work ends here and the line loop with its
        // reservations is skipped.
        if (rodzaj == 15) {
            WczytajRozliczeniaFaktury(faktura, dokId, magId);
            RozdzielWydaniaNaFakture(faktura, dokId, magId);
            ZapiszRozliczeniaFaktury(faktura, dokId);
            if (FTryb == 4)
                continue;
        }
        if (rodzaj == 8 && przebieg == 1)
            FRozPrzec.clear();
        // Runs once, after the first pass has seen all lines, since a cost line may stand after a
        // product line.
        if (rodzaj == 7 && przebieg == 1)
            RozlozKosztReceptury(kosztReceptury, wartoscRef, iloscRef, bezCenyRef);

        for (size_t indeks = 0; indeks < FPoz.size(); ++indeks) {
            // This is a reference into FPoz, so nothing called in the loop body may add or remove
            // lines there.
            const TPozycja& p = FPoz[indeks];
            // The first pass takes lines that have both a delivery document and a delivery line,
            // and the second takes the rest. Lines with a known source thus choose their lots
            // before the others can use them up.
            if (rodzaj == 5 && (przebieg == 0) != (dokumentDostawy.Contains(p.Kolejnosc) &&
                                                   pozycjaDostawy.Contains(p.Kolejnosc)))
                continue;
            int kolejnoscPrzed = -1;
            if (rodzaj == 9) {
                if (p.TypPoz == 4) {
                    if (przebieg != 0)
                        continue;
                    // Keyed by goods, so if the same goods appear twice among lines of type 4, the
                    // later line wins.
                    pozycjePrzedZmiana[p.TowId] = p.Kolejnosc;
                } else {
                    if (przebieg != 1)
                        continue;
                    const auto it = pozycjePrzedZmiana.find(p.TowId);
                    kolejnoscPrzed = it == pozycjePrzedZmiana.end() ? -1 : it->second;
                }
            }
            // When false, the line can neither draw on the lot sources below nor create a lot. A
            // single such line also changes the text written for a kind 2 document at the end.
            const bool mozeTworzyc = CzyPartiamiWOkresieOtwartym(p.TowId);
            if (!mozeTworzyc)
                wszystkiePartiami = false;
            const bool towar = p.TypTowaru == 0 || p.TypTowaru == 1;
            const QString nrPartii = p.KodKreskowy.trimmed();
            bool dotkniety = false;
            bool usluga = false;
            Currency cena = p.CenaPoRab;

            // Invoice lines have their own short path. The quantity is cut down to the part not
            // yet settled before reservations are made, and the continue keeps these lines away
            // from the code below that issues and creates lots.
            if (rodzaj == 15) {
                Currency ilosc = mozeTworzyc && towar && p.TypPoz == 0 ? (p.IloscPlus - p.IloscMinus).Round(3)
                                                                         : Currency();
                usluga = mozeTworzyc && !towar && uslugiPrepaid;
                PodajNierozliczonaIloscFaktury(faktura, ilosc, p.TowId, p.Kolejnosc);
                if (RozliczRezerwacjeFifo(p.TowId, kolejnyWDniu, data, ilosc, p.Kolejnosc, dokId, magId, faktura))
                    dotkniety = true;
                Currency cenaUslugi;
                if (usluga && PodajCeneZakOstatniejPartii(cenaUslugi, p.TowId, data, magId)) {
                    UstawCenePozycji(dokId, p.Kolejnosc, cenaUslugi);
                    dotkniety = true;
                }
                if (dotkniety)
                    Dotknij(dokId, p.Kolejnosc);
                continue;
            }

            // The sign gives the direction: positive is a receipt, negative an issue. This value
            // keeps the full movement for the recipe sums, while ilosc shrinks as sources cover
            // it.
            const Currency ruch = RuchPozycji(p.TypPoz, p.IloscPlus, p.IloscMinus);
            Currency ilosc = rodzaj == 0 || !towar ? Currency() : ruch;
            Currency wartoscUslugi;
            Currency iloscUslugi;
            if (!towar && rodzaj != 0) {
                wartoscUslugi = ObliczWartosc(ruch, p.CenaPoRab, 4);
                if (mozeTworzyc && uslugiPrepaid) {
                    usluga = true;
                    if (ruch > Currency() && CzyDostawaAktualizujeCeneEw(typDok, 1, FAktualizacjaCenyEw))
                        iloscUslugi = ruch;
                }
            }
            // A service receipt uses its own price. Types 7, 80 and 8 try the linked line first,
            // and the price of the last lot is the fallback. If none is found, the stored price
            // stays as it is.
            if (usluga) {
                Currency cenaUslugi;
                bool jest = false;
                if (iloscUslugi > Currency()) {
                    cenaUslugi = p.CenaPoRab;
                    jest = true;
                } else if (typDok == 7 || typDok == 80 || typDok == 8) {
                    int dok = -1;
                    int kol = -1;
                    jest = PodajPowiazanaPozycje(dok, kol, typDok, p.Kolejnosc, dokId) &&
                           PodajCeneMagPowiazanejPozycji(cenaUslugi, dok, kol, p.TowId);
                }
                if (!jest)
                    jest = PodajCeneZakOstatniejPartii(cenaUslugi, p.TowId, data, magId);
                if (jest) {
                    UstawCenePozycji(dokId, p.Kolejnosc, cenaUslugi);
                    dotkniety = true;
                }
            }

            TLiczba6 wartoscPrzeceny;
            bool przychodPrzeceny = false;
            if (rodzaj == 8) {
                // A service line has quantity zero, so the sign of its value decides. A goods line
                // with zero quantity counts as a plus line, because its service value is also
                // zero.
                przychodPrzeceny = ilosc > Currency() || (ilosc.IsZero() && wartoscUslugi >= Currency());
                if (przebieg == 0 && przychodPrzeceny)
                    continue;
                if (przebieg == 1) {
                    // The minus lines were settled in the first pass and are met again only to be
                    // collected. A plus line uses the ones gathered since the previous plus line,
                    // so the line order matters.
                    if (!przychodPrzeceny) {
                        DodajRozchodPrzeceny(dokId, p.Kolejnosc, -wartoscUslugi);
                        continue;
                    }
                    if (ilosc >= Currency()) {
                        // Kept at six decimals while the plus line takes its lots.
                        wartoscPrzeceny = TLiczba6::Iloczyn(ilosc, p.CenaPoRab, 6);
                        if (RozliczPrzychodPrzeceny(p.TowId, p.Stawka, kolejnyWDniu, data, magId, mozeTworzyc,
                                                    wartoscPrzeceny, ilosc, p.Kolejnosc, dokId))
                            dotkniety = true;
                        FRozPrzec.clear();
                    }
                }
            }
            bool produkt = false;
            if (rodzaj == 7) {
                if (przebieg == 1) {
                    const auto it = std::find_if(FRec.begin(), FRec.end(),
                                                 [&](const TReceptura& r) { return r.Kolejnosc == p.Kolejnosc; });
                    // Only products collected in the first pass are handled again, now with the
                    // price from the cost split.
                    if (it == FRec.end())
                        continue;
                    cena = it->CenaZak;
                } else {
                    produkt = ilosc > Currency() && iloscUslugi.IsZero();
                }
            }

            if (AktualizujRozliczenieUslugi(dokId, p.Kolejnosc, iloscUslugi, p.TowId))
                dotkniety = true;
            if (iloscUslugi > Currency()) {
                UtworzPartie(p.TowId, magId, 9, pozycje, QString(), rodzaj, 0, iloscUslugi, p.Kolejnosc, dokId,
                             p.Stawka, p.CenaPoRab, kolejnyWDniu, data);
                dotkniety = true;
            }

            // Kinds 2, 6 and 9 have their own settling methods, and a kind 9 line without a
            // counterpart takes the general one. The second pass of kind 8 is left out because
            // RozliczPrzychodPrzeceny has already done this work.
            if (rodzaj == 2) {
                RozliczPozycjeRemanentu(dokId, p.Kolejnosc, ilosc, p.TowId);
                dotkniety = true;
            } else if (rodzaj == 9 && przebieg == 1 && kolejnoscPrzed >= 0) {
                if (RozliczPozycjeZmianyStawkiVat(p.TowId, p.Stawka, kolejnyWDniu, data, magId, mozeTworzyc, ilosc,
                                                  kolejnoscPrzed, p.Kolejnosc, dokId))
                    dotkniety = true;
            } else if (rodzaj == 6) {
                if (RozliczPozycjeRozliczeniaPrasy(p.TowId, mozeTworzyc, ilosc, p.Kolejnosc, dokId))
                    dotkniety = true;
            } else if (!(rodzaj == 8 && przebieg == 1)) {
                if (AktualizujRozliczeniaPozycji(p, dokId, magId, mozeTworzyc, cena, przebieg, rodzaj, ilosc,
                                                 kolejnyWDniu, data))
                    dotkniety = true;
            }

            if (mozeTworzyc && !ilosc.IsZero()) {
                dotkniety = true;
                // A recipe product waits for the second pass, since its lot price is unknown until
                // all costs are summed.
                if (!(rodzaj == 7 && przebieg == 0 && produkt)) {
                    // The order runs from the most specific source to the most general: linked
                    // deliveries, linked issues, lots of the invoice, the FIFO queue, then the
                    // last lot. Each step works on what the previous one left, so moving a step
                    // changes which lots are used.
                    if (rodzaj == 5)
                        RozliczZPowiazanychDostaw(powiazane, p.TowId, pozycjaDostawy.Get(p.Kolejnosc),
                                                  dokumentDostawy.Get(p.Kolejnosc), typDok, ilosc, p.CenaPoRab,
                                                  p.Stawka, p.Kolejnosc, dokId, magId);
                    if (ilosc > Currency() && RodzajMiedzy(rodzaj, 10, 14))
                        RozliczZPowiazanychWydan(powiazane, p.TowId, typDok, ilosc, p.Kolejnosc, dokId, magId);
                    if (ilosc < Currency() && rezerwacje &&
                        RozliczZPartiiFaktury(p.TowId, dokId, *rezerwacje, ilosc, p.CenaPoRab, p.Stawka,
                                              p.Kolejnosc))
                        ponownieFaktura = true;
                    if (ilosc < Currency())
                        RozliczRozchodFifo(p.TowId, magId, kolejnyWDniu, data, nrPartii, kontrId, rodzaj, ilosc,
                                           p.CenaPoRab, p.Stawka, p.Kolejnosc, dokId);
                    // A positive remainder goes to the last lot only for the listed kinds. For
                    // others, and for kind 12 with type 1, it becomes a new lot.
                    if (ilosc < Currency() ||
                        (ilosc > Currency() && (rodzaj == 5 || rodzaj == 10 || rodzaj == 11 || rodzaj == 13 ||
                                                rodzaj == 14 || (rodzaj == 12 && typDok != 1))))
                        RozliczRozchodOstatniaPartia(p.TowId, magId, kolejnyWDniu, data, nrPartii, kontrId, rodzaj,
                                                     ilosc, p.CenaPoRab, p.Stawka, p.Kolejnosc, dokId);
                    // The remainder can have either sign: an issue that found too few lots also
                    // ends up here and creates a lot with a negative quantity.
                    if (!ilosc.IsZero()) {
                        // The purchase price of the goods is the default, left in place for kinds
                        // 10, 11 and 13 and for kind 12 with type 55. For kind 8 the value left is
                        // divided by the quantity left, so 20 over 4 pieces gives 5. The test for
                        // kind 8 must come first, because the range 3 to 9 would catch it too.
                        Currency cenaPartii = DaneTowaru(p.TowId).CenaZak;
                        if (rodzaj == 8 && przebieg == 1 && przychodPrzeceny && wartoscPrzeceny > TLiczba6())
                            cenaPartii = Podziel(wartoscPrzeceny, ilosc);
                        else if (RodzajMiedzy(rodzaj, 3, 9) || rodzaj == 14 || (rodzaj == 12 && typDok != 55))
                            cenaPartii = cena;
                        else if (rodzaj == 2)
                            cenaPartii = p.CenaPrzedRab;
                        else if (rodzaj == 1)
                            cenaPartii = poziomCen == 5 || poziomCen == 7 ? p.CenaPoRab : p.CenaMag;
                        UtworzPartie(p.TowId, magId, 0, pozycje, nrPartii, rodzaj, DaneTowaru(p.TowId).TermWazn,
                                     ilosc, p.Kolejnosc, dokId, p.Stawka, cenaPartii, kolejnyWDniu, data);
                        ilosc = {};
                    }
                }
            }
            if (dotkniety && rodzaj != 0)
                Dotknij(dokId, p.Kolejnosc);

            if (rodzaj == 7 && przebieg == 0) {
                if (!wartoscUslugi.IsZero()) {
                    // Consumed services have a negative value, so subtracting it raises the cost:
                    // a value of -20 adds 20.
                    kosztReceptury = (kosztReceptury - wartoscUslugi).Round(4);
                } else if (produkt) {
                    // The line price is the starting point, an earlier delivery replaces it for
                    // goods kept in lots, and the average from existing settlements is used when
                    // the result is not positive.
                    Currency cenaRef = p.CenaPoRab;
                    if (mozeTworzyc) {
                        Currency dostawy;
                        if (PodajCeneZakPoprzedniejDostawy(dostawy, p.TowId, kolejnyWDniu, data, magId))
                            cenaRef = dostawy;
                    }
                    Currency q;
                    Currency w;
                    if (cenaRef <= Currency() && PodajSumyRozliczenPozycji(p.Kolejnosc, dokId, q, w))
                        cenaRef = Podziel(w, q);
                    iloscRef = (iloscRef + ruch).Round(3);
                    Currency wartosc;
                    // Once one product has no price, the flag stays set and later products get a
                    // zero value too, as the split will go by quantity.
                    if (cenaRef <= Currency() || bezCenyRef) {
                        bezCenyRef = true;
                    } else {
                        wartosc = ObliczWartosc(ruch, cenaRef, 4);
                        wartoscRef = (wartoscRef + wartosc).Round(4);
                    }
                    FRec.push_back({p.Kolejnosc, ruch, wartosc, cenaRef});
                } else if (ruch < Currency()) {
                    Currency q;
                    Currency w;
                    if (!PodajSumyRozliczenPozycji(p.Kolejnosc, dokId, q, w)) {
                        q = {};
                        w = {};
                    }
                    // The settled part counts at lot value and the rest at the line price. For a
                    // movement of -10 with -8 settled for -40, the remaining -2 at price 5 gives
                    // -10, so the cost grows by 50.
                    const Currency reszta = (ruch - q).Round(3);
                    Currency wartoscReszty;
                    if (!reszta.IsZero()) {
                        Currency c = p.CenaPoRab;
                        // Without a line price the average of the settled part is used. If that
                        // value is zero, 1 stands in, so the unsettled quantity still carries some
                        // cost.
                        if (c <= Currency())
                            c = w.IsZero() ? Currency::FromInt(1) : Podziel(w, q);
                        wartoscReszty = ObliczWartosc(reszta, c, 4);
                    }
                    kosztReceptury = (kosztReceptury - (w + wartoscReszty)).Round(4);
                }
            }
        }
    }
    if (rodzaj == 2)
        ZapiszTekstDokumentu(Wykazy, dokId, 113, wszystkiePartiami ? u"1"_s : u"2"_s, true);
    FPoz.clear();
    FRoz.clear();
    FUtworzonePartie.clear();
    FRozMMW.clear();
    FPras.clear();
    FRec.clear();
    FRozPrzec.clear();

    // The invoice is settled again once, after all lines are done, however many of them took lots
    // from it. A separate object does this, so its buffers do not mix with these. Reservations are
    // loaded only for types 5 and 80, so an invoice of another type does not start a further
    // nested run.
    if (ponownieFaktura && fakturaId >= 0) {
        TDateTime dataFaktury;
        int kontrFaktury = -1;
        int op4 = 0;
        int op1 = 0;
        int typFaktury = 33;
        int magFaktury = -1;
        int kolFaktury = -1;
        if (WczytajNaglowekFaktury(fakturaId, dataFaktury, kontrFaktury, op4, op1, typFaktury, magFaktury,
                                   kolFaktury)) {
            auto zagniezdzony = TDmQORWDBase::Utworz<TDmQORRozliczanieDokumentu>(nullptr, 4, Wykazy);
            zagniezdzony->UstawZmienionePozycje(-1, nullptr);
            zagniezdzony->RozliczDokument(fakturaId, magFaktury, nullptr, kolFaktury, dataFaktury, true,
                                          kontrFaktury, op4, op1, typFaktury);
            FZmienioneDokumenty.insert(zagniezdzony->PodajZmienioneDokumenty().begin(),
                                       zagniezdzony->PodajZmienioneDokumenty().end());
        }
    }
    return rodzaj != 0;
}
