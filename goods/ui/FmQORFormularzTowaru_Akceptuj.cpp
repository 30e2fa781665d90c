/*
 * Takes what the user typed or picked in the goods card and writes it to the goods record.
 * AkceptujKontrolke passes one control along a chain of handlers, split by area of the card, which
 * recognise it by object name and report whether it was theirs. A handler also claims a control
 * whose change the edit rules refuse, and then leaves the record as it was. Accepted text is
 * parsed, bounded and stored, and dependent controls are refreshed. CzyCenaPozaMarginesem carries
 * a price correction from the price handler to AkceptujWszystkieKontrolki, which then interrupts
 * the save.
 */
#include "goods/ui/FmQORFormularzTowaru.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Liczby.h"
#include "framework/QORMarginesZmianyCen.h"
#include "framework/QORMarza.h"
#include "framework/QORNarzutNocny.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORRabatHurtowy.h"
#include "framework/QORRabatIlosciowy.h"
#include "framework/QORRabatKontrahenta.h"
#include "framework/QORStawkiVat.h"
#include "framework/StawkaVat.h"
#include "framework/ui/LiczbaZPola.h"
#include "framework/ui/MEditor.h"
#include "goods/DmQORArtykul.h"
#include "goods/DmQORGrupaAkcyzowa.h"
#include "goods/DmQORListaGrupAkcyzowych.h"
#include "goods/DmQORListaJednostek.h"
#include "goods/DmQORListaKategorii.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORTowar.h"
#include "goods/OplataCukrowa.h"
#include "goods/QORTowAkcyza.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/xfTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace akceptacja
{

// A record without a parameter registry and a parameter that is not found both read as 0, so
// callers can use 0 as "off" or "no default" without checking further.
int Parametr(TDmQORTowar& towar, int numer)
{
    TDmQORWDWykazy* wykazy = towar.PodajWykazy();
    TMCfgParam* p = wykazy != nullptr ? wykazy->PodajParametr(numer, false) : nullptr;
    return p != nullptr ? p->GetAsInteger() : 0;
}

bool Zaznaczony(QWidget* w)
{
    auto* c = qobject_cast<QCheckBox*>(w);
    return c != nullptr && c->isChecked();
}

// Gives -1 both for a list with nothing chosen and for a widget that is no combo box. Callers must
// therefore bound the index before they use it as a list position.
int Indeks(QWidget* w)
{
    auto* c = qobject_cast<QComboBox*>(w);
    return c != nullptr ? c->currentIndex() : -1;
}

// Text that gives no whole number yields the caller's default instead of an error, so each caller
// decides what an empty or unreadable field means.
int LiczbaCalkowita(const QString& tekst, int domyslna)
{
    return CalkowitaZPola(tekst).value_or(domyslna);
}

// A quantity typed with decimals and stored whole in `mnoznik` parts of its unit (kilograms as grams,
// metres as millimetres). Read as a quantity is read, with the text limit lowered to what the stored
// whole number can hold, so a larger quantity is refused with the reader's range error rather than
// stored wrapped round.
int Przeskalowana(const QString& tekst, int miejsca, int mnoznik)
{
    // One more than the largest int, kept in 64 bits because the sum does not fit an int. Divided
    // by the multiplier it becomes the limit in the typed unit: about 2147483.648 for a multiplier
    // of 1000, about 21474836.48 for 100. The general text limit still applies when it is lower.
    const int64_t najwiecej = int64_t(std::numeric_limits<int>::max()) + 1;
    const Currency limit =
        std::min(LimitTekstu, Currency::FromRaw(najwiecej * Currency::Skala / mnoznik));
    const Currency ilosc = ZamienTekstNaLiczbe(tekst, std::clamp(miejsca, 0, 3), ZnakNieujemny, limit);
    // Multiplies before dividing, so the decimals survive the whole-number division. With a
    // multiplier of 1000 a typed 1.25 becomes 1250, and with 100 a typed 3.75 becomes 375.
    return int(ilosc.Raw() * mnoznik / Currency::Skala);
}

int WTysiecznych(const QString& tekst)
{
    return Przeskalowana(tekst, 3, 1000);
}

TDateTime Data(QWidget* w)
{
    auto* d = qobject_cast<QDateEdit*>(w);
    return d != nullptr ? TDateTime::FromQDate(d->date()) : TDateTime();
}

} // namespace akceptacja


// Item 0 is type 0 with kind 0, items 1 to 6 are the kinds 1 to 6 of type 0, and items 7 to 9 are
// the types 1 to 3 with kind 0. Item 5 thus gives type 0, kind 5, and item 8 gives type 2, kind 0.
// For an index outside the list both outputs are zeroed and the result is false, so callers must
// test the result before storing them.
bool TFmQORFormularzTowaru::RozkodujPozycjeTypuTowaru(int pozycja, int& typ, int& rodzaj)
{
    typ = 0;
    rodzaj = 0;
    if (pozycja >= 1 && pozycja <= 6)
        rodzaj = pozycja;
    else if (pozycja >= 7 && pozycja <= 9)
        typ = pozycja - 6;
    else
        return pozycja == 0;
    return true;
}

// --- conventions shared by the branches ---

QString TFmQORFormularzTowaru::TekstDoPrzyjecia(QWidget* kontrolka)
{
    auto* e = qobject_cast<QLineEdit*>(kontrolka);
    if (e == nullptr)
        return {};
    // An editor the user is not in shows its display text, which may be grouped or rounded.
    if (dynamic_cast<TMEditor*>(kontrolka) != nullptr && !e->isModified()) {
        QString wyswietlany;
        PodajTekstKontrolki(wyswietlany, kontrolka, true);
        // The display text is exchanged for the edit text only when the editor still holds exactly
        // that text. If something else was put into it without marking it modified, the comparison
        // fails and the content is taken as it stands.
        if (e->text() == wyswietlany) {
            QString edycyjny;
            PodajTekstKontrolki(edycyjny, kontrolka, false);
            return edycyjny;
        }
    }
    return e->text();
}

// Price and rate handlers ask this before they parse. An untouched editor yields the record's own
// edit text on both sides and compares equal, so merely passing through a field does not send its
// value through another text conversion, such as gross to net, that could shift it by rounding.
bool TFmQORFormularzTowaru::CzyBezZmian(QWidget* kontrolka)
{
    QString edycyjny;
    PodajTekstKontrolki(edycyjny, kontrolka, false);
    return TekstDoPrzyjecia(kontrolka) == edycyjny;
}

// Sets the named controls again from the record through DostosujKontrolke. Names that match no
// control of the card are skipped, so lists may mention controls that were not created.
void TFmQORFormularzTowaru::Odswiez(std::initializer_list<const char*> nazwy)
{
    for (const char* n : nazwy)
        if (QWidget* w = K(n))
            DostosujKontrolke(w);
}

// Lighter than Odswiez: it only calls the editors' own refresh and does not go through
// DostosujKontrolke, so it suits changes that alter a shown figure but not whether a control may
// be edited. Names that are not a TMEditor are skipped.
void TFmQORFormularzTowaru::Przerysuj(std::initializer_list<const char*> nazwy)
{
    for (const char* n : nazwy)
        if (auto* e = K<TMEditor>(n))
            e->Odswiez();
}

// --- dispatch ---

void TFmQORFormularzTowaru::AkceptujKontrolke(QWidget* kontrolka)
{
    // The chain stops at the first handler that returns true, so handlers must claim their own
    // names even when they refuse the change. Controls belonging to another window are not matched
    // by name here; they go straight to the base class, which is called in either case.
    if (kontrolka != nullptr && kontrolka->window() == this)
        AkceptujNaglowek(kontrolka) || AkceptujCeny(kontrolka) || AkceptujCenyCentrali(kontrolka) ||
            AkceptujZakladki(kontrolka) || AkceptujAkcyze(kontrolka);
    TFmQORFormularzElementu::AkceptujKontrolke(kontrolka);
}

bool TFmQORFormularzTowaru::CzyPustePoleWypelniane(QWidget* kontrolka)
{
    // A clerk who leaves the main code empty asks for an own code: there is nothing to type for it.
    const auto* kod = qobject_cast<const QLineEdit*>(kontrolka);
    return kod != nullptr && kod->objectName() == u"EdKodGlowny"_s && kod->text().trimmed().isEmpty();
}

void TFmQORFormularzTowaru::AkceptujWszystkieKontrolki()
{
    // The flag may come from the save's own taking of the editor still in focus, just before this.
    TFmQORFormularzElementu::AkceptujWszystkieKontrolki();
    // The flag is lowered before the interruption is thrown. Otherwise the next attempt to save
    // would be stopped again although the corrected price is already in the record.
    if (CzyCenaPozaMarginesem) {
        CzyCenaPozaMarginesem = false;
        throw EQORPrzerwanie();
    }
}

