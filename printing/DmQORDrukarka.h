#pragma once

#include "framework/DmQORWDBase.h"
#include "platform/korvel/MPrinter.h"

#include <QString>
#include <functional>
#include <memory>

class QSettings;
class TDmQORWDWykazy;
class TMPrintDocument;
class TPostep;

// Where the print-out settings are kept: for every user of the installation or for the current one.
enum TKluczGlowny { kgInstalacja, kgUzytkownik };

// The suite's one print-out module: its three printers, their settings on the workstation, and the print
// jobs (preview and print, PDF file) that other modules hand over with a build callback.
class TDmQORDrukarka : public TDmQORWDBase
{
public:
    using TBudowanie = std::function<void(TMPrintDocument& dokument, TPostep& postep)>;
    using TZdarzenie = std::function<void(TDmQORDrukarka& modul)>;

    // The windows a print job needs, registered by the print windows library; without them a preview only
    // builds, a page range is taken whole and the settings cannot be edited.
    struct TOkna {
        std::function<bool(TDmQORDrukarka& modul)> EdytujUstawieniaWydrukow;
        std::function<void(TMPrinter& drukarka)> Podglad;
        std::function<bool(int& odStrony, int& doStrony, int liczbaStron, int& ileKopii, bool eksport)>
            WybierzZakresStron;
    };
    static void UstawOkna(TOkna okna);

    TDmQORDrukarka(QObject* owner, TDmQORWDWykazy* wykazy);
    ~TDmQORDrukarka() override;

    TMPrinter Drukarka;
    TMPrinter DrukarkaPDF;
    TMPrinter DrukarkaDoPlikuTxt;

    int SekwencjeSterujace = 0;
    QString NazwaDrukarki;
    QString NazwaDrukarkiPDF;
    QString KatalogPDF;
    QString KatalogWewnPDF;
    bool PelnaSciezkaPDF = false;
    bool CzekajNaPDF = false;
    bool KonfiguracjaGlobalna = true;
    TKluczGlowny KluczGlowny = kgInstalacja;
    bool EksportNaEmail = false;
    TZdarzenie PoWczytaniuUstawien;
    bool PrzywrocWydrukNaPort = false;

    // --- Settings ---
    void WczytajUstawienia();
    void ZapiszUstawienia();
    void OdczytajZrodloKonfiguracji();
    void UstawKonfiguracjeGlobalna(bool wartosc, bool& zmiana);
    bool CzyJestDrukarkaPDF() const;
    // Raises the PDF configuration message for the PDF printer when it is not installed.
    void UstawDrukarkeSystemowa(bool pdf);
    bool EdytujUstawienia();

    // --- Jobs ---
    void DrukujZPodgladem(int rodzaj, const QString& tytulPodgladu, const TBudowanie& budujWydruk,
                          const QString& tytulZadania, int kopie, const TZdarzenie& przedBudowaniem = {},
                          const TZdarzenie& poBudowaniu = {});
    // The path of the file written; the folder empty takes the settings' folder.
    QString EksportujDoPDF(int rodzaj, const QString& tytul, const TBudowanie& budujWydruk,
                           const QString& nazwaPliku, int kopie, const TZdarzenie& przedBudowaniem = {},
                           const TZdarzenie& poBudowaniu = {}, const QString& katalog = {});
    QString EksportujPrzezDrukarkePDF(int rodzaj, const QString& tytul, const TBudowanie& budujWydruk,
                                      const QString& nazwaPliku, int kopie, const TZdarzenie& przedBudowaniem,
                                      const TZdarzenie& poBudowaniu, bool czekajNaPlik,
                                      bool dodajRozszerzenie);
    void ZarejestrujEksportPDF();
    void EksportujPDFZPodgladu(TMPrinter& sender);

    // Framework events.
    void DrukarkaBuildDoc(TMPrinter& sender, TMPrintDocument& dokument);
    void DrukarkaGetSpecialBuffer(TMPrinter& sender, QString& bufor, QList<int>& zbior, bool& obsluzone,
                                  int rodzaj);
    void DrukarkaReadConfig(TMPrinter& sender);
    void DrukarkaPDFReadConfig(TMPrinter& sender);
    void DrukarkaPreview(TMPrinter& sender);
    void DrukarkaConfig(TMPrinter& sender, bool& zmiana);
    void DrukarkaPageRange(TMPrinter& sender, bool& zgoda, int& pierwsza, int& ostatnia, int liczbaStron,
                           bool eksport, int& kopie);
    // The PDF and text-file printers take every page range as the framework offers it.
    void DrukarkaPDFPageRange(TMPrinter& sender, bool& zgoda, int& pierwsza, int& ostatnia, int liczbaStron,
                              bool eksport, int& kopie);
    void DrukarkaDoPlikuTxtPageRange(TMPrinter& sender, bool& zgoda, int& pierwsza, int& ostatnia,
                                     int liczbaStron, bool eksport, int& kopie);

    // Behind the progress window.
    void PrzygotujStrony(TPostep& postep);
    void CzekajNaPlikPDF(TPostep& postep);

    TMPrintDocument* Dokument = nullptr;
    TBudowanie BudujWydruk;
    TZdarzenie PrzedBudowaniem;
    TZdarzenie PoBudowaniu;
    QString OstatniPlikPDF;

    // A file name as the PDF exports take it: characters that are not allowed or could leave the folder
    // become "_", control characters go, blanks around it are trimmed; a name of dots alone is empty.
    static QString OczyscNazwePliku(const QString& nazwa);
    // A folder without its trailing separators and blanks.
    static QString BezSeparatorowNaKoncu(const QString& katalog);

private:
    std::unique_ptr<QSettings> OtworzKlucz(TKluczGlowny klucz) const;
    // Sets the job on the printer, runs the way out and clears the job again, also after a failure.
    void UruchomZadanie(TMPrinter& drukarka, int rodzaj, const QString& tytulZadania,
                        const QString& tytulPodgladu, int kopie, const TBudowanie& budujWydruk,
                        const TZdarzenie& przedBudowaniem, const TZdarzenie& poBudowaniu,
                        const std::function<void()>& wyjscie);
};

bool CzySaDrukarkiWSystemie();
void PodajNazweDrukarki(QString& nazwa, int indeks);
