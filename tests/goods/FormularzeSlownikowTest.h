#pragma once

#include "tests/framework/OknaTestowe.h"
#include "tests/goods/SlownikiTest.h"

#include "framework/DmQORListaElementow.h"
#include "framework/OknoWykazu.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QApplication>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// The dictionaries' edit forms opened by their records as the program opens them, driven by their named
// controls inside the modal loop.
class FormularzeSlownikowTest : public SlownikiTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the steps inside the form the record opens; whatever is left open is then closed. Gives Edytuj's
    // answer.
    template <class TOkno, class TElement> bool Edytuj(TElement& element, std::function<void(TOkno&)> kroki)
    {
        OknaTestowe::PodczasOkna<TOkno>([kroki](TOkno& okno) {
            QApplication::setActiveWindow(&okno);
            kroki(okno);
            if (okno.isVisible())
                okno.done(2);
        });
        return element.Edytuj();
    }
    // The window the list module opens for the mode, loaded and shown with the focus on its data.
    template <class TOkno> static std::unique_ptr<TOkno> OtworzWykaz(TDmQORListaElementow& lista, int tryb)
    {
        std::unique_ptr<TOknoWykazu> okno = lista.UtworzOkno(tryb);
        auto* wykaz = dynamic_cast<TOkno*>(okno.get());
        EXPECT_NE(wykaz, nullptr) << "mode " << tryb;
        okno.release();
        std::unique_ptr<TOkno> wynik(wykaz);
        wynik->Przygotuj(true);
        wynik->show();
        QApplication::setActiveWindow(wynik.get());
        wynik->UstawFokusNaDanych();
        wynik->UstawStanKontrolek();
        return wynik;
    }
    template <class T> static T* K(QWidget& okno, const char* nazwa)
    {
        return okno.findChild<T*>(QString::fromLatin1(nazwa));
    }
    static TMStatusButton& Przycisk(QWidget& okno, TMStatusButtonBar* bar, const char* nazwa)
    {
        return bar->ButtonByName(QString::fromLatin1(nazwa));
    }
    // Puts the focus on the control and leaves it, as the user does after typing.
    static void Zatwierdz(QWidget* kontrolka, QWidget* nastepna);
    // Puts the focus on the edit, replaces its text and leaves it for the next control: a field takes what
    // was typed while it held the focus.
    static void WpiszIOpusc(QLineEdit* pole, const QString& tekst, QWidget* nastepna);
    // Later records and windows see only these rights; the configuration module is made anew.
    void ZPrawami(const std::vector<int>& prawa);
    TDmQORWDWykazy& W() { return FWykazyUzytkownika ? *FWykazyUzytkownika : Wykazy(); }

    std::unique_ptr<TQORBazaDanych> FPolaczenie;
    TDmQORWDBase::TModul<TDmQORWDWykazy> FWykazyUzytkownika;
};
