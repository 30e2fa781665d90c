#pragma once

#include "exchange/QORPartiaDlaEtykiety.h"
#include "goods/WydrukEtykiet.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"
#include "printing/DmQORDrukarkaEtykiet.h"
#include "printing/QORAkcjaEtykiet.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class TDmQORDokument;
class TDmQORDrukarkaEtykiet;
class TDmQORTowar;
class TDmQORWDWykazy;

// What a caller hands with a goods item's labels besides the goods: the document, lots, prices given
// instead of the goods', the currency and the price-change schedule entry. A price not given is the goods'.
struct TDaneEtykiety {
    TDmQORDokument* Dokument = nullptr;
    QString NrFaktury;
    const std::vector<TQORPartiaDlaEtykiety>* Partie = nullptr;
    QString OpisPartii1, OpisPartii2, OpisPartii3;
    Currency Ilosc;
    TDateTime TermWazn;
    std::optional<Currency> CenaEw, CenaDet, CenaHurt, CenaDod, CenaNoc;
    int WalutaId = -1;
    QString WalutaNazwa, WalutaKod;
    TDateTime WalutaDataKursu;
    Currency WalutaKurs;
    THarmonogramEtykiety Harmonogram;
    std::optional<int> StawkaVat;
};

// The label of a goods record on demand: the code printed, its pieces, the price level and the prices given.
struct TEtykietaNaZadanie {
    QString Kod;
    Currency IleWKodzie;
    int PoziomCen = 1;
    std::optional<Currency> CenaEw;
    // The four sale prices, given together.
    bool JestCenySprzedazy = false;
    Currency CenaDet, CenaHurt, CenaDod, CenaNoc;
    THarmonogramEtykiety Harmonogram;
    const TQORPartiaDlaEtykiety* Partia = nullptr;
    int KodDodatkowyIdx = -1;
};

// The label printers of a workstation and the label actions: the entry points other areas call to print
// labels choose the printer and number through the action, queue the request on that printer and ask it to
// print (which it does once its page is full).
class TQOREtykiety : public TKontekstEtykiet
{
public:
    explicit TQOREtykiety(TDmQORWDWykazy* wykazy);
    ~TQOREtykiety() override;

    // The holder described by the stored settings: the printers and actions under "Etykiety".
    static std::unique_ptr<TQOREtykiety> UtworzZUstawien(TDmQORWDWykazy* wykazy);
    // The holder created last and still alive, for the callers that name no configuration module.
    static TQOREtykiety* Biezace();
    // Tells the user that a label asked for cannot print: no label printer is set up. True when one is.
    static bool SprawdzDrukarkiNaZadanie(TQOREtykiety* etykiety);

    // TKontekstEtykiet.
    TDmQORWDWykazy* PodajWykazy() override { return Wykazy; }
    int PodajLiczbeDrukarek() override;
    QString PodajOpisDrukarki(int i) override;

    TDmQORDrukarkaEtykiet* PodajDrukarke(int indeks);
    void WypelnijListeDrukarek(QStringList& lista, bool zBrakiem, bool nazwy);
    int ZnajdzDrukarke(QString& drukarka, bool zBrakiem);
    void DodajDokument(TDmQORDokument* dokument);
    void UsunDrukarki();
    // A printer module being destroyed leaves the list.
    void OdlaczDrukarke(TDmQORDrukarkaEtykiet* drukarka);

    bool WybierzDrukarkeIIlosc(TQORAkcjaEtykiet& akcja, int& drukarka, bool pytajOIloscZPozycji,
                               bool& iloscZPozycji, bool& tylkoDodatnie, bool bezWaluty, int& walutaId,
                               int& ile);
    bool WybierzDrukarke(TQORAkcjaEtykiet& akcja, int& drukarka, bool bezWaluty, int& walutaId, int& ile);

    void DrukujEtykiete1(TDmQORTowar& towar, int ile, const TEtykietaNaZadanie& dane);
    void DrukujEtykiete2(TDmQORTowar& towar, int ile, const TEtykietaNaZadanie& dane);
    void DrukujEtykiete1Towaru(int towId, int ile, const TDaneEtykiety& dane);
    void DrukujEtykiete2Towaru(int towId, int ile, const TDaneEtykiety& dane);
    void DrukujEtykieteNowegoTowaru(int towId, bool jakPoprzednio, int ile, const TDaneEtykiety& dane);
    void DrukujEtykieteZmianyCeny(int towId, bool det, bool hurt, bool noc, bool dod, int ile,
                                  const TDaneEtykiety& dane);
    bool WybierzDrukarkeSeriiEtykiet(int& drukarka, int& ile, bool& iloscZPozycji, bool& tylkoDodatnie,
                                     TDmQORDokument* dokument, bool bezWaluty, int& walutaId);
    bool WybierzDrukarkeEtykietGrupowo(int& drukarka, int& ile, int& walutaId);
    void DrukujEtykietyTowaruWGrupie(int drukarka, int ile, int towId, const TDaneEtykiety& dane);
    void ZakonczWydrukEtykietGrupowy(int drukarka, TDmQORDokument* dokument, const QString& nrFaktury);

    std::vector<TDmQORDrukarkaEtykiet*> Drukarki;
    TDmQORWDWykazy* Wykazy = nullptr;
    TQORAkcjaEtykiet EtykietaNaZadanie1;
    TQORAkcjaEtykiet EtykietaNaZadanie2;
    TQORAkcjaEtykiet SeriaEtykiet;
    TQORAkcjaEtykiet EtykietaGdyNowyTowar;
    TQORAkcjaEtykiet EtykietaGdyZmianaCeny;
    bool PoZmCenyDet = false;
    bool PoZmCenyHurt = false;
    bool PoZmCenyNoc = false;
    bool PoZmCenyDod = false;
    bool CzyKolejnaEtykieta = false;
    std::vector<TDmQORDokument*> Dokumenty;
    TDmQORDokument* Dokument = nullptr;
    QString NumerFaktury;
    int OstatniaIlosc = 1;
    int OstatniaDrukarka = -1;
    int OstatniaWaluta = -1;

private:
    void DrukujEtykieteNaZadanie(TQORAkcjaEtykiet& akcja, TDmQORTowar& towar, int ile,
                                 const TEtykietaNaZadanie& dane, int kodDodatkowyIdx);
    void DrukujEtykieteTowaru(TQORAkcjaEtykiet& akcja, int towId, int ile, const TDaneEtykiety& dane);
    // The automatic labels: the goods item queued with its purchase and retail prices (and the other sale
    // prices with `cenySprzedazy`) and printed.
    void KolejkujAutomatycznie(int drukarka, int walutaId, int towId, int ile, const TDaneEtykiety& dane,
                               bool cenySprzedazy, bool uzupelnij);
    // The caller's document with its invoice text, else the current one with its text.
    std::pair<TDmQORDokument*, QString> DokumentEtykiet(const TDaneEtykiety& dane) const;
    // Queues one goods item on the printer, once per lot or once without lots, printing after each when
    // asked.
    void Kolejkuj(TDmQORDrukarkaEtykiet& drukarka, int towId, int ile, const TDaneEtykiety& dane,
                  TDmQORDokument* dokument, const QString& nrFaktury, int walutaId, bool kolejnaJakoWaz,
                  bool uzupelnij, bool drukuj);
};
