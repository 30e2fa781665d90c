/*
 * Guards and runs the import of lines from a chosen EDI file onto a document, and afterwards moves
 * used files out of the way. SprawdzIImportujLinie first runs its checks, then matches goods, lets
 * the lines be chosen and repeats ImportujLinieNaDokument in steps until the chosen lines run out.
 * The steps share their position, count and price map through members, which have to be reset
 * before the first step. Progress ends up in KoniecImportu and in a summary text. Removing files
 * is a separate job that takes paths only and touches none of the import state.
 */
#include "exchange/DmQOREDI.h"

#include "config/DmQORWDWykazy.h"
#include "config/RodzajeEdi.h"
#include "contractors/DmQORKontrahent.h"
#include "exchange/BlokadaPlikowLokalnych.h"
#include "exchange/FabrykiOkienEDI.h"
#include "framework/NazwyKodow.h"
#include "framework/Postep.h"
#include "framework/QORMarza.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KatalogPracy.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORPorownanieNIP.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace
{
const QString TytulImportu = u"Import z EDI"_s;
const QString TytulUsuwania = u"Usuwanie pliku EDI"_s;

// Anything other than a clear Yes counts as refusal. When domyslnieTak is false the second button
// becomes the default, so pressing Enter by habit does not let a doubtful operation through.
bool Pytaj(const QString& tekst, const QString& tytul, bool domyslnieTak, bool ostrzezenie = true)
{
    int flagi = TxTools::mbYesNo | (ostrzezenie ? TxTools::mbIconWarning : TxTools::mbIconQuestion);
    if (!domyslnieTak)
        flagi |= TxTools::mbDefButton2;
    return TxTools::MsgBox(tekst, tytul, flagi) == TxTools::idYes;
}
} // namespace

// Returns false only when the user refuses. The question comes up at the first negative line,
// before anything is cleared, so a refusal leaves the lines as they were.
bool TDmQOREDI::SprawdzIlosciUjemne()
{
    bool zapytano = false;
    for (TLiniaEDI& l : DSLinie) {
        // The sign is judged after rounding to three places: -0.0004 becomes zero and passes,
        // while -0.001 is negative. A missing quantity counts as zero.
        if (!(l.Ilosc.value_or(Currency()).Round(3) < Currency()))
            continue;
        if (!zapytano) {
            // With nobody to ask, the whole import is refused by an exception instead of dropping
            // data silently.
            if (TrybAutomatyczny)
                throw EMException(u"Na ten dokument nie można importować ilości ujemnych"_s);
            if (!Pytaj(u"UWAGA: Na ten dokument nie można importować ilości ujemnych.\r\n"
                       "Dla pozycji z EDI, w których są ilości ujemne, program usunie informację o ilości i wartości.\r\n"
                       "Czy kontynuować operację?"_s,
                       u"Import z EDI, znaleziono ilości ujemne"_s, false))
                return false;
            zapytano = true;
        }
        // The value goes together with the quantity, since it was reckoned for the negative
        // amount. The line itself stays, along with its price.
        l.Ilosc.reset();
        l.Wartosc.reset();
    }
    return true;
}