// --- header ---

bool TFmQORFormularzTowaru::AkceptujNaglowek(QWidget* k)
{
    TDmQORTowar& t = PodajTowar();
    const QString n = k->objectName();
    const bool towar = CzyMoznaZmieniacTowar();
    // While AkceptacjaWszystkich is set, the refreshes guarded by this flag are left out; the
    // values are still written to the record.
    const bool wszystkie = AkceptacjaWszystkich;
    using TBl = TRegulyEdycjiTowaru;
    if (n == u"EdNazwa") {
        if (towar && !CzyBlokadaCentrali(TBl::bOgolna)) {
            const QString nowa = static_cast<QLineEdit*>(k)->text().trimmed();
            // When the name follows the article, the field is compared with the size part and not
            // with the full name. Comparing with the full name would make an untouched field look
            // edited.
            const QString stara = CzyNazwaWgArtykulu ? Rozmiar : t.PodajNazwe();
            if (nowa != stara) {
                if (TrybArtykulu == 2) {
                    const QString artykul = t.PodajNazweArtykulu();
                    bool zaczynaSie = false;
                    Rozmiar = WyodrebnijRozmiar(artykul, nowa, zaczynaSie);
                    CzyNazwaWgArtykulu = zaczynaSie;
                    if (!zaczynaSie) {
                        t.UstawNazwe(ZlozNazweTowaru(artykul, nowa));
                        Rozmiar = WyodrebnijRozmiar(artykul, t.PodajNazwe(), zaczynaSie);
                        CzyNazwaWgArtykulu = zaczynaSie;
                    }
                } else {
                    Rozmiar.clear();
                    CzyNazwaWgArtykulu = false;
                    t.UstawNazwe(nowa);
                }
            }
            if (!wszystkie)
                Odswiez({"EdSkrot"});
        }
        return true;
    }
    if (n == u"EdSkrot") {
        // The short name and the main code share one pattern of locks: the right to change the
        // goods, no head-office lock, and, for goods already sent to the tills, no till lock
        // configured for that field.
        if (towar && !CzyBlokadaCentrali(TBl::bOgolna) && !(CzyWyslanyNaKasy && CzyBlokadaSkrotu))
            t.UstawSkrot(static_cast<QLineEdit*>(k)->text());
        return true;
    }
    if (n == u"EdKodGlowny") {
        if (towar && !CzyBlokadaCentrali(TBl::bKodGlowny) && !(CzyWyslanyNaKasy && CzyBlokadaKodu))
            AkceptujKodGlowny(static_cast<QLineEdit*>(k)->text().trimmed());
        return true;
    }
    if (n == u"CbSubsysKoduGlownego") {
        if (Reguly().CzyMoznaZmieniacSubsysKoduGlownego()) {
            // The first item of the list stands for no subsystem, so index 0 and an empty
            // selection both store an empty text.
            auto* cb = static_cast<QComboBox*>(k);
            t.UstawSubsysKoduGlownego(cb->currentIndex() > 0 ? cb->currentText().trimmed() : QString());
        }
        return true;
    }
    if (n == u"EdIndeks1" || n == u"EdIndeks2") {
        const bool pierwszy = n == u"EdIndeks1";
        if (CzyMoznaZmieniacPole(pierwszy ? 2 : 3) && towar) {
            const QString v = static_cast<QLineEdit*>(k)->text();
            pierwszy ? t.UstawIndeks1(v) : t.UstawIndeks2(v);
        }
        return true;
    }
    if (n == u"CbJM") {
        if (CzyMoznaZmieniacPole(4) && towar) {
            const int i = akceptacja::Indeks(k);
            if (i >= 0 && i < ListaJednostek->PodajIlosc()) {
                // UstawPozycje moves the current position of the shared list and PodajId reads the
                // id at that position, so the two calls must stay together and in this order. The
                // range check before them covers -1 from an empty selection.
                ListaJednostek->UstawPozycje(i);
                const int id = ListaJednostek->PodajId();
                if (id != t.PodajJMId()) {
                    t.UstawJMId(id);
                    // The excise blocks carry unit captions of their own, so they have to be set
                    // again once the unit changes. This is done only for a really different unit,
                    // and also while all controls are being taken.
                    for (int nr = 0; nr < FSkladniki.size(); ++nr)
                        DostosujSkladnikAkcyzy(nr);
                }
            }
            if (!wszystkie)
                Odswiez({"EdStraty"});
        }
        return true;
    }
    if (n == u"EdCKU") {
        if (towar)
            t.UstawCKU(static_cast<QLineEdit*>(k)->text());
        return true;
    }
    if (n == u"CbTypTowaru") {
        if (towar && !CzyBlokadaCentrali(TBl::bCKU) && !CzyWyslanyNaKasy)
            AkceptujTypTowaru(akceptacja::Indeks(k));
        return true;
    }
    if (n == u"CbKategoria") {
        // Goods with a CKU in a shop database keep their category; the control is claimed but
        // nothing is stored.
        if (towar && (t.PodajCKU().isEmpty() || !CzyBazaSklepu)) {
            // The first item of the list means no category, hence the shift by one: item 3 is
            // position 2 of the category list, and item 0 gives -1, which leaves id at -1 and
            // clears the category.
            const int pozycja = akceptacja::Indeks(k) - 1;
            int id = -1;
            if (pozycja >= 0 && pozycja < ListaKategorii->PodajIlosc()) {
                ListaKategorii->UstawPozycje(pozycja);
                id = ListaKategorii->PodajId();
            }
            if (id != t.PodajKatId()) {
                t.UstawKatId(id);
                // The category decides the contents of the parameters panel, and the tabs are
                // adjusted along with it. Both steps are skipped while all controls are being
                // taken.
                if (!wszystkie) {
                    DostosujKontrolke(PgCtrl);
                    PokazParametry();
                }
            }
        }
        return true;
    }
    const bool sklep = Reguly().CzyMoznaZmieniacSklepInternetowy();
    if (n == u"CbWysylacNaSklepInternetowy") {
        if (CzyMoznaZmieniacPole(32) && (sklep || Reguly().CzyMoznaZmieniacWysylacNaSklepInternetowy())) {
            const bool v = akceptacja::Zaznaczony(k);
            // The first tick of "send" also makes the goods active in the shop. The flag makes
            // this happen once per card, so a user who then clears the active mark will not have
            // it set again by clearing and ticking "send" a second time.
            if (v && !CzyWysylanyNaSklepInternetowy) {
                if (!t.CzyAktywnyWSklepieInt())
                    t.UstawAktywnyWSklepieInt(true);
                CzyWysylanyNaSklepInternetowy = true;
                Odswiez({"CbAktywnySklepInternetowy"});
            }
            t.UstawWysylacNaSklepInternetowy(v);
        }
        return true;
    }
    if (n == u"EdNazwaSklepInternetowy") {
        if (CzyMoznaZmieniacPole(34) && (sklep || Reguly().CzyMoznaZmieniacNazwaSklepInternetowy()))
            t.UstawNazweSklepInter(static_cast<QLineEdit*>(k)->text());
        return true;
    }
    if (n == u"CbAktywnySklepInternetowy") {
        if (CzyMoznaZmieniacPole(35) && (sklep || Reguly().CzyMoznaZmieniacAktywnySklepInternetowy()))
            t.UstawAktywnyWSklepieInt(akceptacja::Zaznaczony(k));
        return true;
    }
    if (n == u"CbKod2EANSklepInternetowy") {
        if (CzyMoznaZmieniacPole(45) && (sklep || Reguly().CzyMoznaZmieniacKod2EANSklepInternetowy()))
            t.UstawKodGlownyJakoEANSklepInt(akceptacja::Zaznaczony(k));
        return true;
    }
    if (n == u"CbGrupaGTU") {
        if (CzyMoznaZmieniacPole(42) && towar) {
            auto* cb = static_cast<QComboBox*>(k);
            t.UstawGrupeGTU(cb->currentIndex() > 0 ? cb->currentText() : QString());
        }
        return true;
    }
    return false;
}

