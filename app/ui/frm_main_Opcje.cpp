/*
 * Turns the state of the main window into keyed texts and back. ZbudujTabeleOpcji ties each key to
 * the member or widget that holds its value, and it has to run before the rest, because the
 * defaults, the collecting and the applying all walk or search FOpcje. TekstOpcji and Zastosuj are
 * the two halves of the text form, so a change to how one kind is written needs the same change in
 * how it is read. UstawOpcjeDomyslne lays the base state, including the lengths of the two flag
 * lists, and UstawOpcje then puts a TMConfig over it in a fixed sequence, since some steps read
 * what earlier ones have set. Keys absent from the TMConfig mostly leave their option as it was.
 */
#include "app/ui/KodyStawekVat.h"
#include "app/ui/OpcjaOkna.h"
#include "app/ui/frm_main.h"
#include "framework/QORStawkiVat.h"
#include "goods/DmQORListaMagazynow.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

// Every option of a run: its built-in default, its collection into an option set and its application
// from one, key by key. The table built here holds the keys in the order in which they are written.

namespace frm_main_Opcje_detail
{

// Gives no value, rather than 0, for a text that is not a whole number, so callers can tell a
// stored 0 from a damaged entry. Blanks around the digits are accepted: " 12 " gives 12, while an
// empty text, "12a", "1.5" and a number too large for int give nothing.
std::optional<int> Liczba(const QString& tekst)
{
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// A tab and a single space are stored as words; other separators, such as ";", are stored as they
// stand. DekodujSeparator must know the same words, or a saved set would come back with the word
// itself as the separator.
QString KodujSeparator(const QString& separator)
{
    if (separator == u"\t"_s)
        return u"tab"_s;
    if (separator == u" "_s)
        return u"spac"_s;
    return separator;
}

// Reverses KodujSeparator. Decoding an already decoded text changes nothing, as a real tab or
// space matches neither word, so UstawOpcje may run it over a separator that is already in force.
QString DekodujSeparator(const QString& tekst)
{
    if (tekst == u"tab"_s)
        return u"\t"_s;
    if (tekst == u"spac"_s)
        return u" "_s;
    return tekst;
}

// A radio button may have to end up unchecked, which an exclusive group never allows by a click.
void UstawPrzycisk(QAbstractButton* przycisk, bool zaznaczony)
{
    // Leaving early when the state already fits keeps the exclusivity from being switched off and
    // on without need.
    if (przycisk->isChecked() == zaznaczony)
        return;
    // Qt ignores setChecked(false) on the checked button of an auto-exclusive group, so the
    // exclusivity is lifted for the moment of the change and then restored. Afterwards the group
    // may have no button checked until another one is set. Check boxes are not auto-exclusive by
    // default and take the plain path below.
    if (!zaznaczony && przycisk->autoExclusive()) {
        przycisk->setAutoExclusive(false);
        przycisk->setChecked(false);
        przycisk->setAutoExclusive(true);
        return;
    }
    przycisk->setChecked(zaznaczony);
}

// Keys are matched with their exact letter case.
TMCfgParam* Parametr(TMConfig& opcje, const QString& klucz)
{
    // A linear search in which the first of several equal names wins. The result is borrowed from
    // the set, and null means that the set lacks the key, which callers treat differently from a
    // key with an unusable value.
    const TMCfgParams& parametry = opcje.GetParams();
    for (int i = 0; i < parametry.GetCount(); ++i)
        if (parametry.GetItem(i)->GetName() == klucz)
            return parametry.GetItem(i);
    return nullptr;
}

// Reads the current value straight from the member or widget behind the option, so it needs no
// earlier step to gather the window's state. The text has to be one that Zastosuj accepts for the
// same kind.
QString TekstOpcji(const TOpcjaOkna& o)
{
    switch (o.Rodzaj) {
    case TOpcjaOkna::Tekst:
        return *o.TekstCel;
    case TOpcjaOkna::Liczba:
        return QString::number(*o.LiczbaCel);
    case TOpcjaOkna::Przycisk:
        return o.Przyciski[0]->isChecked() ? u"1"_s : u"0"_s;
    // A combo without a choice is written as -1. Zastosuj turns an index outside the items back
    // into "no choice", so that state survives a save and a load.
    case TOpcjaOkna::Lista:
        return QString::number(o.Combo->currentIndex());
    case TOpcjaOkna::Grupa:
        // The number is the place of the checked button, counted from 1. The third button is not
        // asked: when neither of the first two is checked the result is 3, even if the whole group
        // is unchecked.
        return o.Przyciski[0]->isChecked() ? u"1"_s : o.Przyciski[1]->isChecked() ? u"2"_s : u"3"_s;
    case TOpcjaOkna::GoraDol:
        return QString::number(o.Pozycja->value());
    case TOpcjaOkna::Edycja:
        return o.Pole->text();
    // The numbers are joined with '#', so a set of 3, 7 and 12 becomes "3#7#12" and an empty set
    // becomes an empty text.
    case TOpcjaOkna::Zbior: {
        QStringList idy;
        for (int id : o.ZbiorCel->Values())
            idy.append(QString::number(id));
        return idy.join(u'#');
    }
    case TOpcjaOkna::Flaga:
        // A flag list shorter than the field number gives 0 instead of being read past its end.
        return QString::number(o.Numer < o.Flagi->GetCount() ? o.Flagi->GetValues(o.Numer) : 0);
    case TOpcjaOkna::Separator:
        return KodujSeparator(*o.TekstCel);
    case TOpcjaOkna::Zakladka:
        return QString::number(o.Zakladki->currentIndex());
    case TOpcjaOkna::ListaTekstow:
        // Only the count is written under the option's own key. The entries go under numbered
        // keys, which ZbierzOpcje adds right after it.
        return QString::number(o.ListaCel->size());
    }
    return {};
}

} // namespace frm_main_Opcje_detail

using namespace frm_main_Opcje_detail;

// Fills FOpcje anew with raw pointers to this form's members and widgets, so the widgets must
// already exist and must outlive the table. The order of the calls matters beyond the order of
// writing: UstawOpcje applies runs of options named by their first and last key, so an option
// inserted between those two is applied with that run, and one placed outside every run is not
// applied until UstawOpcje names it.
void Tfrm_main::ZbudujTabeleOpcji()
{
    FOpcje.clear();
    // Returns a pointer to the entry just added. It is used up before the next call, because a
    // further push_back may move the entries and leave the pointer dangling.
    auto dodaj = [this](const QString& klucz, TOpcjaOkna::TRodzaj rodzaj, std::optional<QString> domyslna) {
        TOpcjaOkna o;
        o.Klucz = klucz;
        o.Rodzaj = rodzaj;
        o.Domyslna = std::move(domyslna);
        FOpcje.push_back(std::move(o));
        return &FOpcje.back();
    };
    // An option with no default is passed over by the loop in UstawOpcjeDomyslne. It keeps its
    // present value or is filled by a separate step there.
    const std::optional<QString> brak;
    auto tekst = [&](const QString& k, QString* cel, std::optional<QString> d) {
        dodaj(k, TOpcjaOkna::Tekst, std::move(d))->TekstCel = cel;
    };
    auto liczba = [&](const QString& k, int* cel, const QString& d) {
        dodaj(k, TOpcjaOkna::Liczba, d)->LiczbaCel = cel;
    };
    auto przycisk = [&](const QString& k, QAbstractButton* b, std::optional<QString> d) {
        dodaj(k, TOpcjaOkna::Przycisk, std::move(d))->Przyciski[0] = b;
    };
    auto lista = [&](const QString& k, QComboBox* c, std::optional<QString> d) {
        dodaj(k, TOpcjaOkna::Lista, std::move(d))->Combo = c;
    };
    auto grupa = [&](const QString& k, QAbstractButton* b1, QAbstractButton* b2, QAbstractButton* b3,
                     const QString& d) {
        dodaj(k, TOpcjaOkna::Grupa, d)->Przyciski = {b1, b2, b3};
    };
    // Sets get no default here. UstawOpcjeDomyslne empties them itself and then refreshes their
    // counters, which is why it can hand Zastosuj a callback that does nothing.
    auto zbior = [&](const QString& k, TMacSetOfIntegers* z, QLineEdit* licznik) {
        TOpcjaOkna* o = dodaj(k, TOpcjaOkna::Zbior, {});
        o->ZbiorCel = z;
        o->Licznik = licznik;
    };
    // The number is an index into the flag list, not the position in the table. The defaults for
    // flags come from UstawOpcjeDomyslne, which must make the list long enough for the highest
    // number used here.
    auto flaga = [&](TMacListOfIntegers* flagi, const QString& k, int numer) {
        TOpcjaOkna* o = dodaj(k, TOpcjaOkna::Flaga, {});
        o->Flagi = flagi;
        o->Numer = numer;
        // Just this one key may carry a number with a fraction; Zastosuj then keeps its whole
        // part. For the other flags such a text is refused.
        o->Ulamek = k == u"ParIloscGlSkladnikaKalk"_s;
    };
    // The key given here holds the count, and podstawa is the stem of the entry keys. With the
    // stem ParPoleTow, a list of two entries is stored under ParPoleTow0 and ParPoleTow1.
    auto lista_tekstow = [&](const QString& k, QStringList* cel, const QString& podstawa) {
        TOpcjaOkna* o = dodaj(k, TOpcjaOkna::ListaTekstow, {});
        o->ListaCel = cel;
        o->Podstawa = podstawa;
    };

    // 1. File names: their defaults come from the working directory.
    tekst(u"ParNazwaPlikuImportuTow"_s, &NazwaPlikuImportuTow, brak);
    tekst(u"ParNazwaPlikuEksportuTow"_s, &NazwaPlikuEksportuTow, brak);
    tekst(u"ParNazwaPlikuImportuKontr"_s, &NazwaPlikuImportuKontr, brak);
    tekst(u"ParNazwaPlikuEksportuKontr"_s, &NazwaPlikuEksportuKontr, brak);
    tekst(u"ParNazwaPlikuKonfiguracji"_s, &NazwaPlikuKonfiguracji, brak);
    // 2. Window.
    dodaj(u"ParActivePageIndex"_s, TOpcjaOkna::Zakladka, u"0"_s)->Zakladki = PageControl;
    // 3. Goods import.
    przycisk(u"ParAktualTow"_s, cb_akttow, u"1"_s);
    przycisk(u"ParNoweTowary"_s, cb_nowetowary, u"1"_s);
    przycisk(u"ParNoweAsortymenty"_s, cb_noweasortymenty, u"1"_s);
    przycisk(u"ParNoweArtykuly"_s, cb_noweartykuly, u"1"_s);
    przycisk(u"ParNoweJednostki"_s, cb_nowejednostki, u"1"_s);
    przycisk(u"ParNoweStawki"_s, cb_nowestawki, u"1"_s);
    przycisk(u"ParNoweKategorie"_s, cb_nowekategorie, u"1"_s);
    przycisk(u"ParNoweParametry"_s, cb_noweparametry, u"1"_s);
    przycisk(u"ParNoweKodyWazone"_s, cb_nowekodywazone, u"1"_s);
    przycisk(u"ParKodyWlasne"_s, cb_akceptujKodyWlasneEAN, u"0"_s);
    zbior(u"ParImportStanow"_s, &ImportStanow, EdWybMag2StanMag);
    zbior(u"ParImportStanowMin"_s, &ImportStanowMin, EdWybMag2StanMin);
    zbior(u"ParImportStanowMax"_s, &ImportStanowMax, EdWybMag2StanMax);
    lista(u"ParSumowanieStanow"_s, CBSumowanieStanow, u"0"_s);
    przycisk(u"ParImportStanowUjemnych"_s, cb_importStanowUjemnych, u"0"_s);
    przycisk(u"ParFormatujJM"_s, cb_formatujJM, u"0"_s);
    przycisk(u"ParKodyZaczynajaceSieOdZera"_s, cb_KodyZaczynajaceSieOdZera, u"1"_s);
    przycisk(u"ParKodyZawierajaceLitery"_s, cb_KodyZawierajaceLitery, u"0"_s);
    przycisk(u"ParSprawdzCyfreKontrolna"_s, cb_SprawdzajCyfreKontrolnaWEAN, u"1"_s);
    dodaj(u"ParKodyKrotkie"_s, TOpcjaOkna::Edycja, u"10000"_s)->Pole = EdKodyKrotkie;
    // The minimum keeps the design value of its up-down.
    dodaj(u"ParMinDlKodu"_s, TOpcjaOkna::GoraDol, brak)->Pozycja = UpDownMinDlugoscKodu;
    dodaj(u"ParMaxDlKodu"_s, TOpcjaOkna::GoraDol, u"13"_s)->Pozycja = UpDownMaxDlugoscKodu;
    przycisk(u"ParKodyWazone"_s, cb_KodyWazone, u"0"_s);
    przycisk(u"ParPrzywrocUsuniety"_s, cb_PrzywrocUsuniety, u"1"_s);
    przycisk(u"ParAutoCKU"_s, cb_AutoCKU, u"0"_s);
    lista(u"ParPoziomCenyZakImp"_s, cb_poziomCenyZakupuImp, u"0"_s);
    lista(u"ParPoziomCenSprzImp"_s, cb_poziomCenSprzedazyImp, u"0"_s);
    // 4. Goods export.
    lista(u"ParPoziomCenyZakEksp"_s, cb_poziomCenyZakupuEksp, u"0"_s);
    lista(u"ParPoziomCenSprzEksp"_s, cb_poziomCenSprzedazyEksp, u"0"_s);
    przycisk(u"ParEksportBezCen"_s, cb_eksportBezCen, u"0"_s);
    przycisk(u"ParEksportBezMarz"_s, cb_eksportBezMarz, u"0"_s);
    przycisk(u"ParEksportBezKategorii"_s, cb_eksportBezKategorii, u"0"_s);
    przycisk(u"ParEksportBezKodow"_s, cb_eksportBezKodow, u"0"_s);
    przycisk(u"ParEksportStanow"_s, cb_eksportStanowMag, u"1"_s);
    przycisk(u"ParEksportStanowMinMax"_s, cb_eksportStanowMinMax, u"1"_s);
    // 5. Goods radio groups and articles.
    grupa(u"ParTowarZTaSamaNazwa"_s, RBPominTowarZTaSamaNazwa, RBDodajTowarZTaSamaNazwa,
          RBDodajJakoKodDodatkowy, u"1"_s);
    // The order of the three buttons is part of the stored format, since the value is the button's
    // place. A stored "2" here checks RBDodajTowarZNazwaAuto; swapping two arguments would change
    // the meaning of sets already saved.
    grupa(u"ParTowarBezNazwy"_s, RBPominTowarBezNazwy, RBDodajTowarZNazwaAuto, RBDodajTowarBezNazwy, u"1"_s);
    grupa(u"ParTowarBezKodu"_s, RBPominTowarBezKodu, RBDodajKodWlasny, RBPytajOKodTowaru, u"2"_s);
    grupa(u"ParJakieTowary"_s, RBTowaryWszystkie, RBTowaryAktywne, RBTowaryUsuniete, u"1"_s);
    grupa(u"ParJakieTowaryEksp"_s, RBTowaryWszystkieEksp, RBTowaryAktywneEksp, RBTowaryUsunieteEksp, u"2"_s);
    lista(u"ParArtykulyEdycja"_s, CBArtykuly, u"0"_s);
    // 6. Goods fields of the own format, by field number.
    const std::pair<const char16_t*, int> polaTow[] = {
        {u"ParNazwaTow", 1},
        {u"ParNazwaSkrocona", 2},
        {u"ParTypTowaru", 3},
        {u"ParIndeks1", 4},
        {u"ParIndeks2", 5},
        {u"ParOpis1", 6},
        {u"ParOpis2", 7},
        {u"ParOpis3", 8},
        {u"ParOpis4", 9},
        {u"ParNotatki", 10},
        {u"ParIloscWOpakowaniu", 11},
        {u"ParIleKg", 12},
        {u"ParTerminWazn", 13},
        {u"ParPreferowanePLU", 14},
        {u"ParMarza", 15},
        {u"ParrabatHurtowy", 16},
        {u"ParNarzutNocny", 17},
        {u"ParCenaEwidencyjna", 18},
        {u"ParCenaSprzedazy", 19},
        {u"ParCenaHurtowa", 20},
        {u"ParCenaNocna", 21},
        {u"ParCenaDodatkowa", 22},
        {u"ParCenaOtwarta", 23},
        {u"ParCenaStawkaVAT", 24},
        {u"ParAsortyment", 25},
        {u"ParArtykul", 26},
        {u"ParJednostka", 27},
        {u"ParKategorie", 29},
        {u"ParKodyDodatkowe", 28},
        {u"ParStan", 30},
        {u"ParStanMin", 31},
        {u"ParStanMax", 32},
        {u"ParImportProducentaTow", 33},
        {u"ParImportDostawcowTow", 34},
        {u"ParStatusTowaru", 78},
        {u"ParPlikZdjecia", 35},
        {u"ParKodDlaZam", 36},
        {u"ParDodRabatKasowy", 37},
        {u"ParNrDrukarki", 38},
        {u"ParUwagiDoDostaw", 39},
        {u"ParWaga", 40},
        {u"Parszerokosc", 41},
        {u"ParWysokosc", 42},
        {u"ParGlebokosc", 43},
        {u"ParSkladowanie", 44},
        {u"ParIleNaPalecie", 45},
        {u"ParRabatZRekiMin", 46},
        {u"ParRabatZRekiMax", 47},
        {u"ParWysylacNaKasy", 48},
        {u"ParUkrycNaKasie", 49},
        {u"ParStatusDoZamowien", 50},
        {u"ParSubsysKoduGl", 51},
        {u"ParPrzeznaczenieUE", 52},
        {u"ParPrzenaczenieNonUE", 53},
        {u"ParKodCN", 54},
        {u"ParAkcyzowy", 55},
        {u"ParAkcyza", 56},
        {u"ParCenaPrzySprzedazy", 57},
        {u"ParAtrybutyGastro", 58},
        {u"ParKosztTransportu", 59},
        {u"ParKosztPrzech", 60},
        {u"ParKosztInny", 61},
        {u"ParGramatura", 62},
        {u"ParIloscGlSkladnikaKalk", 63},
    };
    // The keys come in written order while the numbers need not rise: ParKategorie (29) stands
    // before ParKodyDodatkowe (28), and ParStatusTowaru has 78. UstawOpcje applies this block from
    // ParNazwaTow to ParIloscGlSkladnikaKalk, so a new field has to stand between those two keys
    // to be read back.
    for (const auto& [klucz, numer] : polaTow)
        flaga(&PolaPlikuTow, QString::fromUtf16(klucz), numer);
    // 7.
    przycisk(u"ParSzukajTezPoKodachDod"_s, cb_SzukajTezPoKodachDod, u"0"_s);
    // 8. Contractor import. The two settings shown from the database configuration have no default.
    przycisk(u"ParAktualKontr"_s, cb_aktkontr, u"1"_s);
    przycisk(u"ParNowyKontr"_s, cb_nowykontr, u"1"_s);
    // This button, the next one and rb_dodajKontrBezNIPuJesliInnyAdres are kept as three separate
    // 0/1 keys and not as a Grupa. When a set is applied, ZastosujGrupeNIP works out the choice
    // from the first two keys, and the third key is written but not read there.
    przycisk(u"ParDodajKontrBezNIPu"_s, rb_dodajKontrBezNIPu, u"0"_s);
    przycisk(u"ParPominKontrBezNIPu"_s, rb_pominKontrBezNIPu, u"1"_s);
    // Written with the other options but not applied by UstawOpcje, and the same holds for
    // ParPoprawnoscNIP. A stored set therefore does not overwrite what these two controls show.
    przycisk(u"ParUnikalnoscNIP"_s, cb_unikalnoscNIP, brak);
    lista(u"ParTypIdentyfikacjiKontr"_s, CBTypIdentyfikacjiKontrahenta, u"0"_s);
    lista(u"ParPoprawnoscNIP"_s, CBPoprawnoscNIP, brak);
    przycisk(u"ParDodajKontrBezNIPuJesliInnyAdres"_s, rb_dodajKontrBezNIPuJesliInnyAdres, u"0"_s);
    przycisk(u"ParPominBoTakiNIPJuzJest"_s, rb_PominBoTakiNIPJuzJest, u"1"_s);
    przycisk(u"ParDodajChociazTakiNIPJuzJest"_s, rb_DodajChociazTakiNIPJuzJest, u"0"_s);
    przycisk(u"ParDodajJesliMaInnyAdres"_s, rb_DodajJesliMaInnyAdres, u"0"_s);
    przycisk(u"ParUstawDostawce"_s, cb_dostawca, u"1"_s);
    przycisk(u"ParUstawOdbiorce"_s, cb_odbiorca, u"1"_s);
    przycisk(u"ParUstawProducenta"_s, cb_producent, u"0"_s);
    przycisk(u"ParUstawSklep"_s, cb_sklep, u"0"_s);
    przycisk(u"ParUstawOdbiorcePlatnika"_s, cb_odbiorcaPlatnik, u"0"_s);
    przycisk(u"ParUstawDostawcePlatnika"_s, cb_dostawcaPlatnik, u"0"_s);
    // 9. Contractor fields of the own format: flags only, never the values of those fields.
    const std::pair<const char16_t*, int> polaKontr[] = {
        {u"ParNazwaKontr", 0},
        {u"ParNIP", 1},
        {u"ParSkrotNazwyKontr", 2},
        {u"ParUlica", 3},
        {u"ParKodPocztowy", 4},
        {u"ParMiasto", 6},
        {u"ParTelefon", 12},
        {u"ParFax", 13},
        {u"ParEmail", 14},
        {u"ParNazwaBanku", 15},
        {u"ParKonto", 16},
        {u"ParDostawca", 17},
        {u"ParOdbiorca", 18},
        {u"ParProducent", 19},
        {u"ParSklep", 20},
        {u"ParNrAnalityki", 22},
        {u"ParKodKontr", 23},
        {u"ParZakladPrChron", 24},
        {u"ParNaPrzelewie1", 25},
        {u"ParNaPrzelewie2", 26},
        {u"CenyZakNaFakturach", 27},
        {u"KwotyZakNaFakturach", 28},
        {u"PrzeliczacVAT", 30},
        {u"ParRabatUDostawcy", 31},
        {u"ParFormaPlatDost", 32},
        {u"ParTerminPlatDost", 33},
        {u"ParCzasRealZam", 34},
        {u"ParRabatDlaOdb", 35},
        {u"ParFormaPlatOdb", 36},
        {u"ParTerminPlatOdb", 37},
        {u"ParMaksKredyt", 38},
        {u"ParMaksPrzekTerm", 39},
        {u"ParDomPoziomCenSprz", 40},
        {u"ParOkresRozl", 42},
        {u"ParKontaLojal", 43},
        {u"ParNumeryRej", 44},
        {u"ParOsoby", 45},
        {u"ParAktywny", 46},
        {u"ParSerwerFTPImport", 47},
        {u"ParUserIdImport", 48},
        {u"ParHasloImport", 49},
        {u"ParKatZdalnyImport", 50},
        {u"ParKatLokalnyImport", 51},
        {u"ParPortImport", 52},
        {u"ParTrybPasywnyImport", 53},
        {u"ParSterownikEDIImport", 54},
        {u"ParTimeOutImport", 55},
        {u"ParSerwerFTPEksport", 56},
        {u"ParUserIdEksport", 57},
        {u"ParHasloEksport", 58},
        {u"ParKatZdalnyEksport", 59},
        {u"ParKatLokalnyEksport", 60},
        {u"ParPortEksport", 61},
        {u"ParTrybPasywnyEksport", 62},
        {u"ParSterownikEDIEksport", 63},
        {u"ParTimeOutEksport", 64},
        {u"ParSklepKraj", 66},
        {u"ParSklepMagazyn", 67},
        {u"ParNaszeKonto", 68},
        {u"ParCalkBlokadaDostaw", 69},
        {u"ParWiek", 70},
        {u"ParNrSklepuWSieci", 71},
        {u"ParNrSerBazySklepu", 72},
        {u"ParRolaSklepu", 73},
        {u"ParRodzajWysylki", 74},
        {u"ParKurier", 75},
        {u"ParZaPobraniem", 76},
        {u"ParNrRozliczeniowy", 77},
        {u"ParNrPrzesylki", 78},
        {u"ParKosztDostawy", 79},
        {u"ParKosztPobrania", 80},
        {u"ParKodKraju", 81},
        {u"ParOsobaKontaktowa", 82},
        {u"ParTelefonKontaktowy", 83},
        {u"ParEmailKontaktowy", 84},
        {u"ParKomentarzLogist", 85},
        {u"ParUwagiLogist", 86},
        {u"ParNotatkiLogist", 87},
        {u"ParTypDokRealizujacego", 88},
        {u"ParAdresy", 89},
        {u"ParMagProdGotowych", 90},
        {u"ParTworzDokWydPoZakon", 91},
    };
    // The numbers have gaps, for instance 5, 7 to 11 and 21; no key in this table carries those
    // slots of PolaPlikuKontr. As with the goods fields, new entries belong between the first and
    // the last key of the block, because UstawOpcje applies it by those two names.
    for (const auto& [klucz, numer] : polaKontr)
        flaga(&PolaPlikuKontr, QString::fromUtf16(klucz), numer);
    // 10. Contractor lists and export.
    grupa(u"ParJacyKontrahenci"_s, RBKontrahenciWszyscy, RBKontrahenciAktywni, RBKontrahenciUsunieci, u"1"_s);
    przycisk(u"ParGdyOdbiorca"_s, cb_gdyOdbiorca, u"1"_s);
    przycisk(u"ParGdyDostawca"_s, cb_gdyDostawca, u"1"_s);
    przycisk(u"ParGdyProducent"_s, cb_gdyProducent, u"1"_s);
    przycisk(u"ParGdySklep"_s, cb_gdySklep, u"1"_s);
    przycisk(u"ParGdyStaly"_s, cb_gdyStaly, u"1"_s);
    przycisk(u"ParGdyKontaktyStale"_s, cb_gdyKontaktyStale, u"1"_s);
    przycisk(u"ParGdyKontaktyTymczasowe"_s, cb_gdyKontaktyTymczasowe, u"1"_s);
    przycisk(u"ParGdyZnamyNIP"_s, cb_gdyZnamyNIP, u"1"_s);
    przycisk(u"ParGdyNieZnamyNIPu"_s, cb_gdyNieZnamyNIPu, u"1"_s);
    przycisk(u"ParGdyZakladPrChr"_s, cb_gdyZakladPracyChr, u"1"_s);
    przycisk(u"ParGdyNieZakladPrChr"_s, cb_gdyNieZakladPracyChr, u"1"_s);
    przycisk(u"ParWysylajOsobyUpr"_s, cb_wysylajOsobyUprawnione, u"1"_s);
    grupa(u"ParJacyKontrahenciEksp"_s, RBKontrahenciWszyscyEksp, RBKontrahenciAktywniEksp,
          RBKontrahenciUsunieciEksp, u"2"_s);
    // 11. Structure of input files of other kinds.
    liczba(u"ParPlTypeTow"_s, &PlTypeTow, u"0"_s);
    // No range is held here for these numbers. UstawOpcje checks those that have one right after
    // reading them.
    liczba(u"ParPlTypeKontr"_s, &PlTypeKontr, u"0"_s);
    liczba(u"ParTypPlikuTow"_s, &TypPlikuTow, u"0"_s);
    liczba(u"ParTypPlikuKontr"_s, &TypPlikuKontr, u"0"_s);
    dodaj(u"ParSeparatorTow"_s, TOpcjaOkna::Separator, u"tab"_s)->TekstCel = &SeparatorTow;
    liczba(u"ParKwalifikatorTekstuTow"_s, &KwalifikatorTekstuTow, u"0"_s);
    liczba(u"ParKwalifikatorTekstuKontr"_s, &KwalifikatorTekstuKontr, u"0"_s);
    liczba(u"ParFormatCen"_s, &FormatCen, u"0"_s);
    dodaj(u"ParSeparatorKontr"_s, TOpcjaOkna::Separator, u"tab"_s)->TekstCel = &SeparatorKontr;
    lista_tekstow(u"ParIloscPolTow"_s, &MapaPolTow, u"ParPoleTow"_s);
    lista_tekstow(u"ParIloscOpisowVAT"_s, &OpisyStawekVAT, u"ParOpisVAT"_s);
    lista_tekstow(u"ParIloscPolKontr"_s, &MapaPolKontr, u"ParPoleKontr"_s);
    liczba(u"ParOdLiniiTow"_s, &OdLiniiTow, u"2"_s);
    liczba(u"ParDoLiniiTow"_s, &DoLiniiTow, u"999999"_s);
    liczba(u"ParOdLiniiKontr"_s, &OdLiniiKontr, u"2"_s);
    liczba(u"ParDoLiniiKontr"_s, &DoLiniiKontr, u"999999"_s);
    // 12. Field values of input files of other kinds.
    tekst(u"ParPoleAktywnyTow"_s, &PoleAktywnyTow, u"1"_s);
    tekst(u"ParPoleUsunietyTow"_s, &PoleUsunietyTow, u"0"_s);
    tekst(u"ParPoleAktywnyKontr"_s, &PoleAktywnyKontr, u"1"_s);
    tekst(u"ParPoleTypTowarZwy"_s, &PoleTypTowarZwy, u"0"_s);
    tekst(u"ParPoleTypTowarPra"_s, &PoleTypTowarPra, u"11"_s);
    tekst(u"ParPoleTypTowarPal"_s, &PoleTypTowarPal, u"12"_s);
    tekst(u"ParPoleTypTowarKar"_s, &PoleTypTowarKar, u"13"_s);
    tekst(u"ParPoleTypTowarWin"_s, &PoleTypTowarWin, u"14"_s);
    tekst(u"ParPoleTypTowarZestaw"_s, &PoleTypTowarZestaw, u"15"_s);
    tekst(u"ParPoleTypTowarReceptura"_s, &PoleTypTowarReceptura, u"16"_s);
    tekst(u"ParPoleTypOpakowanie"_s, &PoleTypOpakowanie, u"1"_s);
    tekst(u"ParPoleTypUsluga"_s, &PoleTypUsluga, u"2"_s);
    tekst(u"ParPoleTypPrepaid"_s, &PoleTypPrepaid, u"3"_s);
    tekst(u"ParPoleDostawca"_s, &PoleDostawca, u"1"_s);
    tekst(u"ParPoleOdbiorca"_s, &PoleOdbiorca, u"1"_s);
    tekst(u"ParPoleProducent"_s, &PoleProducent, u"1"_s);
    tekst(u"ParPoleSklep"_s, &PoleSklep, u"1"_s);
    tekst(u"ParPoleUsunietyKontr"_s, &PoleUsunietyKontr, u"0"_s);
}

// Returns a pointer into FOpcje, valid until the table is built again, or null for a key the table
// lacks.
const TOpcjaOkna* Tfrm_main::ZnajdzOpcje(const QString& klucz) const
{
    for (const TOpcjaOkna& o : FOpcje)
        if (o.Klucz == klucz)
            return &o;
    return nullptr;
}

namespace frm_main_Opcje_detail
{

// Applies one stored text to its option; false when the text does not suit it, the option then unchanged.
bool Zastosuj(const TOpcjaOkna& o, const QString& wartosc,
              const std::function<void(const TOpcjaOkna&)>& licznik)
{
    // Parsed once for all kinds. The first switch deals with the kinds that take a text which is
    // not a whole number; the kinds left over need n and are handled by the second switch, after
    // the check between them.
    const std::optional<int> n = Liczba(wartosc);
    switch (o.Rodzaj) {
    case TOpcjaOkna::Tekst:
        *o.TekstCel = wartosc;
        return true;
    case TOpcjaOkna::Separator:
        *o.TekstCel = DekodujSeparator(wartosc);
        return true;
    case TOpcjaOkna::Edycja:
        o.Pole->setText(wartosc);
        return true;
    case TOpcjaOkna::Zbior: {
        o.ZbiorCel->Clear();
        // Empty pieces are skipped, so "3##7" gives 3 and 7, and an empty text gives an empty set
        // instead of an error.
        for (const QString& kawalek : wartosc.split(u'#', Qt::SkipEmptyParts)) {
            const std::optional<int> id = Liczba(kawalek);
            if (!id)
                return false;
            o.ZbiorCel->Add(*id);
        }
        // The counter is refreshed through a callback because this free function has no access to
        // the form or its list of warehouses.
        licznik(o);
        return true;
    }
    case TOpcjaOkna::Flaga: {
        std::optional<int> flaga = n;
        // The fallback runs only when the text is not a whole number and the option allows a
        // fraction. The amount is cut, not rounded, so one and three quarters becomes 1.
        if (!flaga && o.Ulamek)
            if (const std::optional<Currency> c = Currency::FromString(wartosc.trimmed()))
                flaga = int(c->Trunc());
        if (!flaga)
            return false;
        o.Flagi->SetValues(o.Numer, *flaga);
        return true;
    }
    default:
        break;
    }
    // From here on a number is required, and a text without one is refused before any target is
    // touched.
    if (!n)
        return false;
    switch (o.Rodzaj) {
    case TOpcjaOkna::Liczba:
        *o.LiczbaCel = *n;
        return true;
    case TOpcjaOkna::Przycisk:
        // Any number other than 0 counts as checked, so "2" and "-1" check the button just as "1"
        // does.
        UstawPrzycisk(o.Przyciski[0], *n != 0);
        return true;
    case TOpcjaOkna::Lista:
        // An index outside the items leaves the combo without a choice.
        o.Combo->setCurrentIndex(*n >= 0 && *n < o.Combo->count() ? *n : -1);
        return true;
    case TOpcjaOkna::Grupa:
        // A group has exactly three places, and a number outside 1 to 3 would index past the array
        // of buttons.
        if (*n < 1 || *n > 3)
            return false;
        // Only the chosen button is set. The other two are cleared by the exclusivity of the radio
        // buttons, not by this code.
        o.Przyciski[size_t(*n - 1)]->setChecked(true);
        return true;
    case TOpcjaOkna::GoraDol:
        o.Pozycja->setValue(*n);
        return true;
    case TOpcjaOkna::Zakladka:
        // QTabWidget ignores an index it has no page for, so such a number leaves the current page
        // in place.
        o.Zakladki->setCurrentIndex(*n);
        return true;
    default:
        // A text list's count is read without effect.
        return true;
    }
}

} // namespace frm_main_Opcje_detail

// Applies a single key and reports whether it took effect. False covers a key unknown to the
// table, a key missing from the set, an unsuitable value and an exception; UstawOpcje relies on
// this result for the separators.
bool Tfrm_main::ZastosujOpcje(TMConfig& opcje, const QString& klucz)
{
    const TOpcjaOkna* o = ZnajdzOpcje(klucz);
    const TMCfgParam* p = Parametr(opcje, klucz);
    if (o == nullptr || p == nullptr)
        return false;
    try {
        return Zastosuj(*o, p->GetValue(),
                        [this](const TOpcjaOkna& z) { OdswiezLicznikMagazynow(*z.ZbiorCel, z.Licznik); });
    } catch (...) {
        // One key that fails leaves its option as it was; the next key follows.
        return false;
    }
}

// Applies the options from od to doKlucza, both included, in the order of the table and not of the
// set. If doKlucza stands before od, nothing is applied, and if the table lacks doKlucza, the run
// goes on to the last option. Moving an option in ZbudujTabeleOpcji can therefore take it out of a
// run or bring it into one.
void Tfrm_main::ZastosujOpcje(TMConfig& opcje, const QString& od, const QString& doKlucza)
{
    bool wZakresie = false;
    for (const TOpcjaOkna& o : FOpcje) {
        wZakresie = wZakresie || o.Klucz == od;
        // Failures are ignored on purpose of the run: a key that is missing or unusable does not
        // hold up those after it.
        if (wZakresie)
            ZastosujOpcje(opcje, o.Klucz);
        if (o.Klucz == doKlucza)
            return;
    }
}

// Shows how many warehouses are chosen out of those known, for example "2 z 5" for two out of
// five. It has to be called after every change to the set or to the list of warehouses, as the
// field does not follow them by itself.
void Tfrm_main::OdswiezLicznikMagazynow(const TMacSetOfIntegers& zbior, QLineEdit* licznik)
{
    const int magazyny = ListaMagazynow ? ListaMagazynow->PodajIlosc() : 0;
    // A set that a settings file chose names warehouses a fresh database does not hold: "1 z 0" would read
    // as a choice made.
    const QString tekst = ListaMagazynow && magazyny == 0 ? u"brak magazynów"_s
                                                          : u"%1 z %2"_s.arg(zbior.GetCount()).arg(magazyny);
    licznik->setText(tekst);
    // Puts the start of the text in view in case the field is still narrower than the text.
    licznik->setCursorPosition(0);
    // The whole text in sight, in whatever font the window got: the column widens rather than cut it.
    const int ramka = licznik->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, licznik);
    // The minimum width only grows: a shorter text later keeps the width reached before, so the
    // layout does not jump back. The sum is the text width, the frame on both sides and 8 pixels
    // to spare.
    licznik->setMinimumWidth(
        std::max(licznik->minimumWidth(), licznik->fontMetrics().horizontalAdvance(tekst) + 2 * ramka + 8));
}

