#pragma once

#include "framework/DmQORWDBase.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MConfig.h"
#include "exchange/WydrukZPodgladem.h"
#include "platform/korvel/MacIntegerIndex.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QFile;
class TDmQORListaKodowWazonych;
class TDmQORPozycjeDok;
class TDmQORTowar;
class TDmQORDokument;
class TDmQORWDWykazy;
class TMCustomDataSet;
struct TLiniaEDI;
class TPostep;
class TQORSterownik;

// One collector line as the analysis read it. A value the line did not reach stays empty.
struct TLiniaInwentaryzatora {
    int NrLinii = 0;
    QString Linia;
    std::optional<QString> Kod;
    int Wazony = 0;
    std::optional<Currency> IloscWKodzie;
    std::optional<Currency> WartoscWKodzie;
    std::optional<Currency> IloscZPliku;
    std::optional<int> Blad;
    QString OpisBledu;
    std::optional<int> PierwszaLinia;
    std::optional<int> NastepnaLinia;
    std::optional<int> TowId;
    QString Towar;
};

// Error kinds of a collector line.
enum : int {
    blInwFormatLinii = 1,
    blInwFormatIlosci = 2,
    blInwFormatKodu = 3,
    blInwBrakTowaru = 4,
    blInwTowarUsuniety = 5,
    blInwDodawanie = 6,
    // A price-embedded code of goods without a retail price: the count cannot be worked out.
    blInwBrakCeny = 7,
};
QString TekstBleduInwentaryzatora(int blad);
// A text of the module through the translation catalogue, the Polish text as its default.
QString TekstInwentaryzatora(const char* id, const char* domyslny);

// The stock-taking collector: its settings and driver, the collector lines read from the driver's file, their
// checks, merging of equal codes and the hand-over of counted positions to the caller, and the import runs
// that drive these steps with their archive and rejects report. One module per configuration module.
class TDmQORInwentaryzator : public TDmQORWDBase
{
public:
    // module, out-value preset to -1, goods loaded with the position's goods, counted quantity; raises to
    // reject the position.
    using TDodajPozycje = std::function<void(TDmQORInwentaryzator&, int&, TDmQORTowar&, Currency)>;

    TDmQORInwentaryzator(QObject* owner, TDmQORWDWykazy* wykazy);
    ~TDmQORInwentaryzator() override;

    // Makes the module the configuration module's collector helper.
    static void Zarejestruj();

    // --- Settings and device ---
    int WypelnijListeTypow(QStringList& lista);
    void UstawTypUrzadzenia(const QString& nazwa);
    void OdswiezParametry();
    void WczytajUstawienia(bool tylkoParametry);
    void ZapiszUstawienia();
    bool Konfiguruj(bool tylkoZainstalowane);
    void PobierzDaneZUrzadzenia(TPostep& postep);
    void ZerujUrzadzenie(TPostep& postep);

    // --- Lines ---
    void AnalizujPlikImportu(TPostep& postep);
    void ZapiszLinieRaportu();
    void DodajPozycjeDoDokumentu(TPostep& postep, bool& koniec);
    void DodajPozycjeZDokumentu(TPostep& postep, bool& koniec);
    void ZapiszJakoEDI(TPostep& postep);

    // --- Runs ---
    void ImportujPozycje(bool jakoEDI, int magId, TDodajPozycje dodajPozycje, TDateTime data,
                         const QString& nazwaKonwertera);
    void ImportujDoZbioru(TMCustomDataSet* zbior, bool jakoEDI, int rodzajEdi, const QString& nazwaKonwertera,
                          bool wyczyscWeryfikacje);
    // The counted quantities into the lines of an EDI file being identified: codes matched as in a data set
    // of lines, each line taken once; counted goods without a line are appended with quantity 0.
    void ImportujDoZbioruLinii(std::vector<TLiniaEDI>& linie, bool metodaEDI, bool ponowny,
                               const QString& nazwaFormatu, int rodzajEdi);
    bool ImportujZWirtualnegoKolektora(TDmQORPozycjeDok* pozycje, TDodajPozycje dodajPozycje);
    static void WyczyscIlosciWeryfikowane(TMCustomDataSet* zbior);
    void PokazOdrzuconeLinie();
    // The band callback of the rejects print-out: the last plain-lines run's part of the file, a record a
    // line.
    void DrukujOdrzuconeLinie(TDokumentWydruku& dokument, TPostep* postep);

    // The collector folder: "Inwent" in the user's application data, owner-only; one that cannot be made
    // raises an error naming it.
    static QString KatalogInwentaryzatora();
    // (folded code, line number) of every row of `DSImport`, ordered by code and then by line number.
    std::vector<std::pair<QString, int>> KolejnoscWgKodu() const;

    // --- State ---
    TMConfig Config;
    TQORSterownik* Sterownik = nullptr;
    bool ImportZPliku = false;
    int ZbijacPozycje = 2;
    bool TylkoZainstalowane = false;
    bool WynikUrzadzenia = true;
    TDodajPozycje OnDodajPozycje;
    TDmQORListaKodowWazonych* ListaKodowWazonych = nullptr;
    TDmQORTowar* TowarRoboczy = nullptr;
    TDmQORPozycjeDok* PozycjeDok = nullptr;
    int LiczbaOdrzuconych = 0;
    bool OstatniaBledna = false;
    QString OczekujacaLinia;
    int PozycjaKroku = 0;
    bool SortujWgKodu = false;
    int OdpowiedzDodaj = 0;
    int OdpowiedzPrzywroc = 0;

    std::vector<TLiniaInwentaryzatora> DSImport;
    // Paths of the run's files; `PlikRozb` is open for appending while positions are added.
    QString PlikImp;
    QString SciezkaRozb;
    std::unique_ptr<QFile> PlikRozb;
    qint64 PoczatekRaportu = 0;
    // Why the run's entries did not all reach `PlikRozb`; empty while they did.
    QString BladRaportu;
    TPasmoWydruku BLinia;
    TPostep* PostepWydruku = nullptr;
    int RodzajPliku = 0;
    QString SciezkaEDI;
    // VAT rates of the goods listed for the configured VAT change, for the lines rewritten as EDI text.
    TMacIntegerIndex StawkiVatZmiany;
    TDmQORDokument* DokumentDocelowy = nullptr;
    // Lines that a run took out for lack of a code or quantity when it rewrote them as EDI text.
    int LiczbaPominietychWEDI = 0;

private:
    void ZapiszBladLinii(const QString& linia, int pozycja, const QString& opis, int blad);
    void ZapamietajPoprawnaLinie(const QString& linia, int pozycja, const QString& towar, int towId);
    void ZapiszRaport(const QString& linia);
    void GrupujKody(TPostep& postep);
    void DodajJednaPozycje(TLiniaInwentaryzatora& wiersz, int& obsluzone);
    std::optional<Currency> IloscGrupy(const TLiniaInwentaryzatora& wiersz);
    QString KluczUstawien(bool parametry) const;
    struct TPrzebiegImportu;
    bool PrzebiegImportu(TPrzebiegImportu& przebieg);
    bool ImportujJakoEDI(TPrzebiegImportu& przebieg);
    void PodsumujImport(const TPrzebiegImportu& przebieg, bool sukces);
};

// The settings dialog of the collector, registered by the window library: true when the user confirmed it.
// Without one `Konfiguruj` keeps the stored settings and goes on.
void UstawOknoKonfiguracjiInwentaryzatora(std::function<bool(TDmQORInwentaryzator&)> okno);