// An empty text asks for a generated own code, and a typed one is checked and may set the unit.
// Both paths end in storing the code, except when a local code is refused. When own codes may not
// be added, or generation fails, the empty code is what gets stored.
void TFmQORFormularzTowaru::AkceptujKodGlowny(const QString& tekst)
{
    TDmQORTowar& t = PodajTowar();
    QString kod = tekst;
    // Each of the three messages has its own translation of the shared closing line and caption.
    auto tytul = [this](const char* id) { return Tekst(id, "Generowanie kodu własnego"); };
    auto zmien = [this](const char* id) {
        return Tekst(id, "Aby program mógł nadawać kody własne, należy zmienić ustawienia programu.");
    };
    if (kod.isEmpty()) {
        try {
            if (t.CzyWolnoDodawacKodyInne()) {
                kod = KodyWazone().PodajNowyKodWlasny(0);
                if (kod.isEmpty())
                    TxTools::MsgBox(Tekst("TFmQORFoAkceptujtxt", "Koniec zakresu numeracji kodów własnych.\r\n") +
                                        zmien("TFmQORFoAkceptujtxt_00001"),
                                    tytul("tujTxToolsMsgBoxtxtc_str"), 64);
            }
            // The two tests below run on a copy, renewed before the second one, so whatever they
            // do to their argument does not reach the code that will be stored. A generated code
            // that could be read as a weighed code, or as the beginning of one, is dropped after a
            // message, because scanning it would be ambiguous.
            QString proba = kod;
            if (!kod.isEmpty() && KodyWazone().UzupelnijKodWazony(proba, 1)) {
                TxTools::MsgBox(Tekst("txt_00002", "Wygenerowany kod własny '") + kod + u"'\r\n"_s +
                                    Tekst("txt_00003", "mógłby zostać zinterpretowany jako początek kodu ważonego.\r\n") +
                                    zmien("txt_00004"),
                                tytul("TxToolsMsgBoxtxtc_str_00001"), 64);
                kod.clear();
            }
            proba = kod;
            if (!kod.isEmpty() && KodyWazone().RozkodujKodWazony(proba, nullptr, false, true, true, nullptr) != 0) {
                TxTools::MsgBox(Tekst("txt_00005", "Wygenerowany kod własny '") + kod + u"'\r\n"_s +
                                    Tekst("txt_00006", "mógłby zostać zinterpretowany jako kod ważony.\r\n") +
                                    zmien("txt_00007"),
                                tytul("TxToolsMsgBoxtxtc_str_00002"), 64);
                kod.clear();
            }
        } catch (const std::exception& blad) {
            // The numbering could not be read: the user must learn why the goods got no code.
            EMException::ShowExceptionNow(blad);
            kod.clear();
        }
    } else {
        const bool inny = kod != t.PodajKod();
        // For goods of type 0 a newly typed code is tried against the weighed-code formats. When a
        // format is found, prefiks becomes 0 or more and the unit list is moved to the unit of
        // that format; -1 means no format matched and the unit stays.
        if (t.PodajTypTowaru() == 0 && inny) {
            int prefiks = -1;
            KodyWazone().UzupelnijKodWazony(kod, 0, &prefiks, 1);
            if (prefiks >= 0)
                if (auto* jm = K<QComboBox>("CbJM"))
                    jm->setCurrentIndex(KodyWazone().PodajPozycjeJednostkiFormatu(prefiks));
        }
        KodyWazone().RozkodujKodWazony(kod, nullptr, inny, true, true, nullptr);
        // The check digit is looked at only for a code that differs from the stored one and only
        // when a single field is taken, so saving does not raise the matter again for the main
        // code.
        if (!AkceptacjaWszystkich && kod != t.PodajKod())
            KodyWazone().SprawdzSumeKontrolna(kod, 3);
        // With goods managed by the head office the code must pass the test for local codes. On
        // refusal during the taking of all controls the whole save is interrupted; when only this
        // field is taken, the method returns and the record keeps its former code.
        if (CzyCentralaZarzadzaTowarami && !SprawdzKodLokalny(kod, true)) {
            if (AkceptacjaWszystkich)
                throw EQORPrzerwanie();
            return;
        }
    }
    t.UstawKod(kod);
}

void TFmQORFormularzTowaru::AkceptujTypTowaru(int pozycja)
{
    TDmQORTowar& t = PodajTowar();
    int typ = 0;
    int rodzaj = 0;
    if (RozkodujPozycjeTypuTowaru(pozycja, typ, rodzaj)) {
        bool zapisz = true;
        // New goods are held to the rights for creating press and other goods. With the right for
        // other goods only, a choice of press (type 0, kind 1) falls back to kind 0; with the
        // right for press only, any other choice becomes press. With both rights or neither, the
        // choice stays as made.
        if (t.CzyNowy()) {
            const QString blokady = t.PodajSpecjalneBlokadyWSklepie();
            const bool prasa = CzyWolnoBezZnacznikaNWPR(Wykazy, blokady);
            const bool towary = CzyWolnoBezZnacznikaNWTW(Wykazy, blokady);
            const bool jestPrasa = typ == 0 && rodzaj == 1;
            const QString tytul = Tekst("TxToolsMsgBox_00005", "Brak uprawnień");
            if (!prasa && towary && jestPrasa) {
                rodzaj = 0;
                TxTools::MsgBox(Tekst("TxToolsMsgBox_00004", "Brak uprawnień na zakładanie kartotek \"prasa\""), tytul, 48);
            } else if (prasa && !towary && !jestPrasa) {
                typ = 0;
                rodzaj = 1;
                TxTools::MsgBox(
                    Tekst("TxToolsMsgBox_00006", "Brak uprawnień na zakładanie innych kartotek niż \"prasa\""),
                    Tekst("TxToolsMsgBox_00007", "Brak uprawnień"), 48);
            }
        } else {
            // The question is asked only when the change crosses the line between types below 2
            // and types from 2 up, since that is what can upset reports. Going from type 1 to type
            // 2 asks; going from 2 to 3 does not. Anything but "yes" leaves the record's type and
            // kind unchanged.
            const bool uslugaByla = t.PodajTypTowaru() >= 2;
            const bool uslugaBedzie = typ >= 2;
            if (uslugaByla != uslugaBedzie)
                zapisz = TxTools::MsgBox(
                             Tekst("txt_00008", "Jeśli towar występuje już na dokumentach taka zmiana typu towaru "
                                                "może spowodować rozbieżności w raportach.\n") +
                                 Tekst("txt_00009", "Zaleca się utworzenie nowego towaru z danym typem.\n\n") +
                                 Tekst("txt_00010", "Kontynuować zmianę typu towaru?"),
                             Tekst("YesTxToolsMsgBoxtxtc_str", "Uwaga - zmiana typu towaru"), 52) == TxTools::idYes;
        }
        if (zapisz) {
            t.UstawTypTowaru(typ);
            t.UstawSledzPartii(rodzaj);
        }
    }
    // Read back from the record and not from the chosen item, because the choice may have been
    // refused or replaced above. The template buttons then match what is really stored: kind 5 of
    // type 0 for a set, kind 6 for a recipe.
    const bool zestaw = t.PodajTypTowaru() == 0 && t.PodajSledzPartii() == 5;
    const bool receptura = t.PodajTypTowaru() == 0 && t.PodajSledzPartii() == 6;
    K("SbWzorzecZestawu")->setEnabled(zestaw);
    K("LblWzorzecZestawu")->setEnabled(zestaw);
    K("SbWzorzecReceptury")->setEnabled(receptura);
    K("LblWzorzecReceptury")->setEnabled(receptura);
    if (!AkceptacjaWszystkich) {
        DostosujKontrolke(PgCtrl);
        Odswiez({"MEdCenaDet", "MEdIloscOgolem", "MEdMrvIloscOgolem", "MEdGastroSerwis", "EdStraty", "CbDanieNaWage"});
    }
    UstawIkone();
    DostosujFormularz();
}

// --- prices ---

