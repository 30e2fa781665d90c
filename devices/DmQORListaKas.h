#pragma once

#include "framework/DmQORListaElementow.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>
#include <functional>
#include <set>

class TDmQORDokument;
class TMCfgParam;
class TDmQORHarmonogramSerKas;
class TDmQORKasa;
class TDmQORWDWykazy;
class TQORSterownik;

// The shop devices of table Kasa for one purpose: the purpose decides the kinds offered and which rows stay
// after loading (by their drivers, the workstation and parameter 723), and which operation parameters the
// window shows. The opener may narrow the kinds and the filters; every load rebuilds the statement.
// The user-settings key of the remembered device choices on this database.
QString KluczKontekstuUrzadzen(const QString& nazwaBazy);
// The database name as a settings key holds it: Polish letters replaced, then only Latin letters, digits and
// "_" kept, so that each database has its own stored choices.
QString NazwaBazyWKluczu(const QString& nazwaBazy);

// What the chooser of a device's receipts of one day is to offer.
struct TWyborParagonowUrzadzenia {
    int KasaId = -1;
    TDateTime Dzien;
    // One receipt or many.
    bool Jeden = false;
    // Admitted values of option 3 of the receipts; empty restricts nothing.
    TMacSetOfIntegers WartosciOpcji3;
    // Only these receipts when given.
    const TMacSetOfIntegers* Identyfikatory = nullptr;
    TDmQORDokument* Dokument = nullptr;
    TDmQORDokument* DokumentDrugi = nullptr;
    // The background document list rather than the older one.
    bool NowyWykaz = false;
};
// Writes the chosen receipt ids into `wybrane`; false when the user chose nothing.
using TWyborParagonowKasy = std::function<bool(TDmQORWDWykazy& wykazy, const TWyborParagonowUrzadzenia& wybor,
                                               TMacSetOfIntegers& wybrane)>;
// Replaces the registered chooser; gives the one before. Without one the background or the older document
// list chooses, as the configuration says.
TWyborParagonowKasy UstawWyborParagonowKasy(TWyborParagonowKasy wybor);
// The older document list's chooser, used when the command line asks for the older lists.
bool WybierzParagonyZListyDokumentow(TDmQORWDWykazy& wykazy, const TWyborParagonowUrzadzenia& wybor,
                                     TMacSetOfIntegers& wybrane);

// A text of the list's section, `domyslny` when not translated.
QString TekstListyKas(const QString& id, const QString& domyslny);

class TDmQORListaKas;
// Whether a row of the list (among `idy` when given) has the driver type `typ`, both sides trimmed and
// upper-cased.
bool CzyJestUrzadzenieTypu(TDmQORListaKas& lista, const QString& typ, const TMacSetOfIntegers* idy);

class TDmQORListaKas : public TDmQORListaElementow
{
public:
    using TRodzaje = std::set<int>;
    // The section of the list's translatable texts.
    static const QString Sekcja;

    TDmQORListaKas(QObject* owner, TDmQORWDWykazy* wykazy, int przeznaczenie,
                   TDmQORHarmonogramSerKas* harmonogram = nullptr, TDmQORDokument* dokument = nullptr,
                   TMacSetOfIntegers* wybraneId = nullptr);

    void UstawPrzeznaczenie(int przeznaczenie, TDmQORHarmonogramSerKas* harmonogram);
    TRodzaje PodajRodzajePrzeznaczenia();
    void UstawDzienTygodnia(int dzien);
    void UstawGodzine(int godzina);
    void UstawMinute(int minuta);
    bool CzyZmienionoTermin(int& dzien, int& godzina, int& minuta);
    int PodajRodzajUrzadzenia();
    QString PodajTypUrzadzenia();
    void WczytajZablokowane();

