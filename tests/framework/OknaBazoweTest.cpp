#include "framework/ui/FmQORWDDlgBase.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MAdvFilterPanel.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/ui/MemoTylkoDoOdczytu.h"
#include "platform/qordb/DmQORDBGraphEnvResources.h"
#include "tests/framework/OknaTestowe.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

namespace OknaBazoweTest
{

// A dialog with two number fields, a memo and a tree: what the field protocol and the keys act on.
class TOknoPol : public TFmQORWDDlgBase
{
public:
    TOknoPol()
    {
        setObjectName(QStringLiteral("OknoPol"));
        resize(300, 200);
        auto* uklad = new QVBoxLayout(PodajObszar());
        Edit1 = Dodaj(new QLineEdit, "Edit1");
        Edit2 = Dodaj(new QLineEdit, "Edit2");
        Memo = Dodaj(new QPlainTextEdit, "Memo");
        Drzewo = Dodaj(new QTreeView, "Drzewo");
        for (QWidget* w : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Edit2),
                           static_cast<QWidget*>(Memo), static_cast<QWidget*>(Drzewo)})
            uklad->addWidget(w);
        auto* model = new QStandardItemModel(this);
        for (const char* t : {"a", "b", "c"})
            model->appendRow(new QStandardItem(QString::fromLatin1(t)));
        Drzewo->setModel(model);
        Drzewo->setCurrentIndex(model->index(0, 0));
        // textChanged fires also when the window itself writes a value in: the guard must hold it off.
        connect(Edit1, &QLineEdit::textChanged, this, [this] { ZmianaKontrolki(Edit1); });
        StatBar->AddButton(QStringLiteral("Akcja"), QStringLiteral("Akcja"), QKeySequence(Qt::Key_F7));
    }

    void AkceptujKontrolke(QWidget* kontrolka) override
    {
        for (auto [edycja, wartosc] : {std::pair(Edit1, &Wartosc1), std::pair(Edit2, &Wartosc2)})
            if (kontrolka == edycja) {
                ++Akceptacje;
                bool ok = false;
                const int liczba = edycja->text().toInt(&ok);
                if (!ok)
                    throw EMException(QStringLiteral("Wartość musi być liczbą"));
                *wartosc = liczba;
            }
        TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
    }
    void DostosujKontrolke(QWidget* kontrolka) override
    {
        if (kontrolka == Edit1)
            Edit1->setText(QString::number(Wartosc1));
        if (kontrolka == Edit2)
            Edit2->setText(QString::number(Wartosc2));
        TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
    }
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override { Entery.push_back(ctrl); }
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override
    {
        if (!przycisk->HasName(QStringLiteral("akcja")))
            return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
        throw EMException(QStringLiteral("Akcja się nie udała"));
    }

    using TFmQORWDDlgBase::AkceptacjaWszystkich;
    using TFmQORWDDlgBase::AktualizacjaKontrolek;

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QPlainTextEdit* Memo;
    QTreeView* Drzewo;
    int Wartosc1 = 1;
    int Wartosc2 = 2;
    int Akceptacje = 0;
    std::vector<bool> Entery;

private:
    template <class T> T* Dodaj(T* w, const char* nazwa)
    {
        w->setParent(PodajObszar());
        w->setObjectName(QString::fromLatin1(nazwa));
        return w;
    }
};

class OknaBazowe : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { UstawKatalogUstawien(); }
    void SetUp() override
    {
        okno.show();
        okno.activateWindow();
        okno.DostosujWszystkieKontrolki();
        okno.Edit1->setFocus();
    }
    QWidget* Fokus() { return okno.focusWidget(); }

    TOknoPol okno;
};

