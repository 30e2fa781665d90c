/*
 * Imports an EDI document: picks a file, has the chosen driver convert it, and passes its header
 * and lines on to a document. ImportujNaDokument is the outer step; it calls ImportujZPliku, which
 * handles the file list, reads the converted file and fills TWynikImportu from the header, then
 * settles the warehouse and matches or imports the lines. The file list outlives a call, so
 * repeated calls work through the marked files one by one. UstawPozycje turns a raw line into a
 * position with net prices.
 */
#include "exchange/DmQOREDI.h"

#include "exchange/PrzerwanieEdi.h"

#include "config/DmQORWDWykazy.h"
#include "config/OperacjeSterownikow.h"
#include "config/QORSterownik.h"
#include "config/QORUstawieniaTypowDokEDI_Qorvana.h"
#include "config/RodzajeEdi.h"
#include "documents/DmQORDokument.h"
#include "exchange/BlokadaPlikowLokalnych.h"
#include "exchange/FabrykiOkienEDI.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/KatalogPracy.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;


// Drops lines and their batches together, as both come from the same file. The file list is kept,
// so the next marked file can still be imported.
void TDmQOREDI::ZamknijLinie()
{
    DSLinie.clear();
    DSPartie.clear();
}

void TDmQOREDI::UstawPlikiRobocze()
{
    // Without a converter, or with none chosen, the import says so as the export does.
    SprawdzKonwertery(false);
    // Both pointers lead into the same driver entry, so they have to be set together whenever the
    // driver changes.
    const int indeks = PodajIndeksSterownika();
    BiezacySterownik = &PodajSterownik(indeks);
    ParametryBiezacegoSterownika = &BiezacySterownik->Parametry;
    const QString katalog = KatalogRoboczy();
    PlikListy = QDir(katalog).filePath(u"EdiLista.imp"_s);
    PlikImp = QDir(katalog).filePath(u"Edi.imp"_s);
    // A list left by an earlier run must not be taken for the new one. PlikImp is removed later,
    // just before each conversion.
    TKatalogPracy::UsunPlik(PlikListy);
}

// Answers only for target kind 0 and a non-empty number; otherwise it returns false and the import
// goes on without a question. One row is enough, since only existence matters.
bool CzyDokumentJuzZaimportowany(TDmQORWDWykazy* wykazy, int rodzajCelu, const QString& nrDok)
{
    if (nrDok.isEmpty() || rodzajCelu != 0)
        return false;
    TKMQuery q;
    wykazy->PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select DokId from Dok where NrDok = :NrDok and TypDok = 31 limit 1"_s);
    q.ParamByName(u"NrDok"_s).SetAsString(nrDok);
    q.Open();
    return !q.IsEmpty();
}

