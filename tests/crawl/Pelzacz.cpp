#include "tests/crawl/Pelzacz.h"

#include "platform/korvel/ui/MAdvFilterPanel.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "tests/support/RozmiarOkna.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTableView>
#include <QAbstractSpinBox>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QContextMenuEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

// Words of the user's texts that only English has; a Polish word that looks the same is left out here or
// allowed in the reason list: "list" (a letter, and "of lists": "kolumny list"), "folder".
const QSet<QString>& SlownikAngielski()
{
    static const QSet<QString> slowa = [] {
        QSet<QString> s;
        for (const char* w :
             {"the",        "and",        "or",          "of",        "file",       "files",    "open",
              "save",       "cancel",     "yes",         "error",     "name",       "look",     "directory",
              "new",        "delete",      "close",     "print",      "options",  "settings",
              "warning",    "question",   "information", "all",       "detail",     "details",
              "view",       "back",       "forward",     "parent",    "size",       "type",     "modified",
              "apply",      "reset",      "help",        "select",    "choose",     "search",   "find",
              "add",        "remove",     "edit",        "value",     "failed",     "cannot",   "could",
              "not",        "invalid",    "unknown",     "please",    "enter",      "from",     "with",
              "for",        "is",         "are",         "this",      "that",       "when",     "which",
              "abort",      "retry",      "ignore",      "table",     "column",     "row",      "page",
              "next",       "previous",   "first",       "last",      "show",       "hide",     "exit",
              "quit",       "computer",   "recent",      "places",    "create",     "rename",   "copy",
              "paste",      "undo",       "redo",        "clear",     "date",       "time",     "today",
              "item",       "items",      "load",        "loading",   "wait",       "running",  "done",
              "finish",     "finished",   "connection",  "database",  "user",       "password", "server",
              "read",       "write",      "only",        "must",      "should",     "empty",    "missing",
              "found",      "unable",     "already",     "exists",    "overwrite",  "replace",  "want",
              "properties", "printer",    "preview",     "zoom",      "width",      "height",   "landscape",
              "portrait",   "layout",     "color",       "grayscale", "copies",     "range",    "pages",
              "current",    "selection",  "collate",     "reverse",   "none",       "paper",    "source",
              "margins",    "bottom",     "left",        "right",     "general",    "advanced", "filter",
              "export",     "window",     "detailed",    "drive",     "desktop",    "home",     "network",
              "unnamed",    "untitled",   "select",      "failed",    "exception",  "null",     "true",
              "false",      "unexpected", "syntax",      "near",      "constraint", "violates", "duplicate",
              "key",        "relation",   "does",        "exist",     "column",     "out",      "range",
              "bad",        "alloc",      "basic",       "string",    "vector"})
            s.insert(QString::fromLatin1(w));
        return s;
    }();
    return slowa;
}

qint64 Teraz()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QString BezAkceleratora(QString tekst)
{
    return tekst.replace(u"&&"_s, u"\x01"_s).remove(u'&').replace(u'\x01', u'&');
}

// Whether the button closes its window or takes something away: such ones are pressed last.
int Kolejnosc(const QString& nazwa, const QString& tekst, const QKeySequence& klawisz)
{
    const QString n = (nazwa + u' ' + tekst).toLower();
    if (klawisz == QKeySequence(Qt::Key_Escape) || n.contains(u"wyjscie"_s) || n.contains(u"wyjście"_s) ||
        n.contains(u"anuluj"_s) || n.contains(u"zamknij"_s) || n.contains(u"cancel"_s))
        return 3;
    if (n.contains(u"ok"_s) && (nazwa.compare(u"OK"_s, Qt::CaseInsensitive) == 0 ||
                                tekst.compare(u"OK"_s, Qt::CaseInsensitive) == 0))
        return 2;
    if (n.contains(u"zapisz"_s) || n.contains(u"usun"_s) || n.contains(u"usuń"_s))
        return 1;
    return 0;
}

// Every page of the tabs that hold the widget made current, so a bar on a page that is not shown acts.
void PokazStrone(QWidget& widget)
{
    for (QWidget* w = &widget; w != nullptr && !w->isWindow(); w = w->parentWidget())
        if (auto* zakladki =
                qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            if (const int i = zakladki->indexOf(w); i >= 0)
                zakladki->setCurrentIndex(i);
}

bool WOknie(const QWidget& w, const QWidget& okno)
{
    return w.window() == &okno;
}

// What a user sees of the window's state: a command that changes none of it, opens nothing and says
// nothing has done nothing.
QString Stan(QWidget& okno, bool zFokusem = true)
{
    QStringList stan{okno.windowTitle()};
    if (QWidget* fokus = QApplication::focusWidget(); fokus != nullptr && zFokusem)
        stan << u"fokus %1"_s.arg(quintptr(fokus));
    // What a command copies is the clerk's to paste.
    if (QClipboard* schowek = QGuiApplication::clipboard())
        stan << schowek->text();
    for (QWidget* w : okno.findChildren<QWidget*>()) {
        if (!WOknie(*w, okno))
            continue;
        stan << QString::number(w->isVisible()) + QString::number(w->isEnabled());
        if (auto* t = qobject_cast<QTabWidget*>(w))
            stan << QString::number(t->currentIndex());
        else if (auto* st = qobject_cast<QStackedWidget*>(w))
            stan << QString::number(st->currentIndex());
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            stan << e->text();
        else if (auto* l = qobject_cast<QLabel*>(w))
            stan << l->text();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            stan << QString::number(c->currentIndex()) + c->currentText();
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            stan << m->toPlainText() + QString::number(m->textCursor().position());
        else if (auto* t = qobject_cast<QTextEdit*>(w))
            stan << t->toPlainText() + QString::number(t->textCursor().position());
        else if (auto* sp = qobject_cast<QAbstractSpinBox*>(w))
            stan << sp->text();
        else if (auto* v = qobject_cast<QAbstractItemView*>(w); v != nullptr && v->model() != nullptr) {
            stan << u"%1:%2:%3"_s.arg(v->model()->rowCount())
                        .arg(v->currentIndex().row())
                        .arg(v->currentIndex().column());
            // The rows in sight, as a sort or a new row shows them, with their boxes ticked or not.
            for (int r = 0; r < std::min(v->model()->rowCount(), 3); ++r)
                for (int k = 0; k < std::min(v->model()->columnCount(), 8); ++k)
                    stan << v->model()->index(r, k).data().toString() +
                                v->model()->index(r, k).data(Qt::CheckStateRole).toString();
        }
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            stan << b->text() + QString::number(b->isChecked());
        if (auto* s = qobject_cast<TMStatusButton*>(w))
            stan << s->GetText();
    }
    return stan.join(u'\x1f');
}

// Where the window's focus was: a command refused by its window is refused for the control holding it.
QString OpisFokusu(QWidget& okno)
{
    QWidget* f = okno.focusWidget();
    return f == nullptr
               ? u" (no focus)"_s
               : u" (focus: %1 %2)"_s.arg(QString::fromLatin1(f->metaObject()->className()), f->objectName());
}

} // namespace

TPelzacz::TWyjatki TPelzacz::TWyjatki::Wczytaj(const QString& sciezka)
{
    TWyjatki w;
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ADD_FAILURE() << "no reason list " << sciezka.toStdString();
        return w;
    }
    QTextStream wejscie(&plik);
    for (int numer = 1; !wejscie.atEnd(); ++numer) {
        const QString linia = wejscie.readLine();
        if (linia.trimmed().isEmpty() || linia.startsWith(u'#'))
            continue;
        const QStringList pola = linia.split(u'\t');
        const QString rodzaj = pola.value(0);
        w.Linie[rodzaj + u'\t' + (rodzaj == u"slowo"_s ? pola.value(1).toLower() : pola.value(1))] = numer;
        if (rodzaj == u"slowo"_s)
            w.Slowa.insert(pola.value(1).toLower());
        else if (rodzaj == u"tekst"_s)
            w.Teksty.insert(pola.value(1));
        else if (rodzaj == u"cytat"_s)
            w.Cytaty.emplace_back(pola.value(1));
        else if (rodzaj == u"znany"_s || rodzaj == u"bierny"_s || rodzaj == u"nieosiagniete"_s) {
            // A reason says whether a clerk meets its window at all: the program's menus reach it or not.
            const QString zMenu = pola.value(2);
            if (zMenu != u"menu"_s && zMenu != u"bez menu"_s)
                ADD_FAILURE() << "reason list: \"menu\" or \"bez menu\" missing in " << linia.toStdString();
            auto& lista = rodzaj == u"znany"_s ? w.Znane : rodzaj == u"bierny"_s ? w.Bierne : w.Nieosiagniete;
            lista[pola.value(1)] = pola.value(3);
            w.ZMenu[pola.value(1)] = zMenu;
            if (pola.value(4) == u"czasem"_s)
                w.Czasem.insert(rodzaj + u'\t' + pola.value(1));
            else if (!pola.value(4).isEmpty())
                ADD_FAILURE() << "reason list: a fifth field other than \"czasem\" in " << linia.toStdString();
        }
        else
            ADD_FAILURE() << "reason list: unknown kind in " << linia.toStdString();
    }
    return w;
}

TPelzacz::TPelzacz(TUstawienia ustawienia, TWyjatki wyjatki)
    : FUstawienia(std::move(ustawienia)), FWyjatki(std::move(wyjatki)), FTrasa(FUstawienia.PlikTrasy)
{
    if (!FTrasa.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        ADD_FAILURE() << "cannot write the route " << FUstawienia.PlikTrasy.toStdString();
    TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int flagi) {
        return Odpowiedz(tekst, tytul, flagi);
    });
    FTakt = Teraz();
    FZegar = std::make_unique<QTimer>();
    FZegar->setInterval(100);
    QObject::connect(FZegar.get(), &QTimer::timeout, [this] {
        FTakt = Teraz();
        PilnujKroku();
    });
    FZegar->start();
    FStraznik = std::thread([this] {
        while (!FKoniec) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (Teraz() - FTakt <= qint64(FUstawienia.LimitSekund) * 1000)
                continue;
            std::lock_guard blokada(FBlokadaKroku);
            std::fprintf(stderr, "The window did not return to the event loop within %d s at: %s\n",
                         FUstawienia.LimitSekund, FKrok.c_str());
            std::fflush(stderr);
            std::abort();
        }
    });
}

