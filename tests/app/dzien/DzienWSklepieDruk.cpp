// The day in a shop through the windows a user opens and the print-outs: the goods list's group operations
// with their dialogs and the service password, the label run and the sale printed to a PDF file.

#include "tests/app/dzien/DzienWSklepie.h"

#include "framework/DmQORListaElementow.h"
#include "framework/OknoWykazu.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/ui/FmQORPrzedWydrukiemEtykiet.h"
#include "goods/ui/FmQORWykazTowarow.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/ui/FmQORHasloSerwisowe.h"
#include "pricing/ui/FmQORGrupowaZmianaStawkiVAT.h"
#include "printing/DmQORDrukarka.h"
#include "printing/DmQORGridPrint.h"
#include "printing/QORDaneDoWydruku.h"
#include "printing/QORDokumentDoWydruku.h"
#include "tests/framework/OknaTestowe.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <vector>

namespace dzien
{

void DzienWSklepie::PozycjaMenuGrupowego(TDmQORWDWykazy& wykazy, const QList<int>& towary,
                                         const QString& pozycja)
{
    auto lista = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, &wykazy);
    lista->TrybOkna = 1;
    std::unique_ptr<TOknoWykazu> wykaz = lista->UtworzOkno(TDmQORListaElementow::TrybZaznaczania);
    auto* okno = dynamic_cast<TFmQORWykazTowarow*>(wykaz.get());
    ASSERT_NE(okno, nullptr);
    okno->Przygotuj(true);
    okno->show();
    QApplication::setActiveWindow(okno);
    for (int towId : towary)
        okno->PodajZaznaczone().Add(-1, towId);
    okno->UstawStanKontrolek();
    bool obsluzony = false;
    okno->StatBarButtonClick(&okno->PodajStatBar()->ButtonByName(u"OK"_s), obsluzony);
    auto* menu = okno->findChild<QMenu*>(u"PopMenAkcjeGrupowe"_s);
    ASSERT_NE(menu, nullptr);
    QAction* akcja = nullptr;
    for (QAction* a : menu->actions())
        if (a->objectName() == pozycja)
            akcja = a;
    ASSERT_NE(akcja, nullptr) << pozycja.toStdString();
    ASSERT_TRUE(akcja->isVisible() && akcja->isEnabled()) << pozycja.toStdString();
    menu->hide();
    akcja->trigger();
}

