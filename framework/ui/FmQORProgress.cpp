/*
 * Runs a long operation behind a modal progress window, in one of two ways. WykonajWOknie starts
 * the operation on a worker thread, which sends texts and code to the window through Queue;
 * WykonajZPostepemWTimerze has no worker and calls a step on the window thread at each timer tick.
 * TimerTimer drives both: it empties the queue, detects the end and sets the modal result, 1 for
 * finished and 2 for interrupted or failed. Short runs show no visible window, because the display
 * waits for a configured delay unless another progress window has just closed.
 */
#include "framework/ui/FmQORProgress.h"

#include "framework/DmQORWDBase.h"
#include "framework/QORPrzerwanie.h"
#include "framework/ui/FmQORStatusListyUrzadzenSerKas.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/DmQORDBGraphEnvResources.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORCzekanieNaZapis.h"

#include <QApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QSettings>
#include <QThread>
#include <QTimer>

namespace FmQORProgress_detail
{

// Process-wide, main thread only.
int OpoznieniePostepu = -1;
// Milliseconds since the epoch, and 0 until a visible progress window has closed. Both kinds of
// run compare their start with it.
qint64 CzasZamknieciaPostepu = 0;
// A negative coordinate means that no place has been remembered in this process, and the saved
// settings are read instead.
int LewyPostepu = -1;
int GornyPostepu = -1;

const QString KluczOkna = QStringLiteral("Okna\\Progress");
const QString Sekcja = QStringLiteral("QorWyDok_FQORPrgr");

qint64 Teraz()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Waits while letting queued calls and timers run, but not the user's input: a worker waiting for the
// window thread (a question, a nested run) must not wait for us.
void Czekaj(int ms)
{
    QEventLoop petla;
    QTimer::singleShot(ms, &petla, &QEventLoop::quit);
    petla.exec(QEventLoop::ExcludeUserInputEvents);
}

// The screen cursor is the hourglass while a run lasts, and comes back whatever happens.
class TKursorOczekiwania
{
public:
    TKursorOczekiwania()
    {
        const QCursor* kursor = QApplication::overrideCursor();
        // A nested run finds the hourglass already set and leaves it alone, so its destructor does
        // not take away the outer run's cursor.
        if (kursor == nullptr || kursor->shape() != Qt::WaitCursor) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            FZmieniony = true;
        }
    }
    ~TKursorOczekiwania()
    {
        if (FZmieniony)
            QApplication::restoreOverrideCursor();
    }

private:
    bool FZmieniony = false;
};

int SzerokoscTekstu(const QLabel* etykieta)
{
    return etykieta->fontMetrics().horizontalAdvance(etykieta->text());
}

// The worker's watcher of its waits for another program's write lock: a wait of more than a moment is told
// in the window, and "Przerwij" ends it at once instead of after the writer's whole time.
class TCzekanieOperacji : public TQORCzekanieNaZapis
{
public:
    // The watcher that was active before is kept and put back by the destructor, so nested
    // watchers must end in the reverse order of their creation.
    TCzekanieOperacji(TPostep& postep, std::function<void(const QString&)> pokaz)
        : FPostep(postep), FPokaz(std::move(pokaz)), FPoprzedni(TQORCzekanieNaZapis::Ustaw(this))
    {
    }
    ~TCzekanieOperacji() override { TQORCzekanieNaZapis::Ustaw(FPoprzedni); }
    TCzekanieOperacji(const TCzekanieOperacji&) = delete;
    TCzekanieOperacji& operator=(const TCzekanieOperacji&) = delete;