TPelzacz::~TPelzacz()
{
    FKoniec = true;
    FStraznik.join();
    TxTools::UstawObslugeMsgBox({});
}

QString TPelzacz::Klasa(const QObject& obiekt)
{
    int stan = 0;
    const char* nazwa = typeid(obiekt).name();
    std::unique_ptr<char, void (*)(void*)> czytelna(abi::__cxa_demangle(nazwa, nullptr, nullptr, &stan),
                                                    std::free);
    return QString::fromLatin1(stan == 0 && czytelna ? czytelna.get() : nazwa);
}

std::optional<double> TPelzacz::Liczba(QString tekst)
{
    static const QRegularExpression zbedne(u"[\\s\u00a0\u202f%]"_s);
    static const QRegularExpression liczba(u"^[+-]?([0-9]+([.][0-9]*)?|[.][0-9]+)$"_s);
    tekst.remove(zbedne).replace(u',', u'.');
    if (!liczba.match(tekst).hasMatch())
        return std::nullopt;
    return tekst.toDouble();
}

void TPelzacz::Zapisz(const QString& linia)
{
    FTrasa.write((linia + u'\n').toUtf8());
    FTrasa.flush();
}

void TPelzacz::Krok(const QString& opis)
{
    FCzasKroku = Teraz();
    FOpisKroku = opis;
    FKrokZgloszony = false;
    std::lock_guard blokada(FBlokadaKroku);
    FKrok = opis.toStdString();
}

// The event loop runs, yet the walk has not moved on: a window or menu nobody walks holds the step (one
// opened where the walk does not look, or one that never closes). It fails the run with the step's road and
// is closed, so the walk goes on.
void TPelzacz::PilnujKroku()
{
    // Thrice the frozen step's limit: a run the step starts may show its progress that long.
    if (FKrokZgloszony || FCzasKroku == 0 || Teraz() - FCzasKroku <= qint64(FUstawienia.LimitSekund) * 3000)
        return;
    FKrokZgloszony = true;
    QWidget* okno = QApplication::activePopupWidget();
    if (okno == nullptr)
        okno = QApplication::activeModalWidget();
    if (okno == nullptr)
        okno = QApplication::activeWindow();
    Blad(u"%1: the step keeps %2 open past %3 s"_s.arg(FOpisKroku)
             .arg(okno == nullptr ? u"the program"_s : Klasa(*okno) + u" \""_s + okno->windowTitle() + u'"')
             .arg(FUstawienia.LimitSekund * 3));
    if (auto* menu = qobject_cast<QMenu*>(okno))
        menu->close();
    else if (auto* dialog = qobject_cast<QDialog*>(okno))
        dialog->reject();
}

void TPelzacz::Blad(const QString& tekst)
{
    FBledy << tekst;
    Zapisz(u"FAULT "_s + tekst);
    ADD_FAILURE() << tekst.toStdString();
}

QStringList TPelzacz::SlowaAngielskie(const QString& tekst) const
{
    static const QRegularExpression slowo(u"\\p{L}+"_s);
    QStringList znalezione;
    if (FWyjatki.Teksty.contains(tekst)) {
        Spotkany(u"tekst"_s, tekst);
        return znalezione;
    }
    QString wlasny = tekst;
    for (const QRegularExpression& cytat : FWyjatki.Cytaty)
        if (cytat.match(wlasny).hasMatch()) {
            Spotkany(u"cytat"_s, cytat.pattern());
            wlasny.remove(cytat);
        }
    for (auto it = slowo.globalMatch(wlasny); it.hasNext();) {
        const QString s = it.next().captured().toLower();
        if (!SlownikAngielski().contains(s))
            continue;
        if (FWyjatki.Slowa.contains(s))
            Spotkany(u"slowo"_s, s);
        else
            znalezione << s;
    }
    return znalezione;
}

int TPelzacz::Odpowiedz(const QString& tekst, const QString& tytul, int flagi)
{
    ++FKomunikaty;
    Zapisz(u"    komunikat \""_s + tytul + u"\": "_s + QString(tekst).replace(u'\n', u' '));
    const QString calosc = tytul + u'\n' + tekst;
    if (const QStringList slowa = SlowaAngielskie(calosc); !slowa.isEmpty())
        Blad(u"a message in English (%1): %2: %3"_s.arg(slowa.join(u", "_s), tytul, tekst));
    // Each question gets every answer in turn, the seed's first: the command that asked it is pressed again
    // until every answer was given. A retry is never chosen, so no question comes back for ever.
    std::vector<int> odpowiedzi;
    switch (flagi & 0xF) {
    case TxTools::mbOKCancel:
        odpowiedzi = {TxTools::idOK, TxTools::idCancel};
        break;
    case TxTools::mbAbortRetryIgnore:
        odpowiedzi = {TxTools::idAbort, TxTools::idIgnore};
        break;
    case TxTools::mbYesNoCancel:
        odpowiedzi = {TxTools::idYes, TxTools::idNo, TxTools::idCancel};
        break;
    case TxTools::mbYesNo:
        odpowiedzi = {TxTools::idYes, TxTools::idNo};
        break;
    case TxTools::mbRetryCancel:
        odpowiedzi = {TxTools::idCancel};
        break;
    default:
        return TxTools::DomyslnaOdpowiedz(flagi);
    }
    ++FPytania;
    static const QRegularExpression liczby(u"\\d+"_s);
    const QString klucz = QString(calosc).remove(liczby);
    const int n = FOdpowiedzi[klucz]++;
    if (size_t(n + 1) < odpowiedzi.size())
        FPowtorz = true;
    const int odpowiedz = odpowiedzi[size_t(FUstawienia.Ziarno + n) % odpowiedzi.size()];
    Zapisz(u"      odpowiedź %1"_s.arg(odpowiedz));
    return odpowiedz;
}

TPelzacz::TSkutek TPelzacz::Aktywuj(const QString& opis, const std::function<bool()>& akcja, int glebokosc)
{
    // Pressed again while it asks a question not yet answered every way, pops up a menu with an entry not
    // yet chosen, or closed a window before its other commands (the window opens afresh).
    const bool powtorzZewnatrz = FPowtorz;
    TSkutek razem;
    for (int proba = 0;; ++proba) {
        FPowtorz = false;
        const TSkutek skutek = AktywujRaz(proba == 0 ? opis : opis + u" (ponownie)"_s, akcja, glebokosc);
        if (proba == 0)
            razem.Obsluzona = skutek.Obsluzona;
        razem.Okna += skutek.Okna;
        razem.Komunikaty += skutek.Komunikaty;
        if (!FPowtorz || proba >= 5)
            break;
    }
    FPowtorz = powtorzZewnatrz;
    return razem;
}

TPelzacz::TSkutek TPelzacz::AktywujRaz(const QString& opis, const std::function<bool()>& akcja, int glebokosc)
{
    ++FAkcje;
    Krok(opis);
    Zapisz(QString(2 * glebokosc, u' ') + opis);
    TSkutek skutek;
    const int komunikatyPrzed = FKomunikaty;
    QWidget* modalnePrzed = QApplication::activeModalWidget();
    QSet<QWidget*> widocznePrzed;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            widocznePrzed.insert(w);
    QTimer czekaj;
    czekaj.setInterval(10);
    // The menu whose entry is on its way, and what its window showed then: an entry that changes nothing,
    // opens nothing and says nothing has done nothing.
    QPointer<QMenu> wybierane;
    QPointer<QWidget> oknoMenu;
    QString stanMenu;
    QString pozycjaMenu;
    int oknaMenu = 0;
    int komunikatyMenu = 0;
    QObject::connect(&czekaj, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            if (menu == wybierane)
                return;
            ++skutek.Okna;
            wybierane = menu;
            // An entry that copies shows only in the clipboard: it starts empty.
            if (QClipboard* schowek = QGuiApplication::clipboard())
                schowek->clear();
            oknoMenu = menu->parentWidget() != nullptr ? menu->parentWidget()->window() : nullptr;
            stanMenu = oknoMenu ? Stan(*oknoMenu, false) : QString();
            oknaMenu = skutek.Okna;
            komunikatyMenu = FKomunikaty;
            // Chosen once this handler has returned: the window the entry opens is then walked here.
            pozycjaMenu = WybierzZMenu(*menu, opis);
            return;
        }
        QWidget* m = QApplication::activeModalWidget();
        if (m == nullptr || m == modalnePrzed || FObsluzone.contains(m))
            return;
        czekaj.stop();
        ++skutek.Okna;
        ObsluzOkno(*m, opis, glebokosc + 1);
        Krok(opis);
        czekaj.start();
    });
    czekaj.start();
    // Sent through the application, as a click is: an error escaping the handler is shown by the program's
    // own error box and never reaches the walk.
    struct TWywolanie : QObject {
        std::function<void()> F;
        bool event(QEvent* e) override
        {
            if (e->type() != QEvent::User)
                return QObject::event(e);
            F();
            return true;
        }
    } wywolanie;
    wywolanie.F = [&] { skutek.Obsluzona = akcja(); };
    QEvent zdarzenie(QEvent::User);
    try {
        QCoreApplication::sendEvent(&wywolanie, &zdarzenie);
    } catch (const std::exception& e) {
        Blad(opis + u": an exception left the handler: "_s + QString::fromUtf8(e.what()));
    } catch (...) {
        Blad(opis + u": an exception of no known kind left the handler"_s);
    }
    // What the handler posted runs too, a window it opens that way included, while the watch still runs.
    QApplication::processEvents();
    // A menu the command popped up stays after it: its entry is chosen, and what the entry does is done, while
    // the watch still runs.
    for (QElapsedTimer czas; qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr;) {
        if (!czas.isValid())
            czas.start();
        if (czas.elapsed() > 3000)
            break;
        QTest::qWait(10);
    }
    if (!pozycjaMenu.isEmpty()) {
        QApplication::processEvents();
        if (oknoMenu && oknoMenu->isVisible() && skutek.Okna == oknaMenu && FKomunikaty == komunikatyMenu &&
            Stan(*oknoMenu, false) == stanMenu)
            Cichy(opis + u": menu \""_s + pozycjaMenu + u'"', Klasa(*oknoMenu) + u"|menu "_s + pozycjaMenu,
                  *oknoMenu);
    }
    czekaj.stop();
    // A command that drops down a combo box's list has acted; the list is closed again, as a user's Esc
    // would, or every following command of the window would be refused while it stays open.
    for (QWidget* w : QApplication::topLevelWidgets())
        for (QComboBox* c : w->findChildren<QComboBox*>())
            if (c->view() != nullptr && c->view()->isVisible()) {
                ++skutek.Okna;
                Zapisz(QString(2 * glebokosc + 2, u' ') + u"lista rozwinięta "_s + c->objectName());
                c->hidePopup();
                // The focus goes back to the box, as it does on a screen that closes the list itself.
                if (QApplication::focusWidget() == c->view())
                    c->setFocus();
            }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !widocznePrzed.contains(w) && !FObsluzone.contains(w) &&
            (qobject_cast<QDialog*>(w) != nullptr || qobject_cast<QMainWindow*>(w) != nullptr)) {
            ++skutek.Okna;
            ObsluzOkno(*w, opis, glebokosc + 1);
        }
    skutek.Komunikaty = FKomunikaty - komunikatyPrzed;
    return skutek;
}

