/*
 * Runs an EDI export as a chain of stages: choose a driver, let it analyse the source, write a
 * text file of "key:value" lines, then let the driver convert that file. WykonajEksport drives the
 * chain for both kinds of source, a pair of schedule entries or a document, and the source
 * pointers set before it decide which one ZapiszPlikEksportu writes. The stages talk through
 * shared members: SterownikOK carries the driver's verdict, PlikExp the text file and
 * NazwaPlikuDocelowego the target. The source pointers and the open file last until writing ends
 * and are dropped before conversion. The party blocks and the goods cache here serve both kinds of
 * source.
 */
#include "exchange/DmQOREDI.h"

#include "config/DmQORWDWykazy.h"
#include "config/OperacjeSterownikow.h"
#include "config/QORSterownik.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORKraj.h"
#include "documents/DmQORDokument.h"
#include "exchange/BlokadaPlikowLokalnych.h"
#include "exchange/FabrykiOkienEDI.h"
#include "exchange/OknoZapisuEdi.h"
#include "exchange/PlikTekstowyEdi.h"
#include "exchange/PrzerwanieEdi.h"
#include "exchange/WartosciEdi.h"
#include "exchange/WpisHarmonogramuEdi.h"
#include "framework/Postep.h"
#include "framework/QORWDError.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/PlikiOtwartychBaz.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace
{
constexpr int RodzajZmianyHZC = 33;
constexpr int RodzajPromocjiHZC = 34;

// Types 1 and 3 count as a promotion and the rest as a change, so type 2 gives 33. The result
// decides both the TypDok text and whether end dates are written.
int RodzajWpisu(TWpisHarmonogramuEdi& w)
{
    const int typ = w.PodajHarmTyp();
    return typ == 1 || typ == 3 ? RodzajPromocjiHZC : RodzajZmianyHZC;
}

// A static inside a function is built on first use, so code that installs a window during start-up
// does not depend on the order in which source files initialise their globals.
TOknoZapisuEDI& OknoZapisu()
{
    static TOknoZapisuEDI okno;
    return okno;
}

// The constant exists for the effect of its initialiser. The lambda looks at the holder when it is
// called, so a window installed after this registration still counts.
[[maybe_unused]] const bool ZgloszonyPunktOknoZapisu =
    PunktyRejestracji::Zglos(QStringLiteral("UstawOknoZapisuEDI"), [] { return bool(OknoZapisu()); });

// The rate is in hundredths of a percent: 2300 gives 1 + 2300/10000 = 1.23, so a net 10.00 becomes
// 12.30. A zero or negative rate returns the price unchanged.
Currency Brutto(Currency cena, int stawka)
{
    return stawka > 0 ? cena * (Currency::FromInt(1) + Currency::FromInt(stawka) / Currency::FromInt(10000))
                      : cena;
}
} // namespace

// Hands back the window that was installed before, so a caller can put it back later. Passing an
// empty one removes the window.
TOknoZapisuEDI UstawOknoZapisuEDI(TOknoZapisuEDI okno)
{
    std::swap(OknoZapisu(), okno);
    return okno;
}

// With no window installed the answer is yes, and the export goes on with the target name the
// analysis set. A false answer makes WykonajEksport break off.
bool WybierzPlikZapisuEDI(TDmQOREDI& edi)
{
    return OknoZapisu() ? OknoZapisu()(edi) : true;
}

