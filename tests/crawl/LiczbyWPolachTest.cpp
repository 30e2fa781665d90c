// Every field that takes a number, on every page of every registered card and of each window a card's bar
// or buttons open, opened as the program opens them on the crawl's seed, both engines, offscreen: a grouped
// number, a number past the field's bound, letters, a negative number and a fraction typed and left with
// Tab, the field shows the number read from what it took, or a message said why not; and a plain number,
// which finds a field that shows its previous text for all the rest. Where a window gives a silent default
// for what it cannot take, the table below says what the field shows instead, and why.

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "framework/DmQORElement.h"
#include "framework/DmQORListaElementow.h"
#include "framework/RodzajeOkien.h"
#include "goods/DmQORParametr.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/app/oknaprogramu/BudowyModulow.h"
#include "tests/crawl/BazaZasiewuCrawl.h"
#include "tests/crawl/BudowyCrawl.h"
#include "tests/crawl/Pelzacz.h"
#include "tests/crawl/ZasiewCrawl.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

// What is typed into each field, in this order.
enum TWpis { Litery, Grupowana, PozaGranica, Ujemna, Ulamek, Zwykla, IleWpisow };

const char* const NazwyWpisow[IleWpisow] = {
    "letters",           "a grouped number", "a number past its bound",
    "a negative number", "a fraction",       "a plain number"};

// A field whose window gives a silent default for some of what it cannot take: what the field shows after
// each kind of input where that is not the number read ("=" the text it showed before, "*" whatever the
// clock makes of it; null: the general rule holds, the number read or a message).
struct TDomyslna {
    const char* Okno;
    const char* Pole;
    const char* Pokazuje[IleWpisow];
    const char* Powod;
};