QString TPelzacz::WybierzZMenu(QMenu& menu, const QString& droga)
{
    QStringList teksty;
    QList<QAction*> pozycje;
    for (QAction* a : menu.actions())
        if (!a->isSeparator() && a->isVisible()) {
            teksty << BezAkceleratora(a->text());
            if (a->isEnabled())
                pozycje << a;
        }
    for (const QString& tekst : teksty)
        if (const QStringList slowa = SlowaAngielskie(tekst); !slowa.isEmpty())
            Blad(u"%1: a menu entry in English (%2): \"%3\""_s.arg(droga, slowa.join(u", "_s), tekst));
    // The menu's caller acts on the entry chosen: each time it pops up the next one, so repeated walks of
    // its window choose every entry in turn.
    const QString klucz = teksty.join(u'|');
    if (pozycje.isEmpty()) {
        menu.close();
        return {};
    }
    const int n = FWyboryMenu[klucz]++;
    if (n + 1 < pozycje.size())
        FPowtorz = true;
    QAction* wybrana = pozycje[n % pozycje.size()];
    const QString tekst = BezAkceleratora(wybrana->text());
    Zapisz(u"      menu \""_s + tekst + u'"');
    // The entry already in force (ticked, or the value its window shows) changes nothing when chosen
    // again: it is chosen, not judged.
    bool wMocy = wybrana->isCheckable() && wybrana->isChecked();
    // A filter button's menu offers its values, the one in force among them, which the button shows.
    if (auto* filtr = qobject_cast<TMFilterButton*>(menu.parentWidget()))
        wMocy = wMocy || filtr->GetText().trimmed().compare(tekst.trimmed(), Qt::CaseInsensitive) == 0;
    if (QWidget* okno = menu.parentWidget() != nullptr ? menu.parentWidget()->window() : nullptr)
        for (QWidget* w : okno->findChildren<QWidget*>()) {
            if (!w->isVisible())
                continue;
            QString pokazany;
            if (auto* l = qobject_cast<QLabel*>(w))
                pokazany = l->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                pokazany = BezAkceleratora(b->text());
            else if (auto* e = qobject_cast<QLineEdit*>(w))
                pokazany = e->text();
            if (pokazany.trimmed().compare(tekst.trimmed(), Qt::CaseInsensitive) == 0)
                wMocy = true;
        }
    QMetaObject::invokeMethod(
        &menu,
        [m = QPointer<QMenu>(&menu), a = QPointer<QAction>(wybrana)] {
            if (!m || !a || !m->isVisible())
                return;
            m->setActiveAction(a);
            QTest::keyClick(m, Qt::Key_Return);
        },
        Qt::QueuedConnection);
    return wMocy ? QString() : tekst;
}

void TPelzacz::Zamknij(QWidget& okno)
{
    if (auto* dialog = qobject_cast<QDialog*>(&okno)) {
        dialog->reject();
    } else {
        okno.close();
    }
}

void TPelzacz::ObsluzOkno(QWidget& okno, const QString& droga, int glebokosc)
{
    FObsluzone.insert(&okno);
    // Through the walk's own timer: a window the program deletes after the walk has ended tells nobody.
    QObject::connect(&okno, &QObject::destroyed, FZegar.get(), [this, w = &okno] { FObsluzone.remove(w); });
    ++FOkna;
    const QString klasa = Klasa(okno);
    FKlasy.insert(klasa);
    FTytuly[okno.windowTitle()] = klasa;
    FTytuly[TytulStanu(okno.windowTitle())] = klasa;
    if (!FWalkowane.empty())
        FKrawedzie[FWalkowane.back()].insert(Wezel(okno));
    Zapisz(QString(2 * glebokosc, u' ') + u"okno "_s + klasa + u" \""_s + okno.windowTitle() + u'"');
    QApplication::processEvents();
    // A list that fills in the background says so in its title until its index is complete; a user reads
    // it once it has rows, so it is walked then.
    QPointer<QWidget> ladowane(&okno);
    for (QElapsedTimer czas; ladowane && ladowane->windowTitle().contains(u"ODŚWIEŻANIE"_s);) {
        if (!czas.isValid())
            czas.start();
        if (czas.elapsed() > 5000)
            break;
        QTest::qWait(20);
    }
    if (!ladowane)
        return;
    const QString sciezka = droga + u" > "_s + klasa + u" \""_s + okno.windowTitle() + u'"';
    if (qobject_cast<QFileDialog*>(&okno) != nullptr) {
        OdpowiedzPlikowi(okno, sciezka);
        return;
    }
    QPointer<QWidget> straz(&okno);
    const QString rodzaj = klasa + u'|' + okno.windowTitle();
    // A list's title carries its count, which the walk may change: its second showing is the same kind.
    const QString wezel = Wezel(okno);
    bool ponownie = false;
    // A second showing only checked is so whatever its title now says.
    const bool tylkoSprawdzane = FPonowne.contains(wezel) && !FUstawienia.PrzejdzPonownie;
    if (glebokosc <= FUstawienia.Glebokosc && !FPrzebyte.contains(rodzaj) && !tylkoSprawdzane) {
        FPrzebyte.insert(rodzaj);
        const bool przerwaneZewnatrz = FPrzerwane;
        FPrzerwane = false;
        Przejdz(okno, sciezka, glebokosc);
        // Cut short by a command that closes it: opened again as its caller opens it, and walked with that
        // command after the others.
        if (FPrzerwane && FPonowienia[rodzaj]++ < 4) {
            FPrzebyte.remove(rodzaj);
            FPowtorz = true;
            Zapisz(QString(2 * glebokosc + 2, u' ') + u"zamknięte przed innymi poleceniami: otwierane ponownie"_s);
        } else if (FUstawienia.OtworzPonownie && !FPonowne.contains(wezel)) {
            ponownie = true;
        }
        FPrzerwane = przerwaneZewnatrz;
    } else {
        SprawdzOkno(okno, sciezka);
    }
    // A window busy with a run refuses to close until the run ends, as it refuses its user: asked again
    // while the run goes on, and only past the watchdog's time taken as one that never closes. A run that
    // opens a record's card for correction meanwhile is under way: the watch starts again once the walk is
    // done with the card, a few times over.
    QElapsedTimer czas;
    czas.start();
    int wznowienia = 0;
    while (straz && straz->isVisible() && czas.elapsed() < qint64(FUstawienia.LimitSekund) * 1000) {
        const TSkutek skutek = Aktywuj(
            sciezka + u": zamknięcie"_s,
            [&] {
                Zamknij(*straz);
                return true;
            },
            glebokosc);
        if (skutek.Okna > 0 && wznowienia++ < 10)
            czas.restart();
        if (straz && straz->isVisible())
            QTest::qWait(100);
    }
    if (straz && straz->isVisible()) {
        Blad(sciezka + u": the window stays open on Cancel"_s);
        if (auto* dialog = qobject_cast<QDialog*>(straz.data()))
            dialog->QDialog::done(QDialog::Rejected);
        if (straz)
            straz->hide();
    }
    FZleNipy.remove(&okno);
    // A window the program keeps (the progress window) shows again for the next run.
    if (straz)
        FObsluzone.remove(straz.data());
    // Walked through and closed: its command opens it a second time, as a clerk opens it again, and what
    // the first showing changed is met there.
    if (ponownie && !(straz && straz->isVisible())) {
        FPonowne.insert(wezel);
        if (FUstawienia.PrzejdzPonownie)
            FPrzebyte.remove(rodzaj);
        FPowtorz = true;
        Zapisz(QString(2 * glebokosc + 2, u' ') + u"przebyte: otwierane ponownie tym samym poleceniem"_s);
    }
}

void TPelzacz::NowyStart()
{
    FPrzebyte.clear();
    FPonowne.clear();
    FPonowienia.clear();
}