bool TFmQORFormularzTowaru::AkceptujCeny(QWidget* k)
{
    TDmQORTowar& t = PodajTowar();
    const QString n = k->objectName();
    const bool towar = CzyMoznaZmieniacTowar();
    const auto& konf = t.PodajKonfiguracje();
    // New goods need no further right here, while existing ones need right 13 of the user. It
    // guards the margin, and also the wholesale and night rates when those are kept as margins.
    const bool prawo13 = t.CzyNowy() || t.PodajBazeDanych()->GetUprawnienia().Contains(13);
    const bool centrala = CzyCentralaZarzadzaTowarami;
    const bool blokadaSp = t.CzyBlokadaCenSp();
    const bool pokazPromocyjne = CzyCenyPromocyjne && CzyPokazCenyPromocyjne;
    const bool wszystkie = AkceptacjaWszystkich;
    // The record keeps net sale prices. When the card works in gross prices, the typed text is
    // converted with the rate currently in the record, so the rate must already be up to date when
    // a price is taken.
    auto cenaZTekstu = [&](const QString& tekst) {
        return CzyCenyBrutto ? ZamienTekstBruttoNaCeneNetto(tekst, t.PodajStawke()) : ZamienTekstNaCene(tekst);
    };
    // An empty field means a zero discount and is answered before the parser sees it.
    auto rabatNaKasach = [&](QWidget* w) {
        const QString tekst = TekstDoPrzyjecia(w);
        if (tekst.trimmed().isEmpty())
            return Currency();
        TQORRabatKontrahenta r(false, false);
        r.UstawZTekstu(tekst);
        return r.PodajWartosc();
    };

    if (n == u"CbStawka") {
        if (CzyMoznaZmieniacPole(0) && Reguly().CzyMoznaZmieniacStawke() && !(CzyWyslanyNaKasy && CzyBlokadaStawki))
            AkceptujStawke(akceptacja::Indeks(k));
        return true;
    }
    if (n == u"MEdCenaEw") {
        // The purchase price is left alone when it is locked by the record or the head office,
        // when the rules refuse it, or when the card is showing the promotional purchase price,
        // which must not overwrite the regular one.
        if (!t.CzyBlokadaCenyZak() && !CzyBlokadaCentrali(TRegulyEdycjiTowaru::bCenaEwStawka) &&
            Reguly().CzyMoznaZmieniacCeneEw() && !(CzyCenaZakPromocyjna && CzyPokazCeneZakPromocyjna) && !CzyBezZmian(k)) {
            t.UstawCeneEw(ZamienTekstNaCene(TekstDoPrzyjecia(k)));
            // The margin figures live on different tabs depending on whether the head office
            // manages the goods, so only the set in use is refreshed. The minimum prices and the
            // prices with costs are refreshed in both cases.
            if (centrala)
                Odswiez({"MEdMrvMarzaEfektywna", "MEdMrvCenaMinNetto", "MEdMrvCenaMinBrutto", "MEdMrvCenaMaxNetto",
                         "MEdMrvCenaMaxBrutto"});
            else
                Odswiez({"MEdMarzaEfektywna", "MEdHurtRabatEfektywny", "MEdNocNarzutEfektywny"});
            Odswiez({"MEdMinCenaSprzed", "MEdMinCenaSprzed2", "MEdCenaZakZKosztami", "MEdCenaSpZKosztami"});
        }
        return true;
    }
    if (n == u"MEdMarza") {
        if (!centrala && !blokadaSp && Reguly().CzyMoznaZmieniacCeneDet() && prawo13 && CzyMoznaZmieniacPole(23)) {
            if (!CzyBezZmian(k)) {
                TQORMarza m(konf.RachunekMarzy);
                m.UstawZTekstu(TekstDoPrzyjecia(k));
                t.UstawMarze(m.PodajWartosc());
            }
            Odswiez({"MEdMinCenaSprzed", "MEdMinCenaSprzed2", "MEdCenaZakZKosztami", "MEdCenaSpZKosztami"});
        }
        return true;
    }
    if (n == u"MEdHurtRabat" || n == u"MEdNocNarzut") {
        const bool hurt = n == u"MEdHurtRabat";
        const bool moze = hurt ? Reguly().CzyMoznaZmieniacCeneHurt() : Reguly().CzyMoznaZmieniacCeneNoc();
        if (!blokadaSp && moze && CzyMoznaZmieniacPole(23) && (!konf.CenyOdCenyZak || prawo13) && !CzyBezZmian(k)) {
            const QString tekst = TekstDoPrzyjecia(k);
            // When prices are derived from the purchase price, the wholesale and night fields hold
            // margins and are parsed and stored as such. Otherwise they hold a discount and a
            // surcharge, each with its own calculation method from the configuration. The same
            // typed number therefore has a different meaning in the two modes.
            if (konf.CenyOdCenyZak) {
                TQORMarza m(konf.RachunekMarzy);
                m.UstawZTekstu(tekst);
                hurt ? t.UstawHurtRabatWFormieMarzy(m.PodajWartosc()) : t.UstawNocNarzutWFormieMarzy(m.PodajWartosc());
            } else if (hurt) {
                TQORRabatHurtowy r(konf.RachunekRabatu);
                r.UstawZTekstu(tekst);
                t.UstawHurtRabat(r.PodajWartosc());
            } else {
                TQORNarzutNocny r(konf.RachunekNarzutu);
                r.UstawZTekstu(tekst);
                t.UstawNocNarzut(r.PodajWartosc());
            }
        }
        return true;
    }
    // One row for each sale price editor: its name, the kind number understood by
    // SprawdzMarginesZmianyCeny, the rule that permits the change, the setter, and the controls to
    // refresh afterwards. A new price needs a consistent row here and a matching opening price in
    // that method.
    struct TCena {
        const char* Nazwa;
        int Rodzaj;
        bool (TRegulyEdycjiTowaru::*Prawo)() const;
        void (TDmQORTowar::*Ustaw)(Currency);
        std::initializer_list<const char*> Zalezne;
    };
    static const TCena ceny[] = {
        {"MEdCenaDet", 1, &TRegulyEdycjiTowaru::CzyMoznaZmieniacCeneDet, &TDmQORTowar::UstawCeneDet,
         {"MEdMarzaEfektywna", "MEdHurtRabatEfektywny", "MEdNocNarzutEfektywny", "MEdCenaDet2"}},
        {"MEdCenaHurt", 2, &TRegulyEdycjiTowaru::CzyMoznaZmieniacCeneHurt, &TDmQORTowar::UstawCeneHurt,
         {"MEdHurtRabatEfektywny", "MEdCenaHurt2"}},
        {"MEdCenaDod", 4, &TRegulyEdycjiTowaru::CzyMoznaZmieniacCeneDod, &TDmQORTowar::UstawCeneDod, {"MEdCenaDod2"}},
        {"MEdCenaNoc", 3, &TRegulyEdycjiTowaru::CzyMoznaZmieniacCeneNoc, &TDmQORTowar::UstawCeneNoc,
         {"MEdNocNarzutEfektywny", "MEdCenaNoc2"}},
    };
    for (const TCena& c : ceny) {
        if (n != QLatin1StringView(c.Nazwa))
            continue;
        // The retail price is not taken from this editor when the head office manages the goods,
        // and no sale price is taken while promotional prices are on show. The control is still
        // claimed, so no later handler tries it.
        if (!(c.Rodzaj == 1 && centrala) && !blokadaSp && (Reguly().*c.Prawo)() && !pokazPromocyjne && !CzyBezZmian(k)) {
            // The price is passed to the margin check by reference and may come back corrected, so
            // it has to be stored after the check. If the editor still has the focus, or all
            // controls are being taken, the flag stays up and AkceptujWszystkieKontrolki stops the
            // save, letting the user see the corrected price first.
            Currency cena = cenaZTekstu(TekstDoPrzyjecia(k));
            // A correction seen when the editor was left does not stop a later save.
            if (SprawdzMarginesZmianyCeny(cena, c.Rodzaj) && !AkceptacjaWszystkich && k != PodajAktywnaKontrolke())
                CzyCenaPozaMarginesem = false;
            (t.*c.Ustaw)(cena);
            Odswiez(c.Zalezne);
        }
        return true;
    }
    if (n == u"MEdMinCenaSprzedKASIX") {
        if (!centrala && towar && CzyMoznaZmieniacPole(39) && !CzyBezZmian(k)) {
            const Currency cena = cenaZTekstu(TekstDoPrzyjecia(k));
            // Zero is what the tick box below stores to switch the minimum price off, so it cannot
            // be accepted as a typed price. After the message the editor is refreshed, and the
            // record keeps its former value.
            if (cena > Currency()) {
                t.UstawMinCeneSp(cena);
                Odswiez({"MEdMinCenaSprzed2KASIX"});
            } else {
                TxTools::MsgBox(Tekst("MFoAkceptujTxToolsMsgBox", "Cena minimalna dla Kasix musi być większa od zera"),
                                Tekst("MFoAkceptujTxToolsMsgBox_00001", "Błędna wartość ceny minimalnej"), 48);
                static_cast<TMEditor*>(k)->Odswiez();
            }
        }
        return true;
    }
    if (n == u"CbMinCenaSpKASIX") {
        if (towar && CzyMoznaZmieniacPole(39)) {
            const bool v = akceptacja::Zaznaczony(k);
            // Clearing the box remembers the price and stores zero; ticking it again brings the
            // remembered price back. With nothing remembered, a price is worked out from the
            // goods' margin and the highest warehouse price. The box acts only when its state
            // differs from the record, so taking it again changes nothing.
            if (v && !t.CzyUstawionaMinCenaSp()) {
                Currency cena = ZapamietanaMinCenaSpKasix;
                if (cena <= Currency()) {
                    TQORMarza m(konf.RachunekMarzy);
                    m.UstawWartosc(t.PodajMarze());
                    cena = m.WyliczCeneSprzedazy(t.PodajMaksCeneMag());
                }
                t.UstawMinCeneSp(cena);
            } else if (!v && t.CzyUstawionaMinCenaSp()) {
                ZapamietanaMinCenaSpKasix = t.PodajMinCeneSp();
                t.UstawMinCeneSp(Currency());
            }
            Odswiez({"MEdMinCenaSprzedKASIX", "MEdMinCenaSprzed2KASIX"});
        }
        return true;
    }
    if (n == u"CbWysylacNaKasy" || n == u"CbMrvWysylacNaKasy") {
        // Two boxes show the same mark, one for the ordinary layout and one for goods managed by
        // the head office. Only the one that fits the current mode may write; otherwise the unused
        // twin could overwrite the user's choice when all controls are taken. The open-price lists
        // and the till discounts below follow the same rule.
        if (Reguly().CzyMoznaZmieniacWysylanieNaKasy() && (n == u"CbMrvWysylacNaKasy") == centrala)
            t.UstawWysylacNaUrzadzenia(akceptacja::Zaznaczony(k));
        return true;
    }
    if (n == u"CbCenaOtwarta" || n == u"CbMrvCenaOtwarta") {
        if (CzyMoznaZmieniacPole(1) && (n == u"CbMrvCenaOtwarta") == centrala) {
            const int i = akceptacja::Indeks(k);
            // The record takes the values 0 to 2; an empty selection or any other index is stored
            // as 0.
            t.UstawJakieZmianyCen(i >= 0 && i <= 2 ? i : 0);
        }
        return true;
    }
    if (n == u"MEdRabatKasowy" || n == u"MEdMrvRabatKasowy") {
        if (CzyMoznaZmieniacPole(8) && towar && (n == u"MEdMrvRabatKasowy") == centrala && !CzyBezZmian(k))
            t.UstawRabatNaKasach(rabatNaKasach(k));
        return true;
    }
    if (n == u"MEdMinRb" || n == u"MEdMaxRb") {
        if (CzyMoznaZmieniacPole(7) && towar && !centrala && !CzyBezZmian(k)) {
            const bool min = n == u"MEdMinRb";
            min ? t.UstawMinRabatZReki(rabatNaKasach(k)) : t.UstawMaxRabatZReki(rabatNaKasach(k));
            if (!wszystkie)
                Odswiez({min ? "MEdMaxRb" : "MEdMinRb"});
        }
        return true;
    }
    if (n == u"CbUkrycNaKasie") {
        if (towar && CzyMoznaZmieniacPole(38))
            t.UstawUkrycNaKasie(akceptacja::Indeks(k));
        return true;
    }
    return false;
}

