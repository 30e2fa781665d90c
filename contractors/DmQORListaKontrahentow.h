#pragma once

#include "framework/DmQORListaElementow.h"
#include "platform/korvel/DateTime.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>

class TDmQORKthParam;
class TDmQORWDWykazy;
class TMacSetOfIntegers;

// The contractor list: the switches of the kinds, `Staly` values, status, persons, taxpayer groups,
// parameter values, supervised shops and the goods relation decide which contractors it loads. The list
// window (registered by the window library) shows it and edits the switches.
class TDmQORListaKontrahentow : public TDmQORListaElementow
{
public:
    TDmQORListaKontrahentow(QObject* owner, bool bezBuforowania, TDmQORWDWykazy* wykazy);
    ~TDmQORListaKontrahentow() override;

    // Sets the kind switches of a list kind (0 all, 1 suppliers, 2 recipients and regular customers, ...).
    void UstawRodzajListy(int rodzaj);
    void UstawTylkoStali(bool tylko);
    void UstawPelnyFiltrPodatnika();
    // Without right 268 the user sees firms only and cannot change that.
    int PodajFiltrOsob();
    bool CzyMoznaZmienicFiltrOsob();

    void SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                           TQORPolaFiltrowane& liczbowe) override;
    // What surrounds a context filter's comparison of a column that lies in another table.
    void WarunekPolaFiltru(QString& przed, QString& po, const QString& pole);
    bool CzyPoleSortowania(const QString& nazwa) override;
    void UstawPoleSortowania(const QString& nazwa) override;
    void UtworzZapytanie() override;
    QString PodajRodzaj() override { return QStringLiteral("Kontrahent"); }
    QString PodajNazwePolaId() override { return QStringLiteral("KontrId"); }
    QString PodajOpis() override;
    void PrzepiszElement(TDmQORElement& element) override;
    void PoOtwarciu(bool pelne) override;
    // PoOtwarciu drops rows only from a statement that could not name the ids to keep.
    bool CzyLiczonaWSilniku() const override;
    TModul<TDmQORElement> UtworzElement(TDmQORElement* wzor) override;
    void UsunElement(int id) override;
    void PrzywrocElement(int id) override;
    // In the choose-several window of a bulk parameter change, confirming opens the change for the chosen
    // contractors and keeps the window open.
    bool AkceptacjaWyboru(TOknoWykazu* okno, const TMacSetOfCoords* zaznaczone) override;
    // The bulk parameter-change dialog (and the window's refresh after a change that ran), which the windows'
    // start-up provides.
    using TZmianaGrupowa =
        std::function<void(TOknoWykazu& okno, TDmQORKthParam& parametr, const TMacSetOfIntegers& kontrahenci)>;
    static void UstawZmianeGrupowa(TZmianaGrupowa zmiana);

    // "niezarejestrowany", "czynny", "zwolniony", "wykreslony" for 0 to 3, else empty.
    static QString PodajTekstStatusuPodatnika(int status);
    // The text a column of the current row shows (codes and raw descriptions put into words).
    QString TekstKolumny(const QString& pole);

    // Groups of the taxpayer filter; each may be empty.
    QString WarunekStatusuVat();
    QString WarunekStatusuUE();
    QString WarunekStatusuNonUE();

    int FiltrAktywnosci = 0;
    bool CzyZmianaFiltruAktywnosci = true;
    bool PokazDostawcow = true;
    bool PokazStalychKlientow = true;
    bool StaliKlienciWgKoduKarty = false;
    bool PokazOdbiorcow = true;
    bool PokazProducentow = true;
    bool PokazSklepy = true;
    bool PokazPozostalych = true;
    bool PokazPracownikow = true;
    bool PokazTymczasowych = true;
    bool PokazStalych = true;
    bool PokazUmowy = true;
    bool PokazZatwierdzonychWCentrali = true;
    bool PokazUmowyCentrali = true;
    bool OgraniczenieDoSklepowOpiekuna = false;
    bool PokazOdbiorcowPlatnikow = false;
    bool PokazDostawcowPlatnikow = false;
    bool PokazZNumeremCentraliPelvino = false;
    bool PokazOdbiorcowSklepuInternetowego = false;
    bool UkryjNiezarejestrowanychVat = false;
    // Not owned; an empty set lists nothing.
    const TMacSetOfIntegers* OgraniczenieDoId = nullptr;
    const std::unique_ptr<TMacSetOfIntegers> FiltrPodatnika;
    // Chosen value id (KPWId) -> its parameter id (KthParId).
    std::map<int, int> FiltrWartosciParametrow;
    const std::unique_ptr<TMacSetOfIntegers> KolumnyParametrow;
    int RodzajListy = 0;
    int TowarId = -1;
    TDateTime ZmienioneOd;
    int FiltrOsob = 2;
    bool CzyZmianaFiltruOsob = true;
    int PowiazanieZTowarem = 0;
    bool OznaczZapytanie = false;
    bool CzyTworzenieDokumentu = false;
    int KontrIdDokumentu = -1;
    // The parameter a bulk change sets, while the list is opened for it; not owned.
    TDmQORKthParam* ParametrZmianyGrupowej = nullptr;
    // Whether the list window keeps its filters in the registry.
    bool ZachowujUstawienia = true;
    // The statement is made only to be counted (PoliczWiersze): the same rows, without their columns and
    // their order. A list read so holds the ids alone, so it is set around a count only.
    bool TylkoLiczba = false;

    // Above this many ids the restriction is applied to the loaded rows instead of the statement.
    static constexpr int MaksIdWZapytaniu = 255;

private:
    QString Kolumny() const;
    QString WarunekRodzajow() const;
    // Sets the statement with its parameters.
    void UstawSQL(const QString& sql, bool pusta);
};

// The own shops that may stand as the Pelvino head office of a franchise shop (role 0, a serial number, and no
// head office of their own or the one with serial `nrSeryjny`); `id` gets the shop whose serial is `nrSeryjny`
// (-1 when none or the serial is empty).
void PodajSklepyDlaCentraliPV(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& sklepy, int& id, const QString& nrSeryjny);
