#pragma once

#include "framework/DmQORListaElementow.h"
#include "goods/OdczytNaZadanie.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <map>
#include <memory>
#include <vector>

class TDmQORWDWykazy;
class TMField;
class TMSqlKursor;
class TMacSetOfIntegers;

// The barcode settings of the database as the weighed-code list keeps them, clamped as read.
struct TUstawieniaKodow {
    bool LiteryDozwolone = false;
    bool KodyOdZera = false;
    bool SprawdzacEAN = true;
    bool SprawdzacUPCA = false;
    int MinDlugosc = 1;
    int MaxDlugosc = 13;
    bool AutomatyczneWazone = false;
    // 0 off, 1 ask, 2 without asking.
    int TworzycWlasneWazone = 0;
    // Own codes: 0 sequential number, 1 EAN-8, 2 EAN-13.
    int FormaKoduWlasnego = 0;
    int PrefixKoduWlasnego = 200;
    int PierwszyKodWlasny = 1001;
    int GKTFormaKoduWlasnego = 0;
    int GKTPrefixKoduWlasnego = 200;
    int GKTPierwszyKodWlasny = 1001;
    int PierwszyKodWazony = 1;
    int OstatniKodWazony = 9999999;
    bool WykorzystanieZwolnionychKodow = true;
    int KodyKrotkieDoWazonych = 0;
    int MinKodKrotki = 1;
    int MaxKodKrotki = 999;
};

// How an own code is numbered: the form (0 sequential, 1 EAN-8, 2 EAN-13), the three-digit prefix of EAN
// own codes, the first sequential number and whether freed numbers are given again.
struct TNumeracjaKodow {
    int Forma = 0;
    int Prefix = 200;
    int PierwszyNumer = 1;
    bool Wykorzystanie = false;
};

// The weighed-code templates (table KodWazony), and the barcode service of the goods modules: check
// digits, decoding and classifying scanned codes, finding the goods of a code and handing out free own
// codes. Load it once; the code questions then read the loaded templates and ask the database nothing,
// except those that look for goods or used codes.
class TDmQORListaKodowWazonych : public TDmQORListaElementow
{
public:
    // Results of RozkodujKodWazony.
    enum : int { KodNieWazony = 0, KodWzorcowy = 1, KodWazony = 2, KodBledny = 3 };
    // Results of PodajRodzajKodu.
    enum : int { RodzajWazony = 0, RodzajEAN = 1, RodzajWlasny = 2, RodzajInny = 3 };

    TDmQORListaKodowWazonych(QObject* owner, bool bezBuforowania, TDmQORWDWykazy* wykazy);
    ~TDmQORListaKodowWazonych() override;

    // Reads the settings again when the configuration was loaded since the last reading.
    void OdswiezUstawienia();
    const TUstawieniaKodow& PodajUstawienia() const { return Ustawienia; }
    void WczytajNazwyJednostek();
    // The mask of the current row.
    QString PodajMaskeWiersza();

    // Whether the code may stand: its check digit is right or was corrected, or it is of no kind that is
    // checked. A wrong check digit: mode 0 raises 2826, 2 corrects silently, 3 and 4 ask (4 ends the
    // caller's operation with EQORPrzerwanie when refused), any other mode answers false.
    bool SprawdzSumeKontrolna(QString& kod, int tryb);
    // Decodes a scanned weighed code into its template code (in place) and the value it carries.
    int RozkodujKodWazony(QString& kod, Currency* wartosc, bool sprawdzZakres, bool wyjatek, bool wzorcowe,
                          bool* wartoscWKodzie);
    bool SprawdzZakresKoduWazonego(const QString& kod, bool wyjatek);
    // The goods number a weighed code (or its template form) carries, as a number's text, while weighed codes
    // are numbered (modes 1 and 2) and the number lies within their range; otherwise empty.
    QString PodajNumerZKoduWazonego(const QString& kod);
    int PodajRodzajKodu(const QString& kod, bool* uzywany = nullptr);
    // 0 no goods, 1 a main code, 2 an extra code; `komunikat` tells the user which goods use it. A row of
    // goods item `pominTowId` comes after any other goods item's row of the same kind, so a check of that
    // goods item's own code finds another holder whatever order the engine lists them in; its own main code
    // still comes before another's extra code.
    int ZnajdzTowarZKodem(const QString& kod, int& towId, bool opcjeEDI, Currency* ilosc, bool* maIndeks,
                          int* typTowaru, int* asId, QString& komunikat, bool& aktywny, int pominTowId = -1);
    // Whether no goods item can hold the code, as its main code or an extra code, where the engine keeps the
    // code columns to their length (TQORBazaDanych::PodajLimitKolumny): the look-ups by it find nothing
    // without sending it.
    static bool CzyKodPozaKolumnami(const TQORBazaDanych& baza, QStringView kod);
    // The most characters a code may have to be held there (0: any).
    static int LimitKodu(const TQORBazaDanych& baza);
    // The answers ZnajdzTowarZKodem's look-up gives each of the codes with no goods item left out, read by
    // one statement for a batch of records that will ask them (TMSqlOdczytZawczasu).
    void CzytajZawczasu(const QVariantList& kody);
    // The same for the stored goods items' own main codes (with `kodyDodatkowe` their extra codes), each with
    // its goods item left out, as the check before saving a stored goods item asks it. With `naZadanie`
    // the read waits for the first such look-up of one of the goods items (TOdczytNaZadanie), in place of
    // the one of its kind put off before.
    void CzytajZawczasuWlasne(const QVariantList& idy, bool kodyDodatkowe = false, bool naZadanie = false);
    // 5 a weighed template cut before its variable part, 1 EAN-8, 2 EAN-13, 3 UPC-A, 0 anything else.
    static int PodajRodzajKoduEtykiety(QString& kod, bool bezPrefiksu);