void TPelzacz::OdpowiedzPlikowi(QWidget& okno, const QString& droga)
{
    auto& dialog = static_cast<QFileDialog&>(okno);
    SprawdzTeksty(okno, droga);
    // A dialog its command shows again right after its answer, each time the file is not to its liking (the
    // office program's, for a file that is no program), is answered a few times, then left with Cancel, as
    // a clerk gives up.
    FPonownyPlik = FPonownyPlik.Droga == droga && FPonownyPlik.Akcje == FAkcje
                       ? TPonownyPlik{droga, FAkcje, FPonownyPlik.Razy + 1}
                       : TPonownyPlik{droga, FAkcje, 1};
    if (FPonownyPlik.Razy > 3) {
        Zapisz(u"      anulowany po odpowiedziach"_s);
        Aktywuj(
            droga + u": anulowanie"_s,
            [&] {
                dialog.reject();
                return true;
            },
            0);
        return;
    }
    static int numer = 0;
    const QString rozszerzenie =
        QRegularExpression(u"\\*(\\.\\w+)"_s).match(dialog.nameFilters().value(0)).captured(1);
    const QDir katalog(FUstawienia.KatalogRoboczy);
    QString plik;
    if (dialog.fileMode() == QFileDialog::Directory) {
        plik = katalog.absolutePath();
    } else if (dialog.acceptMode() == QFileDialog::AcceptSave) {
        // A name never handed out before: the dialog does not ask whether to overwrite.
        plik = katalog.filePath(u"zapis_%1%2"_s.arg(++numer).arg(rozszerzenie));
    } else {
        plik = katalog.filePath(u"odczyt_%1%2"_s.arg(++numer).arg(rozszerzenie));
        QFile pusty(plik);
        pusty.open(QIODevice::WriteOnly);
        pusty.write("1\t2\t3\r\n");
    }
    Zapisz(u"      plik "_s + QFileInfo(plik).fileName());
    QPointer<QWidget> straz(&okno);
    Aktywuj(
        droga + u": wybór pliku"_s,
        [&] {
            dialog.selectFile(plik);
            // Typed into the name field as well, as a clerk types it: the dialog leaves the field as it was
            // where it holds the focus, and would look for the name the caller offered in the folder chosen.
            if (auto* nazwa = dialog.findChild<QLineEdit*>(u"fileNameEdit"_s))
                nazwa->setText(plik);
            static_cast<QDialog&>(dialog).accept();
            return true;
        },
        0);
    FPonownyPlik.Akcje = FAkcje;
    if (straz && straz->isVisible())
        dialog.reject();
}

void TPelzacz::SprawdzOkno(QWidget& okno, const QString& droga)
{
    SCOPED_TRACE(droga.toStdString());
    if (okno.width() > 1280 || okno.height() > 800)
        Blad(u"%1: the window is %2×%3, larger than 1280×800"_s.arg(droga)
                 .arg(okno.width())
                 .arg(okno.height()));
    if (okno.findChild<TMStatusButtonBar*>() != nullptr)
        SprawdzPasekPrzyciskow(okno);
    SprawdzKontrolki(okno);
    SprawdzTeksty(okno, droga);
}