// clang-format off
const TDomyslna Domyslne[] = {
    {"TFmQORFormularzKasy", "EdNumer", {"", nullptr, "", "", ""},
     "a device number that is no whole number (or one no int holds) or a negative one is stored as 0, shown empty"},
    {"TFmQORFormularzTowaru", "EdTermWazn", {"", "", nullptr, "", nullptr},
     "a shelf life is read as a whole number, 0 (shown empty) when it is none; the record bounds it to 0..999"},
    {"TFmQORFormularzTowaru", "EdPrefPlu", {"", nullptr, "999999", "", ""},
     "a preferred till number is read as a whole number, 0 (shown empty) when it is none; the record bounds it "
     "to 0..999999"},
    {"TFmQORFormularzTowaru", "EdGlKodCN", {"", nullptr, nullptr, "3", "125"}, "a CN code keeps only its digits"},
    {"TFmQORFormularzTowaru", "EdKodCN", {"", nullptr, nullptr, "3", "125"}, "a CN code keeps only its digits"},
    {"TFmQORFormularzGrupyAkcyzowej", "EdPrefiksyCN", {"", "1;234", nullptr, "3", "12;5"},
     "the CN prefixes are digits between single semicolons: a blank, comma or full stop parts two, every other "
     "character is dropped"},
    {"TFmQORFormularzParametru", "EdWartoscMin", {"=", nullptr, nullptr, nullptr, "="},
     "a bound of the range that is no whole number keeps the current bound"},
    {"TFmQORFormularzParametru", "EdWartoscMax", {"=", nullptr, nullptr, nullptr, "="},
     "a bound of the range that is no whole number keeps the current bound"},
    {"TFmQORFormularzAsortymentu", "MEdMarza", {nullptr, nullptr, nullptr, "", nullptr},
     "a negative margin is stored as 0, shown empty"},
    {"TFmQORFormularzAsortymentu", "MEdHurtRabat", {nullptr, nullptr, nullptr, "", nullptr},
     "a negative wholesale discount is stored as 0, shown empty"},
    {"TFmQORFormularzAsortymentu", "MEdNocNarzut", {nullptr, nullptr, nullptr, "", nullptr},
     "a negative night surcharge is stored as 0, shown empty"},
    {"TFmQORFormularzAsortymentu", "MEdZapas", {nullptr, nullptr, nullptr, "", "12"},
     "a stock index is cut to a whole number, and one below 1 is stored as 0, shown empty"},
    {"TFmQORFormularzKoduWazonego", "EdPrefix", {"=", "21", "29", "=", "21", "21"},
     "a prefix that is no number of 0 or more changes nothing; the record keeps one within 21..29"},
    {"TFmQORFormularzHarmWpisu", "MEdOdGodz", {"=", "*", "23", "*", "*", "*"},
     "an hour that is no number keeps the previous one, one beyond 0..23 is brought within it, and a start today "
     "is raised to the next minute, a plain one too once the clock has passed it"},
    {"TFmQORFormularzHarmWpisu", "MEdDoGodz", {"=", "*", "23", "*", "*", "*"},
     "an hour that is no number keeps the previous one, one beyond 0..23 is brought within it, and an end today "
     "is raised to the next minute, a plain one too once the clock has passed it"},
    {"TFmQORFormularzHarmWpisu", "MEdOdMin", {"=", "*", "59", "*", "*", "*"},
     "a minute that is no number keeps the previous one, one beyond 0..59 is brought within it, and a start "
     "today is raised to the next minute, a plain one too once the clock has passed it"},
    {"TFmQORFormularzHarmWpisu", "MEdDoMin", {"=", "*", "59", "*", "*", "*"},
     "a minute that is no number keeps the previous one, one beyond 0..59 is brought within it, and an end today "
     "is raised to the next minute, a plain one too once the clock has passed it"},
    {"TFmQORFormularzUzytkownika", "EdNrKasjera", {"=", "=", nullptr, "=", nullptr},
     "a cashier number that is no whole number from 1 to 999 leaves the stored number"},
    {"TFmQORKonfiguracjaKolumn", "EdTimeout", {"=", nullptr, "59", nullptr, nullptr},
     "the time-out keeps only the digits typed, none keeps the previous one, and 0 or 60 and more are brought "
     "within 1..59"},
    {"TFmQorKonfiguracjaEMail", "EdPort", {"=", nullptr, "=", nullptr, "="},
     "a port that is no whole number (or one no int holds) keeps the previous port"},
    {"TFmQORFormularzWaluty", "MEdEUR", {nullptr, "1250", nullptr, nullptr, nullptr, "6,9979"},
     "the rate for one złoty is the reciprocal of the stored rate of four decimals"},
    {"TFmQORFormularzWaluty", "MEdEURZak", {nullptr, "1250", nullptr, nullptr, nullptr, "6,9979"},
     "the rate for one złoty is the reciprocal of the stored rate of four decimals"},
    {"TFmQORFormularzKontrahenta", "EdTermPlatDost", {"=", nullptr, "9999", "0", "="},
     "a supplier's term that is no whole number keeps the stored term; the record clamps it to 0..9999"},
    {"TFmQORFormularzKontrahenta", "EdCzasRealZam", {"=", nullptr, "9999", "1", "="},
     "a lead time that is no whole number keeps the stored one; the record clamps it to 1..9999"},
    {"TFmQORFormularzKontrahenta", "EdTermPlatOdb", {"=", nullptr, "9999", "0", "="},
     "a recipient's term that is no whole number keeps the stored term; the record clamps it to 0..9999"},
    {"TFmQORFormularzKontrahenta", "EdMaxPoTermPlat", {"=", nullptr, "9999", "", "="},
     "an overdue limit that is no whole number keeps the stored one; the record clamps it to -1..9999, -1 shown "
     "empty"},
    {"TFmQORFormularzKontrahenta", "EdOkresRozliczeniowy", {"=", nullptr, nullptr, "", "="},
     "a settlement period that is no whole number keeps the stored length, a negative one is 0, shown empty"},
    {"TFmQORFormularzKontrahenta", "MEdMaxKredyt", {nullptr, nullptr, nullptr, "", nullptr},
     "a negative credit limit is stored as 0, shown empty"},
    {"TFmQORFormularzKontrahenta", "EdLicznikArtykulow", {"0", nullptr, nullptr, "0", "0"},
     "an article counter that is no whole number is 0, and the record keeps no counter of 0 or less, which "
     "reads back as 0"},
    {"TFmQORFormularzKontrahenta", "EdPort", {"=", nullptr, "=", "", "="},
     "an FTP port that is no whole number (or one no int holds) keeps the previous port; one below -1 reads "
     "back as none, shown empty"},
    {"TFmQORFormularzKontrahenta", "EdEkspPort", {"=", nullptr, "=", "", "="},
     "an FTP port that is no whole number (or one no int holds) keeps the previous port; one below -1 reads "
     "back as none, shown empty"},
    {"TFmQORFormularzKontrahenta", "EdTimeout", {"=", nullptr, "=", "10000", "="},
     "an FTP time-out that is no whole number (or one no int holds) keeps the previous one; a negative one "
     "reads back as the default 10000"},
    {"TFmQORFormularzKontrahenta", "EdEkspTimeout", {"=", nullptr, "=", "10000", "="},
     "an FTP time-out that is no whole number (or one no int holds) keeps the previous one; a negative one "
     "reads back as the default 10000"},
    {"TFmQORFormularzKontrahenta", "EdNrSklepu", {"=", nullptr, "=", "1", "="},
     "a shop number that is no whole number keeps the stored one; the record stores one below 1 as 1"},
    {"TFmQORFormularzKontrahenta", "MEdPriorytetRozdzialuStanu", {nullptr, "999", nullptr, "0", nullptr},
     "the record stores a priority above 999 as 999 and a negative one as none, 0"},
};
// clang-format on

