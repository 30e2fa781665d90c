/*
 * Turns the chosen file into goods lines, lots and header values held in memory. The converter
 * first writes a plain "key: value" text, which is then read in one pass: goods lines are stored
 * as raw text, lots are handed to their own reader, and the remaining lines feed the parameters,
 * the header and the document's extra data. A second pass splits each stored goods line into named
 * groups and fills its typed fields. Only after that are the net or gross flags of the whole
 * document settled, since they depend on decoded prices, and the lots sorted.
 */
#include "exchange/DmQOREDI.h"

#include "exchange/PrzerwanieEdi.h"

#include "config/OperacjeSterownikow.h"
#include "config/ParametrySterownika.h"
#include "exchange/GrupyEdi.h"
#include "exchange/PlikTekstowyEdi.h"
#include "documents/GrupyGTU.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MCfgParams.h"
#include "platform/korvel/xTools.h"

#include <QFile>
#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{


// Header keys kept as text, by the name of the value they set.
const QStringList& KluczeTekstowe()
{
    // Built once, on first use. The party keys are a stem joined with a side: 15 stems times 3
    // sides give 45 keys, such as "Kod" + "Odbiorcy" = "KodOdbiorcy". A stem added here is
    // therefore accepted for all three sides at once.
    static const QStringList klucze = [] {
        QStringList k = {u"Data"_s,      u"DataOd"_s,      u"DataDo"_s,     u"DataOdCzas"_s,
                         u"Data2"_s,     u"DataDoCzas"_s,  u"Data3"_s,      u"Data3OdCzas"_s,
                         u"Data4"_s,     u"Data4DoCzas"_s, u"NazwaHZC"_s,   u"SklepyHZC"_s,
                         u"DataSprzedazy"_s, u"DataRejestruVat"_s, u"NrDok"_s, u"NrDokFK"_s,
                         u"DotyczyDok"_s, u"TypDok"_s,     u"PoziomCen"_s,  u"NIPWystawcy"_s,
                         u"Magazyn"_s,   u"TypDokPowiazany"_s, u"NIPOdbiorcy"_s, u"NIPPlatnika"_s};
        const QStringList rdzenie = {u"Nazwa"_s,  u"Kod"_s,     u"Miasto"_s,   u"Ulica"_s,
                                     u"Bank"_s,   u"Konto"_s,   u"Telefon"_s,  u"Poczta"_s,
                                     u"NrDomu"_s, u"NrLokalu"_s, u"NazwaUlicy"_s, u"Gmina"_s,
                                     u"Powiat"_s, u"Wojewodztwo"_s, u"KodKraju"_s};
        for (const QString& strona : {u"Wystawcy"_s, u"Odbiorcy"_s, u"Platnika"_s})
            for (const QString& rdzen : rdzenie)
                k << rdzen + strona;
        return k;
    }();
    return klucze;
}

const QStringList KluczeLiczbowe = {u"NrWystawcyWSieciSklepow"_s, u"NrWystawcyObcyWSieciSklepow"_s,
                                    u"NrOdbiorcyWSieciSklepow"_s, u"NrPlatnikaWSieciSklepow"_s,
                                    u"NrPlatnikaObcyWSieciSklepow"_s, u"OdbiorcaCentrMW"_s, u"IloscLinii"_s};

// Header keys whose trimmed text goes into the document's extra data.
struct TTekstDanych {
    const char16_t* Klucz;
    // Pointer to the member that receives the text, so the reading loop needs no branch per key.
    QString TQORDaneDodDokEDI::* Pole;
};
// A further text key needs just a row here, provided no earlier branch of the reading loop takes
// that key first.
const TTekstDanych TekstyDanychDodatkowych[] = {
    {u"NrZamowien", &TQORDaneDodDokEDI::NrZamowien},
    {u"DataRealizacji", &TQORDaneDodDokEDI::DataRealizacji},
    {u"IdObcy", &TQORDaneDodDokEDI::IdObcy},
    {u"ZaplaconoZaZamowienie", &TQORDaneDodDokEDI::ZaplaconoZaZamowienie},
    {u"WymagacPelnejRealizacji", &TQORDaneDodDokEDI::WymagacPelnejRealizacji},
    {u"DanePlatnosciQor2www", &TQORDaneDodDokEDI::DanePlatnosciQor2www},
    {u"IdZamowieniaShoper", &TQORDaneDodDokEDI::IdZamowieniaShoper},
    {u"DokRealizacjiZmOdb", &TQORDaneDodDokEDI::DokRealizacjiZmOdb},
};