// An index outside the list, including -1 for no selection, changes nothing. The old rate is read
// before the new one is stored, because the conversion of gross prices needs both.
void TFmQORFormularzTowaru::AkceptujStawke(int pozycja)
{
    if (pozycja < 0 || pozycja >= StawkiVat->PodajLiczbe())
        return;
    TDmQORTowar& t = PodajTowar();
    const int nowa = StawkiVat->PodajStawke(pozycja);
    const int stara = t.PodajStawke();
    if (CzyCenyBrutto && nowa != stara) {
        // Gross prices stay as the customer sees them; the net ones follow the new rate.
        auto przelicz = [&](Currency netto) {
            // The net price is turned into gross text at the old rate and back into net at the new
            // one. Going from 23% to 8%, a net 100.00 is seen as 123.00 gross and becomes about
            // 113.89 net, so the customer still pays 123.00.
            return ZamienTekstBruttoNaCeneNetto(FormatujCeneBrutto(stara, false, netto), nowa);
        };
        t.UstawCeneDet(przelicz(t.PodajCeneDet()));
        t.UstawCeneHurt(przelicz(t.PodajCeneHurt()));
        t.UstawCeneNoc(przelicz(t.PodajCeneNoc()));
        t.UstawCeneDod(przelicz(t.PodajCeneDod()));
        // The promotional prices held in the card are converted too. Left as they were, their
        // gross values would change together with the rate. The purchase price is not part of
        // this, as it is entered net.
        if (CzyCenyPromocyjne)
            for (Currency* c : {&CenaDetPromocyjna, &CenaHurtPromocyjna, &CenaNocPromocyjna, &CenaDodPromocyjna})
                *c = przelicz(*c);
    }
    t.UstawStawke(nowa);
    Odswiez({"MEdCenaDet2", "MEdCenaHurt2", "MEdCenaDod2", "MEdCenaNoc2", "MEdMinCenaSprzed", "MEdMinCenaSprzed2",
             "MEdMinCenaSprzedKASIX", "MEdMinCenaSprzed2KASIX", "MEdCenaSpZKosztami"});
}

// The check is skipped, with the price left untouched, for new goods, for an opening price that is
// not positive, and when parameter 72 is missing or not positive. When a correction is made, cena
// is replaced, the user is told and CzyCenaPozaMarginesem is raised.
bool TFmQORFormularzTowaru::SprawdzMarginesZmianyCeny(Currency& cena, int rodzaj)
{
    TDmQORTowar& t = PodajTowar();
    if (t.CzyNowy() || rodzaj < 1 || rodzaj > 4)
        return false;
    // The order follows the kind numbers 1 to 4: retail, wholesale, night, additional. Swapping
    // entries would measure one price against the opening value of another.
    const Currency przyOtwarciu[] = {CenaDetPrzyOtwarciu, CenaHurtPrzyOtwarciu, CenaNocPrzyOtwarciu,
                                     CenaDodPrzyOtwarciu};
    const Currency otwarcie = przyOtwarciu[rodzaj - 1];
    if (otwarcie <= Currency())
        return false;
    TQORMarginesZmianyCen m;
    TMCfgParam* widelki = Wykazy != nullptr ? Wykazy->PodajParametr(72, false) : nullptr;
    m.UstawWartosc(widelki != nullptr ? widelki->GetAsCurrency() : Currency());
    if (m.PodajWartosc() <= Currency())
        return false;
    const int stawka = t.PodajStawke();
    Currency typowana = cena;
    Currency stara = otwarcie;
    if (CzyCenyBrutto) {
        // A price equal to the one at opening passes before any bounds are worked out. In gross
        // mode the equality is tested on gross prices at the current rate, so net values that
        // differ without changing the gross price do not count as a change.
        if (PorownajCenyBrutto(stawka, cena, otwarcie) == 0)
            return false;
        typowana = ObliczBrutto(stawka, cena);
        // The opening price is grossed up with the rate valid at opening, not with the current
        // one, so after a change of rate the band still surrounds the gross price the card was
        // opened with.
        stara = ObliczBrutto(StawkaPrzyOtwarciu, otwarcie);
    } else if (PorownajCeny(cena, otwarcie) == 0) {
        return false;
    }
    typowana = typowana.Round(2);
    stara = stara.Round(2);
    // Both bounds belong to the band. If it runs from 9.00 to 11.00, a price of 11.00 passes,
    // 12.50 is brought down to 11.00 and 8.00 is raised to 9.00.
    const Currency dolna = m.PodajDolnaGranice(stara, 2);
    const Currency gorna = m.PodajGornaGranice(stara, 2);
    Currency poprawiona;
    if (PorownajCeny(typowana, dolna) < 0)
        poprawiona = dolna;
    else if (PorownajCeny(typowana, gorna) > 0)
        poprawiona = gorna;
    else
        return false;
    const QString wpisana = CzyCenyBrutto
                                ? FormatujCeneBrutto(stawka, true, cena) + Tekst("str_00030", " brutto\r\n")
                                : FormatujCene(true, cena) + Tekst("str_00031", " netto\r\n");
    TxTools::MsgBox(Tekst("str_00029", "UWAGA: Wprowadzona cena ") + wpisana +
                        Tekst("str_00032", "wykracza poza dozwolony margines zmian w stosunku do ceny z chwili "
                                           "otwarcia karty towaru.\r\n") +
                        Tekst("str_00033", "Cena zostaje poprawiona."),
                    Tekst("TxToolsMsgBoxstrc_str_00002", "Za duża zmiana ceny sprzedaży"), 48);
    // In gross mode the bound is a gross amount, so it is converted back to net at the current
    // rate before it is handed to the caller, who stores net prices.
    cena = CzyCenyBrutto ? ZamienTekstBruttoNaCeneNetto(FormatujCene(false, poprawiona), stawka) : poprawiona;
    CzyCenaPozaMarginesem = true;
    return true;
}

// --- tabs ---