const TDomyslna* Domyslna(const QString& okno, const QString& pole)
{
    for (const TDomyslna& d : Domyslne)
        if (okno == QLatin1StringView(d.Okno) && pole == QLatin1StringView(d.Pole))
            return &d;
    return nullptr;
}

QString Tekst(const QWidget& pole)
{
    if (auto* e = qobject_cast<const QLineEdit*>(&pole))
        return e->text();
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(&pole))
        return s->text();
    return {};
}

// The page that holds the field, in front.
void PokazStrone(QWidget& pole)
{
    for (QWidget* w = &pole; w != nullptr && !w->isWindow(); w = w->parentWidget())
        if (auto* stos = qobject_cast<QStackedWidget*>(w->parentWidget())) {
            if (auto* zakladki = qobject_cast<QTabWidget*>(stos->parentWidget()))
                zakladki->setCurrentWidget(w);
            else
                stos->setCurrentWidget(w);
        }
}

// The fields of the window that take typing: its line edits and spin boxes, not a grid's cell editor nor
// a date's.
QList<QPointer<QWidget>> Pola(QWidget& okno)
{
    QList<QPointer<QWidget>> pola;
    for (QWidget* w : okno.findChildren<QWidget*>()) {
        if (w->window() != &okno)
            continue;
        bool wewnatrz = false;
        for (QWidget* r = w->parentWidget(); r != nullptr && r != &okno; r = r->parentWidget())
            wewnatrz = wewnatrz || qobject_cast<QAbstractItemView*>(r) != nullptr ||
                       qobject_cast<QAbstractSpinBox*>(r) != nullptr;
        if (wewnatrz)
            continue;
        if (auto* e = qobject_cast<QLineEdit*>(w); e != nullptr && !e->isReadOnly())
            pola << w;
        else if (auto* s = qobject_cast<QAbstractSpinBox*>(w);
                 s != nullptr && !s->isReadOnly() && qobject_cast<QDateTimeEdit*>(w) == nullptr)
            pola << w;
    }
    return pola;
}

class LiczbyWPolach : public TBazaZasiewuCrawl
{
protected:
    LiczbyWPolach() : TBazaZasiewuCrawl(true) {}

    void SetUp() override
    {
        TBazaZasiewuCrawl::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // A question a typed value raises is answered No: the value is only a probe.
        FPoprzednia = TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString&, int) {
            Komunikaty << tekst;
            return TxTools::idNo;
        });
        FOdpowiedzUstawiona = true;
        FStraz.setInterval(5);
        QObject::connect(&FStraz, &QTimer::timeout, [this] { Pilnuj(); });
        FStraz.start();
    }
    void TearDown() override
    {
        FStraz.stop();
        if (FOdpowiedzUstawiona)
            TxTools::UstawObslugeMsgBox(FPoprzednia);
        TBazaZasiewuCrawl::TearDown();
    }

    // Runs `otworz`, which shows a window modally, and `wOknie` on the window it shows, then closes that
    // window; false when none showed. Any other window shown meanwhile (a picker a typed text opens, a
    // file dialog) is closed and counted in Okna.
    bool WOknie(const std::function<void()>& otworz, const std::function<void(QDialog&)>& wOknie)
    {
        bool zrobione = false;
        FCzeka = [&](QDialog& okno) {
            QPointer<QDialog> o(&okno);
            okno.activateWindow();
            (void)QTest::qWaitForWindowActive(&okno);
            QApplication::processEvents();
            wOknie(okno);
            zrobione = true;
            if (o)
                o->QDialog::done(2);
            FOtwarte.removeAll(o);
        };
        otworz();
        FCzeka = {};
        return zrobione;
    }

    // Types each kind of input into each number field of the window, leaves it with Tab and judges what
    // the field shows. Gives the number fields found.
    QStringList Badaj(QDialog& okno, const QString& droga);

    TQORBazaDanych& B() { return *Wykazy->PodajBazeDanych(); }

    QStringList Komunikaty;
    int Okna = 0;

