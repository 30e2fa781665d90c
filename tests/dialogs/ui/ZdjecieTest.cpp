/*
 * Checks the goods picture window against real image files. The fixture writes them to a temporary
 * folder and points the database's picture setting at it; Pokaz then opens the window through the
 * goods card services, so the registration in SetUp has to come first. The file name passes
 * through one reference: it goes in as the file to select and comes out as the choice. With wybor
 * true the window lets the user choose, with false it only previews.
 */
#include "dialogs/ui/FmQORZdjecie.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/TowarTest.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace
{

using namespace OknaTestowe;

// Goods pictures in a folder of the test: abc.jpg and abd.jpg larger than any square of the window, b.png
// smaller, and a text file that is no picture.
class Zdjecia : public TowarTest
{
protected:
    void SetUp() override
    {
        TowarTest::SetUp();
        // A skip in the base SetUp returns only from that method, so it is asked for here before
        // anything uses the database.
        if (IsSkipped())
            return;
        UstawKatalogUstawien();
        TFmQORZdjecie::Zarejestruj();
        // Twice as wide as high; the preview test relies on this ratio when it expects half the
        // width as the height.
        QImage duzy(2000, 1000, QImage::Format_RGB32);
        duzy.fill(Qt::red);
        for (const char* nazwa : {"abc.jpg", "abd.jpg"})
            ASSERT_TRUE(duzy.save(Katalog.filePath(QString::fromLatin1(nazwa))));
        QImage maly(20, 10, QImage::Format_RGB32);
        maly.fill(Qt::blue);
        ASSERT_TRUE(maly.save(Katalog.filePath(u"b.png"_s)));
        // An empty file is enough, as it is there only to be left out of the list.
        QFile tekst(Katalog.filePath(u"opis.txt"_s));
        ASSERT_TRUE(tekst.open(QIODevice::WriteOnly));
        UstawKatalog(Katalog.path());
        // Set last, so an ASSERT that ends SetUp early leaves it false and TearDown does not touch
        // the setting.
        Ustawiony = true;
    }
    void TearDown() override
    {
        // A database that could not be made leaves nothing to undo.
        if (Ustawiony)
            UstawKatalog(QString());
        // The base goes last, because UstawKatalog still asks Baza() for the database name.
        TowarTest::TearDown();
    }
    void UstawKatalog(const QString& katalog)
    {
        // The setting belongs to one database. Its name is percent-encoded, so a slash in it
        // becomes %2F and adds no level to the key.
        Ustawienia::Instalacji()->setValue(u"KatalogiZdjec/%1/Rodzaj0"_s.arg(QString::fromLatin1(
                                               QUrl::toPercentEncoding(Baza().GetNazwaBazy()))),
                                           katalog);
    }
    bool Pokaz(QString& plik, bool wybor)
    {
        return TUslugiKartyTowaru::Biezace().OknaPomocnicze->PokazZdjecie(&Wykazy(), 0, plik, wybor);
    }
    // A negative index means that no file is selected and must not reach at(), which requires a
    // valid position.
    static QString Wybrany(const TFmQORZdjecie& okno)
    {
        return okno.PodajBiezacy() < 0 ? u"<nie wybrano>"_s : okno.PodajPliki().at(okno.PodajBiezacy());
    }

    // QTemporaryDir deletes the folder with its files when the fixture is destroyed.
    QTemporaryDir Katalog;
    bool Ustawiony = false;
};

TRELVO_NA_OBU_SILNIKACH(Zdjecia);

TEST_P(Zdjecia, TypingFindsAFileByTheBeginningOfItsName)
{
    // The upper-case name must find b.png, and the list's own spelling is what gets selected and
    // shown.
    QString plik = u"B.PNG"_s;
    PodczasOkna<TFmQORZdjecie>([](TFmQORZdjecie& okno) {
        EXPECT_EQ(okno.PodajPliki(), (QStringList{u"abc.jpg"_s, u"abd.jpg"_s, u"b.png"_s}));
        EXPECT_EQ(Wybrany(okno), u"b.png"_s) << "found whatever the letter case";
        EXPECT_EQ(okno.LblZdjecie->text(), u"b.png"_s);
        EXPECT_FALSE(okno.Image->isHidden());
        EXPECT_EQ(okno.Image->pixmap().size(), QSize(20, 10)) << "a smaller picture keeps its size";
        // Saves a picture of the window only when the variable names a folder; the checks do not
        // depend on it.
        if (const QString katalog = qEnvironmentVariable("TRELVO_ZDJECIA_KART"); !katalog.isEmpty())
            okno.grab().save(katalog + u"/zdjecie_wybor.png"_s);
        // Focus events reach widgets only in an active window, and the search below is ended by
        // losing focus.
        QApplication::setActiveWindow(&okno);
        okno.GrLista->setFocus();
        okno.Wpisz(u'b');
        ASSERT_EQ(okno.PodajTekstSzukania(), u"b"_s);
        okno.GrLista->clearFocus();
        EXPECT_EQ(okno.PodajTekstSzukania(), QString()) << "leaving the list ends the search";
        okno.GrLista->setFocus();
        // Each row is one key, the search text after it and the file then selected. "abd" moves on
        // to abd.jpg, and a backspace to "ab" returns to the first match, abc.jpg. No file starts
        // with "abx", so the x is refused and "ab" stays.
        const struct {
            char Znak;
            const char* Tekst;
            const char* Plik;
        } kroki[] = {{'a', "a", "abc.jpg"},
                     {'b', "ab", "abc.jpg"},
                     {'d', "abd", "abd.jpg"},
                     {'\b', "ab", "abc.jpg"},
                     {'x', "ab", "abc.jpg"}};
        for (const auto& k : kroki) {
            okno.Wpisz(QChar::fromLatin1(k.Znak));
            EXPECT_EQ(okno.PodajTekstSzukania(), QString::fromLatin1(k.Tekst)) << k.Znak;
            EXPECT_EQ(Wybrany(okno), QString::fromLatin1(k.Plik)) << k.Znak;
        }
        QColor tlo, kolor;
        okno.GrZnajdz->OnGetColors(0, 0, tlo, kolor);
        EXPECT_EQ(kolor, QColor(255, 0, 0));
        EXPECT_EQ(tlo, okno.palette().color(QPalette::Base)) << "the find line is no greyed cell";
        // Without clearing, the z would be added to "ab"; here it has to fail as a first letter.
        okno.KasujPrzeszukiwarke(true);
        okno.Wpisz(u'z');
        EXPECT_EQ(okno.PodajTekstSzukania(), QString()) << "no file starts so";
        EXPECT_EQ(Wybrany(okno), u"abc.jpg"_s) << "the selection stays";
        okno.GrLista->setFocus();
        Klawisz(&okno, Qt::Key_Return);
    });
    EXPECT_TRUE(Pokaz(plik, true));
    EXPECT_EQ(plik, u"abc.jpg"_s);

    PodczasOkna<TFmQORZdjecie>([](TFmQORZdjecie& okno) {
        // Row 0 is the "<nie wybrano>" line and the files start at row 1. Accepting it answers yes
        // with an empty name, which is not the same as a cancel.
        okno.GrLista->SetRow(0);
        okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    EXPECT_TRUE(Pokaz(plik, true));
    EXPECT_EQ(plik, QString()) << "<nie wybrano> is no picture";
}

TEST_P(Zdjecia, ADoubleClickOnAFileChoosesItAsEnterDoes)
{
    QString plik;
    PodczasOkna<TFmQORZdjecie>([](TFmQORZdjecie& okno) {
        QApplication::setActiveWindow(&okno);
        TMTextGrid& lista = *okno.GrLista;
        // Row 2 is abd.jpg, the second file, as row 0 holds no file. visualRect gives viewport
        // coordinates, so the mouse events go to the viewport.
        const QPoint srodek = lista.visualRect(lista.model()->index(2, 0)).center();
        // As a clerk's double click comes: a click, then the second press.
        QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, srodek);
        QTest::mouseDClick(lista.viewport(), Qt::LeftButton, {}, srodek);
        // If the double click did not close the window, cancelling it lets Pokaz return, and the
        // test fails instead of waiting in the open window.
        if (okno.isVisible())
            okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    EXPECT_TRUE(Pokaz(plik, true));
    EXPECT_EQ(plik, u"abd.jpg"_s);
}

TEST_P(Zdjecia, ANameWithAPathOrAMissingFolderOpensNoFile)
{
    // A file abc.jpg does exist in the folder, so this also shows that the path is not simply
    // stripped off to find a match.
    QString plik = u"../abc.jpg"_s;
    PodczasOkna<TFmQORZdjecie>([](TFmQORZdjecie& okno) {
        EXPECT_EQ(Wybrany(okno), u"<nie wybrano>"_s);
        EXPECT_TRUE(okno.Image->isHidden());
        EXPECT_TRUE(okno.LblBlad->isHidden()) << "no error either";
        okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    EXPECT_FALSE(Pokaz(plik, true));
    // A cancel leaves the caller's name as it was, even though the window found no such file.
    EXPECT_EQ(plik, u"../abc.jpg"_s);

    // Preview: only the picture, Esc reads "Powrót", the answer is always no.
    plik = u"abd.jpg"_s;
    PodczasOkna<TFmQORZdjecie>([](TFmQORZdjecie& okno) {
        EXPECT_TRUE(okno.PanLista->isHidden());
        EXPECT_TRUE(okno.PodajStatBar()->ButtonByName(u"OK"_s).isHidden());
        EXPECT_EQ(okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).GetText(), u"Powrót"_s);
        // The picture shows on opening shrunk into the square, and follows the square as the window grows.
        for (int krok = 0; krok < 2; ++krok) {
            SCOPED_TRACE(krok);
            const int bok = okno.Image->width();
            EXPECT_EQ(okno.Image->height(), bok);
            EXPECT_GT(bok, 100);
            // The 2000 by 1000 picture fills the width: a square of 400 would hold 400 by 200.
            EXPECT_EQ(okno.Image->pixmap().size(), QSize(bok, bok / 2));
            if (const QString katalog = qEnvironmentVariable("TRELVO_ZDJECIA_KART"); !katalog.isEmpty())
                okno.grab().save(katalog + u"/zdjecie_podglad_%1.png"_s.arg(krok));
            okno.resize(okno.width() + 200, okno.height() + 200);
            // Lets the resize and layout events be delivered before the new width is read.
            QApplication::processEvents();
            if (krok == 0)
                EXPECT_GT(okno.Image->width(), bok);
        }
        // The hidden OK is triggered first; the answer of the preview must still be no.
        okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
        okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    EXPECT_FALSE(Pokaz(plik, false));

    // Without the installation's picture folder the key opens no window and says why.
    UstawKatalog(QString());
    bool pokazano = false;
    PodczasOkna<TFmQORZdjecie>(
        [&](TFmQORZdjecie& okno) {
            pokazano = true;
            okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
        },
        200);
    QStringList komunikaty;
    // The handler stores into the local list and answers 1 in place of a message box. It refers to
    // that list, so the former handler is put back before the test ends.
    const auto poprzednia = TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString& tytul, int) {
        komunikaty << tytul + u": "_s + tekst;
        return 1;
    });
    EXPECT_FALSE(Pokaz(plik, true));
    TxTools::UstawObslugeMsgBox(poprzednia);
    // Waits longer than the 200 given to PodczasOkna, so a lambda still pending has had its turn
    // before pokazano is read.
    QTest::qWait(250);
    EXPECT_FALSE(pokazano);
    EXPECT_EQ(komunikaty,
              QStringList{u"Obsługa zdjęć wyłączona: Nie skonfigurowano poprawnie katalogu zdjęć."_s});
}

} // namespace