// Empty text and text that is not wholly a number give -1, the same value that
// TNaglowekEDI::Liczba returns for an absent key, so callers cannot tell the two apart. A negative
// number passes unchanged.
int LiczbaLubMinusJeden(const QString& tekst)
{
    bool ok = false;
    const int liczba = tekst.toInt(&ok);
    return ok ? liczba : -1;
}

// The canonical spelling of a key among the names, or empty.
QString Klucz(const QStringList& nazwy, const QString& klucz)
{
    // Returns the spelling of the list, not of the file: "nrdok" is stored under "NrDok". The
    // header hashes are looked up by exact text, so storing the file's spelling would hide the
    // value.
    for (const QString& n : nazwy)
        if (n.compare(klucz, Qt::CaseInsensitive) == 0)
            return n;
    return {};
}
} // namespace

// Needs BiezacySterownik, PlikImp and WybranyPlik set beforehand; the converter is dereferenced
// without a test. The progress object may be null, which the two lambdas below absorb.
void TDmQOREDI::WczytajPlikImportu(TPostep* postep)
{
    auto tekst = [postep](int numer, const QString& t) {
        if (postep == nullptr)
            return;
        if (numer == 1)
            postep->UstawTekst1(t);
        else if (numer == 2)
            postep->UstawTekst2(t);
        else
            postep->UstawTekst3(t);
    };
    auto procent = [postep](int p) {
        if (postep != nullptr)
            postep->UstawProcent(p);
    };
    tekst(1, u"Import dokumentu EDI"_s);
    const bool kodySubsys = Parametr(78) != 0;
    // 1, also the default, takes both the payment term and the payment form from the file, 2 the
    // term alone, 3 the form alone; other values take neither.
    const int terminIForma = Parametr(136, 1);
    const bool bracTermin = terminIForma == 1 || terminIForma == 2;
    const bool bracForme = terminIForma == 1 || terminIForma == 3;

    tekst(2, u"Konwersja do wewnętrznego formatu"_s);
    tekst(3, {});
    procent(-1);
    // The converter's messages arrive as errors 2308 (2358 for a warning), each wrapping the one before; a
    // refusal without messages ends the reading silently.
    ImportujDokumentEDI(BiezacySterownik->Sterownik, this, PlikImp, WybranyPlik);
    SprawdzPrzerwanieEdi(postep);

    tekst(2, u"Wczytanie pliku do pamięci"_s);
    tekst(3, {});
    procent(-1);
    // Parameters, lines and lots start empty on each read. Naglowek and DaneDodatkowe are not
    // emptied here, so a key the file lacks leaves their value as it was, save for the recipient's
    // name and tax id copied after the loop.
    CfgParametry.GetParams().Clear();
    DSLinie.clear();
    DSPartie.clear();
    const TLiniePlikuEdi plik = CzytajPlikEdi(PlikImp);
    for (qsizetype i = 0; i < plik.Linie.size(); ++i) {
        if (i % 20 == 0) {
            SprawdzPrzerwanieEdi(postep);
            // The added 1 keeps the divisor above zero for an empty file. Position 500 in a size
            // of 999 gives 500 * 100 / 1000 = 50.
            procent(int(plik.Pozycje[i] * 100 / (plik.Rozmiar + 1)));
        }
        // Files closed by an end-of-file mark or padded with other control codes read as the suite writes them.
        const QString linia = TxTools::Trim(plik.Linie[i]);
        // Only the first colon separates, so a value may hold colons itself: "Data4DoCzas: 12:30"
        // gives "12:30". A line without a colon is skipped.
        const qsizetype dwukropek = linia.indexOf(u':');
        if (dwukropek < 0)
            continue;
        const QString klucz = linia.left(dwukropek).trimmed();
        const QString wartosc = linia.mid(dwukropek + 1).trimmed();
        if (klucz.compare(u"Linia"_s, Qt::CaseInsensitive) == 0) {
            TLiniaEDI& l = DSLinie.emplace_back();
            // Taken after the line was appended, so numbering starts at 1. The text stays raw
            // until the second pass.
            l.LP = int(DSLinie.size());
            l.Linia = wartosc;
            continue;
        }
        if (klucz.compare(u"Partia"_s, Qt::CaseInsensitive) == 0) {
            // The result is not used: a lot line that is not taken does not stop the reading.
            WczytajLiniePartii(wartosc);
            continue;
        }
        const QString nazwa = NazwaParametru(klucz);
        // A repeated key keeps its first value among the parameters, while the header below takes
        // the last. With "NrDok: A" followed by "NrDok: B" the parameter stays A and the header
        // holds B.
        if (!nazwa.isEmpty() && CfgParametry.FindParam(nazwa) == nullptr)
            CfgParametry.AddParam(nazwa, wartosc);

        // The first branch that knows the key takes it. A key known to none of them is left only
        // as a parameter.
        if (const QString k = Klucz(KluczeTekstowe(), klucz); !k.isEmpty())
            Naglowek.Teksty[k] = wartosc;
        else if (const QString n = Klucz(KluczeLiczbowe, klucz); !n.isEmpty())
            Naglowek.Liczby[n] = LiczbaLubMinusJeden(wartosc);
        else if (klucz.compare(u"BlokadyCenHZC"_s, Qt::CaseInsensitive) == 0)
            Naglowek.BlokadyCenHZC = wartosc.toInt() > 0;
        else if (klucz.compare(u"CzyNarzucacSklepyHZC"_s, Qt::CaseInsensitive) == 0)
            Naglowek.CzyNarzucacSklepyHZC = wartosc.toInt() > 0;
        else if (klucz.compare(u"WystawcaToCentralaSieci"_s, Qt::CaseInsensitive) == 0)
            Naglowek.WystawcaToCentralaSieci = wartosc.toInt() > 0;
        else if (klucz.compare(u"IndeksCentralny"_s, Qt::CaseInsensitive) == 0) {
            // Reset first, so a later line with another value switches the mode off again.
            Naglowek.TrybIndeksuCentralnego = 0;
            if (wartosc.compare(u"SWW"_s, Qt::CaseInsensitive) == 0 && Parametr(47) != 0) {
                const int kolejnosc = Parametr(48);
                // Parameter 48 picks the order: 0 gives mode 1, 1 gives mode 2, and other values
                // give mode 3.
                Naglowek.TrybIndeksuCentralnego = kolejnosc == 0 ? 1 : kolejnosc == 1 ? 2 : 3;
            }
        } else if (const auto it = std::find_if(std::begin(TekstyDanychDodatkowych), std::end(TekstyDanychDodatkowych),
                                                [&](const TTekstDanych& t) {
                                                    return klucz.compare(QStringView(t.Klucz), Qt::CaseInsensitive) == 0;
                                                });
                   it != std::end(TekstyDanychDodatkowych))
            DaneDodatkowe.*(it->Pole) = wartosc;
        else if (klucz.compare(u"DokZeSklepuInt"_s, Qt::CaseInsensitive) == 0)
            DaneDodatkowe.DokZeSklepuInt = LiczbaLubMinusJeden(wartosc) == 1;
        else if (klucz.compare(u"SposobPlatn"_s, Qt::CaseInsensitive) == 0) {
            // An empty value leaves the payment form as it was, unlike the term below, where empty
            // text stores -1.
            if (bracForme && !wartosc.isEmpty())
                DaneDodatkowe.SposobPlatn = CzytajFormePlatnosci(wartosc);
        } else if (klucz.compare(u"TerminPlatn"_s, Qt::CaseInsensitive) == 0) {
            if (bracTermin)
                DaneDodatkowe.TerminPlatn = LiczbaLubMinusJeden(wartosc);
        }
    }
    // Copied after the loop so that the order of the header lines does not matter. Absent keys
    // give empty texts here.
    DaneDodatkowe.NazwaOdbiorcy = Naglowek.Tekst(u"NazwaOdbiorcy"_s);
    DaneDodatkowe.NIPOdbiorcy = Naglowek.Tekst(u"NIPOdbiorcy"_s);

    // Defaults for a file without a nonzero amount: purchase prices and values net, sale prices
    // gross.
    CenyBrutto = WartosciBrutto = false;
    CenySpBrutto = true;
    tekst(2, u"Dekodowanie linii wczytanego dokumentu"_s);
    tekst(3, {});
    procent(0);
    // Loaded once and shared by all lines, as every goods code goes through it.
    auto kody = TDmQORWDBase::Utworz<TDmQORListaKodowWazonych>(nullptr, false, Wykazy);
    kody->Wczytaj();
    bool jestCena = false, jestWartosc = false, jestCenaSp = false;
    for (size_t i = 0; i < DSLinie.size(); ++i) {
        if (i % 20 == 0) {
            SprawdzPrzerwanieEdi(postep);
            procent(int(i * 100 / DSLinie.size()));
        }
        TLiniaEDI& l = DSLinie[i];
        DekodujLinie(l, *kody, kodySubsys);
        // The first nonzero price decides for the whole document. A zero is passed over: a gross 0
        // followed by a net 12.50 makes the prices net.
        if (!jestCena && l.Cena && !l.Cena->IsZero()) {
            jestCena = true;
            CenyBrutto = l.CenaBrutto;
        }
        if (!jestWartosc && l.Wartosc && !l.Wartosc->IsZero()) {
            jestWartosc = true;
            WartosciBrutto = l.WartoscBrutto;
        }
        if (!jestCenaSp && l.CenaSp && !l.CenaSp->IsZero()) {
            jestCenaSp = true;
            CenySpBrutto = l.CenaSpBrutto;
        }
    }
    // When only prices or only values occur, the kind found is applied to the other. When both
    // occur, each keeps its own flag, and they may differ.
    if (!jestCena && jestWartosc)
        CenyBrutto = WartosciBrutto;
    else if (jestCena && !jestWartosc)
        WartosciBrutto = CenyBrutto;
    tekst(2, u"Dekodowanie linii wczytanego dokumentu"_s);
    tekst(3, u"Sortowanie partii..."_s);
    procent(-1);
    // Orders lots by line and then by lot within it: (2,1), (1,2), (1,1) become (1,1), (1,2),
    // (2,1). Being stable, the sort leaves lots with equal indexes in file order.
    std::stable_sort(DSPartie.begin(), DSPartie.end(), [](const TPartiaEDI& a, const TPartiaEDI& b) {
        return a.IdxPoz != b.IdxPoz ? a.IdxPoz < b.IdxPoz : a.IdxPrt < b.IdxPrt;
    });
}