    bool Czekam(const QString& baza, int uplynaloMs, int limitMs) override
    {
        // The wait is told once for each full second: 950 ms gives 0 and stays silent, 1200 ms
        // shows 1, 1800 ms is still 1 and sends nothing, 2050 ms shows 2.
        if (const int sekundy = uplynaloMs / 1000; sekundy > 0 && sekundy != FSekundy) {
            FSekundy = sekundy;
            FPokaz(TMLgTools::GetString(Sekcja, QStringLiteral("Czekam"),
                                        QStringLiteral("Czekam na zapis w bazie danych %1, w której zapisuje "
                                                       "inny program: %2 s (najdłużej %3 s)."))
                       .arg(baza)
                       .arg(sekundy)
                       .arg(limitMs / 1000));
        }
        // The answer is false once a stop has been asked for, which is how the wait learns that it
        // should end.
        return !FPostep.CzyPrzerwac();
    }
    void Koniec() override
    {
        // The empty text removes the wait message from the window, and it is sent only when a
        // message had been sent before.
        if (FSekundy > 0)
            FPokaz(QString());
        FSekundy = 0;
    }

private:
    TPostep& FPostep;
    std::function<void(const QString&)> FPokaz;
    TQORCzekanieNaZapis* FPoprzedni;
    int FSekundy = 0;
};

} // namespace FmQORProgress_detail

TFmQORProgress::TFmQORProgress(QWidget* owner, TDmQORWDWykazy* wykazy, TOperacjaZPostepem operacja,
                               TKrokTimera krok, bool mozliwePrzerwanie)
    : TFmQORWDDlgBase(owner), CzasStartu(FmQORProgress_detail::Teraz()), MoznaPrzerwac(mozliwePrzerwanie),
      Wykazy(wykazy), Operacja(std::move(operacja)), KrokTimera(std::move(krok))
{
    setWindowTitle(TMLgTools::GetString(FmQORProgress_detail::Sekcja, QStringLiteral("Caption"),
                                        QStringLiteral("Czekaj na zakończenie operacji...")));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    UstawRamkeStala();
    setCursor(Qt::WaitCursor);
    setFixedSize(465, 82);

    QWidget* obszar = PodajObszar();
    PanImage = new QFrame(obszar);
    PanImage->setObjectName(QStringLiteral("PanImage"));
    PanImage->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanImage->setGeometry(8, 8, 63, 47);
    Image = new QLabel(PanImage);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setScaledContents(true);
    Image->setGeometry(PanImage->contentsRect());
    Lbl1 = new QLabel(obszar);
    Lbl1->setObjectName(QStringLiteral("Lbl1"));
    Lbl1->move(80, 4);
    Lbl2 = new QLabel(obszar);
    Lbl2->setObjectName(QStringLiteral("Lbl2"));
    Lbl2->move(80, 20);
    Lbl3 = new QLabel(obszar);
    Lbl3->setObjectName(QStringLiteral("Lbl3"));
    Lbl3->move(80, 36);
    // The bar and Lbl3 take the same place in the window; ObsluzKolejke shows one or the other
    // depending on the percentage.
    PrBar = new QProgressBar(obszar);
    PrBar->setObjectName(QStringLiteral("PrBar"));
    PrBar->setRange(0, 100);
    PrBar->setTextVisible(false);
    PrBar->setGeometry(80, 40, 376, 15);
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(150);
    connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });

    StatBar->AddButton(QStringLiteral("Przerwij"), QStringLiteral("Przerwij"),
                       QKeySequence(Qt::CTRL | Qt::Key_P));
    StatBar->AddButton(QStringLiteral("StatusDump"), QStringLiteral("StatusDump"),
                       QKeySequence(Qt::CTRL | Qt::Key_D), false);
    PrzetlumaczPrzyciski(FmQORProgress_detail::Sekcja,
                         PrzyciskiPol() +
                             QStringList{QStringLiteral("Przerwij"), QStringLiteral("StatusDump")});
    // This only names the procedure. The worker starts when WykonajWOknie calls SetAlive(true), so
    // a run made of timer steps never starts it.
    Thread.SetProcedure([this](TMThread&) { ThreadProcedure(); });
}