TEST_F(OknaBazowe, PrzyciskiNawigacjiUkryteIDostepne)
{
    okno.UstawStanKontrolek();
    for (const char* nazwa : {"PrevCtrl", "NextCtrl", "Enter", "CtrlEnter"}) {
        TMStatusButton* przycisk = okno.PodajStatBar()->FindButton(QString::fromLatin1(nazwa).toLower());
        ASSERT_NE(przycisk, nullptr) << nazwa;
        EXPECT_FALSE(przycisk->GetVisible()) << nazwa;
        EXPECT_TRUE(przycisk->GetEnabled()) << nazwa;
    }
    EXPECT_EQ(okno.findChild<TMStatusButton*>(QStringLiteral("Akcja")),
              okno.PodajStatBar()->FindButton("AKCJA"));
}

TEST_F(OknaBazowe, WpisDoKontrolkiPrzezOknoNieWracaJakoZmiana)
{
    EXPECT_EQ(okno.Edit1->text(), QStringLiteral("1"));
    EXPECT_EQ(okno.Akceptacje, 0);
    okno.Edit1->setText(QStringLiteral("15"));
    EXPECT_EQ(okno.Wartosc1, 15);
    EXPECT_EQ(okno.Akceptacje, 1);

    // An invalid value: the error is shown, the stored value comes back, the control keeps the focus.
    OknaTestowe::TOdpowiedzi odpowiedzi;
    okno.Edit2->setFocus();
    okno.Edit1->setText(QStringLiteral("x"));
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_TRUE(odpowiedzi.Pytania[0].Tekst.contains(QStringLiteral("Wartość musi być liczbą")));
    EXPECT_EQ(okno.Edit1->text(), QStringLiteral("15"));
    EXPECT_EQ(okno.Wartosc1, 15);
    EXPECT_EQ(Fokus(), okno.Edit1);

    // A control bound to the handler takes its value when it reports one.
    okno.PowiazZmiane(okno.Edit2);
    okno.Edit2->setText(QStringLiteral("42"));
    EXPECT_EQ(okno.Wartosc2, 2);
    Q_EMIT okno.Edit2->editingFinished();
    EXPECT_EQ(okno.Wartosc2, 42);
}

// A window whose first field's handler builds its row of buttons afresh (as a list rebuilds its filter
// buttons): a pass over all the controls skips those it deleted, and takes no control twice.
class TOknoZPrzebudowa : public TFmQORWDDlgBase
{
public:
    TOknoZPrzebudowa()
    {
        auto* uklad = new QVBoxLayout(PodajObszar());
        Pole = new QLineEdit(PodajObszar());
        uklad->addWidget(Pole);
        Panel = new QWidget(PodajObszar());
        new QVBoxLayout(Panel);
        uklad->addWidget(Panel);
        Przebuduj();
    }
    void Przebuduj()
    {
        for (QToolButton* b : Panel->findChildren<QToolButton*>()) {
            Usuniete.insert(b);
            delete b;
        }
        for (int i = 0; i < 3; ++i)
            Panel->layout()->addWidget(new QToolButton(Panel));
    }
    // Notes the control a pass takes; false for one deleted, which must not be touched.
    bool Wez(std::vector<QWidget*>& obieg, QWidget* kontrolka)
    {
        obieg.push_back(kontrolka);
        if (Usuniete.count(kontrolka))
            return false;
        if (kontrolka == Pole)
            Przebuduj();
        return true;
    }
    void DostosujKontrolke(QWidget* kontrolka) override
    {
        if (Wez(Dostosowane, kontrolka))
            TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
    }
    void AkceptujKontrolke(QWidget* kontrolka) override
    {
        if (Wez(Przyjete, kontrolka))
            TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
    }

    QLineEdit* Pole;
    QWidget* Panel;
    std::set<QWidget*> Usuniete;
    std::vector<QWidget*> Dostosowane;
    std::vector<QWidget*> Przyjete;
};

TEST(OknoPrzebudowywane, ObiegKontrolekPomijaUsunietePrzezWczesniejsza)
{
    TOknoZPrzebudowa okno;
    okno.show();
    okno.DostosujWszystkieKontrolki();
    okno.AkceptujWszystkieKontrolki();
    for (const auto* obieg : {&okno.Dostosowane, &okno.Przyjete}) {
        ASSERT_FALSE(obieg->empty());
        EXPECT_NE(std::find(obieg->begin(), obieg->end(), okno.Pole), obieg->end());
        for (QWidget* w : *obieg)
            EXPECT_EQ(okno.Usuniete.count(w), 0u) << "a control deleted earlier in the pass was taken";
    }
}