// Reloads the warehouses and then the three counters that depend on their number. It does nothing
// in batch mode, or without a list object and an active database connection.
void Tfrm_main::OdswiezMagazyny()
{
    if (Wywolanie.TrybWsadowy || !ListaMagazynow || !BazaDanych || !BazaDanych->GetPolaczenieAktywne())
        return;
    // A failed load is shown to the user and the counters are still refreshed afterwards, from
    // whatever the list then holds.
    try {
        ListaMagazynow->Wczytaj();
    } catch (const std::exception& blad) {
        PokazBlad(blad);
    }
    for (auto [zbior, licznik] :
         {std::pair{&ImportStanow, EdWybMag2StanMag}, std::pair{&ImportStanowMin, EdWybMag2StanMin},
          std::pair{&ImportStanowMax, EdWybMag2StanMax}})
        OdswiezLicznikMagazynow(*zbior, licznik);
}

// Repairs a pair in which the minimum exceeds the maximum by lowering the minimum: 14 and 13
// become 13 and 13. It must run after both values are set, since a stored pair is applied one
// value at a time.
void Tfrm_main::OgraniczDlugosciKodow()
{
    // The up-downs keep their positions within their bounds themselves.
    if (UpDownMaxDlugoscKodu->value() < UpDownMinDlugoscKodu->value())
        UpDownMinDlugoscKodu->setValue(UpDownMaxDlugoscKodu->value());
}