// WykonajEksport calls this on both sides of the driver choice. Before it, tylkoLiczba may excuse
// a missing index, because the choice is still to come; after it, the index must point into
// Sterowniki. An empty list is an error in both cases.
void TDmQOREDI::SprawdzKonwertery(bool tylkoLiczba)
{
    if (Sterowniki.empty())
        throw EQORWDError(2856);
    const int i = PodajIndeksSterownika();
    if (tylkoLiczba || (i >= 0 && i < PodajLiczbeSterownikow()))
        return;
    // This program has no EDI configuration window: the operator learns where the choice is kept instead.
    QStringList nazwy;
    for (const auto& s : Sterowniki)
        nazwy << s->Sterownik->NazwaTypu.trimmed();
    // The list is not empty here, so its first name can serve as the example: with formats A and B
    // the text shows Konwerter=A and then "A, B". Passing the three values in one arg call keeps a
    // percent sign in the path from being taken for a placeholder.
    throw EQORWDError(
        2855, nullptr,
        u".\nW tym programie format EDI wybiera się w ustawieniach instalacji: w pliku %1, w grupie [EDI], "
        u"wpisem Konwerter, np. Konwerter=%2 (dostępne formaty: %3)."_s.arg(
            Ustawienia::Instalacji()->fileName(), nazwy.value(0), nazwy.join(u", "_s)));
}

// Adds the CR LF itself, so callers pass the line without an ending. FPlikExp must be open, which
// holds only while ZapiszPlikEksportu runs. A successful write may still sit in the buffer;
// WykonajEksport's flush catches what fails later.
void TDmQOREDI::ZapiszLinieEksportu(const QString& linia)
{
    if (FPlikExp->write(TekstEdiNaBajty(linia + u"\r\n"_s)) < 0)
        throw EMException(u"Nie można zapisać pliku %1: %2"_s.arg(PlikExp, FPlikExp->errorString()));
}

// Only the value goes through WartoscPolaEdi. The key is written as given, so it has to be a plain
// name without a colon.
void TDmQOREDI::ZapiszNaglowek(const QString& klucz, const QString& wartosc)
{
    ZapiszLinieEksportu(klucz + u':' + WartoscPolaEdi(wartosc));
}

// Either entry may be null, but not both: ZapiszPlikEksportu would then take the document path,
// and Dokument is null here. The entries are borrowed and must live until the call returns.
void TDmQOREDI::EksportujWpisHZC(TWpisHarmonogramuEdi* wpisCenZakupu, TWpisHarmonogramuEdi* wpisCenSprzedazy,
                                 const QList<int>& towary)
{
    Dokument = nullptr;
    WpisCenZakupu = wpisCenZakupu;
    WpisCenSprzedazy = wpisCenSprzedazy;
    TowaryWpisu = towary;
    WykonajEksport(u"Eksport EDI wpisu HZC"_s);
}

