// The day in a shop through the windows a user opens: the goods list's group operation with its dialog and
// service password.

#include "tests/app/dzien/DzienWSklepie.h"

#include "framework/DmQORListaElementow.h"
#include "framework/OknoWykazu.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/ui/FmQORWykazTowarow.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/ui/FmQORHasloSerwisowe.h"
#include "pricing/ui/FmQORGrupowaZmianaStawkiVAT.h"
#include "tests/framework/OknaTestowe.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <vector>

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

    auto lista = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, FWykazy.get());
    lista->TrybOkna = 1;
    std::unique_ptr<TOknoWykazu> wykaz = lista->UtworzOkno(TDmQORListaElementow::TrybZaznaczania);
    auto* okno = dynamic_cast<TFmQORWykazTowarow*>(wykaz.get());
    ASSERT_NE(okno, nullptr);
    okno->Przygotuj(true);
    okno->show();
    QApplication::setActiveWindow(okno);
    for (int towId : zaznaczone)
        okno->PodajZaznaczone().Add(-1, towId);
    okno->UstawStanKontrolek();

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
    bool obsluzony = false;
    okno->StatBarButtonClick(&okno->PodajStatBar()->ButtonByName(u"OK"_s), obsluzony);
    auto* menu = okno->findChild<QMenu*>(u"PopMenAkcjeGrupowe"_s);
    ASSERT_NE(menu, nullptr);
    QAction* pozycja = nullptr;
    for (QAction* a : menu->actions())
        if (a->objectName() == u"PMIAkcjaGrupowaZmianaStawkiVAT"_s)
            pozycja = a;
    ASSERT_NE(pozycja, nullptr);
    ASSERT_TRUE(pozycja->isVisible() && pozycja->isEnabled());
    menu->hide();
    pozycja->trigger();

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
    okno->close();
}