// The paths are fixed at the moment of the call, so a later change of the working directory does
// not move them.
void Tfrm_main::UstawPlikiDomyslne()
{
    const QDir roboczy = QDir::current();
    NazwaPlikuImportuTow = roboczy.filePath(u"TOWARY_I.txt"_s);
    NazwaPlikuEksportuTow = roboczy.filePath(u"TOWARY_E.txt"_s);
    NazwaPlikuImportuKontr = roboczy.filePath(u"KONTR_I.txt"_s);
    NazwaPlikuEksportuKontr = roboczy.filePath(u"KONTR_E.txt"_s);
    NazwaPlikuKonfiguracji = roboczy.filePath(u"Trelvo.cfg"_s);
}

void Tfrm_main::WczytajOpisyStawek()
{
    // Cleared before the connection is checked, so that without a database the list ends up empty
    // instead of keeping descriptions from an earlier one.
    OpisyStawekVAT.clear();
    if (!BazaDanych || !BazaDanych->GetPolaczenieAktywne())
        return;
    TQORStawkiVat stawki;
    stawki.WczytajZBazy(*BazaDanych);
    const TKodyStawekVat kody = TKodyStawekVat::Zbuduj(stawki);
    OpisyStawekVAT = kody.Kody;
    // The rates that could not be given a code are reported, but the codes that were built stay in
    // use.
    if (!kody.Pominiete.isEmpty())
        PokazKomunikat(kody.Komunikat(), {}, -1);
}