// The order of steps matters: the driver must be settled before the analysis, the analysis sets
// the target name before the save window opens, and the text file must be complete and closed
// before conversion. The lock object lives to the end of the function, so it spans the conversion
// too.
void TDmQOREDI::WykonajEksport(const QString& operacja)
{
    TBlokadaPlikowLokalnych blokada(Wykazy, operacja);
    SprawdzKonwertery(PokazacListe);
    WybierzSterownikEDI(*this);
    SprawdzKonwertery(false);
    // Sterowniki keeps ownership. Both pointers reach into its element, so the list must not be
    // rebuilt while an export uses them.
    BiezacySterownik = Sterowniki[size_t(PodajIndeksSterownika())].get();
    ParametryBiezacegoSterownika = &BiezacySterownik->Parametry;
    const QString katalog = KatalogRoboczy();
    if (katalog.isEmpty()) {
        QApplication::beep();
        PrzerwijEdi();
    }
    PlikExp = QDir(katalog).filePath(u"EDI.exp"_s);
    // Runs on the failure path and on the success path alike, so no pointer to a caller's entry or
    // document outlives the export. Resetting FPlikExp also closes the file, which lets the
    // converter open it finished. From then on the driver cannot reach the source through these
    // members.
    auto zapomnij = [this] {
        WpisCenZakupu = WpisCenSprzedazy = nullptr;
        Dokument = nullptr;
        TowaryWpisu.clear();
        FPlikExp.reset();
    };
    try {
        // Cleared first so that a verdict left from an earlier export cannot pass for this one if
        // the analysis does not get as far as setting it.
        SterownikOK = false;
        WykonajZPostepem([this](TPostep& p) { AnalizujPrzedEksportem(p); });
        if (!SterownikOK)
            PrzerwijEdi();
        // The window opens only when the analysis left PokazacOknoZapisu set; an export straight
        // to the EDI directory clears it there.
        if (PokazacOknoZapisu && !WybierzPlikZapisuEDI(*this))
            PrzerwijEdi();
        // The file names contractors with their tax numbers and accounts: it is its owner's alone from its first
        // moment.
        FPlikExp = std::make_unique<QFile>();
        QString blad;
        if (!TPlikiOtwartychBaz::Otworz(*FPlikExp, PlikExp, QIODevice::WriteOnly | QIODevice::Truncate, &blad,
                                        TPlikiOtwartychBaz::Prywatne(), true))
            throw EMException(u"Nie można otworzyć pliku %1: %2"_s.arg(PlikExp, blad));
        // The return value is tested here because writing leaves no other sign of having stopped
        // halfway. The analysis and the conversion report through SterownikOK instead.
        if (!WykonajZPostepem([this](TPostep& p) { ZapiszPlikEksportu(p); }))
            PrzerwijEdi();
        // What is still buffered reaches the disk only here: a file cut short must not go to the converter.
        if (!FPlikExp->flush())
            throw EMException(u"Nie można zapisać pliku %1: %2"_s.arg(PlikExp, FPlikExp->errorString()));
    } catch (...) {
        zapomnij();
        throw;
    }
    zapomnij();
    WykonajZPostepem([this](TPostep& p) { KonwertujPoEksporcie(p); });
    // A converter that refuses without a word would leave the user thinking the file was made.
    if (!SterownikOK)
        TxTools::MsgBox(u"Konwersja pliku EDI do formatu docelowego nie powiodła się."_s, u"Eksport EDI"_s,
                        TxTools::mbOK | TxTools::mbIconWarning);
}

// The driver proposes the target name, the filter and whether to ask the user. It gets the
// document's id, or -1 for a schedule entry and for a document not saved yet.
void TDmQOREDI::AnalizujPrzedEksportem(TPostep& postep)
{
    postep.UstawTekst1(u"Analiza sytuacji przed eksportem EDI"_s);
    const int id = Dokument != nullptr && !Dokument->CzyNowy() ? Dokument->PodajId() : -1;
    QString nazwa, filtr, tekst3;
    bool pokaz = false, wynik = false;
    PrzygotujEksportEDI(BiezacySterownik->Sterownik, this, nazwa, filtr, tekst3, pokaz, wynik, id);
    SterownikOK = wynik;
    PokazacOknoZapisu = pokaz;
    // For "/wy/f1.xml" the directory "/wy" is stored apart. With the window on, the name is cut to
    // "f1.xml"; without it, the full path stays, since nobody will join the two again. A bare file
    // name gives "." as the directory.
    const QFileInfo info(nazwa);
    KatalogPlikuDocelowego = info.path();
    NazwaPlikuDocelowego = PokazacOknoZapisu ? info.fileName() : nazwa;
    FiltrPlikuDocelowego = filtr;
    // Only the file's own name is kept and moved into the working directory, whatever directory
    // the driver proposed.
    if (EksportDoKataloguEDI) {
        PokazacOknoZapisu = false;
        NazwaPlikuDocelowego = QDir(KatalogRoboczy()).filePath(info.fileName());
    }
}

// The flag starts false, so a driver that does not set it counts as having failed. The driver may
// also report a different final name, which then replaces NazwaPlikuDocelowego.
void TDmQOREDI::KonwertujPoEksporcie(TPostep& postep)
{
    postep.UstawTekst1(u"Konwersja dokumentu do docelowego formatu EDI"_s);
    bool wykonano = false;
    EksportujDokumentEDI(BiezacySterownik->Sterownik, this, PlikExp, NazwaPlikuDocelowego, wykonano);
    SterownikOK = wykonano;
    QString nowa;
    if (PodajZmienionaNazwePlikuEDI(BiezacySterownik->Sterownik, this, nowa))
        NazwaPlikuDocelowego = nowa;
}

