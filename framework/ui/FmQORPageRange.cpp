#include "framework/ui/FmQORPageRange.h"

#include "framework/ui/LiczbaZPola.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace FmQORPageRange_detail
{
const QString Sekcja = QStringLiteral("QorWyDok_FQorPRng");
}

TFmQORPageRange::TFmQORPageRange(QWidget* owner, int odStrony, int doStrony, int liczbaStron, bool eksport,
                                 int ileKopii)
    : TFmQORWDDlgBase(owner)
{
    using FmQORPageRange_detail::Sekcja;
    setWindowTitle(TMLgTools::GetString(Sekcja, QStringLiteral("Caption"), QStringLiteral("Podaj zakres stron")));
    auto* uklad = new QGridLayout(PodajObszar());
    uklad->setContentsMargins(12, 12, 12, 12);
    uklad->setHorizontalSpacing(8);
    uklad->setVerticalSpacing(12);
    auto pole = [this](const QString& nazwa) {
        auto* e = new QLineEdit(PodajObszar());
        e->setObjectName(nazwa);
        e->setFixedWidth(60);
        PowiazZmiane(e);
        return e;
    };
    auto etykieta = [this](const QString& nazwa, const QString& id, const QString& tekst, QLineEdit* bufor) {
        auto* l = new QLabel(TMLgTools::GetString(FmQORPageRange_detail::Sekcja, id, tekst), PodajObszar());
        l->setObjectName(nazwa);
        l->setBuddy(bufor);
        return l;
    };
    EdOdStrony = pole(QStringLiteral("EdOdStrony"));
    EdDoStrony = pole(QStringLiteral("EdDoStrony"));
    EdIleKopii = pole(QStringLiteral("EdIleKopii"));
    LblOdStrony = etykieta(QStringLiteral("LblOdStrony"), QStringLiteral("LblOdStrCaption"),
                           QStringLiteral("Wydruk &od strony"), EdOdStrony);
    LblDoStrony = etykieta(QStringLiteral("LblDoStrony"), QStringLiteral("LblDoStrCaption"), QStringLiteral("&do"),
                           EdDoStrony);
    LblIleKopii = etykieta(QStringLiteral("LblIleKopii"), QStringLiteral("LblIleKoCaption"),
                           QStringLiteral("Liczba &kopii"), EdIleKopii);
    uklad->addWidget(LblOdStrony, 0, 0);
    uklad->addWidget(EdOdStrony, 0, 1);
    uklad->addWidget(LblDoStrony, 0, 2);
    uklad->addWidget(EdDoStrony, 0, 3);
    uklad->addWidget(LblIleKopii, 1, 0);
    uklad->addWidget(EdIleKopii, 1, 1);
    uklad->setColumnStretch(4, 1);

    StatBar->AddButton(QStringLiteral("OK"), QStringLiteral("OK"), QKeySequence(Qt::Key_F2));
    StatBar->AddButton(QStringLiteral("Anuluj"), QStringLiteral("Anuluj"), QKeySequence(Qt::Key_Escape));
    PrzetlumaczPrzyciski(Sekcja, PrzyciskiPol() + QStringList{QStringLiteral("OK"), QStringLiteral("Anuluj")});

    LiczbaStron = std::max(1, liczbaStron);
    Eksport = eksport;
    UstawOdStrony(odStrony);
    UstawDoStrony(doStrony);
    IleKopii = ileKopii;
    LblIleKopii->setVisible(!Eksport);
    EdIleKopii->setVisible(!Eksport);
    UstawRamkeStala();
}

void TFmQORPageRange::UstawOdStrony(int n)
{
    OdStrony = std::clamp(n, 0, LiczbaStron - 1);
    DoStrony = std::max(DoStrony, OdStrony);
}

void TFmQORPageRange::UstawDoStrony(int n)
{
    DoStrony = std::clamp(n, 0, LiczbaStron - 1);
    OdStrony = std::min(OdStrony, DoStrony);
}

void TFmQORPageRange::UstawIleKopii(int n)
{
    IleKopii = std::clamp(n, 1, 100);
}

QLineEdit* TFmQORPageRange::OstatniePole() const
{
    return Eksport ? EdDoStrony : EdIleKopii;
}

void TFmQORPageRange::AkceptujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == EdOdStrony) {
        UstawOdStrony(LiczbaZPola(EdOdStrony->text(), OdStrony + 1) - 1);
        if (!AkceptacjaWszystkich)
            DostosujKontrolke(EdDoStrony);
    } else if (kontrolka == EdDoStrony) {
        UstawDoStrony(LiczbaZPola(EdDoStrony->text(), DoStrony + 1) - 1);
        if (!AkceptacjaWszystkich)
            DostosujKontrolke(EdOdStrony);
    } else if (kontrolka == EdIleKopii) {
        UstawIleKopii(LiczbaZPola(EdIleKopii->text(), IleKopii));
        if (!AkceptacjaWszystkich)
            DostosujKontrolke(EdIleKopii);
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

void TFmQORPageRange::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == EdOdStrony)
        EdOdStrony->setText(QString::number(OdStrony + 1));
    else if (kontrolka == EdDoStrony)
        EdDoStrony->setText(QString::number(DoStrony + 1));
    else if (kontrolka == EdIleKopii)
        EdIleKopii->setText(QString::number(IleKopii));
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

void TFmQORPageRange::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    bar->ButtonByName(QStringLiteral("OK"))
        .SetShortCutText(PodajAktywnaKontrolke() == OstatniePole() ? QStringLiteral("F2, Enter") : QString());
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

void TFmQORPageRange::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (!ctrl && kontrolka == OstatniePole()) {
        przejdzDalej = false;
        StatBar->ButtonByName(QStringLiteral("OK")).DoClick();
        return;
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

bool TFmQORPageRange::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    if (const std::optional<bool> wynik = ObsluzOKIAnuluj(przycisk, akcjaDozwolona))
        return *wynik;
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool PokazZakresStron(int& odStrony, int& doStrony, int liczbaStron, int& ileKopii, bool eksport)
{
    using FmQORPageRange_detail::Sekcja;
    const QString klucz = QStringLiteral("Okna\\ZakresStron");
    TFmQORPageRange okno(nullptr, odStrony, doStrony, liczbaStron, eksport, ileKopii);
    okno.LblOdStrony->setText(eksport ? TMLgTools::GetString(Sekcja, QStringLiteral("FmLblOdStrCaption"),
                                                             QStringLiteral("Eksport &od strony"))
                                      : TMLgTools::GetString(Sekcja, QStringLiteral("FmLblOdStrCaption_00001"),
                                                             QStringLiteral("Wydruk &od strony")));
    okno.adjustSize();
    okno.WczytajUstawienia(klucz);
    okno.DostosujWszystkieKontrolki();
    const bool ok = okno.ShowModal() == 1;
    okno.ZapiszUstawienia(klucz);
    if (ok) {
        odStrony = okno.OdStrony;
        doStrony = okno.DoStrony;
        ileKopii = okno.IleKopii;
    }
    return ok;
}