bool TFmQORFormularzTowaru::AkceptujZakladki(QWidget* k)
{
    TDmQORTowar& t = PodajTowar();
    const QString n = k->objectName();
    const bool towar = CzyMoznaZmieniacTowar();
    // For most tab fields a change needs both the right to their field group and the right to
    // change the goods. Fields that use only one of the two test it directly.
    auto pole = [this, towar](int grupa) { return CzyMoznaZmieniacPole(grupa) && towar; };
    auto tekst = [this, k] { return TekstDoPrzyjecia(k); };
    auto pusty = [&] { return tekst().trimmed().isEmpty(); };
    auto ilosc = [&](int miejsca) { return ZamienTekstNaIlosc(tekst(), miejsca, false); };

    struct TWymiar {
        const char* Nazwa;
        void (TDmQORTowar::*Ustaw)(int);
    };
    // The four measures are typed with up to three decimals and stored in thousandths, so a weight
    // of 1.25 is kept as 1250. They share one field group and therefore open and close together.
    static const TWymiar wymiary[] = {{"MEdWaga", &TDmQORTowar::UstawWage},
                                      {"MEdSzerokosc", &TDmQORTowar::UstawSzerokosc},
                                      {"MEdWysokosc", &TDmQORTowar::UstawWysokosc},
                                      {"MEdGlebokosc", &TDmQORTowar::UstawGlebokosc}};
    for (const TWymiar& w : wymiary)
        if (n == QLatin1StringView(w.Nazwa)) {
            if (pole(16))
                (t.*w.Ustaw)(akceptacja::WTysiecznych(tekst()));
            return true;
        }
    struct TKoszt {
        const char* Nazwa;
        void (TDmQORTowar::*Ustaw)(Currency);
    };
    static const TKoszt koszty[] = {{"MEdKosztTransportu", &TDmQORTowar::UstawKosztTransportu},
                                    {"MEdKosztPrzechowywania", &TDmQORTowar::UstawKosztPrzechowywania},
                                    {"MEdKosztyInne", &TDmQORTowar::UstawKosztyInne}};
    for (const TKoszt& c : koszty)
        if (n == QLatin1StringView(c.Nazwa)) {
            if (pole(26))
                (t.*c.Ustaw)(ZamienTekstNaKwote(tekst()));
            return true;
        }
    if (n == u"CbSkladowanie") {
        if (pole(16))
            t.UstawSkladowanie(std::clamp(akceptacja::Indeks(k), 0, 2));
    } else if (n == u"CbObslugaPartii") {
        // The list of lot profiles does not exist when the database does not handle lots, so it is
        // tested before its size is asked. An unchanged profile is not written again.
        const int i = akceptacja::Indeks(k);
        if (pole(36) && towar && ProfileObslugiPartii && i >= 0 && i < int(ProfileObslugiPartii->size()) &&
            i != t.PodajProfilPartii())
            t.UstawProfilPartii(i);
    } else if (n == u"MEdIleNaPalecie") {
        if (pole(16))
            t.UstawIleNaPalecie(ilosc(3));
    } else if (n == u"MEdLokalizacja") {
        if (towar)
            t.UstawLokalizacje(tekst());
    } else if (n == u"MEdIleWZgrzewce") {
        if (pole(5))
            t.UstawIleWZgrzewce(pusty() ? Currency() : ilosc(3));
    } else if (n == u"MEdUbytki") {
        if (CzySprzedazUbytki && pole(6) && !CzyBezZmian(k)) {
            Currency v;
            if (!pusty()) {
                TQORRabatIlosciowy m;
                m.UstawZTekstu(tekst());
                v = m.PodajWartosc();
            }
            t.UstawUbytki(v);
        }
    } else if (n == u"CbTandem") {
        // The tandem mark has a meaning only for goods with linked packaging, hence the test for a
        // non-negative id. The quantity per packaging is refreshed because the mark closes that
        // field unless parameter 82 is set to something other than zero.
        if (t.PodajOpakId() >= 0 && pole(24)) {
            t.UstawTandem(akceptacja::Zaznaczony(k));
            Odswiez({"MEdIleWOpak"});
        }
    } else if (n == u"MEdIleWOpak") {
        if (t.PodajOpakId() >= 0 && (!t.PodajTandem() || akceptacja::Parametr(t, 82) != 0) && pole(24))
            t.UstawIleWOpak(ilosc(3));
    } else if (n == u"MEdIleWCalosci") {
        if (pole(9))
            t.UstawIleWCalosci(pusty() ? Currency() : ilosc(3));
    } else if (n.startsWith(u"EdOpis") && n.size() == 7 && n.at(6) >= u'1' && n.at(6) <= u'4') {
        // The digit ending the control's name selects both the description and its field group:
        // EdOpis1 is description 1 in group 10, EdOpis4 is description 4 in group 13.
        const int nr = n.at(6).digitValue();
        if (pole(9 + nr))
            t.UstawOpis(nr, static_cast<QLineEdit*>(k)->text());
    } else if (n == u"EdNazwaBotaniczna") {
        if (pole(44))
            t.UstawNazweBotaniczna(static_cast<QLineEdit*>(k)->text());
    } else if (n == u"CbZywnosc") {
        if (pole(46))
            t.UstawZywnosc(akceptacja::Zaznaczony(k));
    } else if (n == u"MemNotatki" || n == u"MemUwagiDoDostaw" || n == u"MemAtrybuty") {
        auto* m = static_cast<QPlainTextEdit*>(k);
        QString v;
        // Lines are stored with a carriage return and line feed after each of them, the last one
        // included, so "a" and "b" become "a\r\nb\r\n". Splitting an empty memo still yields one
        // empty line, which is why the result is cleared below; otherwise an empty note would be
        // stored as a line break.
        for (const QString& wiersz : m->toPlainText().split(u'\n'))
            v += wiersz + u"\r\n"_s;
        if (m->toPlainText().isEmpty())
            v.clear();
        if (n == u"MemNotatki" && pole(18))
            t.UstawNotatki(v);
        else if (n == u"MemUwagiDoDostaw" && towar)
            t.UstawUwagiDoDostaw(v);
        else if (n == u"MemAtrybuty" && pole(25))
            t.UstawAtrybutyGastro(v);
    } else if (n == u"EdPrefPlu") {
        if (towar)
            t.UstawPrefPLU(akceptacja::LiczbaCalkowita(static_cast<QLineEdit*>(k)->text(), 0));
    } else if (n == u"EdTermWazn") {
        if (pole(14))
            t.UstawTermWazn(akceptacja::LiczbaCalkowita(static_cast<QLineEdit*>(k)->text(), 0));
    } else if (n == u"CbPodlegaOO") {
        if (pole(37))
            t.UstawPodlegaOO(akceptacja::Indeks(k) != 0);
    } else if (n == u"CbPodlegaMPP") {
        if (pole(40))
            t.UstawPodlegaMPP(akceptacja::Indeks(k) != 0);
    } else if (n == u"CbStatusDoZam") {
        if (CzyMoznaZmieniacPole(27) && Reguly().CzyMoznaZmieniacStatusDoZam()) {
            // An empty selection is stored as status 0. Status 3 is the one that opens the
            // sell-off date, so the date control has to be refreshed after the status is stored.
            t.UstawStatusZam(std::clamp(akceptacja::Indeks(k), 0, 3));
            Odswiez({"DtpWyprzDoKiedyPrzyjecie"});
        }
    } else if (n == u"DtpWyprzDoKiedyPrzyjecie") {
        if (pole(27) && t.PodajStatusZam() == 3)
            t.UstawWyprzedazDo(akceptacja::Data(k));
    } else if (n == u"CbNowosc") {
        if (pole(30)) {
            if (akceptacja::Zaznaczony(k)) {
                // Ticking the box only fills what is still blank: a date whose day part is 0
                // becomes today, and a length of 0 days becomes parameter 87. Dates the user has
                // already set survive when the box is taken again. Clearing the box empties both.
                if (std::floor(t.PodajNowoscOd().Value()) == 0)
                    t.UstawNowoscOd(TDateTime::Today());
                if (t.PodajNowoscPrzez() == 0)
                    t.UstawNowoscPrzez(akceptacja::Parametr(t, 87));
            } else {
                if (std::floor(t.PodajNowoscOd().Value()) != 0)
                    t.UstawNowoscOd(TDateTime());
                if (t.PodajNowoscPrzez() != 0)
                    t.UstawNowoscPrzez(0);
            }
            Odswiez({"DtpNowoscOd", "MEdNowoscPrzez"});
        }
    } else if (n == u"DtpNowoscOd") {
        if (pole(30))
            t.UstawNowoscOd(akceptacja::Data(k));
    } else if (n == u"MEdNowoscPrzez") {
        if (pole(30)) {
            // At least one day is stored, because 0 is the value used when the goods are not a
            // novelty. Text that gives no number falls back on parameter 87: with 30 there,
            // unreadable text gives 30 and a typed 0 gives 1.
            const int dni = std::max(1, akceptacja::LiczbaCalkowita(tekst(), akceptacja::Parametr(t, 87)));
            t.UstawNowoscPrzez(dni);
            PokazDniNowosci();
        }
    } else if (n == u"CbKodDlaZamowien") {
        if (towar) {
            // The first item means no separate code for orders, and the items after it are the
            // extra codes in order, so item 1 is extra code 0. An index past the extra codes
            // leaves the record unchanged.
            const int i = akceptacja::Indeks(k) - 1;
            if (i < 0)
                t.UstawKodNaZamowieniach(QString());
            else if (i < t.PodajLiczbeKodowDod())
                t.UstawKodNaZamowieniach(t.PodajKodDod(i));
        }
    } else if (n == u"MEdGramatura") {
        if (towar)
            t.UstawGramature(ilosc(3).ToDouble());
    } else if (n == u"MEdIlGlSkladnika") {
        if (towar)
            t.UstawIloscGlownegoSkladnika(ilosc(3).ToDouble());
    } else if (n == u"MEdNarzutKosztowProd") {
        if (towar)
            t.UstawNarzutKosztowProd(ilosc(2).ToDouble());
    } else if (n == u"MEdIloscNarzutKosztowProd") {
        if (towar)
            t.UstawIloscNarzutKosztowProd(ilosc(3).ToDouble());
    } else if (n == u"MEdNarzutProcKosztowProd") {
        if (towar)
            t.UstawNarzutProcKosztowProd(ilosc(2).ToDouble());
    } else if (n == u"CbGlownySkladnikKalkulacji") {
        if (towar)
            t.UstawGlownySkladnikKalkulacji(akceptacja::Zaznaczony(k));
    } else if (n == u"MEdGastroSerwis") {
        if (pole(15))
            t.UstawSerwisGastro(std::clamp(akceptacja::LiczbaCalkowita(tekst(), 0), 0, 100));
    } else if (n.startsWith(u"CbNrDrukarki")) {
        if (pole(15)) {
            // The caption of the box is the printer's number, so changing the caption changes
            // which printer is added or removed. A caption that gives no number counts as printer
            // 0.
            const int nr = akceptacja::LiczbaCalkowita(static_cast<QCheckBox*>(k)->text(), 0);
            akceptacja::Zaznaczony(k) ? t.DodajNrDrukarki(nr) : t.UsunNrDrukarki(nr);
        }
    } else if (n == u"CbDanieNaWage") {
        if (pole(29))
            t.UstawDanieNaWage(akceptacja::Zaznaczony(k));
    } else if (n == u"CbPytacOWyslanieNaDrukarki") {
        if (pole(41))
            t.UstawPytacOWyslanieNaDrukarki(akceptacja::Zaznaczony(k));
    } else if (n == u"CbGastroDomyslnaKolejnoscWydruku") {
        if (pole(33))
            t.UstawKolejnoscWydruku(akceptacja::Indeks(k));
    } else {
        return false;
    }
    return true;
}