// Puts the options into the state over which UstawOpcje lays a stored set. The table supplies the
// simple values; the steps after the loop cover what has no default there: rate descriptions, file
// names, warehouse sets and field flags.
void Tfrm_main::UstawOpcjeDomyslne()
{
    for (const TOpcjaOkna& o : FOpcje)
        if (o.Domyslna)
            Zastosuj(o, *o.Domyslna, [](const TOpcjaOkna&) {});
    WczytajOpisyStawek();
    UstawPlikiDomyslne();
    // Both boxes are enabled because the defaults check cb_odbiorca and cb_dostawca, and
    // UstawOpcje ties each payer box to one of those.
    cb_odbiorcaPlatnik->setEnabled(true);
    cb_dostawcaPlatnik->setEnabled(true);
    for (auto [zbior, licznik] :
         {std::pair{&ImportStanow, EdWybMag2StanMag}, std::pair{&ImportStanowMin, EdWybMag2StanMin},
          std::pair{&ImportStanowMax, EdWybMag2StanMax}}) {
        zbior->Clear();
        OdswiezLicznikMagazynow(*zbior, licznik);
    }
    // The way of summing is available only while ImportStanow has entries, and it has just been
    // emptied. UstawOpcje applies the same rule after reading the set.
    CBSumowanieStanow->setEnabled(false);
    CBArtykuly->setEnabled(true);
    PolaPlikuTow.Clear();
    // Builds slots 0 to 78, so the highest field number among the goods keys, 78, still has a
    // place. A goods key with a higher number needs this bound raised too. All flags start at 1
    // except slot 72, which is 0 unless JestSklepInternetowy is true.
    for (int pole = 0; pole < 79; ++pole)
        PolaPlikuTow.Add(pole == 72 && !JestSklepInternetowy ? 0 : 1);
    PolaPlikuKontr.Clear();
    // Slots 0 to 114, more than the contractor keys use, as their highest number is 91.
    for (int pole = 0; pole < 115; ++pole)
        PolaPlikuKontr.Add(1);
}