// A window closed by its owner while the user is typing in a bound field: the field reports its edit as it
// loses the focus to the closing window, and nothing of the window may answer it by then.
TEST(OknoZamykane, PoleWEdycjiNieZglaszaZmianyNiszczonemuOknu)
{
    UstawKatalogUstawien();
    auto okno = std::make_unique<TOknoPol>();
    okno->PowiazZmiane(okno->Edit2);
    okno->show();
    QApplication::setActiveWindow(okno.get());
    okno->DostosujWszystkieKontrolki();
    okno->Edit2->setFocus();
    QTest::keyClicks(okno->Edit2, QStringLiteral("7"));
    ASSERT_EQ(QApplication::focusWidget(), okno->Edit2);
    okno.reset();
    SUCCEED();
}

// A window the log-out service may close, or one that refuses it (a long task still running).
class TOknoWylogowania : public TFmQORWDDlgBase
{
public:
    bool CzyZamykacPrzyWylogowaniu() override { return MoznaZamykac; }
    bool MoznaZamykac = true;
};

// While a dialog shows modally the log-out service holds its answers: a window that lets it is cancelled
// by closing it now, one that does not stays open; once hidden the window has left the service.
TEST(OknoModalne, WylogowanieZamykaOknoTylkoZaJegoZgoda)
{
    UstawKatalogUstawien();
    for (const bool moznaZamykac : {true, false}) {
        SCOPED_TRACE(moznaZamykac);
        TOknoWylogowania okno;
        okno.MoznaZamykac = moznaZamykac;
        EXPECT_EQ(TDmQORDBGraphEnvResources::OknoModalne(&okno), nullptr);
        bool pytane = false, mozna = !moznaZamykac, zamknieto = !moznaZamykac, otwarte = false;
        QTimer::singleShot(0, &okno, [&] {
            const auto* odpowiedzi = TDmQORDBGraphEnvResources::OknoModalne(&okno);
            pytane = odpowiedzi != nullptr;
            if (pytane) {
                odpowiedzi->MoznaZamknac(mozna);
                odpowiedzi->ZamknijTeraz(zamknieto);
            }
            otwarte = okno.isVisible();
            if (otwarte)
                okno.UstawWynikModalny(1);
        });
        EXPECT_EQ(okno.ShowModal(), moznaZamykac ? 2 : 1);
        EXPECT_TRUE(pytane);
        EXPECT_EQ(mozna, moznaZamykac);
        EXPECT_EQ(zamknieto, moznaZamykac);
        EXPECT_EQ(otwarte, !moznaZamykac);
        EXPECT_EQ(TDmQORDBGraphEnvResources::OknoModalne(&okno), nullptr);
    }
}

// OK takes every control's value: a grid cell still being typed reaches the window's handler too, also
// when it runs inside the guard that holds off the controls' own change reports.
TEST_F(OknaBazowe, WszystkieKontrolkiZamykajaEdycjeKomorki)
{
    auto* naglowek = new TMHeader(okno.PodajObszar());
    auto* siatka = new TMTextGrid(okno.PodajObszar(), naglowek, QStringLiteral("Siatka"));
    okno.PodajObszar()->layout()->addWidget(naglowek);
    okno.PodajObszar()->layout()->addWidget(siatka);
    naglowek->GetSections().Add(QStringLiteral("Tekst"), QStringLiteral("Tekst"), 80);
    QString wartosc = QStringLiteral("a");
    bool podStraza = true;
    siatka->OnGetEditStyle = [](int, int) { return TMTextGrid::esSimple; };
    siatka->OnGetText = [&](int, int, QString& t) { t = wartosc; };
    siatka->OnGetEditText = siatka->OnGetText;
    siatka->OnAcceptText = [&](int, int, const QString& t, int) {
        wartosc = t;
        podStraza = okno.AkceptacjaWszystkich;
    };
    siatka->SetRowCount(1);
    siatka->show();
    siatka->setFocus();
    siatka->SetCell(0, 0);
    const QString wpisany = QStringLiteral("wpisany");
    ASSERT_TRUE(siatka->ShowEditor(&wpisany));

    okno.AkceptujWszystkieKontrolki();
    EXPECT_EQ(wartosc, wpisany);
    EXPECT_TRUE(podStraza);
    EXPECT_FALSE(okno.AktualizacjaKontrolek);
}

