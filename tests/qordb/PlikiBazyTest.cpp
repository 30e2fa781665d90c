#include "platform/korvel/MException.h"
#include "platform/korvel/MFile.h"
#include "platform/korvel/PlikiOtwartychBaz.h"
#include "platform/korvel/ui/OknoPliku.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/ZamkiSQLite.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace
{

ino_t Inode(const QString& sciezka)
{
    struct stat dane {
    };
    return ::stat(QFile::encodeName(sciezka).constData(), &dane) == 0 ? dane.st_ino : 0;
}

// What a user's look at a dialog makes its models do: the folder listed whole, each entry's icon and type
// asked for, the window painted.
void Obejrzyj(QWidget& okno, const QString& katalog)
{
    for (QFileSystemModel* model : okno.findChildren<QFileSystemModel*>()) {
        const int wpisow = int(QDir(katalog).entryList(model->filter() | QDir::NoDotAndDotDot).size());
        const QModelIndex korzen = model->index(katalog);
        model->fetchMore(korzen);
        EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(korzen) >= wpisow; }, 5000))
            << "listed " << model->rowCount(korzen) << " of " << wpisow;
        for (int i = 0; i < model->rowCount(korzen); ++i) {
            const QModelIndex wpis = model->index(i, 0, korzen);
            (void)model->data(wpis, Qt::DecorationRole);
            (void)model->type(wpis);
            (void)model->data(model->index(i, 2, korzen), Qt::DisplayRole);
        }
    }
    // The model's file-information thread answers a little later.
    QTest::qWait(300);
    (void)okno.grab();
}

// Closes the next dialog of the type once it has been looked at.
template <class T> void ObejrzyjIZamknij(const QString& katalog, bool& pokazano)
{
    OknaTestowe::PodczasOkna<T>([katalog, &pokazano](T& okno) {
        Obejrzyj(okno, katalog);
        pokazano = true;
        okno.reject();
    });
}

// The view of a dialog's folder that the user sees.
QAbstractItemView& Widok(QFileDialog& okno)
{
    QAbstractItemView* widok = okno.viewMode() == QFileDialog::Detail
                                   ? static_cast<QAbstractItemView*>(okno.findChild<QTreeView*>(u"treeView"_s))
                                   : okno.findChild<QListView*>(u"listView"_s);
    EXPECT_NE(widok, nullptr);
    return *widok;
}

// The names the dialog lists in its folder, once the folder has been read.
QStringList Lista(QFileDialog& okno, const QString& oczekiwany)
{
    QAbstractItemView& widok = Widok(okno);
    QStringList nazwy;
    const auto czytaj = [&] {
        nazwy.clear();
        const QAbstractItemModel* model = widok.model();
        for (int i = 0; i < model->rowCount(widok.rootIndex()); ++i)
            nazwy << model->index(i, 0, widok.rootIndex()).data().toString();
        return nazwy.contains(oczekiwany);
    };
    EXPECT_TRUE(QTest::qWaitFor(czytaj, 5000)) << nazwy.join(u", "_s).toStdString();
    // The model's file-information thread answers a little later; what it adds is read again.
    QTest::qWait(300);
    czytaj();
    return nazwy;
}

// A right click on a listed entry, as the user clicks: the texts of what its menu offers.
QStringList MenuWpisu(QFileDialog& okno, const QString& nazwa)
{
    QAbstractItemView& widok = Widok(okno);
    QModelIndex wpis;
    for (int i = 0; i < widok.model()->rowCount(widok.rootIndex()); ++i)
        if (const QModelIndex w = widok.model()->index(i, 0, widok.rootIndex()); w.data().toString() == nazwa)
            wpis = w;
    EXPECT_TRUE(wpis.isValid()) << nazwa.toStdString();
    QStringList teksty;
    const auto przeczytaj = [&teksty] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        for (QAction* a : menu->actions())
            if (a->isVisible() && !a->isSeparator())
                teksty << a->text().remove(u'&');
        menu->close();
    };
    // The menu may run a loop of its own.
    QTimer::singleShot(0, przeczytaj);
    const QPoint miejsce = widok.visualRect(wpis).center();
    QContextMenuEvent klik(QContextMenuEvent::Mouse, miejsce, widok.viewport()->mapToGlobal(miejsce));
    QApplication::sendEvent(widok.viewport(), &klik);
    przeczytaj();
    QCoreApplication::processEvents();
    EXPECT_FALSE(teksty.isEmpty()) << "no menu for " << nazwa.toStdString();
    return teksty;
}