    // Shows the operation parameters the purpose and the marked devices need, the drivers' own among them;
    // gives the visible index of `biezacy` afterwards (-1 when it is hidden or null), so that the window
    // keeps its current row.
    int UstawWidocznoscParametrow(const TMacSetOfIntegers& zaznaczone, const TMCfgParam* biezacy = nullptr);
    // Stores the operation's parameters of level 1 and the chosen devices as the user's defaults of the next
    // opening. In purpose 6 a transmission other than the open fiscal day is asked about first; a refusal
    // raises the silent stop and writes nothing.
    void ZapamietajWybor(const TMacSetOfIntegers& idy);
    // The receipts (type 21) of the day whose till text names the device and the system number.
    void ZnajdzParagonyPoNumerzeSystemowym(const QString& numerSystemowy, TMacSetOfIntegers& znalezione,
                                           TDateTime dzien, int numerKasy);
    void ZnajdzParagonyPoNumerze(int numer, TMacSetOfIntegers& znalezione, TDateTime dzien);

    // Confirms a server task, stores it as the schedule entry being edited, or warns of a sales import for
    // another day; only a window in the marking mode does more than accept.
    bool AkceptacjaWyboru(TOknoWykazu* okno, const TMacSetOfCoords* zaznaczone) override;
    std::unique_ptr<TOknoWykazu> UtworzOkno(int tryb) override;
    void SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                           TQORPolaFiltrowane& liczbowe) override;
    bool CzyPoleSortowania(const QString& nazwa) override;
    void UstawPoleSortowania(const QString& nazwa) override;
    void UtworzZapytanie() override;
    QString PodajRodzaj() override { return QStringLiteral("Kasa"); }
    QString PodajNazwePolaId() override { return QStringLiteral("KasaId"); }
    QString PodajOpis() override;
    void PrzepiszElement(TDmQORElement& element) override;
    void PoOtwarciu(bool pelne) override;
    TModul<TDmQORElement> UtworzElement(TDmQORElement* wzor) override;
    void UsunElement(int id) override;
    void PrzywrocElement(int id) override;

    TMConfig CfgKontekst;
    TDmQORDokument* Dokument = nullptr;
    TDmQORDokument* DokumentDrugi = nullptr;
    TMacSetOfIntegers* WybraneId = nullptr;
    int Przeznaczenie = 0;
    TRodzaje Rodzaje;
    // 0 active only, 1 inactive only, anything else all.
    int FiltrStanu = 0;
    // 1 all warehouses, 0 only the user's.
    int FiltrDostepnosci = 1;
    bool FiltrStanuZmienny = true;
    bool TylkoStanowisko = false;
    bool FiltrDostepnosciZmienny = true;
    bool TylkoStacjeKasix = false;
    TDmQORHarmonogramSerKas* Harmonogram = nullptr;
    int DzienTygodnia = 0;
    int Godzina = 0;
    int Minuta = 0;
    int StanWpisu = 0;
    int DzienPierwotny = -1;
    int GodzinaPierwotna = 0;
    int MinutaPierwotna = 0;
    TDateTime DataImportowanegoParagonu;
    TMacSetOfIntegers ZablokowaneId;

private:
    // Takes the receipt the user identified on the first marked device onto the document, or chooses
    // receipts of that day; true when the list may close.
    bool ImportujParagon(TMacSetOfIntegers& idy);
    bool ImportujParagonDrukarki(TDmQORKasa& kasa, TMacSetOfIntegers& idy, TDateTime dzien);
    bool ImportujParagonKasy(TDmQORKasa& kasa, TMacSetOfIntegers& idy, TDateTime dzien);
    bool WybierzParagonyDnia(TDmQORKasa& kasa, TMacSetOfIntegers& idy, TDateTime dzien,
                             const TMacSetOfIntegers& znalezione);

    // The mode the list's window was made in; the window itself does not tell it.
    int FTrybOkna = TrybPrzegladania;

    void KonwertujWagi();
    bool CzyWierszZostaje(int rodzaj, TQORSterownik* sterownik, bool toStanowisko, bool zsk, int program);
    void UstawTeksty();
};