void TPelzacz::SprawdzTeksty(QWidget& okno, const QString& droga)
{
    QStringList teksty{okno.windowTitle()};
    for (QWidget* w : okno.findChildren<QWidget*>()) {
        if (w->isHidden() || !WOknie(*w, okno))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            teksty << QTextDocumentFragment::fromHtml(l->text()).toPlainText();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            teksty << BezAkceleratora(b->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            teksty << g->title();
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            teksty << e->placeholderText();
        else if (auto* t = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i)
                teksty << BezAkceleratora(t->tabText(i));
        else if (auto* c = qobject_cast<QComboBox*>(w); c != nullptr && !c->isEditable())
            for (int i = 0; i < c->count(); ++i)
                teksty << c->itemText(i);
        else if (auto* h = qobject_cast<QHeaderView*>(w); h != nullptr && h->model() != nullptr)
            for (int i = 0; i < h->count(); ++i)
                if (!h->isSectionHidden(i))
                    teksty << h->model()->headerData(i, h->orientation()).toString();
        if (auto* s = qobject_cast<TMStatusButton*>(w))
            teksty << s->GetText();
    }
    for (QMenuBar* menu : okno.findChildren<QMenuBar*>())
        for (QAction* a : menu->actions()) {
            teksty << BezAkceleratora(a->text());
            if (a->menu() != nullptr)
                for (QAction* p : a->menu()->actions())
                    teksty << BezAkceleratora(p->text());
        }
    for (const QString& tekst : teksty)
        if (const QStringList slowa = SlowaAngielskie(tekst); !slowa.isEmpty())
            Blad(u"%1: a text in English (%2): \"%3\""_s.arg(droga, slowa.join(u", "_s), tekst));
}

void TPelzacz::Zamknal(const QString& klucz, bool przedInnymi)
{
    if (FZamykajace.contains(klucz))
        return;
    FZamykajace.insert(klucz);
    Zapisz(u"    zamyka okno: "_s + klucz);
    if (przedInnymi)
        FPrzerwane = true;
}

bool TPelzacz::Bierny(const QString& klucz)
{
    if (!FWyjatki.Bierne.count(klucz))
        return false;
    FUzyteBierne.insert(klucz);
    Spotkany(u"bierny"_s, klucz);
    return true;
}

bool TPelzacz::Znany(const QString& klucz)
{
    if (!FWyjatki.Znane.count(klucz))
        return false;
    Spotkany(u"znany"_s, klucz);
    return true;
}

void TPelzacz::Spotkany(const QString& rodzaj, const QString& klucz) const
{
    FSpotkane.insert(rodzaj + u'\t' + klucz);
}

void TPelzacz::ZapiszSpotkane()
{
    QStringList spotkane(FSpotkane.begin(), FSpotkane.end());
    spotkane.sort();
    for (const QString& wpis : spotkane)
        Zapisz(u"spotkany\t"_s + wpis);
}

void TPelzacz::Cichy(const QString& opis, const QString& klucz, QWidget& okno)
{
    ++FCiche;
    if (Bierny(klucz)) {
        Zapisz(u"    bierny "_s + klucz + OpisFokusu(okno));
        return;
    }
    if (const auto z = FWyjatki.Znane.find(klucz); z != FWyjatki.Znane.end()) {
        Spotkany(u"znany"_s, klucz);
        Zapisz(u"    znany błąd "_s + klucz + u": "_s + z->second);
        return;
    }
    if (FUstawienia.CiszaToBlad)
        Blad(opis + u": does nothing and says nothing"_s + OpisFokusu(okno) + u" ["_s + klucz + u']');
    else
        Zapisz(u"SILENT "_s + opis + u" ["_s + klucz + u']');
}

// A window in the graph of which opens which: one class serves many lists (a dictionary's, a chooser's), told
// apart by their titles without the counts.
QString TPelzacz::Wezel(const QWidget& okno)
{
    static const QRegularExpression liczby(u"\\d+"_s);
    return Klasa(okno) + u'|' + QString(okno.windowTitle()).remove(liczby);
}

QString TPelzacz::TytulStanu(const QString& tytul)
{
    static const QRegularExpression id(u" \\[-?\\d+\\]$"_s);
    return QString(tytul).remove(id);
}

void TPelzacz::Przejdz(QWidget& okno, const QString& droga, int glebokosc)
{
    FWalkowane.push_back(Wezel(okno));
    PrzejdzOkno(okno, droga, glebokosc);
    FWalkowane.pop_back();
}

QSet<QString> TPelzacz::ZMenuProgramu() const
{
    QSet<QString> osiagalne;
    QStringList doPrzejscia;
    for (const auto& [wezel, nastepne] : FKrawedzie)
        if (wezel.startsWith(u"Tfrm_main|"_s))
            doPrzejscia << wezel;
    QSet<QString> klasy;
    while (!doPrzejscia.isEmpty()) {
        const QString k = doPrzejscia.takeLast();
        if (osiagalne.contains(k))
            continue;
        osiagalne.insert(k);
        klasy.insert(k.section(u'|', 0, 0));
        if (const auto it = FKrawedzie.find(k); it != FKrawedzie.end())
            for (const QString& n : it->second)
                doPrzejscia << n;
    }
    return klasy;
}

void TPelzacz::PrzejdzOkno(QWidget& okno, const QString& droga, int glebokosc)
{
    SprawdzOkno(okno, droga);
    QPointer<QWidget> straz(&okno);
    // The focus the window opened with; one not active then (opened under another) still holds its own.
    QWidget* fokus = QApplication::focusWidget();
    if (fokus == nullptr || !WOknie(*fokus, okno))
        fokus = okno.focusWidget();
    const QPointer<QWidget> fokusOtwarcia(fokus != nullptr && WOknie(*fokus, okno) ? fokus : nullptr);
    for (QTabWidget* zakladki : okno.findChildren<QTabWidget*>()) {
        if (!straz || !straz->isVisible())
            return;
        if (!WOknie(*zakladki, okno) || !zakladki->isVisibleTo(&okno))
            continue;
        for (int i = 0; i < zakladki->count() && straz && straz->isVisible(); ++i) {
            if (!zakladki->isTabEnabled(i) || !zakladki->isTabVisible(i))
                continue;
            Aktywuj(
                droga + u": zakładka \""_s + BezAkceleratora(zakladki->tabText(i)) + u'"',
                [&] {
                    zakladki->setCurrentIndex(i);
                    return true;
                },
                glebokosc);
            if (straz && zakladki->widget(i) != nullptr) {
                SCOPED_TRACE((droga + u" / "_s + zakladki->tabText(i)).toStdString());
                SprawdzKontrolki(*zakladki->widget(i));
                SprawdzTeksty(okno, droga);
            }
        }
        if (straz && zakladki->count() > 0)
            zakladki->setCurrentIndex(0);
    }
    // Those that close the window come last, whichever kind of control offers them.
    if (straz && straz->isVisible())
        Menu(okno, droga, glebokosc, false);
    if (straz && straz->isVisible())
        InnePrzyciski(okno, droga, glebokosc, false);
    if (straz && straz->isVisible() && FUstawienia.Wpisywanie)
        Pola(okno, droga, glebokosc);
    if (straz && straz->isVisible() && FUstawienia.Wpisywanie)
        Siatki(okno, droga, glebokosc);
    if (straz && straz->isVisible())
        PrzyciskiBarow(okno, droga, glebokosc, fokusOtwarcia);
    if (straz && straz->isVisible())
        InnePrzyciski(okno, droga, glebokosc, true);
    if (straz && straz->isVisible())
        Menu(okno, droga, glebokosc, true);
}

void TPelzacz::Menu(QWidget& okno, const QString& droga, int glebokosc, bool zamykajace)
{
    QPointer<QWidget> straz(&okno);
    const QString klasa = Klasa(okno);
    const auto wyzwol = [&](QAction* a, const QString& tekst) {
        const QString klucz = klasa + u"|menu "_s + tekst;
        if ((Zamykajacy(klucz) || Kolejnosc(a->objectName(), BezAkceleratora(a->text()), a->shortcut()) >= 2) !=
            zamykajace)
            return;
        QPointer<QAction> akcja(a);
        Aktywuj(
            droga + u": menu "_s + tekst,
            [&] {
                if (akcja)
                    akcja->trigger();
                return true;
            },
            glebokosc);
        if (!straz || !straz->isVisible())
            Zamknal(klucz, !zamykajace);
    };
    std::function<void(QMenu&, const QString&)> przejdzMenu = [&](QMenu& menu, const QString& nazwa) {
        for (QAction* a : menu.actions()) {
            if (!straz || !straz->isVisible())
                return;
            if (a->isSeparator() || !a->isVisible() || !a->isEnabled())
                continue;
            const QString tekst = nazwa + u" / "_s + BezAkceleratora(a->text());
            if (a->menu() != nullptr) {
                przejdzMenu(*a->menu(), tekst);
                continue;
            }
            wyzwol(a, tekst);
        }
    };
    for (QMenuBar* pasek : okno.findChildren<QMenuBar*>()) {
        if (!WOknie(*pasek, okno))
            continue;
        for (QAction* a : pasek->actions()) {
            if (!straz || !straz->isVisible())
                return;
            if (!a->isVisible() || !a->isEnabled())
                continue;
            if (a->menu() != nullptr) {
                przejdzMenu(*a->menu(), BezAkceleratora(a->text()));
                continue;
            }
            wyzwol(a, BezAkceleratora(a->text()));
        }
    }
}

void TPelzacz::InnePrzyciski(QWidget& okno, const QString& droga, int glebokosc, bool zamykajace)
{
    QPointer<QWidget> straz(&okno);
    std::vector<std::pair<int, QPointer<QAbstractButton>>> przyciski;
    for (QAbstractButton* b : okno.findChildren<QAbstractButton*>()) {
        if (!WOknie(*b, okno) || qobject_cast<TMStatusButton*>(b) != nullptr ||
            qobject_cast<QTabBar*>(b->parentWidget()) != nullptr)
            continue;
        przyciski.emplace_back(Kolejnosc(b->objectName(), BezAkceleratora(b->text()), b->shortcut()), b);
    }
    std::stable_sort(przyciski.begin(), przyciski.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [kolejnosc, b] : przyciski) {
        if (!straz || !straz->isVisible())
            return;
        if (!b || !b->isVisibleTo(straz) || !b->isEnabled())
            continue;
        const QString nazwa = b->objectName().isEmpty() ? BezAkceleratora(b->text()) : b->objectName();
        const QString klucz = Klasa(okno) + u'|' + nazwa;
        if ((kolejnosc > 0 || Zamykajacy(klucz)) != zamykajace)
            continue;
        if (const auto z = FWyjatki.Znane.find(klucz); z != FWyjatki.Znane.end()) {
            // Not pressed, so its fault is not seen again: met where the command is.
            Spotkany(u"znany"_s, klucz);
            Zapisz(u"    pominięty (znany błąd) "_s + klucz + u": "_s + z->second);
            continue;
        }
        PokazStrone(*b);
        Aktywuj(
            droga + u": przycisk "_s + nazwa,
            [&] {
                if (b)
                    b->click();
                return true;
            },
            glebokosc);
        if (!straz || !straz->isVisible())
            Zamknal(klucz, !zamykajace);
    }
}

namespace
{

// What a clerk types: a code, a price with a decimal comma and with a dot, a negative quantity, a date as
// digits, a NIP with dashes and one with a wrong check digit (typed last: the window is saved with it).
const QStringList& Wpisy()
{
    static const QStringList wpisy{u"AB-123/7"_s,  u"12,50"_s,         u"12.50"_s,        u"-3"_s,
                                   u"31122026"_s, u"123-456-32-18"_s, u"123-456-32-19"_s};
    return wpisy;
}

bool OtworzEdytor(QAbstractItemView& siatka);

// Types into the control holding the focus (a cell's editor) and ends with the key.
void WpiszWFokusie(const QString& tekst, Qt::Key klawisz)
{
    // Each key goes where the focus is as it is typed, as a clerk's keys do: the first one typed into a grid
    // opens its cell's editor, which takes the rest and the final key.
    for (const QChar znak : tekst)
        if (QWidget* f = QApplication::focusWidget())
            QTest::keyClicks(f, QString(znak));
    if (QWidget* f = QApplication::focusWidget())
        QTest::keyClick(f, klawisz);
}

// The Esc of a card: a window whose bar both saves and leaves with Esc; none for another window.
TMStatusButton* WyjscieKarty(QWidget& okno)
{
    TMStatusButton* wyjscie = nullptr;
    bool zapis = false;
    for (TMStatusButtonBar* bar : okno.findChildren<TMStatusButtonBar*>()) {
        if (!WOknie(*bar, okno))
            continue;
        for (int i = 0; i < bar->GetCount(); ++i) {
            TMStatusButton* b = bar->GetButton(i);
            if (b->GetShortCut() == QKeySequence(Qt::Key_Escape))
                wyjscie = b->GetEnabled() ? b : nullptr;
            else if ((b->GetName() + u' ' + b->GetText()).contains(u"zapis"_s, Qt::CaseInsensitive))
                zapis = true;
        }
    }
    return zapis ? wyjscie : nullptr;
}

bool PoleNip(const QWidget& pole)
{
    return pole.objectName().contains(u"nip"_s, Qt::CaseInsensitive);
}

// The number the field already held, typed again in another form ("12.50" where it shows "12,50"), is
// kept, not lost.
bool TaSamaLiczba(const QString& wpisane, const QString& pokazane)
{
    const std::optional<double> a = TPelzacz::Liczba(wpisane);
    const std::optional<double> b = TPelzacz::Liczba(pokazane);
    return a && b && *a == *b;
}

} // namespace

// Types into every field that takes input what a clerk types, each value left with Tab: a value the field
// took that is gone once the focus leaves, with no word and no window, is lost. Then a text longer than the
// field, and Enter.
void TPelzacz::Pola(QWidget& okno, const QString& droga, int glebokosc)
{
    QPointer<QWidget> straz(&okno);
    const QString klasa = Klasa(okno);
    QList<QPointer<QLineEdit>> pola;
    for (QLineEdit* e : okno.findChildren<QLineEdit*>())
        if (WOknie(*e, okno) && !e->isHidden() && e->isEnabled() && !e->isReadOnly() &&
            (e->focusPolicy() & Qt::TabFocus))
            pola << e;
    // The fields left holding what was typed into them: the card has changes.
    QList<QPointer<QLineEdit>> zmienione;
    for (const QPointer<QLineEdit>& e : pola) {
        const QString nazwa = e ? e->objectName() : QString();
        const QString pierwotny = e ? e->text() : QString();
        QStringList wpisy = Wpisy();
        wpisy << QString(std::min(e ? e->maxLength() : 300, 300) + 20, u'x');
        // Only a NIP field keeps the wrong NIP: any other is left with its own text again.
        if (e && !PoleNip(*e))
            wpisy.move(wpisy.indexOf(u"123-456-32-19"_s), 0);
        else
            wpisy.move(wpisy.indexOf(u"123-456-32-19"_s), wpisy.size() - 1);
        for (const QString& wpis : wpisy) {
            if (!straz || !straz->isVisible() || !e || !e->isEnabled() || e->isReadOnly())
                break;
            PokazStrone(*e);
            QApplication::processEvents();
            if (!e || !e->isVisible())
                break;
            const QString przed = e->text();
            QString wpisane;
            ++FWpisy;
            const TSkutek skutek = Aktywuj(
                u"%1: wpis \"%2\" w %3, Tab"_s.arg(droga, wpis.size() > 20 ? wpis.left(20) + u"…"_s : wpis, nazwa),
                [&] {
                    if (!e)
                        return true;
                    e->setFocus();
                    e->selectAll();
                    QTest::keyClicks(e, wpis);
                    wpisane = e ? e->text() : QString();
                    if (e)
                        QTest::keyClick(e, Qt::Key_Tab);
                    return true;
                },
                glebokosc);
            if (!straz || !straz->isVisible()) {
                Zamknal(klasa + u"|wpis@"_s + nazwa, true);
                return;
            }
            if (e && skutek.Okna == 0 && skutek.Komunikaty == 0 && !wpisane.isEmpty() && wpisane != przed &&
                e->text() == przed && !TaSamaLiczba(wpisane, przed) && e->isEnabled() && !e->isReadOnly())
                Cichy(u"%1: \"%2\" typed into %3 is lost without a word"_s.arg(droga, wpisane, nazwa),
                      klasa + u"|wpis@"_s + nazwa, okno);
        }
        if (e && PoleNip(*e))
            FZleNipy.insert(&okno);
        if (e && e->text() != pierwotny)
            zmienione << e;
    }
    // Esc in a card the clerk typed into, as he leaves it: it asks before what was typed is lost (each
    // answer given in turn), or the card is named in the route.
    if (!zmienione.isEmpty() && zmienione.back() && straz && straz->isVisible() &&
        !Zamykajacy(klasa + u"|Esc@pola"_s) && WyjscieKarty(okno) != nullptr) {
        QPointer<QLineEdit> e = zmienione.back();
        PokazStrone(*e);
        const TSkutek skutek = Aktywuj(
            u"%1: Esc po wpisach (%2)"_s.arg(droga, e->objectName()),
            [&] {
                if (e && straz && straz->isVisible()) {
                    if (!okno.isActiveWindow()) {
                        okno.activateWindow();
                        QApplication::processEvents();
                    }
                    e->setFocus();
                    QTest::keyClick(e, Qt::Key_Escape);
                }
                return true;
            },
            glebokosc);
        if (!straz || !straz->isVisible()) {
            if (skutek.Komunikaty == 0 && !FEscBezPytania.count(klasa)) {
                FEscBezPytania[klasa] = droga;
                Zapisz(u"ESC BEZ PYTANIA "_s + klasa + u": Esc closes it with what was typed unsaved and asks "
                                                       u"nothing"_s);
            }
            Zamknal(klasa + u"|Esc@pola"_s, true);
            return;
        }
    }
    // Enter in the first field, as a clerk ends his typing (a window may take it as its OK: last of all).
    if (!pola.isEmpty() && pola.front() && straz && straz->isVisible() &&
        !Zamykajacy(klasa + u"|Enter@pole"_s)) {
        QPointer<QLineEdit> e = pola.front();
        PokazStrone(*e);
        Aktywuj(
            u"%1: Enter w %2"_s.arg(droga, e->objectName()),
            [&] {
                if (e) {
                    e->setFocus();
                    QTest::keyClick(e, Qt::Key_Return);
                }
                return true;
            },
            glebokosc);
        if (!straz || !straz->isVisible())
            Zamknal(klasa + u"|Enter@pole"_s, true);
    }
}

// Each grid as a clerk uses it: a double click on a row, the first header clicked twice, the row's pop-up
// menu (every entry in turn), and where a cell takes input, a value typed and ended with Enter twice (the
// first must stay where it was typed) and one left with Esc (the window stays, the edit is undone).
void TPelzacz::Siatki(QWidget& okno, const QString& droga, int glebokosc)
{
    QPointer<QWidget> straz(&okno);
    const QString klasa = Klasa(okno);
    QList<QPointer<QAbstractItemView>> siatki;
    for (QAbstractItemView* v : okno.findChildren<QAbstractItemView*>())
        if (WOknie(*v, okno) && qobject_cast<QHeaderView*>(v) == nullptr && !v->isHidden() && v->isEnabled() &&
            v->model() != nullptr && qobject_cast<QComboBox*>(v->parentWidget()) == nullptr &&
            v->parentWidget() != nullptr && qobject_cast<QComboBox*>(v->parentWidget()->parentWidget()) == nullptr)
            siatki << v;
    const auto gotowa = [&](const QPointer<QAbstractItemView>& v) {
        if (!straz || !straz->isVisible() || !v)
            return false;
        PokazStrone(*v);
        QApplication::processEvents();
        return v && v->isVisible() && v->isEnabled() && v->model() != nullptr;
    };
    for (const QPointer<QAbstractItemView>& v : siatki) {
        if (!gotowa(v))
            continue;
        const QString nazwa = v->objectName();
        const auto komorka = [&]() -> QModelIndex {
            if (!v || v->model()->rowCount() == 0)
                return {};
            for (int k = 0; k < v->model()->columnCount(); ++k) {
                auto* tabela = qobject_cast<QTableView*>(v.data());
                if (tabela == nullptr || !tabela->isColumnHidden(k))
                    return v->model()->index(0, k);
            }
            return {};
        };
        // A click on the first row, made current first; false once it has closed the window. `przed` is what
        // the window showed before it.
        const auto kliknij = [&](const QString& opis, const QString& klucz, Qt::MouseButton przycisk,
                                 bool podwojnie, TSkutek& skutek, QString& przed) {
            // A click brings its window to the front first: the grid then holds the focus it is given.
            if (!okno.isActiveWindow()) {
                okno.activateWindow();
                QApplication::processEvents();
            }
            v->setFocus();
            v->setCurrentIndex(komorka());
            QApplication::processEvents();
            przed = Stan(okno);
            skutek = Aktywuj(
                opis,
                [&] {
                    if (!v || !komorka().isValid())
                        return true;
                    const QPoint punkt = v->visualRect(komorka()).center();
                    QTest::mouseClick(v->viewport(), przycisk, {}, punkt);
                    // A clerk's double click is a click followed by a second press: the view takes the
                    // second press as the double click only on the row the first one pressed.
                    if (podwojnie && v && komorka().isValid()) {
                        QTest::mouseDClick(v->viewport(), przycisk, {}, punkt);
                        if (v)
                            QTest::mouseRelease(v->viewport(), przycisk, {}, punkt);
                    }
                    return true;
                },
                glebokosc);
            if (straz && straz->isVisible())
                return true;
            Zamknal(klucz, true);
            return false;
        };
        TSkutek skutek;
        QString przed;
        // The row's pop-up menu, from the right button on the first row.
        if (komorka().isValid() && !Zamykajacy(klasa + u"|menu@"_s + nazwa) &&
            !kliknij(u"%1: prawy przycisk na wierszu %2"_s.arg(droga, nazwa), klasa + u"|menu@"_s + nazwa,
                     Qt::RightButton, false, skutek, przed))
            return;
        // The headers over the grid's columns: each of the first clicked twice stays over its column.
        for (TMHeader* h : okno.findChildren<TMHeader*>()) {
            // A header out of sight is over nothing: the grid's own one is shown then.
            if (!gotowa(v) || h->parentWidget() != v->parentWidget() || h->count() != v->model()->columnCount() ||
                h->GetVisibleCount() == 0 || !h->isVisibleTo(&okno))
                continue;
            const int sekcja = h->GetVisibleSection(0);
            for (int klik = 1; klik <= 2 && straz && straz->isVisible(); ++klik)
                Aktywuj(
                    u"%1: nagłówek %2 kliknięty (%3)"_s.arg(droga, nazwa).arg(klik),
                    [&] {
                        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                                          QPoint(h->sectionViewportPosition(sekcja) + h->sectionSize(sekcja) / 2,
                                                 h->height() / 2));
                        return true;
                    },
                    glebokosc);
            auto* tabela = qobject_cast<QTableView*>(v.data());
            if (!straz || !straz->isVisible() || tabela == nullptr)
                continue;
            QApplication::processEvents();
            for (int i = 0; i < h->count(); ++i)
                if (!h->isSectionHidden(i) && (h->sectionViewportPosition(i) != tabela->columnViewportPosition(i) ||
                                               h->sectionSize(i) != tabela->columnWidth(i))) {
                    if (!Znany(klasa + u"|nagłówek@"_s + nazwa))
                        Blad(u"%1: after two clicks on the header of %2 its section %3 is not over its column"_s
                                 .arg(droga, nazwa)
                                 .arg(i));
                    break;
                }
        }
        // A value typed into a cell, ended with Enter, then the next one: the first stays in its cell.
        if (gotowa(v) && komorka().isValid() && !Zamykajacy(klasa + u"|Enter@"_s + nazwa)) {
            v->setFocus();
            QApplication::processEvents();
            if (OtworzEdytor(*v)) {
                const QModelIndex i = v->currentIndex();
                const QString przed = i.data().toString();
                QString po;
                ++FWpisy;
                Aktywuj(
                    u"%1: wpis w komórce %2 (%3, %4), Enter, następny wpis, Enter"_s.arg(droga, nazwa)
                        .arg(i.row())
                        .arg(i.column()),
                    [&] {
                        WpiszWFokusie(u"7"_s, Qt::Key_Return);
                        QApplication::processEvents();
                        po = i.data().toString();
                        WpiszWFokusie(u"8"_s, Qt::Key_Return);
                        return true;
                    },
                    glebokosc);
                if (!straz || !straz->isVisible()) {
                    Zamknal(klasa + u"|Enter@"_s + nazwa, true);
                    return;
                }
                if (v && i.isValid() && po != przed && i.data().toString() != po)
                    Cichy(u"%1: Enter in the cell (%2, %3) of %4 keeps the cell, and the next value typed "
                          u"overwrites \"%5\" without a word"_s.arg(droga)
                              .arg(i.row())
                              .arg(i.column())
                              .arg(nazwa, po),
                          klasa + u"|Enter@"_s + nazwa, okno);
            }
        }
        // Esc in a cell being edited undoes the edit: the window stays, with what was typed before.
        if (gotowa(v) && komorka().isValid() && !Zamykajacy(klasa + u"|Esc@"_s + nazwa)) {
            v->setFocus();
            QApplication::processEvents();
            if (OtworzEdytor(*v)) {
                ++FWpisy;
                const TSkutek skutek = Aktywuj(
                    u"%1: wpis w komórce %2, Esc"_s.arg(droga, nazwa),
                    [&] {
                        WpiszWFokusie(u"5"_s, Qt::Key_Escape);
                        return true;
                    },
                    glebokosc);
                if (!straz || !straz->isVisible()) {
                    if (skutek.Komunikaty == 0 && !Bierny(klasa + u"|Esc@"_s + nazwa))
                        Blad(u"%1: Esc in a cell being edited of %2 closes the window with its edited cells "
                             u"unsaved and without a question"_s.arg(droga, nazwa));
                    Zamknal(klasa + u"|Esc@"_s + nazwa, true);
                    return;
                }
            }
        }
        // A double click on the first row: it opens, chooses or changes something, or says why not.
        if (gotowa(v) && komorka().isValid() && !Zamykajacy(klasa + u"|dwuklik@"_s + nazwa)) {
            if (!kliknij(u"%1: dwuklik na wierszu %2"_s.arg(droga, nazwa), klasa + u"|dwuklik@"_s + nazwa,
                         Qt::LeftButton, true, skutek, przed))
                return;
            // Where Enter on the row acts, the double click must too: a clerk takes one for the other.
            if (skutek.Okna == 0 && skutek.Komunikaty == 0 && Stan(okno) == przed && gotowa(v) &&
                !Zamykajacy(klasa + u"|Enter@wiersz "_s + nazwa)) {
                v->setFocus();
                v->setCurrentIndex(komorka());
                QApplication::processEvents();
                const QString przedEnter = Stan(okno);
                const TSkutek enter = Aktywuj(
                    u"%1: Enter na wierszu %2"_s.arg(droga, nazwa),
                    [&] {
                        if (v)
                            QTest::keyClick(v, Qt::Key_Return);
                        return true;
                    },
                    glebokosc);
                const bool zamknal = !straz || !straz->isVisible();
                if (zamknal)
                    Zamknal(klasa + u"|Enter@wiersz "_s + nazwa, true);
                if (zamknal) {
                    if (!Bierny(klasa + u"|dwuklik@"_s + nazwa) && !Znany(klasa + u"|dwuklik@"_s + nazwa)) {
                        ++FCiche;
                        Blad(u"%1: a double click on a row of %2 does nothing, where Enter acts"_s.arg(droga, nazwa));
                    }
                    return;
                }
                if (enter.Okna > 0 || enter.Komunikaty > 0 || Stan(okno) != przedEnter)
                    Cichy(u"%1: a double click on a row of %2, where Enter acts,"_s.arg(droga, nazwa),
                          klasa + u"|dwuklik@"_s + nazwa, okno);
            }
        }
    }
}

