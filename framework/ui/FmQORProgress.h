#pragma once

#include "framework/Postep.h"
#include "framework/ui/FmQORWDDlgBase.h"
#include "platform/korvel/MQueue.h"
#include "platform/korvel/MThread.h"

#include <QList>
#include <QPixmap>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QProgressBar;
class QTimer;
class TDmQORWDWykazy;

// One message from the worker to the window: a line of text, or code to run in the window thread.
struct TQORProgressMessage {
    // 0 to 2: the text of line 1 to 3; 4: run the code; 5: what the operation waits for in place of line 2
    // (empty: the wait is over).
    int Rodzaj = 0;
    QString Tekst;
    struct TZadanie {
        std::function<void()> Kod;
        // Set before Wykonano when the code raised: the window shows the error, the worker unwinds silently.
        std::atomic<bool> Nieudane{false};
        std::atomic<bool> Wykonano{false};
    };
    std::shared_ptr<TZadanie> Zadanie;
};

// The modal progress window of a long operation. The operation runs in a worker thread; the window shows
// only after the installation's delay ("Instalacja" "ProgressDelay", 4 seconds unless set), so a short
// operation shows nothing, and applies what the worker posted every 150 ms: three lines of text and a
// percentage. "Przerwij" (Ctrl+P) asks the worker to end, also while it waits for another program's write
// lock on the database, which line 2 tells meanwhile; Ctrl+D twice shows the last database operations.
class TFmQORProgress : public TFmQORWDDlgBase, public TPostep
{
public:
    using TKrokTimera = std::function<void(TPostep& postep, bool& koniec)>;

    TFmQORProgress(QWidget* owner, TDmQORWDWykazy* wykazy, TOperacjaZPostepem operacja, TKrokTimera krok,
                   bool mozliwePrzerwanie);
    ~TFmQORProgress() override;

    // Makes `WykonajZPostepem` show this window; the program calls it once at start.
    static void Zainstaluj();
    // The run behind the window; `WykonajZPostepem` comes here once installed.
    static bool WykonajWOknie(TDmQORWDWykazy* wykazy, bool mozliwePrzerwanie, const QList<QPixmap>* obrazki,
                              const TOperacjaZPostepem& operacja);
    // Runs an operation in steps on the window's timer, in the main thread, until a step reports the end.
    static bool WykonajZPostepemWTimerze(TDmQORWDWykazy* wykazy, bool mozliwePrzerwanie, int interwal,
                                         const TKrokTimera& krok, const QList<QPixmap>* obrazki);
    // The delay is read once per process; the next run reads it again after this.
    static void ZapomnijOpoznieniePostepu();
    static int WczytajOpoznieniePostepu();

    // TPostep: called by the operation.
    void UstawTekst1(const QString& tekst) override;
    void UstawTekst2(const QString& tekst) override;
    void UstawTekst3(const QString& tekst) override;
    void UstawProcent(int procent) override;
    bool CzyPrzerwac() override;
    void WykonajWWatkuOkna(const std::function<void()>& kod) override;

    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    bool FormCloseQuery() override;
    bool CzyZamykacPrzyWylogowaniu() override { return Zakonczono; }

    QFrame* PanImage;
    QLabel* Image;
    QLabel* Lbl1;
    QLabel* Lbl2;
    QLabel* Lbl3;
    QProgressBar* PrBar;
    QTimer* Timer;

private:
    void TimerTimer();
    // An error in the window thread (code the worker handed over, a timer step): the worker is stopped, the
    // error shown at once, while this window is still up, and the run ends once the worker has.
    void ZatrzymajPoBledzie(const std::exception& blad);
    // Without texts only the code the worker waits for runs; its texts stay
    // queued for the window's first tick, which starts from blank labels.
    void ObsluzKolejke(bool zTekstami = true);
    void Ukryj();
    void Odkryj();
    void ThreadProcedure();
    void Wyslij(int rodzaj, const QString& tekst);
    void PrzygotujDoPokazania(const QList<QPixmap>* obrazki);
    void PokazZrzut();

    qint64 CzasStartu;
    int ZapamietanaSzerokosc = 0;
    int ZapamietanaWysokosc = 0;
    bool Ukryte = false;
    int NumerKlatki = -1;
    bool MoznaPrzerwac;
    bool Przerwano = false;
    TDmQORWDWykazy* Wykazy;
    QList<QPixmap> Obrazki;
    TOperacjaZPostepem Operacja;
    bool Zakonczono = false;
    std::atomic<bool> OperacjaTrwa{false};
    TKrokTimera KrokTimera;
    qint64 CzasZrzutu = 0;
    // The percentage travels as the latest value, not as a message: only what is current is worth showing.
    std::atomic<int> FProcent{-1};
    int FPokazanyProcent = -1;
    TMQueue<std::unique_ptr<TQORProgressMessage>> Queue;
    std::deque<std::unique_ptr<TQORProgressMessage>> FOdlozone;
    // Line 2 as the operation set it, and the wait for another program's write shown over it meanwhile.
    QString FTekst2;
    QString FOczekiwanie;
    // Last, so it is destroyed first: the worker uses the members above until it has ended.
    TMThread Thread;
};