// Answers every box of Qt's own that shows while it lives with the given button.
class TOdpowiedziQt
{
public:
    explicit TOdpowiedziQt(QMessageBox::StandardButton przycisk)
    {
        QObject::connect(&FCzas, &QTimer::timeout, [przycisk] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* pytanie = qobject_cast<QMessageBox*>(w); pytanie != nullptr && pytanie->isVisible())
                    if (QAbstractButton* b = pytanie->button(przycisk))
                        b->click();
        });
        FCzas.start(20);
    }

private:
    QTimer FCzas;
};

// The entry chosen and the Delete key pressed in the active dialog, the dialog's question answered "Tak".
void UsunKlawiszem(QFileDialog& okno, const QString& nazwa)
{
    okno.selectFile(nazwa);
    const TOdpowiedziQt tak(QMessageBox::Yes);
    QApplication::setActiveWindow(&okno);
    QWidget& widok = Widok(okno);
    widok.setFocus();
    QTest::keyClick(&widok, Qt::Key_Delete);
    QTest::qWait(200);
}

// Every kind of the program's file dialog, shown on a folder, with an entry of the folder it lists.
struct TRodzajOkna {
    const char* Rodzaj;
    QString Wpis;
    std::function<void()> Pokaz;
};

std::vector<TRodzajOkna> RodzajeOkien(const QString& katalog)
{
    const QString filtr = u"Wszystkie pliki (*)"_s;
    return {
        {"open", u"TOWARY_I.txt"_s, [=] { TOknoPliku::PlikDoOdczytu(nullptr, {}, katalog, filtr); }},
        {"save", u"TOWARY_I.txt"_s,
         [=] { TOknoPliku::PlikDoZapisu(nullptr, {}, QDir(katalog).filePath(u"x.txt"_s), filtr); }},
        {"folder", u"podkatalog"_s, [=] { TOknoPliku::Katalog(nullptr, {}, katalog); }},
        {"detail view", u"TOWARY_I.txt"_s,
         [=] {
             const auto okno = TOknoPliku::Utworz(nullptr, {}, katalog, filtr);
             okno->setViewMode(QFileDialog::Detail);
             okno->exec();
         }},
    };
}

class PlikiBazy : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Baza = FDb->Nazwa();
        Katalog = QFileInfo(Baza).absolutePath();
        QFile inny(QDir(Katalog).filePath(u"TOWARY_I.txt"_s));
        ASSERT_TRUE(inny.open(QIODevice::WriteOnly));
        ASSERT_TRUE(ZamkiSQLite(Baza).Oba()) << "the connection holds its locks after log-in";
        ASSERT_NE(Inode(Baza + u"-wal"_s), 0u);
    }

    std::unique_ptr<TestDatabase> FDb = std::make_unique<TestDatabase>();
    QString Baza;
    QString Katalog;
};