namespace
{

// Opens the editor of a cell of the grid's current row (of its first row without one) that takes input.
bool OtworzEdytor(QAbstractItemView& siatka)
{
    QAbstractItemModel* model = siatka.model();
    if (model == nullptr || model->rowCount() == 0)
        return false;
    const int wiersz = siatka.currentIndex().isValid() ? siatka.currentIndex().row() : 0;
    for (int k = 0; k < model->columnCount(); ++k) {
        const QModelIndex i = model->index(wiersz, k);
        if (!(model->flags(i) & Qt::ItemIsEditable))
            continue;
        if (auto* tabela = qobject_cast<QTableView*>(&siatka); tabela != nullptr && tabela->isColumnHidden(k))
            continue;
        siatka.setCurrentIndex(i);
        siatka.edit(i);
        QApplication::processEvents();
        QWidget* f = QApplication::focusWidget();
        return f != nullptr && f != &siatka && siatka.isAncestorOf(f);
    }
    return false;
}

// The form embedded in the window that holds the control: each panel of a panel list is a state of its own.
const QWidget* Panel(const QWidget& w, const QWidget& okno)
{
    for (const QWidget* p = w.parentWidget(); p != nullptr && p != &okno; p = p->parentWidget())
        if (TPelzacz::Klasa(*p).startsWith(u"TFm"_s))
            return p;
    return nullptr;
}

// A control a clerk puts the focus in to type or choose: a field of any kind, a grid, a tree, a memo.
bool Kontrolka(const QWidget& w)
{
    return (w.focusPolicy() & Qt::TabFocus) && qobject_cast<const QTabBar*>(&w) == nullptr &&
           qobject_cast<const QHeaderView*>(&w) == nullptr &&
           (qobject_cast<const QAbstractButton*>(&w) == nullptr || qobject_cast<const QCheckBox*>(&w) != nullptr ||
            qobject_cast<const QRadioButton*>(&w) != nullptr) &&
           qobject_cast<const TMStatusButton*>(&w) == nullptr;
}

} // namespace