// --- excise and the sugar fee ---

bool TFmQORFormularzTowaru::AkceptujAkcyze(QWidget* k)
{
    TDmQORTowar& t = PodajTowar();
    const QString n = k->objectName();
    const bool mozna = CzyMoznaZmieniacPole(20) && CzyMoznaZmieniacTowar();
    const bool wszystkie = AkceptacjaWszystkich;
    // Controls of the component blocks are recognised by membership in a block, not by name, and
    // are handled before the name tests below.
    if (const int nr = PodajSkladnikAkcyzy(k); nr >= 0) {
        if (mozna)
            AkceptujSkladnikAkcyzy(k, nr);
        return true;
    }
    if (n == u"CbAkcyzowy") {
        if (mozna) {
            const int v = t.PodajAkcyzowy();
            const int i = akceptacja::Indeks(k);
            // The record keeps one number for both facts: 0 for goods without excise, 1 for a
            // single excise item and 2 to 99 for a set of that many components. The list offers
            // only three choices, so the size of a set is remembered aside. Switching a set of 5
            // to a single item and back gives 5 again.
            if (i == 2) {
                if (v < 2 || v > 99) {
                    OstatniaIloscSkladnikow = std::clamp(OstatniaIloscSkladnikow, 2, 99);
                    t.UstawAkcyzowy(OstatniaIloscSkladnikow);
                }
            } else {
                if (v > 1)
                    OstatniaIloscSkladnikow = v;
                t.UstawAkcyzowy(i == 1 ? 1 : 0);
            }
            if (!wszystkie) {
                Odswiez({"MEdIleWZestawie"});
                DostosujSkladnikAkcyzy(-1);
            }
        }
        return true;
    }
    if (n == u"MEdIleWZestawie") {
        if (mozna && t.PodajAkcyzowy() > 1) {
            // Text without a usable number, and a negative one, keep the present count. Others are
            // brought into 2 to 99, so a typed 1 becomes 2 and 150 becomes 99; leaving the set
            // altogether is possible only through the list.
            int ile = akceptacja::LiczbaCalkowita(TekstDoPrzyjecia(k), -1);
            if (ile < 0)
                ile = t.PodajAkcyzowy();
            OstatniaIloscSkladnikow = std::clamp(ile, 2, 99);
            t.UstawAkcyzowy(OstatniaIloscSkladnikow);
            DostosujSkladnikAkcyzy(-1);
        }
        return true;
    }
    if (n == u"CbPrzeznaczenieUE" || n == u"CbPrzeznaczenieNonUE") {
        if (CzyMoznaZmieniacPole(21) && CzyMoznaZmieniacTowar())
            n == u"CbPrzeznaczenieUE" ? t.UstawPrzeznaczenieUE(akceptacja::Zaznaczony(k)) : t.UstawPrzeznaczeniePozaUE(akceptacja::Zaznaczony(k));
        return true;
    }
    if (n == u"EdGlKodCN") {
        if (mozna)
            t.UstawKodCN(static_cast<QLineEdit*>(k)->text());
        // The first component shows the same CN code as the goods, so its block is set again. The
        // blocks are made on first use and may not exist yet.
        if (!FSkladniki.isEmpty())
            DostosujSkladnikAkcyzy(0);
        return true;
    }

    // The sugar-fee tab: check boxes give 1 or 0, quantities are stored scaled to whole numbers.
    if (!(CzyMoznaZmieniacPole(47) && CzyMoznaZmieniacTowar()))
        return n.contains(u"Cukr") || n.contains(u"Malpek") || n == u"CbZawieraSubstancjeSlodzaca" ||
               n == u"CbZawieraKofeine" || n == u"CbZawieraSok" || n == u"CbRoztworWE" ||
               n == u"MEdIleMLNapoju" || n == u"MEdIleMLAlkoholu" || n == u"MEdZawartoscProcAlkoholu";
    const std::initializer_list<const char*> oplaty = {"MEdStalaOplataCukrowa", "MEdZmiennaOplataCukrowa",
                                                       "MEdLacznaOplataCukrowa", "MEdOplataCukrowaJM"};
    // Reports whether the stored number really changed, so the callers refresh dependent controls
    // only when there is something new to show.
    auto zmien = [&t](int kod, int wartosc) {
        if (PodajParamIntegracji(t, kod) == wartosc)
            return false;
        UstawParamIntegracji(t, kod, wartosc);
        return true;
    };
    if (n == u"CbOplataCukrowa") {
        if (zmien(kOplataCukrowa, akceptacja::Zaznaczony(k) ? 1 : 0))
            Odswiez({"CbZawieraSubstancjeSlodzaca", "CbZawieraKofeine", "CbZawieraSok", "CbRoztworWE", "MEdIleMLNapoju",
                     "MEdIleGramCukru", "MEdZmiennaOplataCukrowa", "MEdStalaOplataCukrowa", "MEdLacznaOplataCukrowa",
                     "MEdOplataCukrowaJM"});
    } else if (n == u"CbZawieraSubstancjeSlodzaca" || n == u"CbZawieraKofeine" || n == u"CbZawieraSok" ||
               n == u"CbRoztworWE") {
        const int kod = n == u"CbZawieraSubstancjeSlodzaca" ? kSubstancjaSlodzaca
                        : n == u"CbZawieraKofeine"          ? kKofeina
                        : n == u"CbZawieraSok"              ? kSok
                                                            : kRoztworWE;
        UstawParamIntegracji(t, kod, akceptacja::Zaznaczony(k) ? 1 : 0);
        Przerysuj(oplaty);
    } else if (n == u"MEdIleMLNapoju") {
        // The drink volume is kept in hundredths and the sugar in thousandths, so 330 is stored as
        // 33000 and 10.5 grams as 10500. Whoever reads these parameters has to divide by the same
        // factor.
        UstawParamIntegracji(t, kIleMLNapoju, akceptacja::Przeskalowana(TekstDoPrzyjecia(k), 2, 100));
        Odswiez({"MEdOplataCukrowaJM"});
    } else if (n == u"MEdIleGramCukru") {
        if (zmien(kIleGramCukru, akceptacja::Przeskalowana(TekstDoPrzyjecia(k), 3, 1000)))
            Przerysuj(oplaty);
    } else if (n == u"CbOplataOdMalpek") {
        if (zmien(kOplataOdMalpek, akceptacja::Zaznaczony(k) ? 1 : 0))
            Odswiez({"MEdIleMLAlkoholu", "MEdZawartoscProcAlkoholu", "MEdOplataOdMalpekLitr", "MEdOplataOdMalpekJM"});
    } else if (n == u"MEdIleMLAlkoholu" || n == u"MEdZawartoscProcAlkoholu") {
        // Both alcohol fields are kept in hundredths: 37.5 percent is stored as 3750.
        UstawParamIntegracji(t, n == u"MEdIleMLAlkoholu" ? kIleMLAlkoholu : kProcentAlkoholu,
                             akceptacja::Przeskalowana(TekstDoPrzyjecia(k), 2, 100));
        Przerysuj({"MEdOplataOdMalpekLitr", "MEdOplataOdMalpekJM"});
    } else {
        return false;
    }
    return true;
}