TFmQORProgress::~TFmQORProgress()
{
    // The timer stops first because Czekaj below lets timers run, and a tick must not reach a
    // window that is being destroyed.
    Timer->stop();
    // The worker may still be running when a step of the run failed; it must end before the window goes.
    Thread.SetAlive(false);
    // A worker blocked in WykonajWWatkuOkna polls the stop mark and throws, so it can end even
    // though the queue is no longer served here.
    while (Thread.GetAlive())
        FmQORProgress_detail::Czekaj(10);
}

void TFmQORProgress::Zainstaluj()
{
    // From here on, operations asked for through the general progress calls run in this window.
    // Step runs pass no pictures, so their frames come from the module of the lists.
    UstawWykonawcePostepu(&TFmQORProgress::WykonajWOknie);
    UstawWykonawceKrokow([](TDmQORWDWykazy* wykazy, bool mozliwePrzerwanie, int interwal,
                            const TKrokZPostepem& krok) {
        return WykonajZPostepemWTimerze(wykazy, mozliwePrzerwanie, interwal, krok, nullptr);
    });
}

void TFmQORProgress::ZapomnijOpoznieniePostepu()
{
    // The negative value makes the next WczytajOpoznieniePostepu read the setting again.
    FmQORProgress_detail::OpoznieniePostepu = -1;
}

int TFmQORProgress::WczytajOpoznieniePostepu()
{
    if (FmQORProgress_detail::OpoznieniePostepu >= 0)
        return FmQORProgress_detail::OpoznieniePostepu;
    // The default of 4 seconds is stored before the setting is read, so a missing, negative or
    // non-numeric value leaves it in force. A setting of 0 is accepted, and 90 is cut to 60.
    FmQORProgress_detail::OpoznieniePostepu = 4;
    auto instalacja = Ustawienia::Instalacji();
    bool ok = false;
    const int wartosc =
        instalacja->value(QStringLiteral("Instalacja/ProgressDelay")).toString().trimmed().toInt(&ok);
    if (ok && wartosc >= 0)
        FmQORProgress_detail::OpoznieniePostepu = std::min(wartosc, 60);
    return FmQORProgress_detail::OpoznieniePostepu;
}

void TFmQORProgress::Wyslij(int rodzaj, const QString& tekst)
{
    // The kinds 0 to 2 set the matching text line, 4 carries code to run and 5 carries the wait
    // message. The worker touches no label itself; ObsluzKolejke does that on the window thread.
    auto wiadomosc = std::make_unique<TQORProgressMessage>();
    wiadomosc->Rodzaj = rodzaj;
    wiadomosc->Tekst = tekst;
    Queue.Put(std::move(wiadomosc));
}

void TFmQORProgress::UstawTekst1(const QString& tekst)
{
    Wyslij(0, tekst);
}

void TFmQORProgress::UstawTekst2(const QString& tekst)
{
    Wyslij(1, tekst);
}

void TFmQORProgress::UstawTekst3(const QString& tekst)
{
    Wyslij(2, tekst);
}

void TFmQORProgress::UstawProcent(int procent)
{
    // The percentage bypasses the queue because only the newest one matters; values set between
    // two ticks are simply overwritten.
    FProcent.store(procent);
}

bool TFmQORProgress::CzyPrzerwac()
{
    // A step run has no worker to carry a stop mark, so it relies on the flag set by "Przerwij".
    // In a worker run the thread's mark is also set when an error stops the run.
    return KrokTimera ? Przerwano : Thread.GetShouldEnd();
}