// A true result means that the import stage was reached and its summary is ready, not that every
// line was added: an interrupted run also returns true, so the caller has to look at
// KoniecImportu. False comes from a failed check, a refusal, an empty choice or goods without the
// supplier. The lines are closed on each of these returns, so DSLinie should not be relied on
// afterwards.
bool TDmQOREDI::SprawdzIImportujLinie(int rodzajCelu, QStringList* zaimportowane, QString& podsumowanie,
                                      int poziomCen, int idKontrahenta, int idMagazynu, bool pytacOPonowny,
                                      TDodawanieLinii dodawanieLinii)
{
    podsumowanie.clear();
    // These members describe one run and are set before the first check, so an early exit cannot
    // leave the result of a previous import behind.
    KoniecImportu = TKoniecImportuEDI::Nierozpoczety;
    RodzajCelu = rodzajCelu;
    IdMagazynu = idMagazynu;
    DodawanieLinii = std::move(dodawanieLinii);
    TowarBezDostawcy = false;
    const QString plik = WybranyPlik;
    const int f = RodzajZeSkrotuEdi(Naglowek.Tekst(u"TypDok"_s));
    const QString typDok = Naglowek.Tekst(u"TypDok"_s);
    const int wLinii = int(DSLinie.size());
    const int zadeklarowano = Naglowek.Liczba(u"IloscLinii"_s);
    // Early exits go through this helper so that none of them forgets to close the lines.
    auto koniec = [this](bool wynik) {
        ZamknijLinie();
        return wynik;
    };
    if (!DodawanieLinii)
        return koniec(false);

    // Paths are compared without regard to case. The result is needed again after the import,
    // where it keeps the same file from being listed twice.
    bool bylPlik = false;
    if (zaimportowane != nullptr)
        for (const QString& p : *zaimportowane)
            bylPlik = bylPlik || p.compare(plik, Qt::CaseInsensitive) == 0;
    if (bylPlik && pytacOPonowny &&
        !Pytaj(u"Na ten dokument wciągano już dane z pliku\r\n\""_s + plik +
                   u"\".\r\nCzy na pewno ponownie wciągnąć pozycje z tego pliku EDI?"_s,
               u"Ponowny wybór tego samego pliku"_s, false, false))
        return koniec(false);

    // A setting of 0 or less turns the check off, 1 asks, and anything higher blocks. With 12
    // lines declared and 11 read, 1 lets the user go on and 2 stops. A negative declared count is
    // not compared at all. In automatic mode the value 1 lets the mismatch pass without a message,
    // while a block is reported through the summary.
    const int kontrolaLinii = Parametr(547);
    if (kontrolaLinii > 0 && zadeklarowano >= 0 && zadeklarowano != wLinii) {
        const QString naglowek = u"UWAGA: Niezgodność liczby linii dokumentu!\r\nZadeklarowana w pliku EDI: "_s +
                                 QString::number(zadeklarowano) + u"\r\nUdało się wczytać z pliku: "_s +
                                 QString::number(wLinii) + u"\r\n"_s;
        if (kontrolaLinii > 1) {
            if (TrybAutomatyczny)
                podsumowanie = u"Niezgodność liczby linii dokumentu: zadeklarowana w pliku EDI: "_s +
                               QString::number(zadeklarowano) + u", wczytano z pliku: "_s + QString::number(wLinii) +
                               u"."_s;
            else
                TxTools::MsgBox(naglowek + u"Import zablokowany."_s, TytulImportu,
                                TxTools::mbOK | TxTools::mbIconWarning);
            return koniec(false);
        }
        if (!TrybAutomatyczny && !Pytaj(naglowek + u"Czy mimo to kontynuować operację importu?"_s, TytulImportu, false))
            return koniec(false);
    }

    // The questions in this block need a user, so automatic mode skips the comparisons as well.
    if (!TrybAutomatyczny) {
        if (CzyRodzajHarmonogramu(rodzajCelu) && !CzyRodzajHarmonogramu(f)) {
            if (!Pytaj(u"UWAGA: Plik EDI nie został wyeksportowany z wpisu harmonogramu zmian cen\r\nTyp dokumentu: "_s +
                           typDok + u"\r\nZaimportowane ceny mogą być nieprawidłowe !\r\nCzy kontynuować operację importu?"_s,
                       TytulImportu, false))
                return koniec(false);
        } else if (CzyRodzajHarmonogramu(f) && !CzyRodzajHarmonogramu(rodzajCelu)) {
            if (!Pytaj(u"UWAGA: Plik EDI został wyeksportowany z wpisu harmonogramu zmian cen\r\nTyp wpisu: "_s + typDok +
                           u"\r\nCzy kontynuować operację importu?"_s,
                       TytulImportu, false))
                return koniec(false);
        }
        const QString nipPliku = Naglowek.Tekst(u"NIPWystawcy"_s).trimmed();
        // The tax numbers are compared only if a contractor was given and the file carries a
        // number. Yes is the default answer here, unlike in the neighbouring warnings.
        if (CzyRodzajOdDostawcy(rodzajCelu) && idKontrahenta >= 0 && !nipPliku.isEmpty()) {
            auto kontrahent = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy);
            kontrahent->Wczytaj(idKontrahenta);
            const QString nipKarty = kontrahent->PodajNIP();
            if (!TQORPorownanieNIP::CzyTeSameCyfry(nipKarty, nipPliku) &&
                !Pytaj(
                    u"UWAGA: NIP wybranego kontrahenta jest inny niż NIP wystawcy dokumentu EDI\r\nNIP z karty kontrahenta: "_s +
                        nipKarty + u"\r\nNIP z pliku EDI: "_s + nipPliku +
                        u"\r\nCzy kontynuować operację importu?"_s,
                    TytulImportu, true))
                return koniec(false);
        }
        if (rodzajCelu == 27) {
            int poziomPliku = 0;
            // A file of another kind gets just the general warning. The price levels are compared
            // only when both kinds are 27, and a level that cannot be read from the header raises
            // no question.
            if (f != 27) {
                if (!Pytaj(u"UWAGA: Plik EDI nie został wyeksportowany z remanentu\r\nTyp dokumentu: "_s + typDok +
                               u"\r\nZaimportowane ilości i ceny mogą być nieprawidłowe !\r\nCzy kontynuować operację importu?"_s,
                           TytulImportu, false))
                    return koniec(false);
            } else if (CzytajPoziomCen(Naglowek.Tekst(u"PoziomCen"_s), poziomPliku) && poziomPliku != poziomCen) {
                if (!Pytaj(u"UWAGA: Poziom cen inny w pliku niż na dokumencie\r\nPoziom dokumentu: "_s +
                               NazwaPoziomuCen(poziomCen) + u"\r\nPoziom w pliku EDI: "_s + NazwaPoziomuCen(poziomPliku) +
                               u"\r\nZaimportowane ceny mogą być nieprawidłowe !\r\nCzy kontynuować operację?"_s,
                           TytulImportu, false))
                    return koniec(false);
            }
        }
    }

    // The store lists are rebuilt in automatic mode too; only the question about unknown stores is
    // left out there. Both are cleared first so that stores from an earlier file do not linger.
    if (CzyRodzajHarmonogramu(f)) {
        SklepyZnalezione.Clear();
        SklepyNieznalezione.Clear();
        ZnajdzSklepyWgTekstu(Wykazy, SklepyZnalezione, Naglowek.Tekst(u"SklepyHZC"_s), SklepyNieznalezione);
        if (SklepyNieznalezione.GetCount() > 0 && !TrybAutomatyczny) {
            QStringList linie, numery;
            for (int n : SklepyNieznalezione.Values()) {
                numery << QString::number(n);
                // Sixteen numbers go in a row to keep the message box narrow: 35 unknown stores
                // give rows of 16, 16 and 3, the last one added after the loop.
                if (numery.size() == 16) {
                    linie << u" "_s + numery.join(u", "_s);
                    numery.clear();
                }
            }
            if (!numery.isEmpty())
                linie << u" "_s + numery.join(u", "_s);
            if (!Pytaj(u"UWAGA: W wykazie nie znaleziono sklepów o numerach z pliku EDI:\r\n"_s + linie.join(u",\r\n"_s) +
                           u"\r\nCzy kontynuować operację importu pozycji towarów?"_s,
                       TytulImportu, false))
                return koniec(false);
        }
    }

    if (!CzyRodzajDopuszczaIlosciUjemne(rodzajCelu)) {
        // The check can throw in automatic mode, so the lines are closed here before the exception
        // travels on to the caller.
        try {
            if (!SprawdzIlosciUjemne())
                return koniec(false);
        } catch (...) {
            ZamknijLinie();
            throw;
        }
    }

    if (!WykonajZPostepem([this](TPostep& p) { WyszukajTowaryDlaLinii(&p); }))
        return koniec(false);
    // Cleared right before the comparison, so the count tested next reflects this choice alone. An
    // empty choice ends the call like a refusal.
    WybraneLinie.Clear();
    if (!PokazPorownanieEDI(*this, podsumowanie, plik, rodzajCelu) || WybraneLinie.GetCount() == 0)
        return koniec(false);

    // A position of zero also tells the first step to set up the progress texts.
    LiczbaWciagnietych = 0;
    PozycjaImportu = 0;
    podsumowanie = plik + u"\r\n"_s;
    CenyMag.clear();
    try {
        // A false result from either stage is turned into the interruption exception, so that
        // cancelling and breaking off inside a step end in the same branch below.
        const bool przygotowano = WykonajZPostepem([this](TPostep& p) { PrzygotujImportLinii(&p); });
        if (!przygotowano || !WykonajKrokamiZPostepem(Wykazy, true, 100, [this](TPostep& p, bool& k) {
                ImportujLinieNaDokument(p, k);
            }))
            throw EQORPrzerwanie();
        // Reached only when the steps ran to the end, so an interrupted file is not remembered as
        // imported.
        if (zaimportowane != nullptr && !bylPlik)
            zaimportowane->append(plik);
        // Skipped and rejected lines are not counted: with 10 chosen and 8 added the result is
        // CzescDodana.
        const bool wszystkie = LiczbaWciagnietych == WybraneLinie.GetCount();
        podsumowanie += wszystkie ? u"Import zakończony pomyślnie.\r\n"_s : u"Import zakończony.\r\n"_s;
        KoniecImportu = wszystkie ? TKoniecImportuEDI::WszystkieDodane : TKoniecImportuEDI::CzescDodana;
    } catch (const EQORPrzerwanie&) {
        podsumowanie += u"Import został przerwany!"_s;
        KoniecImportu = TKoniecImportuEDI::Przerwany;
    } catch (const std::exception& e) {
        EMException::ShowExceptionNow(e);
        podsumowanie += u"Import został przerwany!"_s;
        KoniecImportu = TKoniecImportuEDI::Przerwany;
    }
    CenyMag.clear();
    podsumowanie += u"Linii w pliku EDI: "_s + QString::number(wLinii) + u"\r\nWybrano linii: "_s +
                    QString::number(WybraneLinie.GetCount()) + u"\r\nWciągnięto na dokument: "_s +
                    QString::number(LiczbaWciagnietych) + u"\r\n"_s;
    // Called before the lines are closed, and after an interrupted import as well, so the handler
    // must check KoniecImportu if the difference matters to it.
    if (PoImporcie)
        PoImporcie(*this, CfgParametry);
    ZamknijLinie();
    // This case overrides the summary built so far and returns false, even if some lines had
    // already been added.
    if (TowarBezDostawcy) {
        podsumowanie = u"W pliku EDI znajduje się towar, dla którego wskazany kontrahent nie jest dostawcą."_s;
        return false;
    }
    return true;
}