// Loads an item on first request and answers later lines from TowaryEksportu, so a document
// repeating an item reads it once. The reference points into that container: do not hold it across
// a request for another item, which may insert.
const TDmQOREDI::TTowarEksportu& TDmQOREDI::DaneTowaruEksportu(int towId)
{
    if (const auto it = TowaryEksportu.constFind(towId); it != TowaryEksportu.constEnd())
        return *it;
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy);
    towar->Wczytaj(towId);
    TTowarEksportu t;
    t.Nazwa = towar->PodajNazwe();
    t.Kod = towar->PodajKod();
    t.Jm = towar->PodajNazweJednostki();
    t.Asortyment = towar->PodajNazweAsortymentu();
    t.Sww = towar->PodajIndeks1();
    t.PKWiU = towar->PodajIndeks2();
    t.KodCN = towar->PodajKodCN();
    t.KodZbiorczy = towar->PodajKodNaZamowieniach();
    t.GrupaGTU = towar->PodajGrupeGTU();
    t.Stawka = towar->PodajStawke();
    t.IleWZgrzewce = towar->PodajIleWZgrzewce();
    t.IleKgL = towar->PodajIleWCalosci();
    for (int i = 0; i < towar->PodajLiczbeKodowDod(); ++i)
        t.KodyDod.append({towar->PodajKodDod(i), towar->PodajIleWKodzie(i)});
    return *TowaryEksportu.insert(towId, std::move(t));
}

void TDmQOREDI::ZapiszPlikEksportu(TPostep& postep)
{
    // The caches last for one export. Emptying them here makes the next export read goods data
    // afresh instead of repeating values changed in between.
    TowaryEksportu.clear();
    SubsysEksportu.clear();
    if (!WpisCenZakupu && !WpisCenSprzedazy) {
        ZapiszDokumentEksportu(postep);
        return;
    }
    // The purchase entry leads when both are given: the type and the first pair of dates come from
    // it. The sale entry leads only when it is alone.
    TWpisHarmonogramuEdi* pierwszy = WpisCenZakupu ? WpisCenZakupu : WpisCenSprzedazy;
    postep.UstawTekst1(u"Eksport wpisu do EDI"_s);
    postep.UstawTekst2(u"Eksport danych nagłówkowych"_s);
    const int rodzaj = RodzajWpisu(*pierwszy);
    ZapiszNaglowek(u"TypDok"_s, rodzaj == RodzajPromocjiHZC ? u"HZC_PROMOCJA"_s : u"HZC_ZMIANA"_s);
    QString nazwa;
    if (WpisCenZakupu && !WpisCenZakupu->PodajNazwe().isEmpty())
        nazwa = WpisCenZakupu->PodajNazwe();
    else if (WpisCenSprzedazy)
        nazwa = WpisCenSprzedazy->PodajNazwe();
    ZapiszNaglowek(u"NazwaHZC"_s, nazwa);
    ZapiszNaglowek(u"Data"_s, DataEdi(pierwszy->PodajWaznyOd()));
    ZapiszNaglowek(u"DataOdCzas"_s, CzasEdi(pierwszy->PodajWaznyOd()));
    if (rodzaj == RodzajPromocjiHZC) {
        ZapiszNaglowek(u"Data2"_s, DataEdi(pierwszy->PodajWaznyDo()));
        ZapiszNaglowek(u"DataDoCzas"_s, CzasEdi(pierwszy->PodajWaznyDo()));
    }
    // Data3 and Data4 hold the sale entry's own dates and are needed only beside a purchase entry;
    // a lone entry already has its dates in Data and Data2. As above, end dates belong to
    // promotions.
    if (WpisCenZakupu && WpisCenSprzedazy) {
        ZapiszNaglowek(u"Data3"_s, DataEdi(WpisCenSprzedazy->PodajWaznyOd()));
        ZapiszNaglowek(u"Data3OdCzas"_s, CzasEdi(WpisCenSprzedazy->PodajWaznyOd()));
        if (rodzaj == RodzajPromocjiHZC) {
            ZapiszNaglowek(u"Data4"_s, DataEdi(WpisCenSprzedazy->PodajWaznyDo()));
            ZapiszNaglowek(u"Data4DoCzas"_s, CzasEdi(WpisCenSprzedazy->PodajWaznyDo()));
        }
    }
    // The last entry that names shops wins, so the sale entry's shops go before the purchase
    // entry's. If neither names one, the leading entry stands.
    TWpisHarmonogramuEdi* zeSklepami = pierwszy;
    for (TWpisHarmonogramuEdi* w : {WpisCenZakupu, WpisCenSprzedazy}) {
        if (w == nullptr)
            continue;
        TMacSetOfIntegers s(100);
        w->PodajSklepy(s);
        if (s.GetCount() > 0)
            zeSklepami = w;
    }
    const QString tekstSklepow = SklepyWpisuEdi(*this, *zeSklepami);
    // In this program the shop list and the price block are written only when the entry imposes
    // its shops, and the flag line tells the reader which case it is. Elsewhere the list is
    // written unconditionally.
    if (PodajBazeDanych()->NumerProgramu() == 5) {
        const bool narzuca = zeSklepami->CzyNarzucaSklepy();
        ZapiszNaglowek(u"CzyNarzucacSklepyHZC"_s, narzuca ? u"1"_s : u"0"_s);
        if (narzuca) {
            ZapiszNaglowek(u"BlokadyCenHZC"_s, zeSklepami->CzyBlokujeCeny() ? u"1"_s : u"0"_s);
            ZapiszNaglowek(u"SklepyHZC"_s, tekstSklepow);
        }
    } else {
        ZapiszNaglowek(u"SklepyHZC"_s, tekstSklepow);
    }
    EksportujDaneKontrahenta(true, -1);
    postep.UstawTekst2(u"Eksport linii towarowych"_s);
    ZapiszNaglowek(u"IloscLinii"_s, QString::number(TowaryWpisu.size()));
    for (qsizetype i = 0; i < TowaryWpisu.size(); ++i) {
        // Interruption is checked and progress shown once per hundred items: with 250 goods, item
        // 200 shows 80 percent.
        if (i % 100 == 0) {
            SprawdzPrzerwanieEdi(&postep);
            postep.UstawProcent(int(i * 100 / TowaryWpisu.size()));
        }
        EksportujLinieWpisuHZC(TowaryWpisu[i]);
    }
    postep.UstawProcent(-1);
}