// On true the lines stay loaded for the caller. False means no file was marked, the reading was
// interrupted, the file is not from one of the given shops, or the user declined a repeated
// import; the lines are then cleared.
bool TDmQOREDI::ImportujZPliku(const QString& sciezka, const TMacSetOfIntegers* sklepy, bool filtrowacPoTypie,
                               int rodzajCelu, TWynikImportu& wynik)
{
    TBlokadaPlikowLokalnych blokada(Wykazy, u"Import EDI z pliku"_s);
    wynik.Data = wynik.Data2 = TDateTime();
    wynik.NrDok.clear();
    wynik.DokumentPowiazany.clear();
    wynik.NIPWystawcy.clear();
    wynik.Magazyn.clear();
    wynik.NrWystawcyWSieciSklepow = -1;
    wynik.Flaga = false;
    wynik.NarzucaSklepy = wynik.BlokadyCen = false;
    wynik.Rodzaj = 0;
    wynik.RodzajZnany = false;
    IdMagazynu = -1;
    CzySklep = NumerSklepu() > 0;
    RachunekMarzy = Parametr(1, 1) != 0;
    // The header starts afresh, so a field missing from this file does not keep the previous
    // file's value.
    Naglowek = TNaglowekEDI();
    DaneDodatkowe.Wyczysc();
    SciezkaImportu = sciezka.trimmed();
    try {
        // A list supplied by the caller is used as it stands: it is neither rebuilt nor shown, so
        // the caller must have marked a file in it.
        if (ListaOdWywolujacego) {
            WybierzSterownikEDI(*this);
            UstawPlikiRobocze();
        } else if (!DSListaOtwarta) {
            WybierzSterownikEDI(*this);
            UstawPlikiRobocze();
            // From the next call on, the list is neither built nor shown again, and the driver is
            // not chosen again; the call just takes the next marked file.
            DSListaOtwarta = true;
            DSLista.clear();
            // A converter that builds no list, the program's own among them, would otherwise end the import
            // without a word: the user picks the file on disk, from the given folder when there is one.
            if (!BiezacySterownik->Sterownik->QORDLLEdiUtworzListeWyboruImportu) {
                MoznaWskazacPlik = true;
                FiltrPliku = u"Wszystkie pliki (*.*)|*.*"_s;
                KatalogPoczatkowy = SciezkaImportu;
            } else {
                if (!WykonajZPostepem([this](TPostep& p) { UtworzListePlikow(&p); }))
                    PrzerwijEdi();
                MoznaWskazacPlik = false;
                WczytajListePlikow();
                for (auto it = DSLista.rbegin(); it != DSLista.rend(); ++it) {
                    if (sklepy == nullptr) {
                        it->Wybrany = 0;
                        continue;
                    }
                    bool ok = false;
                    const int nr = it->NrSklepu.value_or(QString()).trimmed().toInt(&ok);
                    // With shops 2 and 5 given, a file from " 5 " is marked 1, while one from 7,
                    // or with no readable number, gets -1 and is removed below. Without a set of
                    // shops the files stay in the list, unmarked.
                    it->Wybrany = ok && sklepy->Contains(nr) ? 1 : -1;
                }
                std::erase_if(DSLista, [](const TPlikListyEDI& p) { return p.Wybrany < 0; });
            }
            PokazListeEDI(*this, sklepy != nullptr, rodzajCelu, filtrowacPoTypie);
        }
        WybranyPlik.clear();
        // Takes the first marked file and unmarks it. With three files marked, three calls return
        // one each and the fourth finds none and returns false, which is how a loop over the files
        // ends.
        for (TPlikListyEDI& p : DSLista)
            if (p.Wybrany > 0) {
                p.Wybrany = 0;
                WybranyPlik = p.Sciezka.value_or(QString()).trimmed();
                break;
            }
        if (WybranyPlik.isEmpty()) {
            ZamknijLinie();
            return false;
        }
        if (!TrybAutomatyczny)
            if (QString waluta; PodajWlasciwoscModuluEDI(BiezacySterownik->Sterownik, this, waluta))
                PokazWaluteEDI(*this, waluta);
        // Removed before the conversion, so that a converter that writes nothing does not leave
        // the previous document to be read as this one.
        TKatalogPracy::UsunPlik(PlikImp);
        if (!WykonajZPostepem([this](TPostep& p) { WczytajPlikImportu(&p); })) {
            ZamknijLinie();
            return false;
        }

        bool znany = false;
        const int k = RodzajZeSkrotuEdi(Naglowek.Tekst(u"TypDok"_s), &znany);
        wynik.Rodzaj = k;
        wynik.RodzajZnany = znany;
        // An absent or unreadable date gives a null TDateTime, not an error. The time is read only
        // once the date is valid.
        auto data = [this](const QString& klucz, const QString& kluczCzasu = {}) {
            TDateTime d;
            if (!CzytajDate(Naglowek.Tekst(klucz).trimmed(), d))
                return TDateTime();
            if (!kluczCzasu.isEmpty())
                CzytajCzas(Naglowek.Tekst(kluczCzasu).trimmed(), d);
            return d;
        };
        const bool harmonogram = CzyRodzajHarmonogramu(k);
        wynik.Data = harmonogram ? data(u"Data"_s, u"DataOdCzas"_s) : data(u"Data"_s);
        // For a known kind 20 going to target 0 the two dates trade places: with Data the 5th and
        // DataSprzedazy the 1st, wynik.Data is the 1st and Data2 below becomes the 5th. Without
        // DataSprzedazy both are the 5th.
        if (znany && k == 20 && rodzajCelu == 0) {
            const TDateTime sprzedaz = data(u"DataSprzedazy"_s);
            if (!sprzedaz.IsNull())
                wynik.Data = sprzedaz;
        }
        if (!Naglowek.Tekst(u"NazwaHZC"_s).trimmed().isEmpty())
            wynik.NazwaHZC = Naglowek.Tekst(u"NazwaHZC"_s).trimmed();
        // For a schedule these two fields carry other content: NrDok takes the document type's
        // text and DokumentPowiazany the shops from SklepyHZC.
        wynik.NrDok = (harmonogram ? Naglowek.Tekst(u"TypDok"_s) : Naglowek.Tekst(u"NrDok"_s)).trimmed();
        wynik.DokumentPowiazany =
            (harmonogram ? Naglowek.Tekst(u"SklepyHZC"_s) : Naglowek.Tekst(u"DotyczyDok"_s)).trimmed();
        if (!harmonogram)
            wynik.DaneDodatkowe = DaneDodatkowe;
        wynik.NIPWystawcy = Naglowek.Tekst(u"NIPWystawcy"_s).trimmed();
        wynik.NrWystawcyWSieciSklepow = Naglowek.Liczba(u"NrWystawcyWSieciSklepow"_s);
        wynik.Magazyn = Naglowek.Tekst(u"Magazyn"_s).trimmed();
        if (harmonogram)
            wynik.Data3 = data(u"Data3"_s, u"Data3OdCzas"_s);
        // Must stay ahead of the next branch, which also accepts kind 20 and would overwrite the
        // swapped date.
        if (znany && k == 20 && rodzajCelu == 0)
            wynik.Data2 = data(u"Data"_s);
        else if ((znany && (k == 20 || k == 22)) || rodzajCelu == 20 || rodzajCelu == 22) {
            wynik.Data2 = data(u"DataSprzedazy"_s);
            if (Parametr(579) != 0)
                wynik.Data3 = data(u"DataRejestruVat"_s);
        } else if (k == 34) {
            wynik.Data2 = data(u"Data2"_s, u"DataDoCzas"_s);
            wynik.Data4 = data(u"Data4"_s, u"Data4DoCzas"_s);
        } else {
            // The sale date is only a fallback for a missing or unreadable DataRealizacji.
            wynik.Data2 = data(u"DataRealizacji"_s);
            if (wynik.Data2.IsNull())
                wynik.Data2 = data(u"DataSprzedazy"_s);
        }
        // The settings may have kind k imported as another kind. Without them the kind maps to
        // itself.
        int mapowany = k;
        if (Wykazy != nullptr)
            if (auto* ustawienia = Wykazy->PodajUstawieniaTypowDokEDI())
                mapowany = ustawienia->PodajImportEDIJako(k);
        // Judged by the mapped kind and placed last, so DataOd and DataDo replace whatever the
        // branches above put in Data2 and Data4, even with null when they are absent.
        if (mapowany == 7 || mapowany == 41) {
            wynik.Data2 = data(u"DataOd"_s);
            wynik.Data4 = data(u"DataDo"_s);
        }
        wynik.Flaga = Naglowek.WystawcaToCentralaSieci;
        // A schedule document's two switches travel in its header; only the head office's program, which
        // writes them, takes them, and price locks only with a one-off change imposed on the shops.
        const bool programCentrali = PodajBazeDanych()->NumerProgramu() == 5;
        if (programCentrali && CzyRodzajHarmonogramu(mapowany))
            wynik.NarzucaSklepy = Naglowek.CzyNarzucacSklepyHZC;
        if (programCentrali && mapowany == 33 && wynik.NarzucaSklepy)
            wynik.BlokadyCen = Naglowek.BlokadyCenHZC;
        // The list was filtered by the shop number in the list entry; this checks the number in
        // the document itself, and so also covers a file picked by hand or a list from the caller.
        if (sklepy != nullptr && (wynik.NrWystawcyWSieciSklepow < 0 || !sklepy->Contains(wynik.NrWystawcyWSieciSklepow))) {
            TxTools::MsgBox(u"Wybrany plik nie pochodzi z żadnego ze sklepów"_s, u"Import z EDI"_s,
                            TxTools::mbOK | TxTools::mbIconWarning);
            ZamknijLinie();
            return false;
        }
        // The question appears only when the document was found, and any answer but Yes abandons
        // the import.
        if (CzyDokumentJuzZaimportowany(Wykazy, rodzajCelu, wynik.NrDok) &&
            TxTools::MsgBox(u"Dokument o NrDok: "_s + wynik.NrDok + u" był już importowany.\nKontynuować import?"_s,
                            u"Import z EDI"_s, TxTools::mbYesNo | TxTools::mbIconWarning) != TxTools::idYes) {
            ZamknijLinie();
            return false;
        }
        return true;
    } catch (...) {
        // Half-read lines must not be left for the next import; the same exception then goes on to
        // the caller.
        ZamknijLinie();
        throw;
    }
}