// One call handles at most 20 chosen lines and goes on from PozycjaImportu, so it has to be
// repeated until koniec is true. With 45 lines the third call finishes; with exactly 40 the third
// call adds nothing and only reports the end.
void TDmQOREDI::ImportujLinieNaDokument(TPostep& postep, bool& koniec)
{
    koniec = false;
    const int wybrane = WybraneLinie.GetCount();
    if (PozycjaImportu < 1) {
        PozycjaImportu = 0;
        postep.UstawTekst1(u"Import linii na dokument"_s);
        postep.UstawTekst3({});
        postep.UstawProcent(-1);
    }
    postep.UstawTekst2(u"Wciągnięto linii "_s + QString::number(LiczbaWciagnietych));
    // An empty choice shows 100 and avoids dividing by zero. Otherwise the division is whole: 20
    // of 45 gives 44.
    postep.UstawProcent(wybrane > 0 ? PozycjaImportu * 100 / wybrane : 100);
    if (postep.CzyPrzerwac())
        throw EQORPrzerwanie();
    // Goods data of the whole step in one read, not one per line.
    std::vector<int> idy;
    // This window must cover the same 20 positions as the loop below. A line beyond it would not
    // find its goods in the map and would be skipped.
    for (int i = PozycjaImportu; i < qMin(wybrane, PozycjaImportu + 20); ++i) {
        const int wiersz = WybraneLinie.GetValues(i);
        if (wiersz >= 0 && wiersz < int(DSLinie.size()) && DSLinie[size_t(wiersz)].TowId)
            idy.push_back(*DSLinie[size_t(wiersz)].TowId);
    }
    QHash<int, TDaneTowaru> towary;
    for (TDaneTowaru& t : CzytajDaneTowarow(idy))
        towary.insert(t.TowId, t);
    for (int n = 0; n < 20; ++n) {
        if (PozycjaImportu >= wybrane) {
            postep.UstawTekst2(u"Wciągnięto linii "_s + QString::number(LiczbaWciagnietych));
            postep.UstawProcent(100);
            koniec = true;
            return;
        }
        // Besides the check at the start of the step, this one fires once, halfway through at n
        // equal to 10.
        if (n > 0 && n % 10 == 0 && postep.CzyPrzerwac())
            throw EQORPrzerwanie();
        const int wiersz = WybraneLinie.GetValues(PozycjaImportu);
        // Moved on before any check can skip the line, so a skipped or rejected line is not taken
        // up again.
        ++PozycjaImportu;
        if (wiersz < 0 || wiersz >= int(DSLinie.size()))
            continue;
        const TLiniaEDI& l = DSLinie[size_t(wiersz)];
        // Lines without matched goods, or with goods that were not read or are inactive, are
        // passed over without a message. They show up only as a difference between the chosen and
        // added counts.
        if (!l.TowId || !towary.contains(*l.TowId) || !towary[*l.TowId].Aktywny)
            continue;
        const TDaneTowaru& d = towary[*l.TowId];
        TQORTowarEDI towar;
        towar.TowId = d.TowId;
        towar.TypTowaru = d.TypTowaru;
        towar.Nazwa = d.Nazwa;
        towar.Stawka = d.Stawka;
        towar.CenaKarty = d.CenaEw;
        // The price in CenyMag wins only for goods of type 0 or 1 that have an entry there.
        // Otherwise the card price is used, which CenaKarty holds in either case.
        towar.Cena = (d.TypTowaru == 0 || d.TypTowaru == 1) && CenyMag.contains(d.TowId) ? CenyMag[d.TowId] : d.CenaEw;
        towar.CenaDet = d.CenaDet;
        towar.CenaHurt = d.CenaHurt;
        towar.CenaNoc = d.CenaNoc;
        towar.CenaDod = d.CenaDod;
        // The margin in the form the installation reckons margins in.
        TQORMarza marza(d.MarzaJakoNarzut ? TQORModyfikatorBase::FormaNarzut : TQORModyfikatorBase::FormaMarza);
        // The value has to go in while the object still has the form used on the card, and the
        // form is switched afterwards. The two forms differ in number: cost 80 and price 100 make
        // a margin of 20% but a markup of 25%.
        marza.UstawWartosc(d.Marza);
        marza.UstawFormeNarzutu(RachunekMarzy);
        towar.Marza = marza.PodajWartosc();
        TQORPozycjaEDI pozycja;
        UstawPozycje(l, d, pozycja);
        try {
            DodawanieLinii(*this, towar, pozycja);
            // Counted only once the callback has returned without an exception.
            ++LiczbaWciagnietych;
        } catch (const EQORPrzerwanie&) {
            throw;
        } catch (const std::exception& e) {
            EMException::ShowExceptionNow(e);
            // With this flag set the user is not asked whether to continue; the run stops and the
            // caller replaces the summary.
            if (TowarBezDostawcy)
                throw EQORPrzerwanie();
            if (TxTools::MsgBox(u"Odrzucono linię towarową.\r\nCzy kontynuować import?"_s, u"Import dokumentu EDI"_s,
                                TxTools::mbYesNo) != TxTools::idYes)
                throw EQORPrzerwanie();
        }
    }
}