    // The next free own code of a numbering source (0 own codes, 1 Shoper, 2 goods cloning, 3 BaseLinker,
    // 4 Pantrix; others as 0); empty when the range is used up. Nothing is written.
    QString PodajNowyKodWlasny(int zrodlo);
    // Whether the plain own numbering (source 0) gave this code, or gives it next. It marks nothing it
    // gives: it fills its range from the first number upward, one number after the other, so a code in use
    // is its own only inside the unbroken run of numbers in use that starts at its first number; a code
    // beyond a gap (one the numbering never reached) or in another form is someone else's.
    bool CzyKodZNumeracji(const QString& kod);
    // Adds the numbers that goods codes (main and extra) of the shape beginning, `cyfry` number digits,
    // `zmienne` "?" places and `koncowe` trailing digits use; gives how many were added. The beginning is
    // digits only (anything else finds nothing).
    int ZbierzUzyteNumery(TMacSetOfIntegers& numery, const QString& poczatek, int koncowe, int zmienne,
                          int cyfry);

    // Typed beginning -> template code ("?" for the variable part): cut to a template's prefix and constant
    // part, or numbered with the next free number (modes 0 to 4 as the goods card, the import dialog and
    // the goods list use them).
    bool UzupelnijKodWazony(QString& kod, int tryb, int* prefiks = nullptr, int najmniejszy = 1);
    // The position, in the unit list sorted by name, of the unit a prefix's template proposes.
    int PodajPozycjeJednostkiFormatu(int prefiks);
    // A full code from a template code and a value; false, the code unchanged, for no template or a value
    // that does not fit; false with the code built when the extra check digit cannot be computed.
    bool ZbudujKodWazony(QString& kod, Currency wartosc);
    QString PodajKodKrotki(const QString& kod);
    // Codes beginning with 28 are normalised when the database switches it on (read at construction).
    bool NormalizujKod28(QString& kod);

    void SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                           TQORPolaFiltrowane& liczbowe) override;
    bool CzyPoleSortowania(const QString& nazwa) override;
    void UstawPoleSortowania(const QString& nazwa) override;
    void UtworzZapytanie() override;
    QString PodajRodzaj() override { return QStringLiteral("FormatKoduWazonego"); }
    QString PodajNazwePolaId() override { return QStringLiteral("KWId"); }
    QString PodajOpis() override;
    void PrzepiszElement(TDmQORElement& element) override;
    TModul<TDmQORElement> UtworzElement(TDmQORElement* wzor) override;
    void UsunElement(int id) override;
    void PrzywrocElement(int) override {}
    void PoOtwarciu(bool pelne) override;

private:
    static const QString& TekstTowaruZKodem();
    bool NumerWZakresie(const QString& numer) const;
    // A loaded template as the code questions read it.
    struct TSzablon {
        QString Maska;
        int Precyzja = 0;
        bool WartoscWKodzie = false;
    };
    const std::vector<TSzablon>& Szablony();
    void UstawTeksty();

    TUstawieniaKodow Ustawienia;
    // The unbroken run of own numbers in use, from FCiagOd up to FCiagDo, as last looked at: numbers in use
    // stay so, and the run is looked at again only when the number that ended it has been used since.
    int FCiagOd = -1;
    int FCiagDo = 0;
    TDateTime CzasUstawien;
    // The configuration module's load stamp the settings were last read at: comparing it costs no clock
    // reading, which every code would otherwise pay.
    quint64 ZnacznikWczytania = 0;
    std::map<int, QString> NazwyJednostek;
    std::vector<TSzablon> FSzablony;
    bool SzablonyAktualne = false;
    bool Normalizacja28 = false;
    // The goods-of-a-code statement's columns (see ZnajdzTowarZKodem) by their places in its answers, and the
    // list of names they were found for.
    const std::array<int, 8>& KolumnyTowaruZKodem(const TMSqlKursor& kursor);
    static const QVariant& Komorka(const QVariantList& wiersz, int kolumna);
    QStringList FNazwyKodu;
    std::array<int, 8> FKolumnyKodu{};
    TOdczytNaZadanie FWlasneNaZadanie;
};

// The numbering settings of the e-shop integrations; false (and the defaults) when Konfig is empty.
bool PodajNumeracjeKodowShoper(TDmQORWDWykazy* wykazy, TNumeracjaKodow& numeracja);
bool PodajNumeracjeKodowBaseLinker(TDmQORWDWykazy* wykazy, TNumeracjaKodow& numeracja);
bool PodajNumeracjeKodowPantrix(TDmQORWDWykazy* wykazy, TNumeracjaKodow& numeracja);
// Login, password and shop address of the Shoper integration are all set.
bool CzyKonfiguracjaShoperKompletna(TDmQORWDWykazy* wykazy);