void TFmQORProgress::WykonajWWatkuOkna(const std::function<void()>& kod)
{
    // On the window thread the code runs directly; queuing it and then waiting would block the
    // very thread that has to empty the queue.
    if (QThread::currentThread() == thread()) {
        kod();
        return;
    }
    // The job is shared with the queued message, so its flags stay valid when the worker gives up
    // the wait before the message has been handled.
    auto zadanie = std::make_shared<TQORProgressMessage::TZadanie>();
    zadanie->Kod = kod;
    auto wiadomosc = std::make_unique<TQORProgressMessage>();
    wiadomosc->Rodzaj = 4;
    wiadomosc->Zadanie = zadanie;
    Queue.Put(std::move(wiadomosc));
    // The worker looks every 50 ms for the end of the job. A stop request ends the wait with
    // EQORPrzerwanie, which unwinds the operation.
    while (!zadanie->Wykonano.load()) {
        if (Thread.GetShouldEnd())
            throw EQORPrzerwanie();
        QThread::msleep(50);
    }
    // ObsluzKolejke sets Nieudane before Wykonano, so the failure is already known once the loop
    // has ended. The original error is reported by the window; the worker gets only the
    // interruption.
    if (zadanie->Nieudane.load())
        throw EQORPrzerwanie();
}

void TFmQORProgress::ThreadProcedure()
{
    // The mark is cleared only when the operation returns normally. An exception leaves it set,
    // and WykonajWOknie then reports failure.
    OperacjaTrwa = true;
    // Message boxes of the operation show in the window thread, over this window; a stop ends the wait.
    TDmQORDBGraphEnvResources::BeginMsgBoxSynchronizationForCurrentThread(
        [this](const QString& tekst, const QString& tytul, int flagi) {
            int wynik = 0;
            // WykonajWWatkuOkna returns normally only after the code has run, so the answer is
            // filled in before it is returned.
            WykonajWWatkuOkna([&] { wynik = TxTools::MsgBox(tekst, tytul, flagi); });
            return wynik;
        });
    try {
        const FmQORProgress_detail::TCzekanieOperacji czekanie(
            *this, [this](const QString& tekst) { Wyslij(5, tekst); });
        if (Operacja)
            Operacja(*this);
    } catch (...) {
        // The redirection of message boxes belongs to this thread and has to be ended on both ways
        // out. The exception then goes on, so that the thread can hand it over through
        // GetExitError.
        TDmQORDBGraphEnvResources::EndMsgBoxSynchronizationForCurrentThread();
        throw;
    }
    TDmQORDBGraphEnvResources::EndMsgBoxSynchronizationForCurrentThread();
    OperacjaTrwa = false;
}