TEST_F(PlikiBazy, TheFilesOfAnOpenDatabaseAreRefusedUnopenedSoItsLocksStay)
{
    for (const QString& sciezka : {Baza, Baza + u"-wal"_s, Baza + u"-shm"_s, Baza + u"-kolejka"_s}) {
        SCOPED_TRACE(sciezka.toStdString());
        TMFile plik;
        plik.SetPath(sciezka);
        EXPECT_THROW(plik.Open(), EMException);
        const QString blad = TPlikiOtwartychBaz::Blad(sciezka);
        EXPECT_EQ(blad, u"Plik %1 jest plikiem otwartej bazy danych %2 i program nie może go odczytać ani "
                        u"zapisać.\nWskaż inny plik."_s.arg(sciezka, QFileInfo(Baza).canonicalFilePath()));
        EXPECT_TRUE(ZamkiSQLite(Baza).Oba());
    }

    // What the refusal spares the connection: any descriptor of the file closed drops its lock.
    {
        QFile obcy(Baza);
        ASSERT_TRUE(obcy.open(QIODevice::ReadOnly));
    }
    EXPECT_FALSE(ZamkiSQLite(Baza).Baza);

    // Once the connection is gone the file is an ordinary one again.
    FDb.reset();
    EXPECT_TRUE(TPlikiOtwartychBaz::Blad(Baza).isEmpty());
}

TEST_F(PlikiBazy, EveryKindOfTheProgramsFileDialogListsTheDatabasesFolderWithoutOpeningItsFiles)
{
    const ino_t wal = Inode(Baza + u"-wal"_s);
    for (const TRodzajOkna& p : RodzajeOkien(Katalog)) {
        SCOPED_TRACE(p.Rodzaj);
        bool pokazano = false;
        ObejrzyjIZamknij<QFileDialog>(Katalog, pokazano);
        p.Pokaz();
        EXPECT_TRUE(pokazano);
        const TZamkiSQLite zamki = ZamkiSQLite(Baza);
        EXPECT_TRUE(zamki.Baza);
        EXPECT_TRUE(zamki.PamiecWspolna);
    }
    EXPECT_EQ(Inode(Baza + u"-wal"_s), wal);
}

TEST_F(PlikiBazy, ThePrintDialogsFileNameCompletionListsTheHomeFolderWithoutOpeningItsFiles)
{
    // The database in the user's home folder, which the print dialog lists for its output file.
    const QByteArray dom = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(Katalog));
    {
        QPrinter drukarka;
        QPrintDialog okno(&drukarka);
        TOknoPliku::ListujBezOdczytu(&okno);
        bool pokazano = false;
        ObejrzyjIZamknij<QPrintDialog>(Katalog, pokazano);
        okno.exec();
        EXPECT_TRUE(pokazano);
    }
    qputenv("HOME", dom);
    EXPECT_TRUE(ZamkiSQLite(Baza).Oba());
}