void TFmQORFormularzTowaru::AkceptujSkladnikAkcyzy(QWidget* k, int nr)
{
    TDmQORTowar& t = PodajTowar();
    const bool wszystkie = AkceptacjaWszystkich;
    bool dodane = false;
    auto dodaj = [&](int doNr) {
        // Entries are added from the end until index doNr exists, so asking for component 2 with
        // no entries present creates three. New entries start without a group (-1). The dodane
        // mark makes the caller refresh with -1 instead of a single component's number.
        while (t.PodajLiczbeAkcyz() <= doNr) {
            t.DodajAkcyze(-1);
            dodane = true;
        }
    };
    const auto& s = FSkladniki[nr];
    const int liczba = t.PodajAkcyzowy();
    auto kurs = [&](QWidget* w) {
        const QString tekst = TekstDoPrzyjecia(w);
        return tekst.trimmed().isEmpty() ? 0.0 : ZamienTekstNaKurs(tekst).ToDouble();
    };
    if (k == s[sEdKodCN]) {
        const QString cyfry = ZostawTylkoCyfry(static_cast<QLineEdit*>(k)->text()).trimmed();
        QString stary;
        // The code of component 0 is the CN code of the goods themselves and can be entered even
        // before the goods are marked as excise goods. It is copied to the first excise entry only
        // if there is one. Other components are accepted only within the present size of the set.
        if (nr == 0) {
            stary = t.PodajKodCN();
            t.UstawKodCN(cyfry);
            Odswiez({"EdGlKodCN"});
            if (t.PodajLiczbeAkcyz() > 0)
                t.PodajAkcyze(0)->UstawKodCN(t.PodajKodCN());
        } else if (nr < liczba) {
            dodaj(nr);
            stary = t.PodajAkcyze(nr)->PodajKodCN();
            t.PodajAkcyze(nr)->UstawKodCN(cyfry);
        } else {
            return;
        }
        if (!wszystkie && dodane)
            DostosujSkladnikAkcyzy(-1);
        // An empty or unchanged code ends here, so simply leaving the field does not replace a
        // group the user has picked by hand.
        if (cyfry.isEmpty() || cyfry == stary)
            return;
        QList<int> grupy;
        // Goes through the whole list, moving its current position, and collects every group with
        // a prefix that fits the code. Code that runs after this must set the position again
        // before it reads the list.
        for (int i = 0; i < ListaGrupAkcyzowych->PodajIlosc(); ++i) {
            ListaGrupAkcyzowych->UstawPozycje(i);
            auto* g = static_cast<TDmQORGrupaAkcyzowa*>(ListaGrupAkcyzowych->PodajElement());
            if (DopasujPrefiksCN(g->PodajPrefiksyCN(), cyfry) > 0)
                grupy.append(ListaGrupAkcyzowych->PodajId());
        }
        if (grupy.isEmpty() || !(nr == 0 || nr < t.PodajAkcyzowy()))
            return;
        // A code that fits an excise group turns goods without excise into a single excise item,
        // since otherwise there would be no component to hold the group.
        if (nr == 0 && t.PodajAkcyzowy() < 1) {
            t.UstawAkcyzowy(1);
            if (!wszystkie)
                Odswiez({"CbAkcyzowy"});
            dodane = true;
        }
        dodaj(nr);
        TQORTowAkcyza* a = t.PodajAkcyze(nr);
        // A group already chosen stays if it is among the matches. Only when it does not fit the
        // code is it replaced by the first match in list order.
        if (!grupy.contains(a->GrAkcId())) {
            a->UstawGrAkcId(grupy.first());
            if (!wszystkie && !dodane)
                DostosujSkladnikAkcyzy(nr);
        }
        if (!wszystkie && dodane)
            DostosujSkladnikAkcyzy(-1);
        return;
    }
    // Blocks beyond the present number of components may still exist as controls; their remaining
    // fields are ignored, so they add no entries to the record.
    if (nr >= liczba)
        return;
    if (k == s[sCbGrAkc]) {
        const int pozycja = akceptacja::Indeks(k) - 1;
        // The first item stands for no group. It only clears an existing entry and does not create
        // one just to hold -1.
        if (pozycja < 0 || pozycja >= ListaGrupAkcyzowych->PodajIlosc()) {
            if (nr < t.PodajLiczbeAkcyz())
                t.PodajAkcyze(nr)->UstawGrAkcId(-1);
        } else {
            ListaGrupAkcyzowych->UstawPozycje(pozycja);
            const int id = ListaGrupAkcyzowych->PodajId();
            dodaj(nr);
            t.PodajAkcyze(nr)->UstawGrAkcId(id);
        }
        if (!wszystkie)
            DostosujSkladnikAkcyzy(dodane ? -1 : nr);
        return;
    }
    if (k == s[sMEdIleAkcJM]) {
        const double v = kurs(k);
        dodaj(nr);
        t.PodajAkcyze(nr)->UstawIleAkcJM(v);
    } else if (k == s[sMEdSklad]) {
        dodaj(nr);
        double v = kurs(k);
        TQORTowAkcyza* a = t.PodajAkcyze(nr);
        // For a group whose PodajSklad is 1 the composition is typed as a percentage and stored as
        // a fraction, so 40 is kept as 0.4. Without a known group the number is stored as typed,
        // so the group should be chosen before the composition is entered.
        if (ListaGrupAkcyzowych->ZnajdzElement(a->GrAkcId(), -1) &&
            static_cast<TDmQORGrupaAkcyzowa*>(ListaGrupAkcyzowych->PodajElement())->PodajSklad() == 1)
            v /= 100;
        a->UstawSklad(v);
    } else if (k == s[sMEdCenaMax]) {
        const double v = kurs(k);
        dodaj(nr);
        t.PodajAkcyze(nr)->UstawCenaMax(v);
    } else {
        return;
    }
    if (!wszystkie && dodane)
        DostosujSkladnikAkcyzy(-1);
}

void TFmQORFormularzTowaru::PokazDniNowosci()
{
    if (auto* l = K<QLabel>("LblNowoscDni"))
        l->setText(PodajTowar().PodajNowoscPrzez() == 1 ? Tekst("oAkceptujLblNowosCaption_00002", "dzień")
                                                         : Tekst("oAkceptujLblNowosCaption_00003", "dni"));
}

// The arrows work only on goods that are already a set. The count stops at 2 and 99, so the down
// arrow cannot turn a set into a single item. The new count is also remembered for the next time
// the set is chosen in the list.
void TFmQORFormularzTowaru::MEdIleWZestawieButtonClick(bool wGore)
{
    TDmQORTowar& t = PodajTowar();
    if (!(CzyMoznaZmieniacPole(20) && CzyMoznaZmieniacTowar() && t.PodajAkcyzowy() > 1))
        return;
    OstatniaIloscSkladnikow = std::clamp(t.PodajAkcyzowy() + (wGore ? 1 : -1), 2, 99);
    t.UstawAkcyzowy(OstatniaIloscSkladnikow);
    if (!AkceptacjaWszystkich)
        DostosujSkladnikAkcyzy(-1);
    Odswiez({"MEdIleWZestawie"});
}
