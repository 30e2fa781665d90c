#pragma once

#include "contractors/QORDaneImpKontrahenta.h"
#include "contractors/QORKonfImpDaneKontr.h"
#include "platform/korvel/DateTime.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TDmQORKontrahent;
class TDmQORWDWykazy;
class TFormularzKontrahenta;
class TPostep;
class TQORKonfImpKontr;

// Fetches public-register data for one contractor behind the progress window, compares it with the record,
// lets the operator accept the differences and merges them (name, address, contact data, country, bank
// accounts, VAT states and the dates of these checks) into the record; nothing is saved here. Also answers
// who owns an account number and whether an account is assigned to a NIP.
class TDmQORPrzetwarzanieImpDanychKontr
{
public:
    TDmQORPrzetwarzanieImpDanychKontr(TDmQORWDWykazy* wykazy, TDmQORKontrahent* kontrahent);
    ~TDmQORPrzetwarzanieImpDanychKontr();

    TFormularzKontrahenta& PodajFormularz();
    TQORKonfImpKontr& PodajKonfiguracje();

    bool Importuj(const QString& nip, const QString& tekstDodatkowy);
    bool WyszukajKonto(const QString& konto, QString& komunikat, TDateTime dataZapytania);
    bool SprawdzKonto(const QString& nip, const QString& konto, QString& komunikat, TDateTime& dataWyniku,
                      TDateTime dataZapytania);
    // In the progress worker: the stop question joins the settings copy, then the configured fetch runs.
    void WykonajPobieranie(TPostep* postep);
    bool PrzetworzDane();
    void OznaczNieudanyImport(TDateTime teraz);
    // The bank of the account number's settlement number, -1 when none.
    int PodajIdBanku(const QString& numer);

    TDmQORWDWykazy* Wykazy;
    TDmQORKontrahent* Kontrahent;
    TQORDaneImpKontrahenta Dane;
    TQORKonfImpDaneKontr KonfiguracjaDanych;
    bool FormularzOtwarty = false;
    QString TekstPostepu;
    std::function<void(const QString& tytul, const QString& tekst)> OnKomunikat;

private:
    struct TRoznice {
        QStringList Etykiety, Pobrane, Programowe;
    };
    struct TKonta;

    // False when the progress window was stopped.
    bool Pobierz();
    bool NieZnaleziono();
    QString SlowaRejestrow() const;
    bool CzyGrupa(int grupa);
    void PorownajKonta(TKonta& konta, TRoznice& r, int& dodane, int& zaktualizowane, int& niewykazane);
    void ScalKonta(TKonta& konta);
    void SprawdzKontaSpozaRejestru(TKonta& konta);
    int ZnajdzKraj();

    std::unique_ptr<TQORKonfImpKontr> Konfiguracja;
    std::unique_ptr<TFormularzKontrahenta> Formularz;
    QList<TQORDaneImpNumerRachunku> KontaSprawdzone;
    bool KontaSprawdzoneWypelnione = false;
};

// Records one difference in the three lists; 0 when the values differ, 1 when not (or when the fetched value
// is empty and empty values are not compared).
int PorownajDane(const QString& wProgramie, const QString& pobrane, const QString& etykieta, bool porownujPuste,
                 bool dokladnie, QStringList& etykiety, QStringList& pobraneWartosci, QStringList& wartosciProgramu);

// The register import of a contractor; true: open (or refresh) its window.
bool ImportujDaneKontrahenta(TDmQORKontrahent& kontrahent, const QString& nip, const QString& tekstDodatkowy,
                             bool oknoOtwarte);
// Whether the VAT taxpayers' list names the contractor as the account's owner.
bool WyszukajWlascicielaKonta(TDmQORKontrahent& kontrahent, const QString& konto, QString& komunikat,
                              TDateTime dataZapytania);
// Whether the VAT taxpayers' list assigns the account to the NIP.
bool SprawdzKontoNIP(TDmQORWDWykazy* wykazy, const QString& nip, const QString& konto, QString& komunikat,
                     TDateTime& dataWyniku, TDateTime dataZapytania);