void TFmQORProgress::ObsluzKolejke(bool zTekstami)
{
    // The second line starts from FTekst2 and not from its label, because the label may be showing
    // a wait message or a shortened form of one.
    QString teksty[3] = {Lbl1->text(), FTekst2, Lbl3->text()};
    auto obsluz = [&](std::unique_ptr<TQORProgressMessage> wiadomosc) {
        if (wiadomosc->Rodzaj == 4) {
            auto& zadanie = *wiadomosc->Zadanie;
            try {
                zadanie.Kod();
            } catch (...) {
                // The error goes on to the window's own error path; the worker must not go on as if the code
                // had done its work.
                zadanie.Nieudane = true;
                zadanie.Wykonano = true;
                throw;
            }
            zadanie.Wykonano = true;
        } else if (!zTekstami) {
            // Before the window shows, texts are put aside in their order of arrival while
            // handed-over code still runs at once, since the worker is blocked until it does.
            FOdlozone.push_back(std::move(wiadomosc));
        } else if (wiadomosc->Rodzaj >= 0 && wiadomosc->Rodzaj <= 2) {
            teksty[wiadomosc->Rodzaj] = wiadomosc->Tekst;
        } else if (wiadomosc->Rodzaj == 5) {
            FOczekiwanie = wiadomosc->Tekst;
        }
    };
    // Postponed messages are older than those in the queue, so they go first; the last text sent
    // for a line is the one that remains.
    if (zTekstami) {
        while (!FOdlozone.empty()) {
            auto wiadomosc = std::move(FOdlozone.front());
            FOdlozone.pop_front();
            obsluz(std::move(wiadomosc));
        }
    }
    std::unique_ptr<TQORProgressMessage> wiadomosc;
    while (Queue.GetAny(wiadomosc))
        obsluz(std::move(wiadomosc));
    if (!zTekstami)
        return;
    // The operation's own second line is kept beneath the wait message and comes back when an
    // empty wait text arrives.
    FTekst2 = teksty[1];
    if (!FOczekiwanie.isEmpty())
        teksty[1] = FOczekiwanie;
    QLabel* const etykiety[3] = {Lbl1, Lbl2, Lbl3};
    // Only changed labels are touched, so ticks without news cause no new layout.
    for (int i = 0; i < 3; ++i)
        if (teksty[i] != etykiety[i]->text()) {
            etykiety[i]->setText(teksty[i]);
            etykiety[i]->adjustSize();
        }

    int potrzebna =
        std::max(FmQORProgress_detail::SzerokoscTekstu(Lbl1), FmQORProgress_detail::SzerokoscTekstu(Lbl2));
    const int procent = FProcent.load();
    if (procent != FPokazanyProcent) {
        FPokazanyProcent = procent;
        // A percentage outside 0 to 100 means that there is no measure of progress: the third text
        // line then replaces the bar. A value of -1 shows the text, and 40 shows the bar.
        if (procent < 0 || procent > 100) {
            potrzebna = std::max(potrzebna, FmQORProgress_detail::SzerokoscTekstu(Lbl3));
            PrBar->hide();
            Lbl3->show();
        } else {
            PrBar->setValue(procent);
            Lbl3->hide();
            PrBar->show();
        }
    }

    if (isVisible() && !Ukryte) {
        // The window only ever widens, so the lines do not make it jump about.
        const QRect ekran = screen() != nullptr ? screen()->geometry() : QRect(0, 0, 1024, 768);
        // Widths are compared with the frame included, but setFixedWidth takes the inner width.
        // With Lbl1 at 80, a text of 500, a margin of 8 and a frame of 16, the outer width is 604
        // and the inner one 588.
        const int ramka = frameGeometry().width() - width();
        const int szerokosc = std::min(Lbl1->x() + potrzebna + PanImage->x() + ramka, ekran.width());
        if (szerokosc > frameGeometry().width()) {
            setFixedWidth(szerokosc - ramka);
            // A window that has grown past the right edge of the screen is moved left until the
            // edges meet.
            if (x() + szerokosc > ekran.x() + ekran.width())
                move(ekran.x() + ekran.width() - szerokosc, y());
        }
        PrBar->setFixedWidth(width() - PrBar->x() - PanImage->x());
        // A wait names its database with the folder, which may be wider than the screen: the line keeps its
        // start and its end, and shows the whole of it as its tip.
        const int miejsce = width() - Lbl2->x() - PanImage->x();
        if (!FOczekiwanie.isEmpty() && FmQORProgress_detail::SzerokoscTekstu(Lbl2) > miejsce) {
            Lbl2->setText(Lbl2->fontMetrics().elidedText(FOczekiwanie, Qt::ElideMiddle, miejsce));
            Lbl2->adjustSize();
        }
    }
    Lbl2->setToolTip(FOczekiwanie);
}