// Writes every option of the table, whether or not it differs from its default, and reads the
// widgets as they are at that moment.
void Tfrm_main::ZbierzOpcje(TMConfig& opcje)
{
    TMCfgParams& parametry = opcje.GetParams();
    for (const TOpcjaOkna& o : FOpcje) {
        parametry.Add(o.Klucz, TekstOpcji(o));
        // The entries follow their count, numbered from 0: a MapaPolTow of "A" and "B" gives
        // ParIloscPolTow = 2, ParPoleTow0 = A and ParPoleTow1 = B. UstawMapePol and
        // UstawOpisyStawek rebuild the names from the same stems.
        if (o.Rodzaj == TOpcjaOkna::ListaTekstow)
            for (int i = 0; i < o.ListaCel->size(); ++i)
                parametry.Add(o.Podstawa + QString::number(i), o.ListaCel->at(i));
    }
}

// Settles a group of three radio buttons from two stored keys. A first value other than 0 checks
// the first button; 0 followed by another number checks the second; 0 and 0 check the third. Both
// keys must be in the table as buttons, because the result of ZnajdzOpcje is used without a null
// check.
void Tfrm_main::ZastosujGrupeNIP(TMConfig& opcje, const QString& pierwszy, const QString& drugi,
                                 QRadioButton* trzeci)
{
    const TMCfgParam* p1 = Parametr(opcje, pierwszy);
    const std::optional<int> n1 = p1 != nullptr ? Liczba(p1->GetValue()) : std::nullopt;
    // Without a usable first value the whole group stays as it is, and the second key is not
    // looked at.
    if (!n1)
        return;
    UstawPrzycisk(ZnajdzOpcje(pierwszy)->Przyciski[0], *n1 != 0);
    // The checked first button has already cleared the others through exclusivity, so a second key
    // that is also set cannot take the choice over.
    if (*n1 != 0)
        return;
    const TMCfgParam* p2 = Parametr(opcje, drugi);
    const std::optional<int> n2 = p2 != nullptr ? Liczba(p2->GetValue()) : std::nullopt;
    if (!n2)
        return;
    // The second button is settled before the third. With a 0 here it is first unchecked, and then
    // the third one is checked, so the group ends with one choice.
    UstawPrzycisk(ZnajdzOpcje(drugi)->Przyciski[0], *n2 != 0);
    UstawPrzycisk(trzeci, *n2 == 0);
}