TEST_F(OknaBazowe, StrzalkiIEnterPrzechodzaMiedzyPolami)
{
    okno.Edit1->setText(QStringLiteral("7"));
    OknaTestowe::Klawisz(&okno, Qt::Key_Down);
    EXPECT_EQ(Fokus(), okno.Edit2);
    EXPECT_EQ(okno.Wartosc1, 7);
    okno.Edit2->setText(QStringLiteral("8"));
    OknaTestowe::Klawisz(&okno, Qt::Key_Return);
    EXPECT_EQ(okno.Wartosc2, 8);
    EXPECT_EQ(Fokus(), okno.Memo);
    EXPECT_EQ(okno.Entery, std::vector<bool>({false}));
    OknaTestowe::Klawisz(&okno, Qt::Key_Up);
    EXPECT_EQ(Fokus(), okno.Edit2);
    // Ctrl+Enter confirms without moving on; Ctrl+Tab does nothing.
    OknaTestowe::Klawisz(&okno, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(okno.Entery, std::vector<bool>({false, true}));
    EXPECT_EQ(Fokus(), okno.Edit2);
    OknaTestowe::Klawisz(&okno, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Fokus(), okno.Edit2);

    // A value the data refuses keeps the focus where it is.
    OknaTestowe::TOdpowiedzi odpowiedzi;
    okno.Edit2->blockSignals(true);
    okno.Edit2->setText(QStringLiteral("abc"));
    okno.Edit2->blockSignals(false);
    OknaTestowe::Klawisz(&okno, Qt::Key_Down);
    EXPECT_EQ(Fokus(), okno.Edit2);
    EXPECT_EQ(odpowiedzi.Pytania.size(), 1u);
}

TEST_F(OknaBazowe, MemoIDrzewoZatrzymujaKlawisze)
{
    okno.Memo->setPlainText(QStringLiteral("a\nb\nc"));
    okno.Memo->setFocus();
    QTextCursor kursor = okno.Memo->textCursor();
    kursor.setPosition(2);
    okno.Memo->setTextCursor(kursor);
    // From the middle line the arrows move the caret, not the focus.
    OknaTestowe::Klawisz(&okno, Qt::Key_Up);
    EXPECT_EQ(Fokus(), okno.Memo);
    EXPECT_EQ(okno.Memo->textCursor().position(), 0);
    OknaTestowe::Klawisz(&okno, Qt::Key_Up);
    EXPECT_EQ(Fokus(), okno.Edit2);

    okno.Memo->setFocus();
    kursor.setPosition(4);
    kursor.setPosition(5, QTextCursor::KeepAnchor);
    okno.Memo->setTextCursor(kursor);
    OknaTestowe::Klawisz(&okno, Qt::Key_Down);
    EXPECT_EQ(Fokus(), okno.Memo);
    kursor.setPosition(5);
    okno.Memo->setTextCursor(kursor);
    OknaTestowe::Klawisz(&okno, Qt::Key_Down);
    EXPECT_EQ(Fokus(), okno.Drzewo);

    // Enter goes to an editable memo itself.
    okno.Memo->setFocus();
    OknaTestowe::Klawisz(&okno, Qt::Key_Return);
    EXPECT_EQ(Fokus(), okno.Memo);
    EXPECT_EQ(okno.Memo->toPlainText().count(u'\n'), 3);

    // Return in a filter editor is the editor's own.
    auto* filtr = new TMFilterEdit(okno.PodajObszar());
    okno.PodajObszar()->layout()->addWidget(filtr);
    filtr->show();
    filtr->setFocus();
    okno.Entery.clear();
    OknaTestowe::Klawisz(&okno, Qt::Key_Return);
    EXPECT_TRUE(okno.Entery.empty());
    EXPECT_EQ(Fokus(), filtr);

    // The tree keeps Up and Down for its rows; Enter confirms and moves on.
    okno.Drzewo->setFocus();
    OknaTestowe::Klawisz(&okno, Qt::Key_Down);
    EXPECT_EQ(Fokus(), okno.Drzewo);
    EXPECT_EQ(okno.Drzewo->currentIndex().row(), 1);
    OknaTestowe::Klawisz(&okno, Qt::Key_Return);
    EXPECT_NE(Fokus(), okno.Drzewo);
}

// A read-only memo (a stored note the user may not change) is read with the arrows like any other: they
// move its caret from line to line and leave it only from its first or last line.
TEST_F(OknaBazowe, MemoTylkoDoOdczytuPrzesuwaKursorStrzalkami)
{
    okno.Memo->setPlainText(QStringLiteral("a\nb\nc"));
    UstawMemoTylkoDoOdczytu(*okno.Memo, true);
    okno.Memo->setFocus();
    OknaTestowe::Klawisz(&okno, Qt::Key_Down);
    EXPECT_EQ(Fokus(), okno.Memo);
    EXPECT_EQ(okno.Memo->textCursor().position(), 2);
    OknaTestowe::Klawisz(&okno, Qt::Key_Down);
    EXPECT_EQ(okno.Memo->textCursor().position(), 4);
    OknaTestowe::Klawisz(&okno, Qt::Key_Up);
    EXPECT_EQ(okno.Memo->textCursor().position(), 2);
    OknaTestowe::Klawisz(&okno, Qt::Key_Down);
    OknaTestowe::Klawisz(&okno, Qt::Key_Down);
    EXPECT_EQ(Fokus(), okno.Drzewo);
    EXPECT_EQ(okno.Memo->toPlainText(), QStringLiteral("a\nb\nc"));

    // Made editable again it takes typing, and still read-only once more.
    UstawMemoTylkoDoOdczytu(*okno.Memo, false);
    okno.Memo->setFocus();
    QTest::keyClicks(okno.Memo, QStringLiteral("x"));
    EXPECT_EQ(okno.Memo->toPlainText().count(u'x'), 1);
    UstawMemoTylkoDoOdczytu(*okno.Memo, true);
    QTest::keyClicks(okno.Memo, QStringLiteral("y"));
    EXPECT_FALSE(okno.Memo->toPlainText().contains(u'y'));
}

// Tab and Shift+Tab leave a memo for the next and the previous field, as they leave every field, and put no
// tab character into its text; Ctrl+Tab does nothing there either.
TEST_F(OknaBazowe, TabOpuszczaMemoJakKazdePole)
{
    okno.Memo->setFocus();
    QTest::keyClicks(okno.Memo, QStringLiteral("ab"));
    OknaTestowe::Klawisz(&okno, Qt::Key_Tab);
    EXPECT_EQ(Fokus(), okno.Drzewo);
    okno.Memo->setFocus();
    OknaTestowe::Klawisz(&okno, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Fokus(), okno.Edit2);
    okno.Memo->setFocus();
    OknaTestowe::Klawisz(&okno, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Fokus(), okno.Memo);
    EXPECT_EQ(okno.Memo->toPlainText(), QStringLiteral("ab"));
}

TEST_F(OknaBazowe, BladAkcjiPokazanyOknoZostaje)
{
    OknaTestowe::TOdpowiedzi odpowiedzi;
    OknaTestowe::Klawisz(&okno, Qt::Key_F7);
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_TRUE(odpowiedzi.Pytania[0].Tekst.contains(QStringLiteral("Akcja się nie udała")));
    EXPECT_TRUE(okno.isVisible());
    // A disabled button's shortcut does nothing.
    okno.PodajStatBar()->ButtonByName(QStringLiteral("Akcja")).SetEnabled(false);
    OknaTestowe::Klawisz(&okno, Qt::Key_F7);
    EXPECT_EQ(odpowiedzi.Pytania.size(), 1u);
}

TEST_F(OknaBazowe, KliknieciePrzyciskuZKodu)
{
    QToolButton przycisk(&okno);
    int klikniecia = 0;
    QObject::connect(&przycisk, &QToolButton::clicked, [&] { ++klikniecia; });
    przycisk.setEnabled(false);
    EXPECT_FALSE(okno.KliknijPrzycisk(&przycisk));
    EXPECT_FALSE(okno.KliknijPrzycisk(nullptr));
    EXPECT_EQ(klikniecia, 0);
    przycisk.setEnabled(true);
    przycisk.setProperty("Tag", 1);
    EXPECT_TRUE(okno.KliknijPrzycisk(&przycisk));
    EXPECT_EQ(klikniecia, 1);
}

// A key clicks no button of a page whose tab the window hides, however deep the page: the operator could
// not reach it. A page merely not shown is another matter.
TEST_F(OknaBazowe, PrzyciskUkrytejStronyNieKlikniety)
{
    QTabWidget zakladki(&okno);
    auto* pierwsza = new QWidget;
    auto* druga = new QTabWidget;
    zakladki.addTab(pierwsza, QStringLiteral("Pierwsza"));
    zakladki.addTab(druga, QStringLiteral("Druga"));
    auto* strona = new QWidget;
    druga->addTab(new QWidget, QStringLiteral("A"));
    druga->addTab(strona, QStringLiteral("B"));
    auto* przycisk = new QToolButton(strona);
    int klikniecia = 0;
    QObject::connect(przycisk, &QToolButton::clicked, [&] { ++klikniecia; });
    EXPECT_FALSE(okno.KliknijPrzycisk(przycisk));
    EXPECT_EQ(klikniecia, 1) << "a page not shown";
    for (const auto& [opis, ukryj] :
         {std::pair{"its own tab hidden", std::function<void()>([&] { druga->setTabVisible(1, false); })},
          std::pair{"the outer tab hidden", std::function<void()>([&] {
                        druga->setTabVisible(1, true);
                        zakladki.setTabVisible(1, false);
                    })}}) {
        ukryj();
        EXPECT_FALSE(okno.KliknijPrzycisk(przycisk)) << opis;
        EXPECT_EQ(klikniecia, 1) << opis;
    }
}

// Placement of windows under their keys.
class UstawieniaOkien : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { UstawKatalogUstawien(); }
    void Zapisz(const QString& klucz, std::initializer_list<std::pair<const char*, QVariant>> wartosci)
    {
        auto rejestr = Ustawienia::Uzytkownika();
        rejestr->remove(klucz);
        for (const auto& [nazwa, wartosc] : wartosci)
            rejestr->setValue(klucz + QLatin1Char('/') + QString::fromLatin1(nazwa), wartosc);
    }
    QVariant Odczytaj(const QString& klucz, const char* nazwa)
    {
        return Ustawienia::Uzytkownika()->value(klucz + QLatin1Char('/') + QString::fromLatin1(nazwa));
    }
    QRect Ekran() { return QGuiApplication::primaryScreen()->geometry(); }
};