// Fills one line from its raw text. Each group is recognised by the name that ends the text before
// its value, and the first matching test takes it, so the order of the tests is part of the
// behaviour. Values that cannot be read mostly leave their field unset instead of raising.
void TDmQOREDI::DekodujLinie(TLiniaEDI& l, TDmQORListaKodowWazonych& kodyWazone, bool kodySubsys)
{
    l.Wyprzedazowy = l.BlokadaCeny = 0;
    // Collects repeated groups in one text: "A" and then "B" give "A;B". An unset or empty field
    // is simply replaced, so no leading separator appears.
    auto dopisz = [](std::optional<QString>& pole, const QString& wartosc) {
        pole = pole && !pole->isEmpty() ? *pole + u';' + wartosc : wartosc;
    };
    auto cena = [this](const QString& w, std::optional<Currency>& pole, bool& brutto) {
        Currency kwota;
        // CzytajCene stores the flag even when the amount fails, so it works on a copy. The
        // field's flag changes only together with its amount.
        bool b = brutto;
        if (!w.isEmpty() && CzytajCene(w, 2, kwota, b)) {
            pole = kwota;
            brutto = b;
        }
    };
    // `ujemna` tells whether a negative quantity is accepted; of the fields read here only Ilosc
    // allows it.
    auto ilosc = [this](const QString& w, bool ujemna, std::optional<Currency>& pole) {
        Currency q;
        if (!w.isEmpty() && CzytajIlosc(w, ujemna, q))
            pole = q;
    };
    auto data = [this](const QString& w, std::optional<TDateTime>& pole) {
        TDateTime d;
        if (CzytajDate(w, d))
            pole = d;
    };
    struct TPoleTekstu {
        const char16_t* Nazwa;
        std::optional<QString> TLiniaEDI::* Pole;
    };
    static const TPoleTekstu tekstyPrzedKodem[] = {{u"Nazwa", &TLiniaEDI::Nazwa}, {u"KodCN", &TLiniaEDI::KodCN}};
    static const TPoleTekstu tekstyPoKodzie[] = {
        {u"Jm", &TLiniaEDI::JM},           {u"Dodatek", &TLiniaEDI::Dodatek},
        {u"Asortyment", &TLiniaEDI::Asortyment}, {u"Sww", &TLiniaEDI::Indeks1}};
    static const TPoleTekstu tekstyOpisow[] = {
        {u"Opis1", &TLiniaEDI::Opis1},   {u"Opis2", &TLiniaEDI::Opis2},
        {u"Opis3", &TLiniaEDI::Opis3},   {u"Opis4", &TLiniaEDI::Opis4},
        {u"Komentarz1", &TLiniaEDI::Komentarz1}, {u"Komentarz2", &TLiniaEDI::Komentarz2},
        {u"NIPPoz", &TLiniaEDI::NIPPoz}};

    PrzejdzGrupyEdi(l.Linia, [&](QStringView przed, const QString& w) {
        for (const TPoleTekstu& p : tekstyPrzedKodem)
            if (KonczySieNazwa(przed, p.Nazwa)) {
                l.*p.Pole = w;
                return;
            }
        // A result of 0 does not tell a bare "Kod" from a different name, hence the second test. A
        // negative number still claims the group but its value is dropped.
        if (const int kod = KonczySieNazwaZNumerem(przed, u"Kod"); kod != 0 || KonczySieNazwa(przed, u"Kod")) {
            if (kod < 0)
                return;
            QString k = w;
            // A code that fails to decode is cleared and left out, so one bad code costs neither
            // the line nor its other codes.
            try {
                kodyWazone.RozkodujKodWazony(k, nullptr, false, true, false, nullptr);
            } catch (const std::exception&) {
                k.clear();
            }
            if (!k.isEmpty())
                dopisz(l.Kody, k);
            return;
        }
        if (KonczySieNazwa(przed, u"Vat")) {
            int stawka = 0;
            if (!w.isEmpty() && CzytajStawkeVat(w, stawka))
                l.Stawka = stawka;
            return;
        }
        for (const TPoleTekstu& p : tekstyPoKodzie)
            if (KonczySieNazwa(przed, p.Nazwa)) {
                l.*p.Pole = w;
                return;
            }
        if (KonczySieNazwa(przed, u"NrWyd")) {
            const int nr = w.toInt();
            // Text that is not a number reads as 0 and negatives are raised to 0: "12" gives 12,
            // "abc" and "-3" give 0.
            l.NrWyd = nr < 1 ? 0 : nr;
            return;
        }
        // Tested before "Subsys" because this name ends with it. The group is consumed even when
        // subsystem codes are switched off.
        if (KonczySieNazwa(przed, u"KodDlaSubsys")) {
            if (kodySubsys)
                l.KodDlaSubsys = w;
            return;
        }
        if (KonczySieNazwa(przed, u"Subsys")) {
            if (kodySubsys)
                l.Subsys = w;
            return;
        }
        if (KonczySieNazwa(przed, u"PKWiU")) {
            l.Indeks2 = w;
            return;
        }
        if (KonczySieNazwa(przed, u"GrupaGTU")) {
            // The set is filled once for all lines. The comparison is exact, case included, and an
            // unknown group leaves the field untouched.
            static const QSet<QString> grupy = [] {
                QSet<QString> g;
                WypelnijGrupyGTU(g);
                return g;
            }();
            if (grupy.contains(w))
                l.GrupaGTU = w;
            return;
        }
        if (KonczySieNazwa(przed, u"IleKgL"))
            return ilosc(w, false, l.IleKgL);
        if (KonczySieNazwa(przed, u"Ilosc"))
            return ilosc(w, true, l.Ilosc);
        if (const int nr = KonczySieNazwaZNumerem(przed, u"IleWOpak"); nr != 0 || KonczySieNazwa(przed, u"IleWOpak")) {
            if (nr < 0)
                return;
            // Bare and numbered groups alike are collected as text, whether or not they read as a
            // quantity.
            if (!w.isEmpty())
                dopisz(l.IleWOpak, w);
            Currency q;
            // Only the unnumbered group sets the pack quantity, and only if it is above 0 and not
            // 1 after rounding to 3 places. 12 is taken, while 1.0004 rounds to 1 and is ignored;
            // the stored quantity itself is not rounded.
            if (nr == 0 && CzytajIlosc(w, false, q) && q.Round(3) > Currency() && q.Round(3) != Currency::FromInt(1))
                l.IleWZgrzewce = q;
            return;
        }
        if (KonczySieNazwa(przed, u"CenaSp"))
            return cena(w, l.CenaSp, l.CenaSpBrutto);
        if (KonczySieNazwa(przed, u"CenaHurt"))
            return cena(w, l.CenaHurt, l.CenaHurtBrutto);
        if (KonczySieNazwa(przed, u"CenaDod"))
            return cena(w, l.CenaDod, l.CenaDodBrutto);
        if (KonczySieNazwa(przed, u"CenaNoc"))
            return cena(w, l.CenaNoc, l.CenaNocBrutto);
        if (KonczySieNazwa(przed, u"CenaRetro")) {
            // The line keeps no net or gross flag for this price, so the one read is discarded.
            bool brutto = false;
            return cena(w, l.CenaRetro, brutto);
        }
        if (KonczySieNazwa(przed, u"Cena"))
            return cena(w, l.Cena, l.CenaBrutto);
        if (KonczySieNazwa(przed, u"Wartosc"))
            return cena(w, l.Wartosc, l.WartoscBrutto);
        if (KonczySieNazwa(przed, u"StanPocz"))
            return ilosc(w, false, l.StanPocz);
        for (const TPoleTekstu& p : tekstyOpisow)
            if (KonczySieNazwa(przed, p.Nazwa)) {
                l.*p.Pole = w;
                return;
            }
        if (KonczySieNazwa(przed, u"DataDod"))
            return data(w, l.DataDodatkowa);
        if (KonczySieNazwa(przed, u"DataPom"))
            return data(w, l.DataPomocnicza);
        if (KonczySieNazwa(przed, u"DataPromOd"))
            return data(w, l.DataPromOd);
        if (KonczySieNazwa(przed, u"DataPromDo"))
            return data(w, l.DataPromDo);
        if (KonczySieNazwa(przed, u"TekstPoz34")) {
            l.ZnacznikBrastiun = w;
            return;
        }
        if (KonczySieNazwa(przed, u"IdxLinii")) {
            bool ok = false;
            const int idx = w.toInt(&ok);
            // 0 is a valid index, so the success flag is needed: unreadable text would otherwise
            // pass as 0. Negative indexes are ignored too.
            if (ok && idx >= 0)
                l.IdxLinii = idx;
        }
    });
}