void TFmQORProgress::TimerTimer()
{
    // The timer rests during the tick because handed-over code, a step or an error box may run an
    // event loop of its own, and a second tick must not start inside this one.
    Timer->stop();
    try {
        if (Ukryte && FmQORProgress_detail::Teraz() > CzasStartu + qint64(WczytajOpoznieniePostepu()) * 1000)
            Odkryj();
        if (!Ukryte) {
            // The frames go round: with three pictures, 2 is followed by 0. With an empty list the
            // index stays at 0, fails the check below and no picture is set.
            ++NumerKlatki;
            if (NumerKlatki < 0 || NumerKlatki >= Obrazki.size())
                NumerKlatki = 0;
            if (NumerKlatki < Obrazki.size())
                Image->setPixmap(Obrazki.at(NumerKlatki));
        }
        ObsluzKolejke();
        if (KrokTimera) {
            bool koniec = false;
            // The queue was emptied just before, so texts sent by this step appear at the next
            // tick.
            KrokTimera(*this, koniec);
            if (koniec) {
                TDmQORDBGraphEnvResources::OnAnyUserActivity();
                Zakonczono = true;
            }
        } else if (!Thread.GetAlive()) {
            TDmQORDBGraphEnvResources::OnAnyUserActivity();
            Zakonczono = true;
        }
    } catch (const std::exception& blad) {
        // The timer is not started again on this path; the run is already marked as ended, which
        // lets the window close.
        ZatrzymajPoBledzie(blad);
        UstawWynikModalny(2);
        return;
    }
    if (Zakonczono) {
        // A run that reaches its end after "Przerwij" was pressed still counts as interrupted.
        UstawWynikModalny(Przerwano ? 2 : 1);
        // An open status window keeps this one open; it closes on a later tick.
        if (isVisible())
            Timer->start();
    } else {
        Timer->start();
    }
}

void TFmQORProgress::ZatrzymajPoBledzie(const std::exception& blad)
{
    // The stop is asked for before the error is shown, so the worker can wind down while the user
    // reads the message. The wait for its end comes afterwards.
    Thread.SetAlive(false);
    PokazBlad(blad);
    while (Thread.GetAlive())
        FmQORProgress_detail::Czekaj(10);
    TDmQORDBGraphEnvResources::OnAnyUserActivity();
    Zakonczono = true;
}

void TFmQORProgress::Ukryj()
{
    ZapamietanaSzerokosc = width();
    ZapamietanaWysokosc = height();
    // The window is made transparent rather than hidden, so its modal loop and timer keep going.
    // The flag also holds back the widening, the animation and both buttons.
    Ukryte = true;
    setWindowOpacity(0.0);
}

void TFmQORProgress::Odkryj()
{
    // The delay check in TimerTimer leads here, and clearing the flag lets the same tick draw the
    // first picture and update the size.
    Ukryte = false;
    setWindowOpacity(1.0);
    setFixedSize(ZapamietanaSzerokosc, ZapamietanaWysokosc);
}

void TFmQORProgress::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    if (TMStatusButton* przerwij = bar->FindButton(QStringLiteral("Przerwij"))) {
        przerwij->SetVisible(MoznaPrzerwac);
        // After the first press the button stays in view but is disabled, which shows that the
        // stop has been taken.
        przerwij->SetEnabled(MoznaPrzerwac && !Przerwano);
    }
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