// Builds one line for an item from up to two entries. An item that neither entry prices writes
// nothing, and each side adds its price groups only if it has the item. Of the purchase entry's
// prices only the first is used; x1 to x3 just take the others.
void TDmQOREDI::EksportujLinieWpisuHZC(int towId)
{
    Currency zakup, det, noc, dod, hurt, x1, x2, x3;
    const bool wZakupie = WpisCenZakupu && WpisCenZakupu->PodajCenyTowaru(towId, zakup, x1, x2, x3);
    const bool wSprzedazy = WpisCenSprzedazy && WpisCenSprzedazy->PodajCenyTowaru(towId, det, noc, dod, hurt);
    if (!wZakupie && !wSprzedazy)
        return;
    const TTowarEksportu& towar = DaneTowaruEksportu(towId);
    const int stawka = towar.Stawka;
    QStringList kody;
    if (!towar.Kod.isEmpty())
        kody << WartoscPolaEdi(towar.Kod);
    for (const auto& [kod, ile] : towar.KodyDod)
        if (!kod.isEmpty())
            kody << WartoscPolaEdi(kod) + u';' + IloscEdi(ile);
    // Goods without a main code carry their first extra code, with its quantity, as the code: other
    // installations read that form.
    QString l = u"Linia:"_s + GrupaEdi(u"Nazwa", towar.Nazwa);
    if (!kody.isEmpty())
        l += GrupaEdi(u"Kod", kody.first());
    l += GrupaEdi(u"Vat", StawkaVatEdi(stawka)) + GrupaEdi(u"Jm", towar.Jm) +
         GrupaEdi(u"Asortyment", towar.Asortyment) + GrupaEdi(u"Sww", towar.Sww) +
         GrupaEdi(u"PKWiU", towar.PKWiU);
    if (!towar.KodCN.isEmpty())
        l += GrupaEdi(u"KodCN", towar.KodCN);
    if (!towar.GrupaGTU.isEmpty())
        l += GrupaEdi(u"GrupaGTU", towar.GrupaGTU);
    if (wZakupie)
        l += GrupaEdi(u"Cena", u"n"_s + KwotaEdi(2, zakup));
    if (wSprzedazy) {
        const bool brutto = Parametr(0) != 0;
        // The letter before the amount tells the reader whether it is gross or net: with gross
        // prices on and rate 2300, a net 10.00 goes out as "b" with 12.30.
        auto cena = [&](QStringView nazwa, Currency c) {
            l += GrupaEdi(nazwa, (brutto ? u"b"_s : u"n"_s) + KwotaEdi(2, brutto ? Brutto(c, stawka) : c));
        };
        cena(u"CenaSp", det);
        cena(u"CenaHurt", hurt);
        cena(u"CenaDod", dod);
        cena(u"CenaNoc", noc);
    }
    const Currency opak = towar.IleWZgrzewce;
    l += GrupaEdi(u"IleWOpak", IloscEdi(opak > Currency() ? opak : Currency::FromInt(1)));
    if (towar.IleKgL > Currency())
        l += GrupaEdi(u"IleKgL", IloscEdi(towar.IleKgL));
    int nr = 0;
    // The first code already went out as Kod, so numbering covers the rest. With main code A and
    // extras B (6) and C (12), B becomes number 1 and C number 2. Without A, B with its quantity
    // is the Kod and C is number 1.
    for (qsizetype i = towar.Kod.isEmpty() ? 1 : 0; i < kody.size(); ++i) {
        if (i == 0)
            continue;
        const QString kod = kody[i].section(u';', 0, 0).trimmed();
        const QString ile = kody[i].section(u';', 1).trimmed();
        ++nr;
        l += GrupaEdi(u"IleWOpak"_s + QString::number(nr), ile) +
             GrupaEdi(u"Kod"_s + QString::number(nr), kod);
    }
    l += GrupaEdi(u"TowId", QString::number(towId));
    ZapiszLinieEksportu(l);
}