private:
    // The window a WOknie waits for is handed to it; any other modal window is closed.
    void Pilnuj()
    {
        auto* m = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (m == nullptr || FOtwarte.contains(m))
            return;
        if (FCzeka) {
            auto f = std::move(FCzeka);
            FCzeka = {};
            FOtwarte << m;
            // Outside the timer's handler, which must stay free to close what opens above it.
            QTimer::singleShot(0, m, [f, m] { f(*m); });
            return;
        }
        ++Okna;
        m->reject();
    }

    TxTools::TObslugaMsgBox FPoprzednia;
    bool FOdpowiedzUstawiona = false;
    std::function<void(QDialog&)> FCzeka;
    QList<QPointer<QDialog>> FOtwarte;
    QTimer FStraz;
};

TRELVO_NA_OBU_SILNIKACH(LiczbyWPolach);

QStringList LiczbyWPolach::Badaj(QDialog& okno, const QString& droga)
{
    const QString klasa = TPelzacz::Klasa(okno);
    QStringList liczbowe;
    for (const QPointer<QWidget>& p : Pola(okno)) {
        if (!p || !okno.isVisible())
            continue;
        PokazStrone(*p);
        QApplication::processEvents();
        if (!p || !p->isVisible() || !p->isEnabled() || !(p->focusPolicy() & Qt::TabFocus))
            continue;
        const QString nazwa = p->objectName();
        auto* e = qobject_cast<QLineEdit*>(p.data());
        const int dlugosc = e != nullptr ? std::min(e->maxLength(), 15) : 15;
        const QString wpisy[IleWpisow] = {u"abc"_s, u"1 234"_s, QString(dlugosc, u'9'),
                                          u"-3"_s,  u"12,5"_s,  u"7"_s};
        struct TSkutek {
            QString Przed, Wziete, Po;
            bool Powiedziane = false;
            // The message of a number refused for the field's bound, where one said so.
            std::optional<QString> Odmowa;
        } skutki[IleWpisow];
        bool nicNieWziete = true;
        for (int i = 0; i < IleWpisow && p && okno.isVisible(); ++i) {
            TSkutek& s = skutki[i];
            // What the field shows, not what it shows to edit: a number editor shows 0 as empty.
            if (p->hasFocus()) {
                p->clearFocus();
                QApplication::processEvents();
            }
            if (!p)
                break;
            Komunikaty.clear();
            const int okna = Okna;
            s.Przed = Tekst(*p);
            okno.activateWindow();
            p->setFocus();
            if (e != nullptr)
                e->selectAll();
            else
                static_cast<QAbstractSpinBox*>(p.data())->selectAll();
            QTest::keyClicks(p, wpisy[i]);
            if (!p)
                break;
            s.Wziete = Tekst(*p);
            // The field with the grouped number typed, for a look by eye.
            if (i == Grupowana && qEnvironmentVariableIsSet("TRELVO_ZRZUTY"))
                okno.grab().save(QDir::temp().filePath(u"liczba_%1_%2.png"_s.arg(klasa, nazwa)));
            QTest::keyClick(p, Qt::Key_Tab);
            QApplication::processEvents();
            if (!p)
                break;
            s.Po = Tekst(*p);
            s.Powiedziane = !Komunikaty.isEmpty() || Okna != okna;
            for (const QString& k : std::as_const(Komunikaty))
                if (k.contains(u" może wynosić "_s) || k.contains(u" musi być liczbą całkowitą od "_s))
                    s.Odmowa = k;
            nicNieWziete = nicNieWziete && !s.Powiedziane && s.Po == s.Przed;
        }
        // A field that keeps letters takes text; one that keeps nothing takes nothing in the state the window
        // is in (a shop's field of a contractor who is no shop).
        const TSkutek& litery = skutki[Litery];
        if (!p ||
            (!litery.Powiedziane && litery.Po.toUpper() == litery.Wziete.toUpper() && !litery.Po.isEmpty()) ||
            nicNieWziete)
            continue;
        liczbowe << nazwa;
        const TDomyslna* domyslna = Domyslna(klasa, nazwa);
        for (int i = 0; i < IleWpisow; ++i) {
            const TSkutek& s = skutki[i];
            const std::optional<double> wziete = TPelzacz::Liczba(s.Wziete);
            const std::optional<double> po = TPelzacz::Liczba(s.Po);
            const bool trzyma = wziete ? po && *po == *wziete : s.Po == s.Wziete;
            if (const char* oczekiwane = domyslna != nullptr ? domyslna->Pokazuje[i] : nullptr) {
                const QString tekst =
                    QString::fromUtf8(oczekiwane) == u"="_s ? s.Przed : QString::fromUtf8(oczekiwane);
                if (tekst == u"*"_s)
                    continue;
                // A number as the field formats it.
                const std::optional<double> liczba = TPelzacz::Liczba(tekst);
                EXPECT_TRUE(liczba && !tekst.isEmpty() ? po && *po == *liczba : s.Po == tekst)
                    << droga.toStdString() << ": " << nazwa.toStdString() << ", " << NazwyWpisow[i] << " \""
                    << s.Wziete.toStdString() << "\" over \"" << s.Przed.toStdString() << "\" shows \""
                    << s.Po.toStdString() << "\", not \"" << tekst.toStdString() << "\" (" << domyslna->Powod
                    << ")";
                continue;
            }
            EXPECT_TRUE(trzyma || s.Powiedziane)
                << droga.toStdString() << ": " << nazwa.toStdString() << ", " << NazwyWpisow[i]
                << " typed: \"" << s.Wziete.toStdString() << "\" over \"" << s.Przed.toStdString()
                << "\" shows \"" << s.Po.toStdString() << "\" without a word";
            // A number refused for its bound is left as typed, to be corrected.
            if (s.Odmowa) {
                EXPECT_EQ(s.Po, s.Wziete) << droga.toStdString() << ": " << nazwa.toStdString() << ", "
                                          << NazwyWpisow[i] << " refused: " << s.Odmowa->toStdString();
            }
        }
    }
    return liczbowe;
}