QString DzienWSklepie::TekstPdf(const QString& plik)
{
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_s, {u"-layout"_s, plik, u"-"_s});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return QString();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// 7. The user opens the goods list for a group operation, marks two goods of 23 %, picks "Grupowa zmiana
// stawki VAT" from the menu the marking pops up, chooses 8 % in its dialog, confirms, and gives the service
// password.
void DzienWSklepie::GrupowaZmianaStawkiVatZWykazuTowarow()
{
    using OknaTestowe::PodczasOkna;
    QList<int> zaznaczone;
    {
        auto q = Otworz(u"select TowId from Towar where Stawka = 2300 order by TowId desc"_s);
        for (q->First(); !q->GetEof() && zaznaczone.size() < 2; q->Next())
            zaznaczone << q->GetFields().GetField(0)->GetAsInteger();
    }
    ASSERT_EQ(zaznaczone.size(), 2);
    const int pozostale = Liczba(u"select count(*) from Towar where Stawka = 2300"_s) - 2;

    // Yes to every question; the dialog and the password window are answered by their controls.
    OknaTestowe::TOdpowiedzi odpowiedzi(std::vector<int>(20, 6));
    bool oknoZmiany = false, oknoHasla = false;
    PodczasOkna<TFmQORGrupowaZmianaStawkiVAT>([&](TFmQORGrupowaZmianaStawkiVAT& dialog) {
        oknoZmiany = true;
        EXPECT_EQ(dialog.MEdTowarow->text(), u"2"_s);
        dialog.CbStawka->setCurrentIndex(dialog.CbStawka->findText(u"8 %"_s));
        dialog.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
        if (dialog.isVisible())
            dialog.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    PodczasOkna<TFmQORHasloSerwisowe>([&](TFmQORHasloSerwisowe& haslo) {
        oknoHasla = true;
        haslo.findChild<QLineEdit*>(u"EdHaslo"_s)->setText(TestDatabase::Haslo());
        haslo.findChild<QPushButton*>(u"BtnOK"_s)->click();
    });
    PozycjaMenuGrupowego(*FWykazy, zaznaczone, u"PMIAkcjaGrupowaZmianaStawkiVAT"_s);
    if (HasFatalFailure())
        return;

    EXPECT_TRUE(oknoZmiany);
    EXPECT_TRUE(oknoHasla);
    QStringList pytania;
    for (const auto& p : odpowiedzi.Pytania)
        pytania << p.Tekst;
    ASSERT_FALSE(pytania.isEmpty());
    EXPECT_TRUE(pytania.back().startsWith(u"Operacja zakończona.\r\n"_s))
        << pytania.join(u"\n"_s).toStdString();
    for (int towId : zaznaczone)
        EXPECT_EQ(Liczba(u"select Stawka from Towar where TowId = :T"_s, {{u"T"_s, towId}}), 800) << towId;
    EXPECT_EQ(Liczba(u"select count(*) from Towar where Stawka = 2300"_s), pozostale);
}

// 8. A workstation with one label printer of the label server "LBXSYS": the goods list's label run on two
// marked goods asks, shows its options and queues the labels, and then stops where the server would be
// reached, the conversation having no transport here and no server program being installed; the user reads
// why.
void DzienWSklepie::WydrukEtykietNieDocieraDoSerwera()
{
    using OknaTestowe::PodczasOkna;
    {
        auto u = Ustawienia::Uzytkownika();
        u->setValue(u"Etykiety/IleDrukarek"_s, 1);
        u->setValue(u"Etykiety/Drukarka1/Nazwa"_s, u"Etykieciarka przy kasie"_s);
        u->setValue(u"Etykiety/Drukarka1/Sterownik"_s, u"LBXSYS"_s);
        u->setValue(u"Etykiety/SeriaEtykiet/Drukarka"_s, u"LBXSYS"_s);
    }
    // The program itself makes no holder of the workstation's label printers (the README says so); made here
    // from the settings, as the print module registers it, the run goes as far as it can.
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    wykazy->WczytajWszystkieGrupy();
    ASSERT_NE(wykazy->PodajPomocnika(pwEtykiety), nullptr);
    const QList<int> towary{FTowar, TowarOKodzie(u"1001"_s)};

    OknaTestowe::TOdpowiedzi odpowiedzi(std::vector<int>(5, 6));
    bool oknoOpcji = false;
    PodczasOkna<TFmQORPrzedWydrukiemEtykiet>([&](TFmQORPrzedWydrukiemEtykiet& opcje) {
        oknoOpcji = true;
        opcje.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    PozycjaMenuGrupowego(*wykazy, towary, u"PMIAkcjaGrupowaWydrukEtykiet"_s);
    Ustawienia::Uzytkownika()->remove(u"Etykiety"_s);
    EXPECT_TRUE(oknoOpcji);
    QStringList komunikaty;
    for (const auto& p : odpowiedzi.Pytania)
        komunikaty << p.Tekst;
    ASSERT_EQ(komunikaty.size(), 2) << komunikaty.join(u"\n"_s).toStdString();
    EXPECT_EQ(komunikaty[0],
              u"Zaznaczono towarów: 2.\r\nWykonać teraz zbiorczy wydruk etykiet dla tych towarów?"_s);
    // The failure as the user reads it: the server not reached, with the server program looked for.
    EXPECT_TRUE(
        komunikaty[1].startsWith(u"Brak połączenia z serwerem etykiet\n\n"
                                 "Nie udało się nawiązać połączenia DDE z serwerem wydruku etykiet: "_s))
        << komunikaty[1].toStdString();
    EXPECT_TRUE(komunikaty[1].contains(u"/LBXSYS"_s)) << komunikaty[1].toStdString();
}

// 9. The sale printed to a PDF file by the print module's document mode, one row per line of the stored
// sale; the file's text holds the goods names.
void DzienWSklepie::WydrukSprzedazyDoPdf()
{
    // The columns' names carry their numbers, by which the print-out finds their cells.
    TQORDaneDoWydruku linie;
    const QStringList tytuly{u"Nazwa towaru"_s, u"Ilość"_s, u"Cena"_s};
    for (int i = 0; i < tytuly.size(); ++i) {
        DfGrPrintRec k;
        k.UstawDomyslne();
        k.Nazwa = u"C_"_s + QString::number(i);
        k.Tytul = tytuly[i];
        k.Szerokosc = i == 0 ? 900 : 250;
        k.SzerokoscTxt = k.Szerokosc / 25;
        k.Typ = i == 0 ? 256 : 5;
        linie.Kolumny.Dodaj(k);
    }
    QStringList nazwy;
    auto q =
        Otworz(u"select T.Nazwa, P.IloscMinus, P.CenaPoRab from PozDok P join Towar T on T.TowId = P.TowId "
               "where P.DokId = :D order by P.Kolejnosc"_s,
               {{u"D"_s, FSprzedaz}});
    for (q->First(); !q->GetEof(); q->Next()) {
        const auto& f = q->GetFields();
        nazwy << f.GetField(0)->GetAsString();
        for (int i = 0; i < 3; ++i)
            linie.UstawTekst(i, linie.LiczbaWierszy,
                             i == 0 ? f.GetField(0)->GetAsString()
                                    : f.GetField(i)->GetAsCurrency().ToShortString());
        ++linie.LiczbaWierszy;
    }
    ASSERT_FALSE(nazwy.isEmpty());

    // The installation's binaries folder holds the print templates, as installed beside the program.
    Ustawienia::Instalacji()->setValue(u"Instalacja/Binaria"_s,
                                       QFileInfo(QStringLiteral(TRELVO_PROGRAM)).path());
    // The print settings' folder of the PDF files the program writes itself.
    TDmQORDrukarka* drukarka = FWykazy->PodajDrukarke();
    ASSERT_NE(drukarka, nullptr);
    drukarka->KatalogWewnPDF = FKatalog.path();
    OknaTestowe::TOdpowiedzi odpowiedzi;
    TDmQORGridPrint::TTabele tabele{&linie};
    TQORDokumentDoWydruku dokument;
    dokument.Nazwa = u"Sprzedaz"_s;
    // The place of the lines in the graphic print-out; the caller's bands give the rest of the document.
    TMPrintBand miejsceLinii(u"GLinie"_s);
    dokument.Pasma = {&miejsceLinii};
    TDmQORGridPrint::DrukujDane(FWykazy.get(), tabele, u"Sprzedaż"_s, u"Numer:"_s, QString::number(FSprzedaz),
                                {}, {}, {}, {}, true, nullptr, &dokument);
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
    const QString komunikat = odpowiedzi.Pytania.front().Tekst;
    ASSERT_TRUE(komunikat.startsWith(u"Zapisano plik:\n"_s)) << komunikat.toStdString();
    const QString plik = komunikat.mid(int(std::size(u"Zapisano plik:\n")) - 1);
    EXPECT_TRUE(plik.startsWith(FKatalog.path())) << plik.toStdString();
    const QString tekst = TekstPdf(plik);
    for (const QString& nazwa : nazwy)
        EXPECT_TRUE(tekst.contains(nazwa)) << nazwa.toStdString() << "\n" << tekst.toStdString();
    Ustawienia::Instalacji()->remove(u"Instalacja/Binaria"_s);
}

} // namespace dzien