// Files are not erased but moved to the subfolder Usuniete next to them. The cicho mode takes
// precedence over poImporcie and shows neither questions nor messages. The result is true if at
// least one file was moved, so it does not prove that all of them were.
bool TDmQOREDI::UsunZaimportowanePliki(const QStringList& pliki, bool poImporcie, bool cicho)
{
    // The object lives until the function returns, so it spans the questions as well as the moves.
    TBlokadaPlikowLokalnych blokada(Wykazy, u"Usuwanie plików EDI"_s);
    bool przeniesiono = false;
    for (const QString& sciezka : pliki) {
        if (sciezka.isEmpty())
            continue;
        const bool istnieje = QFileInfo::exists(sciezka);
        if (cicho) {
            if (!istnieje)
                continue;
        } else if (poImporcie) {
            // Usuwac set to 0 leaves the files alone and 3 moves them without asking. Other values
            // ask, and 2 makes Yes the default answer.
            if (!istnieje || Usuwac == 0)
                continue;
            if (Usuwac != 3 &&
                !Pytaj(u"Na dokument importowano plik '"_s + sciezka + u"'\r\nCzy usunąć teraz ten plik EDI?"_s,
                       TytulUsuwania, Usuwac == 2, false))
                continue;
        } else {
            if (!istnieje) {
                TxTools::MsgBox(u"Nie znaleziono wskazanego pliku na dysku"_s, TytulUsuwania,
                                TxTools::mbOK | TxTools::mbIconWarning);
                continue;
            }
            if (!Pytaj(u"Czy usunąć plik EDI '"_s + sciezka + u"'?"_s, TytulUsuwania, false, false))
                continue;
        }
        const QFileInfo info(sciezka);
        const QString katalog = QDir(info.absolutePath()).filePath(u"Usuniete"_s);
        // The files of the user's own folder move only into a folder of the user's own, made and reached
        // through the descriptors the walk opened, so no link swapped in meanwhile leads the move elsewhere.
        QString odmowa;
        // The move goes through the path returned here, while katalog remains the readable name
        // for messages.
        const QString przez = TKatalogPracy::SciezkaKataloguZapisu(katalog, &odmowa, true);
        if (przez.isEmpty() || !QFileInfo(przez).isDir()) {
            if (!cicho)
                TxTools::MsgBox(u"Nie można utworzyć katalogu '"_s + katalog + u"'"_s +
                                    (odmowa.isEmpty() ? QString() : u": "_s + odmowa) +
                                    u"\r\nPlik EDI nie zostanie usunięty."_s,
                                TytulUsuwania, TxTools::mbOK | TxTools::mbIconWarning);
            continue;
        }
        QString cel;
        // The original name is tried first, then the last extension gives way to a number: for
        // a.b.edi the next names are a.b.001, a.b.002 and so on up to a.b.999. A free name is
        // needed because QFile::rename does not overwrite an existing file.
        for (int n = 0; n < 1000; ++n) {
            const QString nazwa = n == 0 ? info.fileName()
                                         : info.completeBaseName() + u"."_s + QString::number(n).rightJustified(3, u'0');
            cel = QDir(przez).filePath(nazwa);
            if (!QFileInfo::exists(cel))
                break;
            // Reached only when the last name is taken too; the empty path then means that no name
            // is left.
            if (n == 999)
                cel.clear();
        }
        if (cel.isEmpty()) {
            if (!cicho)
                TxTools::MsgBox(u"Nie można przenieść pliku do katalogu usuniętych.\r\nPlik '"_s +
                                    QDir(katalog).filePath(info.completeBaseName() + u".999"_s) +
                                    u"' już istnieje.\r\nW związku z tym plik EDI nie zostanie usunięty."_s,
                                TytulUsuwania, TxTools::mbOK | TxTools::mbIconWarning);
            continue;
        }
        // A failed move is no move: the caller must not take the file for gone.
        if (QFile::rename(sciezka, cel))
            przeniesiono = true;
        else if (!cicho)
            TxTools::MsgBox(u"Nie udało się przenieść pliku '"_s + sciezka + u"' do katalogu usuniętych."_s,
                            TytulUsuwania, TxTools::mbOK | TxTools::mbIconWarning);
    }
    return przeniesiono;
}