bool TFmQORProgress::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    if (przycisk->HasName(QStringLiteral("Przerwij"))) {
        // While the window is transparent, the key shortcut must not stop a run that the user
        // cannot see.
        if (!MoznaPrzerwac || Ukryte)
            return false;
        // The flag serves step runs and the thread's mark serves the worker. Both are only
        // requests: the window stays until the operation has noticed them and ended.
        Przerwano = true;
        Thread.SetAlive(false);
        UstawStanKontrolek();
        return true;
    }
    if (przycisk->HasName(QStringLiteral("StatusDump"))) {
        if (Ukryte)
            return false;
        // The dump opens on the second press within 3 seconds, so a stray key does not open it.
        if (Wykazy == nullptr || FmQORProgress_detail::Teraz() > CzasZrzutu + 3000) {
            // A press more than 3000 ms after the last one counts as a first press again. Without
            // Wykazy each press ends here, as there is no database to ask.
            CzasZrzutu = FmQORProgress_detail::Teraz();
        } else {
            // The reset makes a third quick press count as a first one instead of opening the dump
            // again.
            CzasZrzutu = 0;
            PokazZrzut();
        }
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

void TFmQORProgress::PokazZrzut()
{
    TDmQORWDBase* modul = TDmQORWDBase::ModulWykazow(Wykazy);
    if (modul == nullptr)
        return;
    TQORBazaDanych* baza = modul->PodajBazeDanych();
    PokazStatus(TMLgTools::GetString(FmQORProgress_detail::Sekcja, QStringLiteral("TFmQORStPokaz"),
                                     QStringLiteral("Ostatnie operacje bazodanowe")),
                [this, baza](TFmQORStatusListyUrzadzenSerKas*, QString& tekst) {
                    // Each call takes a new dump, shows it and logs the same text under the
                    // operation's first line as it reads at that moment.
                    tekst = baza->KontekstDump();
                    baza->LogujKomunikat(
                        TMLgTools::GetString(FmQORProgress_detail::Sekcja, QStringLiteral("str"),
                                             QStringLiteral("Zrzut ostatnich operacji bazodanowych podczas "
                                                            "wykonywania:\r\n \"")) +
                        Lbl1->text() + QStringLiteral("\"\r\n") + tekst);
                });
}

bool TFmQORProgress::FormCloseQuery()
{
    // The window refuses to close while the run lasts, even by its close button, and also while
    // the status window stands open over it.
    return Zakonczono && FmQORStatusListyUrzadzenSerKas == nullptr;
}

void TFmQORProgress::PrzygotujDoPokazania(const QList<QPixmap>* obrazki)
{
    // The caller's pictures win, even when the list is empty. Without them and without a module,
    // Obrazki is left as it was.
    if (obrazki != nullptr)
        Obrazki = *obrazki;
    else if (TDmQORWDBase* modul = TDmQORWDBase::ModulWykazow(Wykazy))
        Obrazki = modul->PodajKlatkiPostepu();
    Lbl1->clear();
    Lbl2->clear();
    FTekst2.clear();
    Lbl3->clear();
    Lbl3->show();
    PrBar->setValue(0);
    PrBar->hide();
    // The value -1 agrees with the state just set, text shown and bar hidden, so the first
    // percentage from 0 to 100 counts as a change and brings up the bar.
    FPokazanyProcent = -1;
}

bool TFmQORProgress::WykonajWOknie(TDmQORWDWykazy* wykazy, bool mozliwePrzerwanie,
                                   const QList<QPixmap>* obrazki, const TOperacjaZPostepem& operacja)
{
    // With nothing to run the result is success, and no window or thread is made.
    if (!operacja)
        return true;
    const int opoznienie = WczytajOpoznieniePostepu();
    auto okno = std::make_unique<TFmQORProgress>(nullptr, wykazy, operacja, TKrokTimera(), mozliwePrzerwanie);
    // The queue is cleared before the worker starts; done later, it could throw away the worker's
    // first messages.
    okno->Queue.Clear();
    okno->Thread.SetAlive(true);
    FmQORProgress_detail::TKursorOczekiwania kursor;

    bool pokazac = true;
    bool wynik = true;
    // A window that closed less than a second ago makes the next one show at once.
    if (okno->CzasStartu > FmQORProgress_detail::CzasZamknieciaPostepu + 1000) {
        // With a delay of 4 the worker is checked about every 50 ms for 4 seconds. An operation
        // that takes 2 seconds ends the loop at the check and shows no window; with a delay of 0
        // one pass is still made.
        do {
            if (!okno->Thread.GetAlive()) {
                pokazac = false;
                break;
            }
            try {
                // Handed-over code has to be served here too, or the worker would wait for it
                // through the whole delay.
                okno->ObsluzKolejke(false);
            } catch (const std::exception& blad) {
                // Code the worker handed over failed before the window showed: told now, and no window.
                okno->ZatrzymajPoBledzie(blad);
                pokazac = false;
                wynik = false;
                break;
            }
            FmQORProgress_detail::Czekaj(50);
        } while (FmQORProgress_detail::Teraz() <= okno->CzasStartu + qint64(opoznienie) * 1000);
    }

    if (pokazac) {
        okno->PrzygotujDoPokazania(obrazki);
        // The place from an earlier run in this process goes before the saved one.
        if (FmQORProgress_detail::LewyPostepu >= 0 && FmQORProgress_detail::GornyPostepu >= 0)
            okno->move(FmQORProgress_detail::LewyPostepu, FmQORProgress_detail::GornyPostepu);
        else
            okno->WczytajUstawienia(FmQORProgress_detail::KluczOkna);
        okno->DostosujWszystkieKontrolki();
        okno->Timer->start();
        FmQORStatusListyUrzadzenSerKas = nullptr;
        wynik = okno->ShowModal() == 1;
        if (!okno->Ukryte) {
            if (okno->x() != FmQORProgress_detail::LewyPostepu ||
                okno->y() != FmQORProgress_detail::GornyPostepu) {
                // The place is saved only when it differs from the remembered one, so runs in an
                // unmoved window write no settings.
                FmQORProgress_detail::LewyPostepu = okno->x();
                FmQORProgress_detail::GornyPostepu = okno->y();
                okno->ZapiszUstawienia(FmQORProgress_detail::KluczOkna);
            }
        }
        // The wait below lets timers run, so the timer is stopped before it.
        okno->Timer->stop();
        if (!okno->Ukryte)
            FmQORProgress_detail::CzasZamknieciaPostepu = FmQORProgress_detail::Teraz();
        // After an error or a stop the worker may still be busy. It must have ended before its
        // exit error and OperacjaTrwa are read.
        okno->Thread.SetAlive(false);
        while (okno->Thread.GetAlive())
            FmQORProgress_detail::Czekaj(100);
    }

    // The window reports the error that ended the operation, and the caller learns of it by the result, so
    // its steps after a run that did not end by itself follow.
    if (std::exception_ptr blad = okno->Thread.GetExitError()) {
        wynik = false;
        try {
            std::rethrow_exception(blad);
        } catch (const EQORPrzerwanie&) {
            // A stop that unwound the operation is no error to report.
        } catch (const std::exception& e) {
            EMException::ShowExceptionNow(e);
        }
    }
    // The mark is still set when the operation did not return normally, so such a run is never
    // reported as successful.
    if (okno->OperacjaTrwa)
        wynik = false;
    return wynik;
}

bool TFmQORProgress::WykonajZPostepemWTimerze(TDmQORWDWykazy* wykazy, bool mozliwePrzerwanie, int interwal,
                                              const TKrokTimera& krok, const QList<QPixmap>* obrazki)
{
    if (!krok)
        return true;
    WczytajOpoznieniePostepu();
    // The interval is held between 10 and 5000 ms, so 0 becomes 10 and cannot make the timer fire
    // without a pause. Steps run on the window thread and have to be short, as the window does not
    // react while one of them works.
    interwal = std::clamp(interwal, 10, 5000);
    FmQORProgress_detail::TKursorOczekiwania kursor;
    auto okno =
        std::make_unique<TFmQORProgress>(nullptr, wykazy, TOperacjaZPostepem(), krok, mozliwePrzerwanie);
    okno->PrzygotujDoPokazania(obrazki);
    okno->Timer->setInterval(interwal);
    okno->Queue.Clear();
    okno->WczytajUstawienia(FmQORProgress_detail::KluczOkna);
    okno->DostosujWszystkieKontrolki();
    // The first steps run unseen; the timer shows the window once the delay has passed.
    if (okno->CzasStartu > FmQORProgress_detail::CzasZamknieciaPostepu + 1000)
        okno->Ukryj();
    okno->Timer->start();
    FmQORStatusListyUrzadzenSerKas = nullptr;
    const bool wynik = okno->ShowModal() == 1;
    okno->ZapiszUstawienia(FmQORProgress_detail::KluczOkna);
    okno->Timer->stop();
    // A run that ended unseen leaves the closing time alone, so the next run again waits out its
    // delay before it shows.
    if (!okno->Ukryte)
        FmQORProgress_detail::CzasZamknieciaPostepu = FmQORProgress_detail::Teraz();
    return wynik;
}