// A negative id stands for the own company, or for the shop whose warehouse the document uses. The
// block is marked as the network's head office from the company's own setting, or, in a shop, when
// the contractor is the one in parameter 401.
void TDmQOREDI::EksportujDaneKontrahenta(bool wystawca, int idKontrahenta)
{
    auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy);
    bool centrala = false;
    bool pelne = true;
    if (idKontrahenta < 0 && Dokument != nullptr && Wykazy->CentralaNaModemach && Parametr(647) != 0) {
        // The issuer of a document of a shop's warehouse is that shop.
        const int sklep = Dokument->PodajSklepMagazynu();
        if (sklep >= 1)
            k->Wczytaj(sklep);
        else
            k->WypelnijDanymiFirmy(-1);
    } else if (idKontrahenta < 0) {
        k->WypelnijDanymiFirmy(-1);
        centrala = Wykazy->CzyCentrala();
    } else {
        k->Wczytaj(idKontrahenta);
        centrala = NumerSklepu() > 0 && Parametr(401) == idKontrahenta;
        // Personal details need two conditions: the person is not a forgotten one, and the user
        // holds PrawoDanychOsob if the contractor is a person. Id 0 is exempt from the test.
        if (idKontrahenta > 0)
            pelne = !k->CzyOsobaZapomniana() && (!k->CzyOsoba() || PrawoDanychOsob);
    }
    EksportujBlokStrony(*k, wystawca ? u"Wystawcy"_s : u"Odbiorcy"_s,
                        wystawca ? u"Wystawca"_s : u"Odbiorca"_s, pelne, centrala, wystawca ? 0 : 1);
}