TEST_F(UstawieniaOkien, PolozenieWGranicachEkranu)
{
    TFmQORWDDlgBase okno;
    okno.resize(300, 200);
    Zapisz(QStringLiteral("Okna/Test"), {{"Left", 5000}, {"Top", -40}, {"Width", 99999}, {"Height", 150}});
    EXPECT_TRUE(okno.WczytajUstawienia(QStringLiteral("Okna\\Test")));
    EXPECT_EQ(okno.width(), Ekran().width());
    EXPECT_EQ(okno.height(), 150);
    EXPECT_EQ(okno.x(), 0);
    EXPECT_EQ(okno.y(), 0);
    Zapisz(QStringLiteral("Okna/Test"), {{"Left", 5000}, {"Top", 10}, {"Width", 200}, {"Height", "zly"}});
    EXPECT_TRUE(okno.WczytajUstawienia(QStringLiteral("Okna\\Test")));
    // Without both sizes the window keeps its own size and only moves.
    EXPECT_EQ(okno.width(), Ekran().width());
    EXPECT_EQ(okno.x(), Ekran().width() - okno.width());

    Zapisz(QStringLiteral("Okna/Test"), {});
    okno.resize(300, 200);
    EXPECT_FALSE(okno.WczytajUstawienia(QStringLiteral("Okna\\Test")));
    EXPECT_EQ(okno.x(), (Ekran().width() - 300) / 2);
}