TEST_P(LiczbyWPolach, EveryNumberFieldShowsTheNumberTypedOrSaysWhyNot)
{
    TDmQORWDWykazy& wykazy = *Wykazy;
    // Every registered card: of its list's first record and of a new one; and the records whose cards
    // show fields the others leave disabled: a supplier and recipient, a shop, a producer counting articles,
    // a parameter of a range of numbers.
    std::vector<std::pair<QString, std::function<void()>>> karty;
    std::vector<BudowyModulow::TModulListy> listy;
    const auto karta = [&](const QString& opis, std::shared_ptr<TDmQORElement> r) {
        karty.emplace_back(opis, [r] { r->Edytuj(); });
    };
    for (const std::type_index& rodzaj : RodzajeOkien::Formularzy()) {
        const QString nazwa = QString::fromStdString(BudowyModulow::Nazwa(rodzaj));
        for (const std::type_index& rodzajListy : RodzajeOkien::Wykazow()) {
            const auto it = BudowyCrawl::Budowy().find(rodzajListy);
            if (it == BudowyCrawl::Budowy().end() || !it->second.Lista)
                continue;
            BudowyModulow::TModulListy lista = it->second.Lista(wykazy);
            lista->Wczytaj();
            if (lista->PodajIlosc() == 0)
                continue;
            lista->UstawPozycje(0);
            BudowyModulow::TModulRekordu rekord = lista->UtworzElement(nullptr);
            if (!rekord || std::type_index(typeid(*rekord)) != rodzaj)
                continue;
            rekord->Wczytaj(lista->PodajId());
            karta(u"karta "_s + nazwa, std::move(rekord));
            listy.push_back(std::move(lista));
            break;
        }
        const auto it = BudowyCrawl::Budowy().find(rodzaj);
        if (it != BudowyCrawl::Budowy().end() && it->second.Rekord) {
            BudowyModulow::TModulRekordu rekord = it->second.Rekord(wykazy);
            rekord->Nowy();
            karta(u"nowa karta "_s + nazwa, std::move(rekord));
        }
    }
    const auto kontrahent = [&](int id) {
        auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, &wykazy);
        k->Wczytaj(id);
        return k;
    };
    karta(u"karta stałego klienta"_s, kontrahent(ZasiewCrawl::StalyKlient(B())));
    karta(u"karta sklepu"_s,
          kontrahent(B().GetPolaczenie()
                         .PierwszyWiersz(
                             u"select min(KontrId) as Id from Kontrahent where Nazwa = 'Sklep Centrum'"_s, {})
                         .value(0)
                         .toInt()));
    {
        auto producent = kontrahent(ZasiewCrawl::StalyKlient(B()));
        producent->UstawProducent(true);
        std::shared_ptr<TDmQORElement> r(std::move(producent));
        karty.emplace_back(u"karta producenta liczącego artykuły"_s, [r, &wykazy] {
            TMCfgParam* artykuly = wykazy.PodajParametr(67);
            const QString byl = artykuly->GetValue();
            artykuly->SetValue(u"1"_s);
            r->Edytuj();
            artykuly->SetValue(byl);
        });
    }
    {
        auto parametr = TDmQORWDBase::Utworz<TDmQORParametr>(nullptr, &wykazy);
        parametr->Nowy();
        parametr->UstawZakres(true);
        karta(u"nowa karta parametru zakresu liczb"_s, std::move(parametr));
    }

    std::map<QString, QStringList> znalezione;
    QSet<QString> zbadane;
    // What a card's bar and its buttons open, each kind of window once.
    const auto przyciski = [&](QDialog& okno, const QString& droga) {
        QPointer<QDialog> o(&okno);
        QList<std::pair<QString, std::function<void()>>> lista;
        for (TMStatusButtonBar* bar : okno.findChildren<TMStatusButtonBar*>())
            if (bar->window() == &okno)
                for (int i = 0; i < bar->GetCount(); ++i) {
                    QPointer<TMStatusButton> b = bar->GetButton(i);
                    // The window's own leaving and saving are left to the end.
                    if (b->GetShortCut() != QKeySequence(Qt::Key_Escape) &&
                        b->GetShortCut() != QKeySequence(Qt::Key_F2))
                        lista.append({b->GetName(), [b] {
                                          if (b && b->GetVisible() && b->GetEnabled())
                                              b->DoClick();
                                      }});
                }
        for (QAbstractButton* b : okno.findChildren<QAbstractButton*>())
            if (b->window() == &okno && qobject_cast<TMStatusButton*>(b) == nullptr &&
                (qobject_cast<QToolButton*>(b) != nullptr || qobject_cast<QPushButton*>(b) != nullptr))
                lista.append({b->objectName(), [b = QPointer<QAbstractButton>(b)] {
                                  if (b && b->isVisible() && b->isEnabled()) {
                                      PokazStrone(*b);
                                      b->click();
                                  }
                              }});
        for (const auto& [nazwa, nacisnij] : lista) {
            if (!o || !o->isVisible())
                break;
            WOknie(nacisnij, [&](QDialog& d) {
                const QString klasa = TPelzacz::Klasa(d);
                if (!zbadane.contains(klasa)) {
                    zbadane << klasa;
                    znalezione[klasa] << Badaj(d, droga + u" > "_s + nazwa + u" > "_s + klasa);
                }
            });
        }
    };
    for (const auto& [opis, otworz] : karty) {
        EXPECT_TRUE(WOknie(otworz,
                           [&](QDialog& okno) {
                               const QString klasa = TPelzacz::Klasa(okno);
                               zbadane << klasa;
                               znalezione[klasa] << Badaj(okno, opis + u" > "_s + klasa);
                               przyciski(okno, opis + u" > "_s + klasa);
                           }))
            << opis.toStdString() << " did not open";
    }
    for (auto& [klasa, pola] : znalezione) {
        pola.removeDuplicates();
        std::cout << klasa.toStdString() << ": " << pola.join(u", "_s).toStdString() << std::endl;
    }
    // The fields the table must reach, or it proves nothing of them.
    for (const auto& [okno, pole] :
         {std::pair{"TFmQORFormularzTowaru", "EdTermWazn"},
          std::pair{"TFmQORFormularzKontrahenta", "EdTermPlatOdb"},
          std::pair{"TFmQORFormularzKasy", "EdNumer"}, std::pair{"TFmQORFormularzKontrahenta", "EdPort"},
          std::pair{"TFmQORFormularzKontrahenta", "EdEkspTimeout"},
          std::pair{"TFmQORFormularzKontrahenta", "EdLicznikArtykulow"}})
        EXPECT_TRUE(znalezione[QString::fromLatin1(okno)].contains(QString::fromLatin1(pole)))
            << okno << "|" << pole << " was not typed into";
}

} // namespace