bool TDmQOREDI::ImportujNaDokument(QStringList* zaimportowane, bool pytacOPonowny, bool tylkoDopasuj,
                                   const QString& sciezka, const TMacSetOfIntegers* sklepy, TWynikImportu& wynik,
                                   int poziomCen, int idKontrahenta, TDmQORDokument* dokument, int& idMagazynu,
                                   int rodzajCelu, TDodawanieLinii dodawanieLinii)
{
    wynik.Podsumowanie.clear();
    // Stays at this value when the file step fails or only matching is asked for, so the caller
    // can tell that no lines were imported.
    wynik.Koniec = TKoniecImportuEDI::Nierozpoczety;
    Dokument = dokument;
    RodzajCelu = rodzajCelu;
    // Schedules are not filtered by type, whatever parameter 540 says.
    const bool filtrowac = CzyRodzajHarmonogramu(rodzajCelu) ? false : Parametr(540) != 0;
    if (!ImportujZPliku(sciezka, sklepy, filtrowac, rodzajCelu, wynik))
        return false;
    if (dokument != nullptr) {
        // Mode 1 looks the warehouse up by the name in the file and asks the user if it is not
        // found; mode 2 only looks it up. Other values leave the warehouse alone.
        const int tryb = Parametr(543);
        if (tryb == 1 || tryb == 2) {
            TKMQuery q;
            PodajBazeDanych()->PowiazQuery(q);
            q.SetSQL(u"select MagId, Nazwa from Magazyn"_s);
            q.Open();
            int magId = -1;
            // Stops at the first name equal apart from case and outer spaces. An empty name in the
            // file matches nothing, not even a warehouse with an empty name.
            for (q.First(); !q.GetEof() && magId < 0; q.Next())
                if (!wynik.Magazyn.isEmpty() &&
                    q.FieldByName(u"Nazwa"_s).GetAsString().trimmed().compare(wynik.Magazyn, Qt::CaseInsensitive) == 0)
                    magId = q.FieldByName(u"MagId"_s).GetAsInteger();
            if (magId < 0 && tryb == 1)
                magId = WybierzMagazynEDI(*this, idMagazynu);
            // The document and the caller's idMagazynu change together, and the line import below
            // uses the new value. A negative id keeps the current warehouse.
            if (magId >= 0 && magId != idMagazynu) {
                dokument->UstawMagId(magId);
                idMagazynu = magId;
            }
        }
    }
    // Matching only looks up the goods for the loaded lines and stops before the import.
    if (tylkoDopasuj)
        return WykonajZPostepem([this](TPostep& p) { WyszukajTowaryDlaLinii(&p); });
    const bool wynikImportu = SprawdzIImportujLinie(rodzajCelu, zaimportowane, wynik.Podsumowanie, poziomCen,
                                                    idKontrahenta, idMagazynu, pytacOPonowny, std::move(dodawanieLinii));
    wynik.Koniec = KoniecImportu;
    return wynikImportu;
}