// Replaces the whole list or leaves it alone; the two are never merged. The index ostatni is
// included, so 79 means up to 80 entries.
void Tfrm_main::UstawMapePol(TMConfig& opcje, QStringList& mapa, const QString& licznik,
                             const QString& podstawa, int ostatni)
{
    // A set that carries no field list of this file kind (a contractors' file of settings read over the goods
    // import's) leaves the list as it is: an empty one would stop the next import of that kind. One that
    // carries it, by its count or an entry, gives the whole list.
    QStringList wpisy;
    // Only the presence of the count matters here, its value is not read. A set with the count but
    // no entries therefore gives an empty list, and entries without a count are still taken.
    bool jest = Parametr(opcje, licznik) != nullptr;
    for (int i = 0; i <= ostatni; ++i)
        if (const TMCfgParam* p = Parametr(opcje, podstawa + QString::number(i))) {
            wpisy.append(p->GetValue());
            jest = true;
        }
    if (jest)
        mapa = wpisy;
}

void Tfrm_main::UstawOpisyStawek(TMConfig& opcje)
{
    const TMCfgParam* ile = Parametr(opcje, u"ParIloscOpisowVAT"_s);
    // A count beyond the set's size cannot name keys it holds; a damaged file must not stall the start.
    const int n =
        std::min(ile != nullptr ? Liczba(ile->GetValue()).value_or(0) : 0, opcje.GetParams().GetCount());
    if (n <= 0)
        return;
    QStringList zebrane;
    // Numbers with no entry are skipped, so zebrane may hold fewer than n texts.
    for (int i = 0; i < n; ++i)
        if (const TMCfgParam* p = Parametr(opcje, u"ParOpisVAT"_s + QString::number(i)))
            zebrane.append(p->GetValue());
    // The first two characters identify the rate. A held description is replaced by the first
    // collected one that begins with the same two, and the break keeps a later duplicate from
    // replacing it again.
    for (QString& wpis : OpisyStawekVAT)
        for (const QString& opis : zebrane)
            if (opis.left(2) == wpis.left(2)) {
                wpis = opis;
                break;
            }
    // A fresh database holds no rates yet: what the file calls them still says which rate a record names.
    TKodyStawekVat::DodajOpisy(OpisyStawekVAT, zebrane);
}

