// The crawl's seed, loaded and opened as the program does it: every field that takes text on every page of
// every registered card, of a stored record and of a new one, typed as a clerk types (the field's text
// selected, then each kind of input below), left with Tab, the card saved with F2 and its questions answered
// Yes, the record read again and its card opened again: each field shows what the card showed as it was
// saved, or a message said why not while the field was typed, left or saved. So does every field nothing
// was typed into, a new record's defaults among them, but where a rule of its card gives the change; a
// field the card hides shows nothing. A grid's first row is typed into, and its adding row, which takes the
// text whole from its first key. A field that keeps nothing of whatever is typed into it takes no typing.
// Both engines, offscreen.

#include "contractors/DmQORKontoBankoweKontr.h"
#include "contractors/DmQORKraj.h"
#include "framework/ui/FmQORWDDlgBase.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/Currency.h"
#include "pricing/DmQORHarmWpis.h"
#include "tests/crawl/KartyZasiewuCrawl.h"
#include "tests/crawl/ZasiewCrawl.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>
#include <string>

using namespace Qt::StringLiterals;

namespace
{

// What is typed into every field, one kind a save. A new record takes the first and the last, the last as
// another text than a stored one's: a second record of the same name would be refused.
struct TWpis {
    const char* Opis;
    QString Tekst;
    QString TekstNowego;
};

const std::vector<TWpis>& Wpisy()
{
    static const std::vector<TWpis> wpisy = {
        {"Polish letters and a blank", u"Żółć gęś"_s, u"Żółć gęś"_s},
        {"a whole number", u"12"_s, {}},
        {"a grouped number", u"1 234"_s, {}},
        {"a grouped fraction", u"1 234,50"_s, {}},
        {"letters and a digit", u"Wżx 5"_s, {}},
        {"a negative number", u"-3"_s, {}},
        // Longer than any text column: 305 characters.
        {"a long text", u"Łąka żyta "_s.repeated(30) + u"końca"_s, u"Żyto łąki "_s.repeated(30) + u"końca"_s},
    };
    return wpisy;
}

// A field of a card that a rule of its own exempts from a check: the card's class, the field and the rule.
struct TRegulaPola {
    const char* Karta;
    const char* Pole;
    const char* Powod;
};

template <std::size_t N>
bool NaLiscie(const TRegulaPola (&lista)[N], const std::string& karta, const QString& pole)
{
    for (const TRegulaPola& r : lista)
        if (karta == r.Karta && pole == QLatin1StringView(r.Pole))
            return true;
    return false;
}

// The fields whose record makes its own text of what was typed, shorter than the field takes.
const TRegulaPola WlasneTeksty[] = {
    {"TFmQORFormularzTowaru", "EdSkrot",
     "the record makes a valid, unique till name of the text, as long as the short names' settings let it "
     "be"},
    {"TFmQORFormularzTowaru", "GrDodKody[0,2]", "an extra code's till name, made as the goods item's is"},
};

// The fields a refused save speaks of, by the card's class ("*": any), a part of the message and the fields'
// names: the field is typed back as the card opened and the card saved again.
struct TOdmowaPola {
    const char* Karta;
    const char* Komunikat;
    std::vector<const char*> Pola;
};

// clang-format off
const TOdmowaPola OdmowyPol[] = {
    {"*", "nazw", {"EdNazwa"}},
    {"TFmQORFormularzTowaru", "ceny ewidencyjnej", {"MEdCenaEw"}},
    {"TFmQORFormularzTowaru", "kodów dodatkowych pokrywa się z kodem głównym", {"EdKodGlowny"}},
    {"TFmQORFormularzTowaru", "nazwę skróconą dla dwóch kodów", {"EdSkrot"}},
    {"TFmQORFormularzTowaru", "Nazwa skrócona towaru jest już używana", {"EdSkrot"}},
    {"TFmQORFormularzUzytkownika", "hasło do serwisu PrePaid", {"EdIdentPrepaid"}},
    {"TFmQORFormularzKoduWazonego", "kodu ważonego nie jest unikalny", {"EdPrefix"}},
    {"TFmQORFormularzGrupyAkcyzowej", "kod", {"EdKod"}},
    {"TFmQORFormularzWaluty", "Kod waluty", {"EdKod"}},
    {"TFmQORFormularzKontaBankowego", "numer", {"EdNumer"}},
    {"TFmQORFormularzKontaBankowegoKontr", "numer", {"EdNumer"}},
    {"TFmQORFormularzKontrahenta", "Numer sklepu", {"EdNrSklepu"}},
};
// clang-format on

// The fields a card read again shows otherwise than it showed them as it was saved, by the card's own rules,
// whether typed into or not.
const TRegulaPola ZmianyPoZapisie[] = {
    {"TFmQORFormularzRoli", "CbQorvana",
     "a new role's rights hold the log-in to the suite's programs, but a role that dictates no rights stores "
     "none of them: read again, it shows the rights it has stored"},
    {"TFmQORFormularzTowaru", "SbAsortMarza",
     "a new goods item takes its margins from the assortment as it is saved, by the switch; a stored one at "
     "a "
     "press of the button, which is no switch"},
    {"TFmQORFormularzZgody", "EdKodWersjiAktualnej",
     "a new consent's text is saved as its current version, which the consent read again shows chosen, with "
     "its code"},
    {"TFmQORFormularzZgody", "RbAktualna", "as the current version's code"},
    {"TFmQORFormularzZgody", "RbNowa", "as the current version's code"},
};

// A field typed into: what it showed before, what it took, what it showed once left, and whether a message
// (or a window) spoke while it was typed or left.
struct TWpisane {
    QString Przed;
    QString Wziete;
    QString PoWyjsciu;
    bool Powiedziane = false;
};

// The fields of the card that the refusal speaks of: by the card's own rows, else by those of any card.
std::set<QString> OmawianePola(const std::string& karta, const QString& komunikaty)
{
    std::set<QString> pola;
    for (const bool kazda : {false, true}) {
        if (!pola.empty())
            break;
        for (const TOdmowaPola& o : OdmowyPol)
            if ((kazda ? qstrcmp(o.Karta, "*") == 0 : karta == o.Karta) &&
                komunikaty.contains(QString::fromUtf8(o.Komunikat), Qt::CaseInsensitive))
                for (const char* pole : o.Pola)
                    pola.insert(QString::fromLatin1(pole));
    }
    return pola;
}

// Types the text as its keys: a letter the keyboard's layout gives (ż, ł) comes with its text alone.
void Pisz(QWidget* w, const QString& tekst)
{
    for (const QChar c : tekst) {
        if (w == nullptr)
            return;
        if (c.unicode() < 128)
            QTest::keyClick(w, char(c.unicode()));
        else {
            QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

class ZapisWpisanychPol : public TKartyZasiewuCrawl
{
protected:
    ZapisWpisanychPol() : TKartyZasiewuCrawl(true) {}

    // Types FWpis into each field of the page and leaves it with Tab; a window the field opens is closed by
    // the card's guard, and counts as spoken.
    void NaPolach(QWidget& karta, const QList<QPointer<QWidget>>& pola) override
    {
        std::map<QWidget*, QString> nazwy;
        for (const auto& [nazwa, w] : NazwanePola(karta))
            nazwy[w] = nazwa;
        for (const QPointer<QWidget>& pole : pola) {
            if (pole == nullptr || !pole->isVisible() || !pole->isEnabled() || !nazwy.count(pole.data()))
                continue;
            if (auto* e = PoleTekstowe(*pole); e != nullptr && e->isReadOnly())
                continue;
            if (QApplication::activeWindow() != karta.window()) {
                karta.window()->activateWindow();
                (void)QTest::qWaitForWindowActive(karta.window());
            }
            TWpisane& w = FWpisane[nazwy[pole.data()]];
            w.Przed = TekstPola(*pole);
            const qsizetype pytania = Pytania.size();
            const qsizetype okna = FInneOkna.size();
            pole->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            Zaznacz(*pole);
            Pisz(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : pole.data(), FWpis);
            if (pole == nullptr)
                continue;
            w.Wziete = TekstPola(*pole);
            Opusc(karta);
            if (pole == nullptr)
                continue;
            w.PoWyjsciu = TekstPola(*pole);
            w.Powiedziane = Pytania.size() > pytania || FInneOkna.size() > okna;
            // Tab leaves a memo as it leaves every field, and types nothing into it.
            if (QWidget* fokus = QApplication::focusWidget(); CzyMemo(*pole))
                EXPECT_TRUE(fokus != pole && !pole->isAncestorOf(fokus) && !w.PoWyjsciu.contains(u'\t'))
                    << nazwy[pole.data()].toStdString() << ": Tab left \""
                    << w.PoWyjsciu.right(12).toStdString() << "\" and the focus in "
                    << (fokus != nullptr ? fokus->objectName().toStdString() : "none");
        }
        for (QTableView* siatka : karta.findChildren<QTableView*>())
            if (siatka->window() == karta.window() && siatka->isVisible() && siatka->isEnabled() &&
                siatka->model() != nullptr && (siatka->focusPolicy() & Qt::ClickFocus) &&
                !FSiatki.count(siatka)) {
                FSiatki.insert(siatka);
                NaSiatce(karta, *siatka);
            }
    }

    // Types FWpis into each cell of the grid's first row, each cell chosen as a click chooses it and left
    // with Tab, as a field is; then, where the grid ends in its adding row (which shows its caption between
    // angle brackets), another text into each cell of that row: the rows the adding row adds come after the
    // first, so that they move no row typed into.
    void NaSiatce(QWidget& karta, QTableView& siatka)
    {
        const QPointer<QTableView> g(&siatka);
        WierszSiatki(karta, g, 0, FWpis);
        const int ostatni = g != nullptr ? g->model()->rowCount() - 1 : 0;
        if (ostatni > 0 && CzyWierszDodawania(*g, ostatni))
            WierszSiatki(karta, g, ostatni, u"1"_s + FWpis);
    }
    static bool CzyWierszDodawania(const QTableView& siatka, int wiersz)
    {
        for (int k = 0; k < siatka.model()->columnCount(); ++k)
            if (const QString t = siatka.model()->index(wiersz, k).data().toString().trimmed();
                t.startsWith(u'<') && t.endsWith(u'>'))
                return true;
        return false;
    }
    // Types `tekst` into each cell of row `wiersz`. The adding row, which a typed text turns into a row of
    // its own, is typed at each turn into the row that shows its caption, and the cell that takes the text is
    // the one the editor opens in, which the window's moves may give for the cell chosen: the grid shows the
    // text whole after Tab, from its first key, or a message spoke.
    void WierszSiatki(QWidget& karta, const QPointer<QTableView>& g, int wiersz, const QString& tekst)
    {
        const bool dodawania = wiersz > 0;
        for (int k = 0; g != nullptr && g->model()->rowCount() > wiersz && k < g->model()->columnCount();
             ++k) {
            const int r = dodawania ? g->model()->rowCount() - 1 : wiersz;
            const QModelIndex komorka = g->model()->index(r, k);
            if (g->isColumnHidden(k) || !g->isVisible() || !g->isEnabled() ||
                !(g->model()->flags(komorka) & Qt::ItemIsEnabled) ||
                (dodawania && !CzyWierszDodawania(*g, r)))
                continue;
            if (QApplication::activeWindow() != karta.window()) {
                karta.window()->activateWindow();
                (void)QTest::qWaitForWindowActive(karta.window());
            }
            const QString przed = komorka.data().toString();
            const qsizetype pytania = Pytania.size();
            const qsizetype okna = FInneOkna.size();
            g->setFocus(Qt::MouseFocusReason);
            g->setCurrentIndex(komorka);
            QApplication::processEvents();
            // The first key opens the cell's editor, which takes the rest.
            for (const QChar c : tekst)
                Pisz(QApplication::focusWidget(), QString(c));
            QWidget* edytor = QApplication::focusWidget();
            const bool edytowana =
                g != nullptr && edytor != nullptr && edytor != g && g->isAncestorOf(edytor);
            // A cell no editor opened on takes no text: it is no field of the table.
            if (!edytowana) {
                if (edytor != nullptr)
                    QTest::keyClick(edytor, Qt::Key_Tab);
                QApplication::processEvents();
                continue;
            }
            const int kolumna = g->currentIndex().column();
            TWpisane& w = FWpisane[Komorka(*g, dodawania ? -1 : wiersz, kolumna)];
            w.Przed = przed;
            w.Wziete = TekstPola(*edytor);
            QTest::keyClick(edytor, Qt::Key_Tab);
            QApplication::processEvents();
            if (g == nullptr)
                return;
            w.Powiedziane = Pytania.size() > pytania || FInneOkna.size() > okna;
            w.PoWyjsciu = g->model()->index(r, kolumna).data().toString();
            if (!dodawania || w.Powiedziane)
                continue;
            // A list kept in order may have put the row added anywhere.
            const QString wziete = w.Wziete.trimmed();
            bool jest = false;
            for (int i = 0; i < g->model()->rowCount() && !jest; ++i)
                jest = g->model()->index(i, kolumna).data().toString().trimmed() == wziete;
            EXPECT_TRUE(!wziete.isEmpty() && tekst.startsWith(w.Wziete) && jest)
                << g->objectName().toStdString() << ": \"" << tekst.left(20).toStdString()
                << "\" typed on the adding row, the editor took \"" << w.Wziete.left(20).toStdString()
                << "\", the grid shows it " << (jest ? "" : "nowhere, ") << "nothing said";
            if (jest)
                w.PoWyjsciu = w.Wziete;
        }
    }
    // A grid's cell by its row; -1 stands for the adding row, whose rows move on as it adds them.
    static QString Komorka(const QTableView& siatka, int wiersz, int kolumna)
    {
        return siatka.objectName() + u'[' + (wiersz < 0 ? u"+"_s : QString::number(wiersz)) + u',' +
               QString::number(kolumna) + u']';
    }
    // What each grid of the card that was typed into shows in the columns whose cell took what was typed,
    // under its name: its rows in their sorted order, since a grid may sort a row it took anew, and its other
    // columns may show what other records hold (a producer's name).
    std::map<QString, QString> Siatki(QWidget& karta) const
    {
        std::map<QString, QString> siatki;
        for (QTableView* siatka : karta.findChildren<QTableView*>()) {
            if (siatka->window() != karta.window() || siatka->model() == nullptr)
                continue;
            std::vector<int> kolumny;
            for (int k = 0; k < siatka->model()->columnCount(); ++k)
                for (const int wiersz : {0, -1})
                    if (const auto w = FWpisane.find(Komorka(*siatka, wiersz, k));
                        w != FWpisane.end() && w->second.PoWyjsciu != w->second.Przed &&
                        (kolumny.empty() || kolumny.back() != k))
                        kolumny.push_back(k);
            if (kolumny.empty())
                continue;
            QStringList wiersze;
            for (int w = 0; w < siatka->model()->rowCount(); ++w) {
                QStringList komorki;
                for (const int k : kolumny)
                    komorki << siatka->model()->index(w, k).data().toString().trimmed();
                wiersze << komorki.join(u" | "_s);
            }
            wiersze.sort();
            siatki[siatka->objectName()] = wiersze.join(u"\n"_s);
        }
        return siatki;
    }
    // What the card's fields and grids show. The card opened again shows them with the focus on none: a
    // number editor that has it as the card opens shows its text to edit, not the number as the card showed
    // it; at the save the field with the focus shows what it holds, not yet taken.
    std::map<QString, QString> Pokazane(QWidget& karta, bool bezFokusu) const
    {
        if (QWidget* fokus = QApplication::focusWidget();
            bezFokusu && fokus != nullptr && karta.isAncestorOf(fokus)) {
            fokus->clearFocus();
            QApplication::processEvents();
        }
        std::map<QString, QString> pokazane = Pola(karta);
        for (const auto& [nazwa, w] : NazwanePola(karta)) {
            // A field the card hides shows the clerk nothing, whatever it holds.
            if (!CzyWidoczne(karta, *w))
                pokazane[nazwa] = u"<hidden>"_s;
            // A grid's cell editor, still about after it closed, is no field: the grid's cells stand for it.
            for (QWidget* r = w->parentWidget(); r != nullptr && r != &karta; r = r->parentWidget())
                if (qobject_cast<QAbstractItemView*>(r) != nullptr)
                    pokazane.erase(nazwa);
        }
        pokazane.merge(Siatki(karta));
        return pokazane;
    }
    // Whether the card shows the field: on a page of its own that the clerk may click into view too, where
    // its tab is shown.
    static bool CzyWidoczne(const QWidget& karta, const QWidget& pole)
    {
        for (const QWidget* w = &pole; w != nullptr && w != &karta; w = w->parentWidget()) {
            const auto* strony = qobject_cast<const QStackedWidget*>(w->parentWidget());
            const auto* zakladki =
                strony != nullptr ? qobject_cast<const QTabWidget*>(strony->parentWidget()) : nullptr;
            if (zakladki != nullptr ? !zakladki->isTabVisible(zakladki->indexOf(const_cast<QWidget*>(w)))
                                    : w->isHidden())
                return false;
        }
        return true;
    }
    static bool CzyMemo(const QWidget& pole)
    {
        return qobject_cast<const QPlainTextEdit*>(&pole) != nullptr ||
               qobject_cast<const QTextEdit*>(&pole) != nullptr;
    }
    // Leaves the field with Tab.
    static void Opusc(QWidget& karta) { Klawisz(*karta.window(), Qt::Key_Tab); }
    static QLineEdit* PoleTekstowe(QWidget& pole)
    {
        if (auto* e = qobject_cast<QLineEdit*>(&pole))
            return e;
        if (auto* c = qobject_cast<QComboBox*>(&pole))
            return c->lineEdit();
        return nullptr;
    }
    static void Zaznacz(QWidget& pole)
    {
        if (QLineEdit* e = PoleTekstowe(pole))
            e->selectAll();
        else if (auto* s = qobject_cast<QAbstractSpinBox*>(&pole))
            s->selectAll();
        else if (auto* m = qobject_cast<QPlainTextEdit*>(&pole))
            m->selectAll();
        else if (auto* t = qobject_cast<QTextEdit*>(&pole))
            t->selectAll();
    }

    // What a new record's card needs that none of its fields types (a choice from a list, a row of a grid),
    // or what its rules want unique and its fields give only as one stored record holds it, by the card's
    // record.
    std::map<std::string, std::function<void(TDmQORElement&)>> Przygotowania()
    {
        TQORBazaDanych& baza = *FOkno->Wykazy->PodajBazeDanych();
        const auto pierwszy = [&baza](const char* sql) {
            return baza.GetPolaczenie().PierwszyWiersz(QString::fromLatin1(sql), {}).value(0).toInt();
        };
        const int waluta = pierwszy("select min(WalId) from Waluta");
        const int bank = pierwszy("select min(BankId) from Bank");
        const int towar = pierwszy("select min(TowId) from Towar");
        const int klient = ZasiewCrawl::StalyKlient(baza);
        const auto konto = [=](auto& r) {
            r.UstawBankId(bank);
            r.UstawWalId(waluta);
            r.UstawNumer(u"61109010140000071219812874"_s);
        };
        return {
            {"TDmQORListaKontBankowych new", Jako<TDmQORKontoBankowe>(konto)},
            {"TDmQORListaKontBankowychKontr new",
             Jako<TDmQORKontoBankoweKontr>([=](TDmQORKontoBankoweKontr& r) {
                 konto(r);
                 r.UstawKontrId(klient);
                 r.UstawDomyslne(true);
             })},
            {"TDmQORListaKrajow new", Jako<TDmQORKraj>([=](TDmQORKraj& r) { r.UstawWalId(waluta); })},
            {"TDmQORListaParametrow new",
             Jako<TDmQORParametr>([](TDmQORParametr& r) { r.DodajWartosc(u"1 l"_s); })},
            {"TDmQORListaKthParam new",
             Jako<TDmQORKthParam>([](TDmQORKthParam& r) { r.DodajWartosc(u"Mazowsze"_s); })},
            {"TDmQORListaHarmWpisow new", Jako<TDmQORHarmWpis>([=](TDmQORHarmWpis& r) {
                 r.WczytajCeny();
                 r.DodajTowar(towar, -1);
             })},
            {"TDmQORListaTowarow new",
             Jako<TDmQORTowar>([](TDmQORTowar& r) { r.UstawCeneEw(Currency::FromInt(12)); })},
            // A prefix no other weighed code holds, another for each new one; a shop number likewise.
            {"TDmQORListaKodowWazonych new",
             Jako<TDmQORKodWazony>([n = 27](TDmQORKodWazony& r) mutable { r.UstawPrefix(n--); })},
            {"shops' chooser new",
             Jako<TDmQORKontrahent>([n = 77](TDmQORKontrahent& r) mutable { r.UstawNrSklepu(n++); })},
        };
    }
    template <class T> static std::function<void(TDmQORElement&)> Jako(std::function<void(T&)> f)
    {
        return [f](TDmQORElement& r) { f(dynamic_cast<T&>(r)); };
    }

    // One round of a card: the record opened in it, every field typed with FWpis and left, F2 and Yes; a
    // save refused for a field has the field typed back as it opened and is pressed again. Gives whether the
    // card closed saved; `przyZapisie` what its fields showed as it was saved, `omowione` the fields a
    // refusal spoke of, `odmowy` what the refusals said.
    bool Zapisz(TDmQORElement& rekord, std::string& klasa, std::map<QString, QString>& przyZapisie,
                std::set<QString>& omowione, QStringList& odmowy)
    {
        bool zamknieta = false;
        QStringList przedKarta;
        const bool pokazana = WKarcie(
            [&] { rekord.Edytuj(); },
            [&](TFmQORWDDlgBase& okno) {
                klasa = BudowyModulow::Nazwa(typeid(okno));
                // A window a field opens (other than a message box, which Odpowiedz answers) is left; one the
                // save opens is a question, answered Yes (a new user's password given).
                bool zapis = false;
                QTimer straz;
                straz.setInterval(5);
                QObject::connect(&straz, &QTimer::timeout, [&] {
                    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                    if (d == nullptr || d == &okno)
                        return;
                    FInneOkna << d->windowTitle();
                    if (!zapis) {
                        d->reject();
                        return;
                    }
                    for (QLineEdit* e : d->findChildren<QLineEdit*>())
                        if (e->echoMode() == QLineEdit::Password)
                            e->setText(u"Tajne#Haslo2026"_s);
                    d->accept();
                });
                straz.start();
                ObejrzyjStrony(okno, [] {});
                const std::vector<std::pair<QString, QWidget*>> nazwane = NazwanePola(okno);
                for (int proba = 0; proba < 4 && okno.isVisible(); ++proba) {
                    przyZapisie = Pokazane(okno, false);
                    const qsizetype pytania = Pytania.size();
                    okno.activateWindow();
                    (void)QTest::qWaitForWindowActive(&okno);
                    zapis = true;
                    Klawisz(okno, Qt::Key_F2);
                    zapis = false;
                    if (!okno.isVisible())
                        break;
                    const QString komunikaty = Pytania.mid(pytania).join(u"\n"_s);
                    odmowy << komunikaty;
                    const std::set<QString> omawiane = OmawianePola(klasa, komunikaty);
                    bool cofniete = false;
                    for (const auto& [nazwa, w] : nazwane) {
                        const auto wpisane = FWpisane.find(nazwa);
                        if (wpisane == FWpisane.end() || omowione.count(nazwa) || !omawiane.count(nazwa))
                            continue;
                        omowione.insert(nazwa);
                        w->setFocus(Qt::MouseFocusReason);
                        Zaznacz(*w);
                        QTest::keyClick(w, Qt::Key_Delete);
                        Pisz(QApplication::focusWidget(), wpisane->second.Przed);
                        Opusc(okno);
                        cofniete = true;
                    }
                    if (!cofniete)
                        break;
                }
                straz.stop();
                zamknieta = !okno.isVisible();
                if (!zamknieta)
                    okno.QDialog::done(2);
            },
            przedKarta);
        if (!pokazana)
            ADD_FAILURE() << "the card did not show";
        return zamknieta;
    }

    QString FWpis;
    std::map<QString, TWpisane> FWpisane;
    std::set<QTableView*> FSiatki;
    QStringList FInneOkna;
};

TRELVO_NA_OBU_SILNIKACH(ZapisWpisanychPol);

// Each card of the table, for each kind of input: every field typed and left, F2 with Yes, the record read
// again into its card, which shows what the first showed as it was saved, but for a field a message spoke of.
TEST_P(ZapisWpisanychPol, EveryFieldTypedLeftAndSavedShowsAgainWhatTheCardShowedOrAMessageSaidWhy)
{
    std::vector<TKartaZasiewu> karty = KartyZasiewu();
    for (TKartaZasiewu& karta : KartyPozaListami())
        karty.push_back(std::move(karta));
    // The fields typed into, by card; those that kept nothing of any input without a word.
    std::map<std::string, std::set<QString>> wpisywane;
    std::map<std::string, std::map<QString, std::pair<int, int>>> puste;
    std::map<std::string, std::map<QString, QStringList>> przebiegi;
    int zapisane = 0;
    const std::map<std::string, std::function<void(TDmQORElement&)>> przygotowania = Przygotowania();
    for (TKartaZasiewu& karta : karty) {
        if (!karta.Utworz) {
            ADD_FAILURE() << karta.Nazwa << ": no way to make another record of its kind";
            continue;
        }
        if (OdmowyZasiewu().count(karta.Nazwa))
            continue;
        const int id = karta.Nowy ? -1 : karta.Rekord->PodajId();
        std::string klasa;
        for (const TWpis& wpis : Wpisy()) {
            if (karta.Nowy && wpis.TekstNowego.isEmpty())
                continue;
            const std::string opis = karta.Nazwa + ", " + wpis.Opis + ": ";
            TModulRekordu rekord = karta.Utworz();
            if (!karta.Nowy)
                rekord->Wczytaj(id);
            else if (const auto p = przygotowania.find(karta.Nazwa); p != przygotowania.end())
                p->second(*rekord);
            FWpis = karta.Nowy ? wpis.TekstNowego : wpis.Tekst;
            FWpisane.clear();
            FSiatki.clear();
            FInneOkna.clear();
            Pytania.clear();
            Odpowiedz = TxTools::idYes;
            std::map<QString, QString> przyZapisie;
            std::set<QString> omowione;
            QStringList przyOdmowie;
            const bool zamknieta = Zapisz(*rekord, klasa, przyZapisie, omowione, przyOdmowie);
            for (const auto& [nazwa, w] : FWpisane) {
                wpisywane[klasa].insert(nazwa);
                auto& [razy, pustych] = puste[klasa][nazwa];
                przebiegi[klasa][nazwa] << u"\""_s + w.Przed + u"\" + \""_s + w.Wziete.left(12) +
                                               u"\" -> \""_s + w.PoWyjsciu.left(12) + u"\""_s;
                ++razy;
                if (!w.Powiedziane && !w.Wziete.trimmed().isEmpty() && w.PoWyjsciu.isEmpty())
                    ++pustych;
                // A text the field took and cut as it was left: the field takes more than its record keeps.
                const QString wziete = w.Wziete.trimmed();
                const QString zostalo = w.PoWyjsciu.trimmed();
                EXPECT_FALSE(!w.Powiedziane && !zostalo.isEmpty() && zostalo.size() < wziete.size() &&
                             wziete.startsWith(zostalo) && !NaLiscie(WlasneTeksty, klasa, nazwa))
                    << opis << klasa << "|" << nazwa.toStdString() << " took " << wziete.size()
                    << " characters and keeps " << zostalo.size() << " as it is left, nothing said";
            }
            if (!zamknieta) {
                ADD_FAILURE() << opis << klasa << ": F2 did not save; told: "
                              << przyOdmowie.join(u" | "_s).replace(u'\n', u" / "_s).toStdString()
                              << "; windows: " << FInneOkna.join(u", "_s).toStdString();
                continue;
            }
            ++zapisane;
            const int zapisany = rekord->PodajId();
            TModulRekordu ponownie = karta.Utworz();
            ponownie->Wczytaj(zapisany);
            std::map<QString, QString> pokazane;
            QStringList przedKarta;
            WKarcie([&] { ponownie->Edytuj(); },
                    [&](TFmQORWDDlgBase& okno) {
                        pokazane = Pokazane(okno, true);
                        okno.QDialog::done(2);
                    },
                    przedKarta);
            QStringList roznice;
            for (const auto& [nazwa, tekst] : przyZapisie) {
                auto wpisane = FWpisane.find(nazwa);
                // A grid counts as typed into, and as spoken of, by its cells.
                bool powiedziane = wpisane != FWpisane.end() && wpisane->second.Powiedziane;
                for (auto k = FWpisane.lower_bound(nazwa + u'[');
                     k != FWpisane.end() && k->first.startsWith(nazwa + u'['); ++k) {
                    wpisane = k;
                    powiedziane = powiedziane || k->second.Powiedziane;
                }
                if (omowione.count(nazwa) || powiedziane || NaLiscie(ZmianyPoZapisie, klasa, nazwa))
                    continue;
                const auto po = pokazane.find(nazwa);
                // A blank at an end is no text the clerk sees: the records trim what they keep.
                if (po != pokazane.end() && po->second.trimmed() == tekst.trimmed())
                    continue;
                const auto widac = [](QString t) {
                    return t.replace(u'\n', u"\\n"_s).replace(u'\t', u"\\t"_s);
                };
                const QString roznica = nazwa + u": saved showing \""_s + widac(tekst) + u"\", shows \""_s +
                                        (po == pokazane.end() ? u"<none>"_s : widac(po->second)) + u"\""_s;
                // A field nothing was typed into shows what it showed as well: a new record's default too.
                roznice << roznica + (wpisane != FWpisane.end()
                                          ? u", typed \""_s + wpisane->second.Wziete + u"\""_s
                                          : u", not typed into"_s);
            }
            EXPECT_TRUE(roznice.isEmpty())
                << opis << klasa << " read again shows other texts, nothing said:\n  "
                << roznice.join(u"\n  "_s).toStdString();
        }
    }
    for (const auto& [klasa, pola] : puste)
        for (const auto& [nazwa, razy] : pola)
            EXPECT_LT(razy.second, razy.first)
                << klasa << "|" << nazwa.toStdString() << " takes typing and keeps none of it, nothing said: "
                << przebiegi[klasa][nazwa].join(u"; "_s).toStdString();
    for (const auto& [klasa, pola] : wpisywane)
        std::cout << klasa << ": " << QStringList(pola.begin(), pola.end()).join(u", "_s).toStdString()
                  << std::endl;
    EXPECT_GE(zapisane, int(RodzajeOkien::Formularzy().size()));
}

} // namespace