// Fills p from scratch, so nothing of its former content survives. Prices and values end up net;
// the Brutto flags record how the file stated them.
void TDmQOREDI::UstawPozycje(const TLiniaEDI& l, const TDaneTowaru& towar, TQORPozycjaEDI& p) const
{
    p = TQORPozycjaEDI();
    p.IdxLinii = l.IdxLinii.value_or(-1);
    // The rate given in the line wins over the one on the goods card, and the conversions to net
    // below use it.
    p.Stawka = l.Stawka ? *l.Stawka : towar.Stawka;
    const int v = p.Stawka;
    // To the grosz in one rounding, as every caller keeps it.
    auto netto = [v](Currency kwota) { return v > 0 ? ObliczNetto(v, kwota, 2) : kwota.Round(2); };
    p.JestIlosc = l.Ilosc.has_value();
    p.Ilosc = l.Ilosc.value_or(Currency()).Round(3);
    const Currency ileWZgrzewce = l.IleWZgrzewce.value_or(Currency()).Round(3);
    // A pack of 1 is stored as 0, so "no pack" has a single form and the later pack conversions
    // skip it. The test follows the rounding, so 1.0004 counts as 1 too.
    p.IleWZgrzewce = ileWZgrzewce == Currency::FromInt(1) ? Currency() : ileWZgrzewce;
    // The stated value is preferred, except a zero value beside a non-zero quantity and a price:
    // quantity 10, value 0 and price 2.50 go to the next branch and give 25.00. A value without a
    // quantity is not used.
    if (l.Wartosc && l.Ilosc && (!l.Wartosc->IsZero() || p.Ilosc.IsZero() || !l.Cena)) {
        p.JestCena = p.CenaZWartosci = true;
        p.Wartosc = l.Wartosc->Round(2);
        bool cenaBrutto = l.CenaBrutto;
        if (l.Cena)
            p.Cena = l.Cena->Round(2);
        else {
            // Value 100.00 for quantity 3 gives 33.33, and a zero quantity gives 0 instead of a
            // division by zero. The value itself stays 100.00, not 99.99. A price made this way is
            // gross exactly when the value was.
            p.Cena = p.Ilosc.IsZero() ? Currency() : Currency::Div(p.Wartosc, p.Ilosc, 2);
            cenaBrutto = l.WartoscBrutto;
        }
        if (cenaBrutto)
            p.Cena = netto(p.Cena);
        if (l.WartoscBrutto)
            p.Wartosc = netto(p.Wartosc);
        p.CenaBrutto = l.WartoscBrutto;
    } else if (l.Cena && l.Ilosc) {
        p.JestCena = true;
        p.Cena = l.Cena->Round(2);
        // The value is computed from the price as stated and only then converted to net, so the
        // rounding of a net unit price is not multiplied by the quantity.
        p.Wartosc = Currency::MulDiv(p.Cena, p.Ilosc, Currency::FromInt(1), 2);
        p.CenaBrutto = l.CenaBrutto;
        if (l.CenaBrutto) {
            p.Cena = netto(p.Cena);
            p.Wartosc = netto(p.Wartosc);
        }
    } else if (l.Cena) {
        // Without a quantity the price is kept but no value is worked out.
        p.JestCena = true;
        p.Cena = l.Cena->Round(2);
        p.CenaBrutto = l.CenaBrutto;
        if (l.CenaBrutto)
            p.Cena = netto(p.Cena);
    }
    // The flag is copied even when the price is absent, so check the Jest field before relying on
    // the price.
    auto sprzedaz = [&](const std::optional<Currency>& cena, bool brutto, bool& jest, bool& flaga, Currency& pole) {
        jest = cena.has_value();
        flaga = brutto;
        if (cena)
            pole = brutto ? netto(cena->Round(2)) : cena->Round(2);
    };
    sprzedaz(l.CenaSp, l.CenaSpBrutto, p.JestCenaSp, p.CenaSpBrutto, p.CenaSp);
    sprzedaz(l.CenaHurt, l.CenaHurtBrutto, p.JestCenaHurt, p.CenaHurtBrutto, p.CenaHurt);
    sprzedaz(l.CenaDod, l.CenaDodBrutto, p.JestCenaDod, p.CenaDodBrutto, p.CenaDod);
    sprzedaz(l.CenaNoc, l.CenaNocBrutto, p.JestCenaNoc, p.CenaNocBrutto, p.CenaNoc);
    p.JestStanPocz = l.StanPocz.has_value();
    p.StanPocz = l.StanPocz.value_or(Currency()).Round(3);
    if (l.Subsys) {
        // Both amounts are written as whole numbers, the pack in thousandths and the price in
        // hundredths: price 2.50 with a pack of 6 gives 6000 and 1500, without a pack 1000 and
        // 250. It needs Cena as it is before the division at the end.
        const Currency cenaZgrzewki =
            p.IleWZgrzewce.Abs() >= Currency::FromRaw(10) ? (p.Cena * p.IleWZgrzewce).Round(4) : p.Cena;
        p.Subsys = l.Subsys->trimmed() + u';' + l.KodDlaSubsys.value_or(QString()).trimmed() + u';' +
                   QString::number((p.IleWZgrzewce.IsZero() ? Currency::FromInt(1) : p.IleWZgrzewce).Raw() / 10) +
                   u';' + QString::number(cenaZgrzewki.Round(2).Raw() / 100);
    }
    p.NrWyd = l.NrWyd.value_or(0) < 1 ? 0 : *l.NrWyd;
    p.Dodatek = l.Dodatek.value_or(QString()).trimmed();
    p.NIPPoz = l.NIPPoz.value_or(QString());
    p.DataDodatkowa = l.DataDodatkowa.value_or(TDateTime());
    p.DataPomocnicza = l.DataPomocnicza.value_or(TDateTime());
    p.JestCenaRetro = l.CenaRetro.has_value();
    p.CenaRetro = l.CenaRetro.value_or(Currency()).Round(2);
    p.DataPromOd = l.DataPromOd.value_or(TDateTime());
    p.DataPromDo = l.DataPromDo.value_or(TDateTime());
    p.ZnacznikBrastiun = l.ZnacznikBrastiun.value_or(QString());
    // The Jest fields keep a comment that is absent apart from one that is present but empty.
    p.JestKomentarz1 = l.Komentarz1.has_value();
    p.Komentarz1 = l.Komentarz1.value_or(QString());
    p.JestKomentarz2 = l.Komentarz2.has_value();
    p.Komentarz2 = l.Komentarz2.value_or(QString());
    p.GrupaGTU = l.GrupaGTU.value_or(QString());
    p.Indeks2 = l.Indeks2.value_or(QString());
    p.KodCN = l.KodCN.value_or(QString());
    // Applies only when the line's marker equals its goods id. With a pack of 6, quantity 10 at
    // 15.00 becomes 60 at 2.50; Wartosc is left alone because the product is the same. Running
    // this twice on one position would convert it twice.
    if (p.IleWZgrzewce > Currency() && l.PrzelicznikZKartyTowaru && l.TowId &&
        *l.PrzelicznikZKartyTowaru == *l.TowId) {
        p.Ilosc = (p.Ilosc * p.IleWZgrzewce).Round(3);
        p.StanPocz = (p.StanPocz * p.IleWZgrzewce).Round(3);
        p.Cena = p.Cena / p.IleWZgrzewce;
        p.CenaSp = p.CenaSp / p.IleWZgrzewce;
    }
}