TEST_F(PlikiBazy, NoFileDialogDeletesRenamesOrListsTheDatabasesFiles)
{
    const ino_t wal = Inode(Baza + u"-wal"_s);
    const QString nazwaBazy = QFileInfo(Baza).fileName();
    ASSERT_TRUE(QDir(Katalog).mkdir(u"podkatalog"_s));
    // What a dialog offers on an entry, in the program's language and in Qt's own.
    const QStringList zakazane = {u"Usuń"_s, u"Zmień nazwę"_s, u"Nowy katalog"_s, u"Delete"_s, u"Rename"_s,
                                  u"New Folder"_s};

    const auto obejrzyj = [&](QFileDialog& okno, const QString& wpis) {
        const QStringList nazwy = Lista(okno, wpis);
        for (const QString& n : nazwy)
            EXPECT_FALSE(n.startsWith(nazwaBazy)) << n.toStdString();
        for (const QString& tekst : MenuWpisu(okno, wpis))
            EXPECT_FALSE(zakazane.contains(tekst)) << tekst.toStdString();
        UsunKlawiszem(okno, wpis);
        EXPECT_TRUE(QFileInfo::exists(QDir(Katalog).filePath(wpis)));
        // Chosen by its name, which the list does not show.
        UsunKlawiszem(okno, nazwaBazy + u"-wal"_s);
        EXPECT_EQ(Inode(Baza + u"-wal"_s), wal);
        UsunKlawiszem(okno, nazwaBazy + u"-kolejka"_s);
        EXPECT_TRUE(QFileInfo::exists(Baza + u"-kolejka"_s));
    };

    for (const TRodzajOkna& p : RodzajeOkien(Katalog)) {
        SCOPED_TRACE(p.Rodzaj);
        bool pokazano = false;
        OknaTestowe::PodczasOkna<QFileDialog>([&](QFileDialog& okno) {
            obejrzyj(okno, p.Wpis);
            pokazano = true;
            okno.reject();
        });
        p.Pokaz();
        EXPECT_TRUE(pokazano);
    }

    // The print dialog chooses its output file in the program's dialog too, and refuses the database's files.
    const QByteArray dom = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(Katalog));
    {
        QPrinter drukarka;
        QPrintDialog okno(&drukarka);
        TOknoPliku::ListujBezOdczytu(&okno);
        bool wybrano = false;
        OknaTestowe::PodczasOkna<QPrintDialog>([&](QPrintDialog& druk) {
            OknaTestowe::PodczasOkna<QFileDialog>([&](QFileDialog& plik) {
                obejrzyj(plik, u"TOWARY_I.txt"_s);
                wybrano = true;
                plik.reject();
            });
            druk.findChild<QAbstractButton*>(u"fileBrowser"_s)->click();
            OknaTestowe::TOdpowiedzi odpowiedzi;
            druk.findChild<QLineEdit*>(u"filename"_s)->setText(Baza + u"-wal"_s);
            druk.findChild<QLineEdit*>(u"filename"_s)->setEnabled(true);
            // OK is refused with the program's own words, before the dialog opens the file to try it.
            const TOdpowiedziQt nie(QMessageBox::No);
            druk.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            EXPECT_TRUE(druk.isVisible());
            ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
            EXPECT_TRUE(odpowiedzi.Pytania[0].Tekst.startsWith(u"Plik %1-wal jest plikiem otwartej bazy"_s.arg(Baza)))
                << odpowiedzi.Pytania[0].Tekst.toStdString();
            druk.reject();
        });
        okno.exec();
        EXPECT_TRUE(wybrano);
    }
    qputenv("HOME", dom);
    EXPECT_TRUE(ZamkiSQLite(Baza).Oba());
    EXPECT_EQ(Inode(Baza + u"-wal"_s), wal);
}

TEST_F(PlikiBazy, ANameWithAWildcardTypedInAFileDialogFiltersTheListInsteadOfNamingTheFile)
{
    for (const char* nazwa : {"a.txt", "b.cfg"}) {
        QFile plik(QDir(Katalog).filePath(QString::fromLatin1(nazwa)));
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    }
    const struct {
        const char* wpisane;
        bool pokazujeTxt;
        bool pokazujeCfg;
    } filtry[] = {{"*", true, true}, {"*.cfg", false, true}, {"?.txt;*.cfg", true, true}};
    OknaTestowe::PodczasOkna<QFileDialog>([&](QFileDialog& okno) {
        auto* nazwa = okno.findChild<QLineEdit*>(u"fileNameEdit"_s);
        for (const auto& f : filtry) {
            SCOPED_TRACE(f.wpisane);
            nazwa->setText(QString::fromLatin1(f.wpisane));
            QTest::keyClick(nazwa, Qt::Key_Return);
            EXPECT_TRUE(okno.isVisible());
            QTest::qWait(300);
            const QStringList lista = Lista(okno, u"b.cfg"_s);
            EXPECT_EQ(lista.contains(u"a.txt"_s), f.pokazujeTxt) << lista.join(u", "_s).toStdString();
            EXPECT_EQ(lista.contains(u"b.cfg"_s), f.pokazujeCfg) << lista.join(u", "_s).toStdString();
        }
        nazwa->setText(u"wynik.txt"_s);
        QTest::keyClick(nazwa, Qt::Key_Return);
    });
    const QString wybrany = TOknoPliku::PlikDoZapisu(nullptr, {}, QDir(Katalog).filePath(u"x.txt"_s),
                                       u"Pliki tekstowe (*.txt);;Wszystkie pliki (*)"_s);
    EXPECT_EQ(QFileInfo(wybrany).absoluteFilePath(), QDir(Katalog).filePath(u"wynik.txt"_s));
}

} // namespace