// Applies the same personal-data rule as EksportujDaneKontrahenta, but the id must be a real
// contractor, since the own-company case is not handled here.
void TDmQOREDI::EksportujDanePlatnika(int idKontrahenta)
{
    auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy);
    k->Wczytaj(idKontrahenta);
    const bool centrala = NumerSklepu() > 0 && Parametr(401) == idKontrahenta;
    const bool pelne =
        idKontrahenta <= 0 || (!k->CzyOsobaZapomniana() && (!k->CzyOsoba() || PrawoDanychOsob));
    EksportujBlokStrony(*k, u"Platnika"_s, u"Platnika"_s, pelne, centrala, 2);
}

// Keys are a stem plus the party's name, such as "Adres" and "Wystawcy". When pelne is false, the
// keys passed through linia stay in the file with empty values, the name is replaced by a fixed
// text, and the bank lines are left out altogether.
void TDmQOREDI::EksportujBlokStrony(TDmQORKontrahent& k, const QString& strona,
                                    const QString& stronaMianownik, bool pelne, bool centrala, int)
{
    auto linia = [&](const QString& rdzen, const QString& wartosc) {
        ZapiszNaglowek(rdzen + strona, pelne ? wartosc : QString());
    };
    ZapiszNaglowek(u"Nazwa"_s + strona, pelne ? k.PodajNazwa() : u"<osoba fizyczna>"_s);
    linia(u"Adres"_s, k.PodajAdres());
    linia(u"Kod"_s, k.PodajKod());
    linia(u"Poczta"_s, k.PodajPoczta());
    linia(u"Miasto"_s, k.PodajMiasto());
    // Joins street, house and flat: "Lipowa", 5 and 2 give "Lipowa 5/2", and without a street
    // "5/2". A flat without a house number is left out here but still has its own line below.
    QString ulica = k.PodajUlica();
    if (!k.PodajNrDomu().isEmpty()) {
        if (!ulica.isEmpty())
            ulica += u' ';
        ulica += k.PodajNrDomu();
        if (!k.PodajNrLokalu().isEmpty())
            ulica += u'/' + k.PodajNrLokalu();
    }
    linia(u"Ulica"_s, ulica);
    linia(u"NrDomu"_s, k.PodajNrDomu());
    linia(u"NrLokalu"_s, k.PodajNrLokalu());
    // Filled only when a house or flat number is kept apart; otherwise Ulica already holds the
    // street text as entered.
    linia(u"NazwaUlicy"_s,
          !k.PodajNrDomu().isEmpty() || !k.PodajNrLokalu().isEmpty() ? k.PodajUlica() : QString());
    linia(u"Gmina"_s, k.PodajGmina());
    linia(u"Powiat"_s, k.PodajPowiat());
    linia(u"Wojewodztwo"_s, k.PodajWojewodztwo());
    QString kraj;
    if (pelne && k.PodajKontrKrajId() > 0) {
        auto r = TDmQORWDBase::Utworz<TDmQORKraj>(nullptr, Wykazy);
        r->Wczytaj(k.PodajKontrKrajId());
        kraj = r->PodajKod();
    }
    linia(u"KodKraju"_s, kraj);
    linia(u"NIP"_s, k.PodajNIP());
    if (pelne) {
        ZapiszNaglowek(u"Bank"_s + strona, k.PodajBank());
        ZapiszNaglowek(u"Konto"_s + strona, k.PodajKonto());
    }
    linia(u"Telefon"_s, k.PodajTelefon());
    ZapiszNaglowek(u"Nr"_s + strona + u"WSieciSklepow"_s, QString::number(qMax(0, k.PodajNrSklepu())));
    ZapiszNaglowek(stronaMianownik + u"ToCentralaSieci"_s, centrala ? u"1"_s : u"0"_s);
    ZapiszNaglowek(u"Nr"_s + strona + u"ObcyWSieciSklepow"_s, k.PodajOpis(92));
}
