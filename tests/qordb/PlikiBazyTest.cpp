#include "platform/korvel/MException.h"
#include "platform/korvel/MFile.h"
#include "platform/korvel/PlikiOtwartychBaz.h"
#include "platform/korvel/ui/OknoPliku.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/ZamkiSQLite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <functional>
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
    auto krok = std::make_shared<std::function<void()>>();
    *krok = [krok, katalog, &pokazano] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* okno = qobject_cast<T*>(w); okno != nullptr && okno->isVisible()) {
                Obejrzyj(*okno, katalog);
                pokazano = true;
                okno->reject();
                *krok = nullptr;
                return;
            }
        QTimer::singleShot(10, *krok);
    };
    QTimer::singleShot(0, *krok);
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
    for (const QString& sciezka : {Baza, Baza + u"-wal"_s, Baza + u"-shm"_s}) {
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
    const QString filtr = u"Wszystkie pliki (*)"_s;
    const struct {
        const char* rodzaj;
        std::function<void()> pokaz;
    } przypadki[] = {
        {"open", [&] { TOknoPliku::PlikDoOdczytu(nullptr, {}, Katalog, filtr); }},
        {"save", [&] { TOknoPliku::PlikDoZapisu(nullptr, {}, QDir(Katalog).filePath(u"x.txt"_s), filtr); }},
        {"folder", [&] { TOknoPliku::Katalog(nullptr, {}, Katalog); }},
        {"detail view",
         [&] {
             const auto okno = TOknoPliku::Utworz(nullptr, {}, Katalog, filtr);
             okno->setViewMode(QFileDialog::Detail);
             okno->exec();
         }},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.rodzaj);
        bool pokazano = false;
        ObejrzyjIZamknij<QFileDialog>(Katalog, pokazano);
        p.pokaz();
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

} // namespace