// Lays a set over the present options. The sequence is fixed: each check or enabling step stands
// after the values it reads, and runs of plain options are applied by their first and last key.
// The outer try covers the steps that do not catch for themselves; an exception in one of them
// skips all the steps after it.
void Tfrm_main::UstawOpcje(TMConfig& opcje)
{
    try {
        ZastosujOpcje(opcje, u"ParNazwaPlikuImportuTow"_s, u"ParKodyWlasne"_s);
        ZastosujOpcje(opcje, u"ParImportStanow"_s, u"ParImportStanowMax"_s);
        for (const QString& k :
             {u"ParSumowanieStanow"_s, u"ParArtykulyEdycja"_s, u"ParImportStanowUjemnych"_s})
            ZastosujOpcje(opcje, k);
        // Read only after the warehouse sets are applied above. Negative stock and the way of
        // summing depend on ImportStanow alone, not on the minimum and maximum sets.
        const bool saStany = ImportStanow.GetCount() > 0;
        cb_importStanowUjemnych->setEnabled(saStany);
        CBSumowanieStanow->setEnabled(saStany);

        ZastosujOpcje(opcje, u"ParFormatujJM"_s, u"ParMaxDlKodu"_s);
        // Both code lengths come from the run just applied, and only now can the pair be compared.
        OgraniczDlugosciKodow();

        ZastosujOpcje(opcje, u"ParKodyWazone"_s, u"ParPoziomCenSprzImp"_s);
        ZastosujOpcje(opcje, u"ParPoziomCenyZakEksp"_s, u"ParEksportStanowMinMax"_s);
        ZastosujOpcje(opcje, u"ParNazwaTow"_s, u"ParIloscGlSkladnikaKalk"_s);
        for (const QString& k : {u"ParSzukajTezPoKodachDod"_s, u"ParAktualKontr"_s, u"ParNowyKontr"_s})
            ZastosujOpcje(opcje, k);

        ZastosujGrupeNIP(opcje, u"ParDodajKontrBezNIPu"_s, u"ParPominKontrBezNIPu"_s,
                         rb_dodajKontrBezNIPuJesliInnyAdres);
        ZastosujOpcje(opcje, u"ParTypIdentyfikacjiKontr"_s);
        ZastosujGrupeNIP(opcje, u"ParPominBoTakiNIPJuzJest"_s, u"ParDodajChociazTakiNIPJuzJest"_s,
                         rb_DodajJesliMaInnyAdres);

        // The kinds of a contractor are one setting: of a set that gives any of them, a key it lacks leaves
        // its box unchecked; a set that gives none (the goods import's file of settings) leaves them all.
        const std::pair<const char16_t*, QCheckBox*> rodzaje[] = {
            {u"ParUstawDostawce", cb_dostawca},
            {u"ParUstawOdbiorce", cb_odbiorca},
            {u"ParUstawProducenta", cb_producent},
            {u"ParUstawSklep", cb_sklep},
            {u"ParUstawOdbiorcePlatnika", cb_odbiorcaPlatnik},
            {u"ParUstawDostawcePlatnika", cb_dostawcaPlatnik},
        };
        const bool saRodzaje = std::any_of(std::begin(rodzaje), std::end(rodzaje), [&opcje](const auto& r) {
            return Parametr(opcje, QString::fromUtf16(r.first)) != nullptr;
        });
        if (saRodzaje)
            for (const auto& [klucz, pole] : rodzaje) {
                const TMCfgParam* p = Parametr(opcje, QString::fromUtf16(klucz));
                // Within a set that gives any of the kinds, a missing or unreadable value counts
                // as 0. A set holding just ParUstawSklep = 1 checks cb_sklep and clears the other
                // five.
                pole->setChecked(p != nullptr && Liczba(p->GetValue()).value_or(0) != 0);
            }
        // Done even when the set gives no kinds, so each payer box always follows the state of its
        // own main box. Only the enabling changes here, not whether the payer box is checked.
        cb_dostawcaPlatnik->setEnabled(cb_dostawca->isChecked());
        cb_odbiorcaPlatnik->setEnabled(cb_odbiorca->isChecked());

        ZastosujOpcje(opcje, u"ParNazwaKontr"_s, u"ParTworzDokWydPoZakon"_s);
        ZastosujOpcje(opcje, u"ParGdyOdbiorca"_s, u"ParWysylajOsobyUpr"_s);
        ZastosujOpcje(opcje, u"ParTowarZTaSamaNazwa"_s, u"ParJakieTowaryEksp"_s);

        ZastosujOpcje(opcje, u"ParPlTypeTow"_s);
        // The check also covers a value that was already held when the set lacks the key. A stored
        // 9 becomes 0, as does -1.
        if (PlTypeTow < 0 || PlTypeTow > 7)
            PlTypeTow = 0;
        ZastosujOpcje(opcje, u"ParPlTypeKontr"_s);
        if (PlTypeKontr < 0 || PlTypeKontr > 7)
            PlTypeKontr = 0;
        // Applied before the goods-type values further down, because the choice to read those
        // depends on TypPlikuTow.
        ZastosujOpcje(opcje, u"ParTypPlikuTow"_s);
        ZastosujOpcje(opcje, u"ParTypPlikuKontr"_s);
        // A separator the set does not carry is decoded as it is held.
        if (!ZastosujOpcje(opcje, u"ParSeparatorTow"_s))
            SeparatorTow = DekodujSeparator(SeparatorTow);
        if (!ZastosujOpcje(opcje, u"ParSeparatorKontr"_s))
            SeparatorKontr = DekodujSeparator(SeparatorKontr);
        ZastosujOpcje(opcje, u"ParKwalifikatorTekstuTow"_s);
        // An out-of-range value falls back to 2 here, not to the table's default of 0.
        if (KwalifikatorTekstuTow < 0 || KwalifikatorTekstuTow > 2)
            KwalifikatorTekstuTow = 2;
        ZastosujOpcje(opcje, u"ParKwalifikatorTekstuKontr"_s);
        if (KwalifikatorTekstuKontr < 0 || KwalifikatorTekstuKontr > 2)
            KwalifikatorTekstuKontr = 2;
        ZastosujOpcje(opcje, u"ParFormatCen"_s);
        if (FormatCen < 0 || FormatCen > 1)
            FormatCen = 0;

        // The last index is 79 for goods and 115 for contractors, so entries with higher numbers
        // in the set are not read.
        UstawMapePol(opcje, MapaPolTow, u"ParIloscPolTow"_s, u"ParPoleTow"_s, 79);
        UstawMapePol(opcje, MapaPolKontr, u"ParIloscPolKontr"_s, u"ParPoleKontr"_s, 115);
        // Works on the descriptions already held, which WczytajOpisyStawek takes from the
        // database. They have to be loaded before this step, or the texts of the set would have
        // nothing to replace.
        UstawOpisyStawek(opcje);

        ZastosujOpcje(opcje, u"ParOdLiniiTow"_s, u"ParDoLiniiKontr"_s);
        // ParPoleUsunietyKontr is the last option in the table, away from the other three, so
        // these keys are applied by name and not as a run.
        for (const QString& k : {u"ParPoleAktywnyTow"_s, u"ParPoleUsunietyTow"_s, u"ParPoleAktywnyKontr"_s,
                                 u"ParPoleUsunietyKontr"_s})
            ZastosujOpcje(opcje, k);
        // The goods-type values mean something only for input files of other kinds.
        if (TypPlikuTow != 0)
            ZastosujOpcje(opcje, u"ParPoleTypTowarZwy"_s, u"ParPoleTypPrepaid"_s);
        ZastosujOpcje(opcje, u"ParPoleDostawca"_s, u"ParPoleSklep"_s);
        ZastosujOpcje(opcje, u"ParJacyKontrahenci"_s);
        ZastosujOpcje(opcje, u"ParJacyKontrahenciEksp"_s);
    } catch (...) {
        // Applying options never fails the caller; what was applied stays.
    }
}