class TOknoStale : public TFmQORWDDlgBase
{
public:
    TOknoStale()
    {
        UstawRamkeStala();
        resize(300, 200);
    }
};

TEST_F(UstawieniaOkien, OknoOStalejRamceTrzymaSwojRozmiar)
{
    TOknoStale okno;
    Zapisz(QStringLiteral("Okna/Stale"), {{"Left", 5000}, {"Top", 20}, {"Width", 50}, {"Height", 50}});
    EXPECT_TRUE(okno.WczytajUstawienia(QStringLiteral("Okna\\Stale")));
    EXPECT_EQ(okno.size(), QSize(300, 200));
    EXPECT_EQ(okno.x(), Ekran().width() - 300);
    okno.ZapiszUstawienia(QStringLiteral("Okna\\Stale"));
    EXPECT_FALSE(Odczytaj(QStringLiteral("Okna/Stale"), "Width").isValid());
    EXPECT_FALSE(Odczytaj(QStringLiteral("Okna/Stale"), "Maximized").isValid());
}

TEST_F(UstawieniaOkien, KrotszaListaLiczbCzytanaDokladnie)
{
    TFmQORWDDlgBase okno;
    const QList<int> piec{1, 2, 3, 4, 5};
    okno.ZapiszUstawienia(QStringLiteral("Okna\\Lista"), &piec);
    const QList<int> dwie{7, 8};
    okno.ZapiszUstawienia(QStringLiteral("Okna\\Lista"), &dwie);
    EXPECT_FALSE(Odczytaj(QStringLiteral("Okna/Lista"), "Param3").isValid());
    EXPECT_TRUE(Odczytaj(QStringLiteral("Okna/Lista"), "Param4").isValid());
    QList<int> odczytane{9};
    okno.WczytajUstawienia(QStringLiteral("Okna\\Lista"), &odczytane);
    EXPECT_EQ(odczytane, dwie);
}

TEST_F(UstawieniaOkien, ZmaksymalizowaneZachowujeZwyklePolozenie)
{
    TFmQORWDDlgBase okno;
    okno.setGeometry(40, 50, 320, 240);
    okno.ZapiszUstawienia(QStringLiteral("Okna\\Maks"));
    okno.setWindowState(Qt::WindowMaximized);
    okno.ZapiszUstawienia(QStringLiteral("Okna\\Maks"));
    EXPECT_EQ(Odczytaj(QStringLiteral("Okna/Maks"), "Maximized").toInt(), 1);
    EXPECT_EQ(Odczytaj(QStringLiteral("Okna/Maks"), "Left").toInt(), 40);
    EXPECT_EQ(Odczytaj(QStringLiteral("Okna/Maks"), "Width").toInt(), 320);

    TFmQORWDDlgBase drugie;
    EXPECT_TRUE(drugie.WczytajUstawienia(QStringLiteral("Okna\\Maks")));
    EXPECT_TRUE(drugie.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(drugie.normalGeometry().isValid() ? drugie.normalGeometry().width() : drugie.width(), 320);
}

} // namespace OknaBazoweTest