void TPelzacz::PrzyciskiBarow(QWidget& okno, const QString& droga, int glebokosc, QWidget* fokusOtwarcia)
{
    QPointer<QWidget> straz(&okno);
    struct TPozycja {
        int Kolejnosc;
        QPointer<TMStatusButton> Przycisk;
    };
    const QString klasa = Klasa(okno);
    std::vector<TPozycja> przyciski;
    for (TMStatusButtonBar* bar : okno.findChildren<TMStatusButtonBar*>()) {
        if (!WOknie(*bar, okno))
            continue;
        for (int i = 0; i < bar->GetCount(); ++i) {
            TMStatusButton* b = bar->GetButton(i);
            // One learnt to close the window goes with OK: after the others, before Cancel, so what it opens
            // is reached.
            const int k = Kolejnosc(b->GetName(), b->GetText(), b->GetShortCut());
            przyciski.push_back({Zamykajacy(klasa + u'|' + b->GetName()) ? std::max(k, 2) : k, b});
        }
    }
    std::stable_sort(przyciski.begin(), przyciski.end(),
                     [](const TPozycja& a, const TPozycja& b) { return a.Kolejnosc < b.Kolejnosc; });
    // Each command acts from where the window opened with the focus: one that moved it into an edit field
    // (a field's move key) would leave the next commands to that field, as a user's typing would.
    QWidget* fokus = fokusOtwarcia;
    if (fokus == nullptr)
        fokus = QApplication::focusWidget();
    const QPointer<QWidget> poczatkowy(fokus != nullptr && WOknie(*fokus, okno) ? fokus : nullptr);
    if (poczatkowy) {
        PokazStrone(*poczatkowy);
        QApplication::processEvents();
        if (poczatkowy && poczatkowy->isVisible())
            poczatkowy->setFocus();
        QApplication::processEvents();
    }
    // The commands that opened a window of their own (a question or a menu aside).
    std::set<const TMStatusButton*> otwierajace;
    // Presses the button from `stan` (the focus and its page; with `edycja` in the editor of a cell of that
    // grid) and gives whether it did nothing and said nothing. Whether it is pressed is asked of the button
    // in that state, once restored.
    const auto nacisnij = [&](TMStatusButton& b, QWidget* stan, bool edycja, const QString& opisStanu,
                              const std::function<bool()>& czyNacisnac, bool przedInnymi) {
        const QString klucz = klasa + u'|' + b.GetName();
        const QString kluczTytulu = TytulStanu(okno.windowTitle()) + u'|' + b.GetName();
        // A known fault may be one of the texts a button takes: "window|button|text" names that one alone.
        auto znany = FWyjatki.Znane.find(klucz + u'|' + b.GetText());
        if (znany == FWyjatki.Znane.end())
            znany =
                FWyjatki.Znane.count(klucz) ? FWyjatki.Znane.find(klucz) : FWyjatki.Znane.find(kluczTytulu);
        if (znany != FWyjatki.Znane.end()) {
            Spotkany(u"znany"_s, znany->first);
            Zapisz(u"    pominięty (znany błąd) "_s + znany->first + u": "_s + znany->second);
            return false;
        }
        // The state restored as a user reaches it: its page in front, what the page's change posted done,
        // then the focus into the control.
        QPointer<QWidget> fokus(stan);
        // A window a closed one leaves inactive is the user's again once he clicks it: the focus moves
        // tell it only then.
        if (!okno.isActiveWindow()) {
            okno.activateWindow();
            QApplication::processEvents();
        }
        if (fokus)
            PokazStrone(*fokus);
        PokazStrone(b);
        QApplication::processEvents();
        if (fokus && fokus->isVisible()) {
            fokus->setFocus();
            QApplication::processEvents();
            if (auto* siatka = qobject_cast<QAbstractItemView*>(fokus.data()); siatka != nullptr && edycja)
                if (!OtworzEdytor(*siatka))
                    return false;
        }
        if (!straz || !straz->isVisible() || !czyNacisnac())
            return false;
        const QString opis = u"%1: %2 \"%3\" (%4)%5"_s.arg(droga, b.GetName(), b.GetText(),
                                                           b.GetShortCut().toString(), opisStanu);
        QPointer<TMStatusButton> przycisk(&b);
        const QString przed = Stan(okno);
        const int oknaPrzed = FOkna;
        // Pressed as its key: one the window leaves goes on to the control holding the focus, as the key
        // does.
        const TSkutek skutek = Aktywuj(
            opis,
            [&] {
                if (!przycisk)
                    return false;
                const QKeySequence klawisz = przycisk->GetShortCut();
                if (przycisk->DoClick())
                    return true;
                // A key goes to the window in front: a clerk's window is the active one as he types.
                if (!okno.isActiveWindow()) {
                    okno.activateWindow();
                    QApplication::processEvents();
                }
                QWidget* cel = QApplication::focusWidget();
                if (klawisz.count() == 1 && cel != nullptr && cel->window() == &okno) {
                    QKeyEvent wcisniecie(QEvent::KeyPress, klawisz[0].key(), klawisz[0].keyboardModifiers());
                    QKeyEvent puszczenie(QEvent::KeyRelease, klawisz[0].key(), klawisz[0].keyboardModifiers());
                    // The bar is asked again and refuses it again; the control then takes it.
                    QCoreApplication::sendEvent(cel, &wcisniecie);
                    if (QApplication::focusWidget() != nullptr)
                        QCoreApplication::sendEvent(QApplication::focusWidget(), &puszczenie);
                }
                return false;
            },
            glebokosc);
        if (FOkna > oknaPrzed)
            otwierajace.insert(&b);
        if (!straz || !straz->isVisible()) {
            // A NIP with a wrong check digit left in the window: whatever takes it away says a word.
            if (FZleNipy.contains(&okno) && skutek.Komunikaty == 0 &&
                Kolejnosc(b.GetName(), b.GetText(), b.GetShortCut()) != 3)
                Blad(opis + u": the window takes a NIP with a wrong check digit without a word"_s);
            Zamknal(klucz, przedInnymi);
            return false;
        }
        if (skutek.Obsluzona || skutek.Okna > 0 || skutek.Komunikaty > 0 || Stan(okno) != przed)
            return false;
        // A reason may name the control holding the focus: "window|button@control" is that state alone.
        QWidget* f = okno.focusWidget();
        const QString wStanie =
            f != nullptr && !f->objectName().isEmpty() ? u'@' + f->objectName() : QString();
        QStringList klucze{klucz, kluczTytulu};
        if (!wStanie.isEmpty())
            klucze = QStringList{klucz + wStanie, kluczTytulu + wStanie} + klucze;
        for (const QString& k : klucze)
            if (Bierny(k)) {
                Zapisz(u"    bierny "_s + k + OpisFokusu(okno));
                return true;
            }
        for (const QString& k : klucze)
            if (const auto z = FWyjatki.Znane.find(k); z != FWyjatki.Znane.end() && !wStanie.isEmpty()) {
                Spotkany(u"znany"_s, k);
                Zapisz(u"    znany błąd "_s + k + u": "_s + z->second);
                return true;
            }
        // A cell being edited keeps the window's commands from acting, by the windows' common design; only
        // the keys that move on or end the edit are its own.
        static const QStringList ruchy{u"NextCtrl"_s, u"PrevCtrl"_s, u"Enter"_s, u"CtrlEnter"_s};
        if (edycja && !ruchy.contains(b.GetName())) {
            Zapisz(u"    bierny w edycji komórki "_s + klucz);
            return true;
        }
        // Whether the window's design leaves the command without an action here is a question for each
        // window's description: the whole crawl fails on one not in the reason list, the short one lists it.
        if (FUstawienia.CiszaToBlad)
            Blad(opis + u": the button does nothing and says nothing"_s + OpisFokusu(okno));
        else
            Zapisz(u"SILENT "_s + opis);
        ++FCiche;
        return true;
    };
    // A hidden button still acts through its key.
    const auto czynny = [](const TMStatusButton* b) {
        return b != nullptr && b->GetEnabled() && (b->GetVisible() || !b->GetShortCut().isEmpty());
    };
    // Those that save, delete or close act last, after the states below: the window may be gone then.
    // What the bar offers in a state: a command whose button changes with the focus is that control's own.
    const auto sygnatura = [](const TMStatusButton& b) {
        return u"%1%2|%3|%4"_s.arg(b.GetEnabled())
            .arg(b.GetVisible())
            .arg(b.GetText(), b.GetShortCut().toString());
    };
    std::map<const TMStatusButton*, QString> otwarcia;
    for (const TPozycja& p : przyciski)
        if (p.Przycisk)
            otwarcia[p.Przycisk] = sygnatura(*p.Przycisk);
    std::set<const TMStatusButton*> cichy;
    const auto zOtwarcia = [&](bool ostatnie) {
        for (TPozycja& p : przyciski) {
            if (!straz || !straz->isVisible())
                return;
            if ((p.Kolejnosc > 0) == ostatnie && p.Przycisk &&
                nacisnij(*p.Przycisk, poczatkowy, false, {}, [&] { return czynny(p.Przycisk); },
                         p.Kolejnosc == 0))
                cichy.insert(p.Przycisk);
        }
    };
    zOtwarcia(false);
    // Then from each page and from each kind of control of the window (each panel's own; a grid's cell
    // being edited too): the focus moved there, every command but those that close is pressed again. A
    // command that rebuilds the window's controls (restoring defaults, adding a filter) gives new states,
    // walked the same way.
    struct TStan {
        QPointer<QWidget> Cel;
        bool Edycja = false;
    };
    std::vector<TStan> stany;
    QSet<QString> rodzaje;
    QSet<const QWidget*> znane;
    const auto zbierz = [&] {
        for (QTabWidget* zakladki : okno.findChildren<QTabWidget*>())
            if (WOknie(*zakladki, okno))
                for (int i = 0; i < zakladki->count(); ++i)
                    if (zakladki->isTabEnabled(i) && zakladki->isTabVisible(i) && !znane.contains(zakladki->widget(i))) {
                        znane.insert(zakladki->widget(i));
                        stany.push_back({zakladki->widget(i), false});
                    }
        for (QWidget* w : okno.findChildren<QWidget*>()) {
            if (!WOknie(*w, okno) || !Kontrolka(*w) || znane.contains(w) || w->isHidden())
                continue;
            znane.insert(w);
            auto* siatka = qobject_cast<QAbstractItemView*>(w);
            // Each grid and tree is a state; of the other controls one of a kind within each panel.
            const QString rodzaj = siatka != nullptr
                                       ? u"%1"_s.arg(quintptr(w))
                                       : Klasa(*w) + u'/' + QString::number(quintptr(Panel(*w, okno)));
            if (rodzaje.contains(rodzaj) || stany.size() >= 60)
                continue;
            rodzaje.insert(rodzaj);
            stany.push_back({w, false});
            if (siatka != nullptr && siatka->model() != nullptr && siatka->model()->rowCount() > 0)
                stany.push_back({w, true});
        }
    };
    zbierz();
    const auto budowa = [&] {
        QList<QWidget*> kontrolki;
        for (QWidget* w : okno.findChildren<QWidget*>())
            if (WOknie(*w, okno) && Kontrolka(*w))
                kontrolki << w;
        return kontrolki;
    };
    int przebudowy = 0;
    for (size_t n = 0; n < stany.size(); ++n) {
        if (!straz || !straz->isVisible())
            return;
        const TStan s = stany[n];
        if (!s.Cel || !s.Cel->isEnabled())
            continue;
        PokazStrone(*s.Cel);
        QApplication::processEvents();
        if (!s.Cel || !s.Cel->isVisible())
            continue;
        // A page takes the focus into its first field.
        QPointer<QWidget> cel = s.Cel.data();
        if (!Kontrolka(*s.Cel)) {
            cel = nullptr;
            for (QWidget* w : s.Cel->findChildren<QWidget*>())
                if (w->isVisible() && w->isEnabled() && Kontrolka(*w)) {
                    cel = w;
                    break;
                }
        }
        if (!cel || (cel == poczatkowy && !s.Edycja))
            continue;
        cel->setFocus();
        QApplication::processEvents();
        if (!cel || okno.focusWidget() != cel)
            continue;
        const QString opisStanu = u" [fokus %1 %2%3]"_s.arg(Klasa(*cel), cel->objectName(),
                                                           s.Edycja ? u", komórka w edycji"_s : QString());
        for (TPozycja& p : przyciski) {
            if (!straz || !straz->isVisible())
                return;
            QPointer<TMStatusButton> b = p.Przycisk;
            if (p.Kolejnosc > 1 || !b)
                continue;
            const QList<QWidget*> przed = budowa();
            nacisnij(
                *b, cel, s.Edycja, opisStanu,
                [&] { return czynny(b) && (FUstawienia.KazdyStan || sygnatura(*b) != otwarcia[b] || cichy.count(b)); },
                true);
            if (straz && straz->isVisible() && przebudowy < 3 && budowa() != przed) {
                ++przebudowy;
                zbierz();
            }
        }
    }
    // A choice that changes which window a command opens (a file's kind, a mode): each value of a choice
    // that changes what the window offers (controls shown or hidden, enabled or not, the bar's commands) is
    // chosen as a clerk chooses it, and every command that opened a window is pressed in it again; a window
    // it now opens that the walk has not met is walked. The choice goes back to its value after. A choice
    // that changes nothing else (a rate, a filter's value) opens what it opened.
    const auto ksztalt = [&] {
        QString k;
        for (QWidget* w : okno.findChildren<QWidget*>())
            if (WOknie(*w, okno))
                k += QString::number(w->isVisible()) + QString::number(w->isEnabled());
        for (const TPozycja& p : przyciski)
            if (p.Przycisk)
                k += sygnatura(*p.Przycisk);
        return k;
    };
    if (FUstawienia.KazdaWartosc && !otwierajace.empty()) {
        QList<QPointer<QComboBox>> wybory;
        for (QComboBox* c : okno.findChildren<QComboBox*>())
            if (WOknie(*c, okno) && !c->isEditable() && c->count() > 1 && c->isEnabled() && !c->isHidden())
                wybory << c;
        const auto wybierz = [&](const QPointer<QComboBox>& c, int i) {
            const QString opis = u"%1: wybór \"%2\" w %3"_s.arg(droga, c->itemText(i), c->objectName());
            Aktywuj(
                opis,
                [&] {
                    if (!c || !c->isEnabled())
                        return true;
                    PokazStrone(*c);
                    c->setFocus();
                    c->setCurrentIndex(i);
                    emit c->activated(i);
                    emit c->textActivated(c->itemText(i));
                    return true;
                },
                glebokosc);
        };
        for (const QPointer<QComboBox>& c : wybory) {
            if (!straz || !straz->isVisible())
                return;
            if (!c || !c->isEnabled() || !c->isVisibleTo(&okno))
                continue;
            const int poczatkowa = c->currentIndex();
            const QString pierwotny = ksztalt();
            for (int i = 0; i < c->count(); ++i) {
                if (!straz || !straz->isVisible())
                    return;
                if (!c || !c->isEnabled() || i == poczatkowa)
                    continue;
                wybierz(c, i);
                if (!straz || !straz->isVisible())
                    return;
                if (ksztalt() == pierwotny)
                    continue;
                const QString opisStanu = u" [wybór \"%1\" w %2]"_s.arg(c ? c->currentText() : QString(),
                                                                        c ? c->objectName() : QString());
                for (TPozycja& p : przyciski) {
                    if (!straz || !straz->isVisible())
                        return;
                    QPointer<TMStatusButton> b = p.Przycisk;
                    if (b && otwierajace.count(b) && p.Kolejnosc <= 1)
                        nacisnij(*b, poczatkowy, false, opisStanu, [&] { return czynny(b); }, true);
                }
            }
            if (straz && straz->isVisible() && c && c->isEnabled() && c->currentIndex() != poczatkowa &&
                poczatkowa >= 0)
                wybierz(c, poczatkowa);
        }
    }
    zOtwarcia(true);
}
