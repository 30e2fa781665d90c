#include "tests/crawl/Pelzacz.h"

#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "tests/support/RozmiarOkna.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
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

using namespace Qt::StringLiterals;

namespace
{

// Words of the user's texts that only English has; a Polish word that looks the same is left out here or
// allowed in the reason list.
const QSet<QString>& SlownikAngielski()
{
    static const QSet<QString> slowa = [] {
        QSet<QString> s;
        for (const char* w :
             {"the",        "and",        "or",          "of",        "file",       "files",    "open",
              "save",       "cancel",     "yes",         "error",     "name",       "look",     "directory",
              "folder",     "new",        "delete",      "close",     "print",      "options",  "settings",
              "warning",    "question",   "information", "all",       "detail",     "details",  "list",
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
QString Stan(QWidget& okno)
{
    QStringList stan{okno.windowTitle()};
    if (QWidget* fokus = QApplication::focusWidget())
        stan << u"fokus %1"_s.arg(quintptr(fokus));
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
        else if (auto* v = qobject_cast<QAbstractItemView*>(w); v != nullptr && v->model() != nullptr)
            stan << u"%1:%2:%3"_s.arg(v->model()->rowCount())
                        .arg(v->currentIndex().row())
                        .arg(v->currentIndex().column());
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
    while (!wejscie.atEnd()) {
        const QString linia = wejscie.readLine();
        if (linia.trimmed().isEmpty() || linia.startsWith(u'#'))
            continue;
        const QStringList pola = linia.split(u'\t');
        const QString rodzaj = pola.value(0);
        if (rodzaj == u"slowo"_s)
            w.Slowa.insert(pola.value(1).toLower());
        else if (rodzaj == u"tekst"_s)
            w.Teksty.insert(pola.value(1));
        else if (rodzaj == u"cytat"_s)
            w.Cytaty.emplace_back(pola.value(1));
        else if (rodzaj == u"znany"_s)
            w.Znane[pola.value(1)] = pola.value(2);
        else if (rodzaj == u"bierny"_s)
            w.Bierne[pola.value(1)] = pola.value(2);
        else if (rodzaj == u"nieosiagniete"_s)
            w.Nieosiagniete[pola.value(1)] = pola.value(2);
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
    QObject::connect(FZegar.get(), &QTimer::timeout, [this] { FTakt = Teraz(); });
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

void TPelzacz::Zapisz(const QString& linia)
{
    FTrasa.write((linia + u'\n').toUtf8());
    FTrasa.flush();
}

void TPelzacz::Krok(const QString& opis)
{
    std::lock_guard blokada(FBlokadaKroku);
    FKrok = opis.toStdString();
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
    if (FWyjatki.Teksty.contains(tekst))
        return znalezione;
    QString wlasny = tekst;
    for (const QRegularExpression& cytat : FWyjatki.Cytaty)
        wlasny.remove(cytat);
    for (auto it = slowo.globalMatch(wlasny); it.hasNext();) {
        const QString s = it.next().captured().toLower();
        if (SlownikAngielski().contains(s) && !FWyjatki.Slowa.contains(s))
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
    // Each question answered the other way on the next one and in a run of the other seed; a retry is never
    // chosen, so no question comes back for ever.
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
    return odpowiedzi[size_t(FUstawienia.Ziarno + FPytania++) % odpowiedzi.size()];
}

TPelzacz::TSkutek TPelzacz::Aktywuj(const QString& opis, const std::function<bool()>& akcja, int glebokosc)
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
    QObject::connect(&czekaj, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            czekaj.stop();
            ++skutek.Okna;
            WybierzZMenu(*menu, opis);
            czekaj.start();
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

void TPelzacz::WybierzZMenu(QMenu& menu, const QString& droga)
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
        return;
    }
    QAction* wybrana = pozycje[FWyboryMenu[klucz]++ % pozycje.size()];
    Zapisz(u"      menu \""_s + BezAkceleratora(wybrana->text()) + u'"');
    menu.setActiveAction(wybrana);
    QTest::keyClick(&menu, Qt::Key_Return);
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
    if (glebokosc <= FUstawienia.Glebokosc && !FPrzebyte.contains(rodzaj)) {
        FPrzebyte.insert(rodzaj);
        Przejdz(okno, sciezka, glebokosc);
    } else {
        SprawdzOkno(okno, sciezka);
    }
    // A window busy with a run refuses to close until the run ends, as it refuses its user: asked again
    // while the run goes on, and only past the watchdog's time taken as one that never closes.
    QElapsedTimer czas;
    czas.start();
    while (straz && straz->isVisible() && czas.elapsed() < qint64(FUstawienia.LimitSekund) * 1000) {
        Aktywuj(
            sciezka + u": zamknięcie"_s,
            [&] {
                Zamknij(*straz);
                return true;
            },
            glebokosc);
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
    // A window the program keeps (the progress window) shows again for the next run.
    if (straz)
        FObsluzone.remove(straz.data());
}

void TPelzacz::OdpowiedzPlikowi(QWidget& okno, const QString& droga)
{
    auto& dialog = static_cast<QFileDialog&>(okno);
    SprawdzTeksty(okno, droga);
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
            static_cast<QDialog&>(dialog).accept();
            return true;
        },
        0);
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

void TPelzacz::Przejdz(QWidget& okno, const QString& droga, int glebokosc)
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
    if (straz && straz->isVisible())
        Menu(okno, droga, glebokosc);
    if (straz && straz->isVisible())
        InnePrzyciski(okno, droga, glebokosc);
    if (straz && straz->isVisible())
        PrzyciskiBarow(okno, droga, glebokosc, fokusOtwarcia);
}

void TPelzacz::Menu(QWidget& okno, const QString& droga, int glebokosc)
{
    QPointer<QWidget> straz(&okno);
    const auto wyzwol = [&](QAction* a, const QString& tekst) {
        QPointer<QAction> akcja(a);
        Aktywuj(
            droga + u": menu "_s + tekst,
            [&] {
                if (akcja)
                    akcja->trigger();
                return true;
            },
            glebokosc);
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

void TPelzacz::InnePrzyciski(QWidget& okno, const QString& droga, int glebokosc)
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
        if (const auto z = FWyjatki.Znane.find(klucz); z != FWyjatki.Znane.end()) {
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
    }
}

void TPelzacz::PrzyciskiBarow(QWidget& okno, const QString& droga, int glebokosc, QWidget* fokusOtwarcia)
{
    QPointer<QWidget> straz(&okno);
    struct TPozycja {
        int Kolejnosc;
        QPointer<TMStatusButton> Przycisk;
    };
    std::vector<TPozycja> przyciski;
    for (TMStatusButtonBar* bar : okno.findChildren<TMStatusButtonBar*>()) {
        if (!WOknie(*bar, okno))
            continue;
        for (int i = 0; i < bar->GetCount(); ++i) {
            TMStatusButton* b = bar->GetButton(i);
            przyciski.push_back({Kolejnosc(b->GetName(), b->GetText(), b->GetShortCut()), b});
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
    // Presses the button from `stan` (the focus and its page) and gives whether it did nothing and said
    // nothing.
    // Whether it is pressed is asked of the button in that state, once restored.
    const auto nacisnij = [&](TMStatusButton& b, QWidget* stan, const QString& opisStanu,
                              const std::function<bool()>& czyNacisnac) {
        const QString klucz = Klasa(okno) + u'|' + b.GetName();
        const QString kluczTytulu = okno.windowTitle() + u'|' + b.GetName();
        // A known fault may be one of the texts a button takes: "window|button|text" names that one alone.
        auto znany = FWyjatki.Znane.find(klucz + u'|' + b.GetText());
        if (znany == FWyjatki.Znane.end())
            znany =
                FWyjatki.Znane.count(klucz) ? FWyjatki.Znane.find(klucz) : FWyjatki.Znane.find(kluczTytulu);
        if (znany != FWyjatki.Znane.end()) {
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
        }
        if (!straz || !straz->isVisible() || !czyNacisnac())
            return false;
        const QString opis = u"%1: %2 \"%3\" (%4)%5"_s.arg(droga, b.GetName(), b.GetText(),
                                                           b.GetShortCut().toString(), opisStanu);
        QPointer<TMStatusButton> przycisk(&b);
        const QString przed = Stan(okno);
        const TSkutek skutek = Aktywuj(
            opis, [&] { return przycisk && przycisk->DoClick(); }, glebokosc);
        if (skutek.Obsluzona || skutek.Okna > 0 || skutek.Komunikaty > 0 || !straz || !straz->isVisible() ||
            Stan(okno) != przed)
            return false;
        // A reason may name the control holding the focus: "window|button@control" is that state alone.
        QWidget* f = okno.focusWidget();
        const QString wStanie =
            f != nullptr && !f->objectName().isEmpty() ? u'@' + f->objectName() : QString();
        QStringList klucze{klucz, kluczTytulu};
        if (!wStanie.isEmpty())
            klucze = QStringList{klucz + wStanie, kluczTytulu + wStanie} + klucze;
        for (const QString& k : klucze)
            if (FWyjatki.Bierne.count(k)) {
                Zapisz(u"    bierny "_s + k + OpisFokusu(okno));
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
    std::set<const TMStatusButton*> cichy;
    const auto zOtwarcia = [&](bool ostatnie) {
        for (TPozycja& p : przyciski) {
            if (!straz || !straz->isVisible())
                return;
            if ((p.Kolejnosc > 0) == ostatnie && p.Przycisk &&
                nacisnij(*p.Przycisk, poczatkowy, {}, [&] { return czynny(p.Przycisk); }))
                cichy.insert(p.Przycisk);
        }
    };
    zOtwarcia(false);
    // Then from each page and each grid or list of the window: the focus moved there, the bar's commands
    // that change with it (the grid's own keys) are pressed, and those refused where the window opened.
    std::vector<QPointer<QWidget>> stany;
    for (QTabWidget* zakladki : okno.findChildren<QTabWidget*>())
        if (WOknie(*zakladki, okno))
            for (int i = 0; i < zakladki->count(); ++i)
                if (zakladki->isTabEnabled(i) && zakladki->isTabVisible(i))
                    stany.emplace_back(zakladki->widget(i));
    for (QAbstractItemView* v : okno.findChildren<QAbstractItemView*>())
        if (WOknie(*v, okno) && qobject_cast<QHeaderView*>(v) == nullptr && (v->focusPolicy() & Qt::TabFocus))
            stany.emplace_back(v);
    for (const QPointer<QWidget>& s : stany) {
        if (!straz || !straz->isVisible())
            return;
        if (!s || !s->isEnabled())
            continue;
        PokazStrone(*s);
        QApplication::processEvents();
        if (!s || !s->isVisible())
            continue;
        // A page takes the focus into its first field.
        QPointer<QWidget> cel = s.data();
        if (qobject_cast<QAbstractItemView*>(s.data()) == nullptr) {
            cel = nullptr;
            for (QWidget* w : s->findChildren<QWidget*>())
                if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
                    qobject_cast<QTabBar*>(w) == nullptr) {
                    cel = w;
                    break;
                }
        }
        if (!cel || cel == poczatkowy)
            continue;
        cel->setFocus();
        QApplication::processEvents();
        if (!cel || okno.focusWidget() != cel)
            continue;
        const QString opisStanu = u" [fokus %1 %2]"_s.arg(Klasa(*cel), cel->objectName());
        for (TPozycja& p : przyciski) {
            if (!straz || !straz->isVisible())
                return;
            QPointer<TMStatusButton> b = p.Przycisk;
            if (p.Kolejnosc <= 1 && b)
                nacisnij(*b, cel, opisStanu,
                         [&] { return czynny(b) && (sygnatura(*b) != otwarcia[b] || cichy.count(b)); });
        }
    }
    zOtwarcia(true);
}
